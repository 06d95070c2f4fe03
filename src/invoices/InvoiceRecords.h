#pragma once

#include "invoices/InvoiceData.h"

#include <QString>

// How the parties of an invoice are kept in its row: as JSON objects, so that
// the invoice reads back exactly as it was written, whatever the own details
// and the customer's record say later.
namespace InvoiceRecords {

QString partyText(const InvoiceParty &party);
InvoiceParty partyOf(const QString &text);
QString bankText(const InvoiceBank &bank);
InvoiceBank bankOf(const QString &text);

} // namespace InvoiceRecords
