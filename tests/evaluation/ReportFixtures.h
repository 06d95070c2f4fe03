#pragma once

#include "evaluation/ReportData.h"
#include "evaluation/page/ReportPage.h"

#include <functional>

// Small reports and page readers shared by the report tests.
namespace ReportFixtures {

// Columns as the task details list shows its time entries (widths in pixels).
QList<ReportColumn> timeEntryColumns();
// n rows of plausible texts for those columns.
QList<QStringList> timeEntryRows(int count);
TableReport timeEntryReport(int rowCount);

std::vector<PageText> textsWhere(const ReportPage &page, const std::function<bool(const PageText &)> &test);
std::vector<PageFill> fills(const ReportPage &page);
std::vector<PageLine> lines(const ReportPage &page);
// The text whose content is exactly that; an empty box when there is none.
PageText textNamed(const ReportPage &page, const QString &text);

// Standard output of a command-line tool (pdfinfo, pdftotext, ...); empty when it fails.
QString runTool(const QString &program, const QStringList &arguments);
// One "Field: value" line of pdfinfo's output.
QString pdfInfoField(const QString &info, const QString &field);
// The page count pdfinfo gives for a PDF file; -1 when it cannot tell.
int pdfPages(const QString &file);

// Where the CUPS-PDF queue of scripts/cups-pdf delivers: TEMPULIN_CUPS_PDF_OUT,
// else the submitting user's ~/PDF.
QString cupsPdfFolder();
// The printed file whose name holds the token (CUPS-PDF names files after the
// job title), once its size has stopped changing; empty after the timeout.
QString waitForPrintedFile(const QString &token, int timeoutMs);

} // namespace ReportFixtures
