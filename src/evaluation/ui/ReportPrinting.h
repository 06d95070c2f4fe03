#pragma once

#include <QStringList>

#include <functional>

class QPrinter;
struct ReportDocument;
struct TableReport;
struct TextReport;

// Printing rebuilds the report for the printer's paper and sends all its pages
// as one job named by the title. The printer's orientation and page mode are
// restored afterwards, also on failure. Throws ReportOutputError when the
// printer cannot be used (e.g. an unknown name, which Qt silently turns into
// PDF output without a file).
namespace ReportPrinting {

// Called after each page has gone to the printer.
using PageDone = std::function<void()>;

void printTableReport(QPrinter &printer, const TableReport &report, const PageDone &pageDone = {});
void printTextReport(QPrinter &printer, const TextReport &report, const PageDone &pageDone = {});
void printDocument(QPrinter &printer, const ReportDocument &document, const PageDone &pageDone = {});

// Points the printer at the remembered printer of the list when that index is
// valid; else it stays on whatever it printed to before.
void selectPrinter(QPrinter &printer, int printerIndex, const QStringList &printerNames);

} // namespace ReportPrinting
