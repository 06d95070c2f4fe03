#pragma once

#include "invoices/InvoiceData.h"

#include <QString>

class QWidget;

// The files of a stored invoice, made from what was stored.
namespace InvoiceFiles {

// The letter's pages as PDF/A-3b with the CII XML (profile EN 16931) embedded
// as "factur-x.xml": ZUGFeRD/Factur-X. Throws ReportOutputError.
void savePdf(const Invoice &invoice, const QString &fileName);

// The XRechnung 3.0 (CII) XML. Throws ReportOutputError.
void saveXRechnung(const Invoice &invoice, const QString &fileName);

// The stored invoice saved where the user says (the save dialog proposes its
// number as the PDF's name): the PDF and, beside it, "<name>-xrechnung.xml".
// Errors are shown; false when nothing was written.
bool saveAsked(const QString &number);

// The letter in the report preview.
void showPreview(QWidget *parent, const Invoice &invoice);

} // namespace InvoiceFiles
