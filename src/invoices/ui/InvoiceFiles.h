#pragma once

#include "invoices/InvoiceData.h"

#include <QString>

// The files of a stored invoice, made from what was stored.
namespace InvoiceFiles {

// The letter's pages as PDF/A-3b with the CII XML (profile EN 16931) embedded
// as "factur-x.xml": ZUGFeRD/Factur-X. Throws ReportOutputError.
void savePdf(const Invoice &invoice, const QString &fileName);

// The XRechnung 3.0 (CII) XML. Throws ReportOutputError.
void saveXRechnung(const Invoice &invoice, const QString &fileName);

} // namespace InvoiceFiles
