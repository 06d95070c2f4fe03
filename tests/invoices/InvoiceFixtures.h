#pragma once

#include "TestDatabase.h"
#include "invoices/InvoiceData.h"
#include "invoices/OwnDetails.h"

// A customer with a full address (PN000001 "Muster & Söhne <GmbH>"), a project
// PR000001 at 80,00 per hour with the number "P-17" and two tasks, and entries:
//   AG000001 "Entwurf":   ZE000001 2026-03-02 09:00-11:30, pause 0:15; ZE000002 2026-03-03 08:00-09:05
//   AG000002 "Umsetzung": ZE000003 2026-04-01 10:00-10:20
void seedInvoiceProject(TestDatabase &db);

// Own details that pass every check (IBAN DE89 3704 0044 0532 0130 00).
OwnDetails completeOwnDetails();

// A complete invoice of one line per given VAT case, with a free line whose
// text carries markup characters, quotes and an emoji.
Invoice sampleInvoice(VatCase vatCase);
