#pragma once

#include "invoices/InvoiceData.h"

#include <QByteArray>

// The invoice in the UN/CEFACT Cross Industry Invoice syntax (D16B), as the
// norm EN 16931 describes it: for the XML inside a Factur-X/ZUGFeRD PDF
// (profile EN 16931), or as an XRechnung 3.0 with its own guideline
// identifier and process. UTF-8; every text escaped by the writer, characters
// that XML 1.0 cannot carry left out.
enum class CiiProfile { FacturXEn16931, XRechnung };

QByteArray WriteCiiInvoice(const Invoice &invoice, CiiProfile profile);
