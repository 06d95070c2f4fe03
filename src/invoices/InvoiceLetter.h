#pragma once

#include "evaluation/page/ReportPage.h"
#include "invoices/InvoiceData.h"

// The invoice as a German business letter (DIN 5008, form B) on A4 pages:
// letterhead, return line and address window, the information block, the
// subject, the lines with their sums per VAT rate, the notes the law asks for,
// payment, and a footer with address, tax numbers and bank on every page.
// Every text is a single line placed by the layout, so the program's direct
// PDF writer takes the pages; a character the report font lacks is shown as
// a replacement sign and kept whole in the text the PDF carries.
ReportDocument BuildInvoiceLetter(const Invoice &invoice);
