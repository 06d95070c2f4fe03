/*
 * Prints reports on a printer owned by the caller. Table and text reports are first laid out for
 * that printer's paper while a guard holds the orientation and full-page mode they need;
 * printDocument() then sends the finished pages as one job. printDocument() sets neither of these
 * itself, so a direct caller gets the printer's own settings. Failures leave as ReportOutputError,
 * and unwinding ends the painter before the guard restores the printer.
 */
#include "evaluation/ui/ReportPrinting.h"

#include "evaluation/PrinterChoice.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/TextReportBuilder.h"
#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportPainter.h"
#include "evaluation/pdf/ReportPdf.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Reports turn the paper themselves; the caller's printer keeps its own settings.
class PrinterStateGuard final
{
public:
    // The old settings are read in the initialiser list, before the body changes them. Full-page
    // mode puts the painter's origin at the paper's corner instead of the printable area's, which
    // suits the (0, 0) in printDocument().
    PrinterStateGuard(QPrinter &printer, QPageLayout::Orientation orientation)
        : FPrinter(printer)
        , FOrientation(printer.pageLayout().orientation())
        , FFullPage(printer.fullPage())
    {
        FPrinter.setPageOrientation(orientation);
        FPrinter.setFullPage(true);
    }
    ~PrinterStateGuard()
    {
        FPrinter.setFullPage(FFullPage);
        FPrinter.setPageOrientation(FOrientation);
    }
    Q_DISABLE_COPY_MOVE(PrinterStateGuard)

private:
    QPrinter &FPrinter;
    QPageLayout::Orientation FOrientation;
    bool FFullPage;
};

// The printer's paper in hundredths of a millimetre, as it stands upright.
QSize portraitPaper(const QPrinter &printer)
{
    // The page size does not follow the orientation, so the result is the same although the guard
    // may already have turned the page. A4 gives 21000 x 29700.
    const QSizeF millimetres = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    return QSize(qRound(millimetres.width() * 100), qRound(millimetres.height() * 100));
}

} // namespace

namespace ReportPrinting {

void printTableReport(QPrinter &printer, const TableReport &report, const PageDone &pageDone)
{
    PrinterStateGuard guard(printer, report.orientation);
    printDocument(printer, BuildTableReport(report, portraitPaper(printer)), pageDone);
}

void printTextReport(QPrinter &printer, const TextReport &report, const PageDone &pageDone)
{
    PrinterStateGuard guard(printer, QPageLayout::Portrait);
    printDocument(printer, BuildTextReport(report, portraitPaper(printer)), pageDone);
}

void printDocument(QPrinter &printer, const ReportDocument &document, const PageDone &pageDone)
{
    printer.setDocName(document.title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportOutputError(
            QStringLiteral("Der Drucker \"%1\" kann nicht benutzt werden.").arg(printer.printerName()).toStdString());
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        // begin() has already opened the first page, so newPage() is called only from the second
        // on; calling it for index 0 would put a blank page in front.
        if (index > 0 && !printer.newPage())
            throw ReportOutputError("Der Druckauftrag wurde abgebrochen.");
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        ReportPainter::drawPage(painter, document.pages[index], QRectF(QPointF(0, 0), paper.size()));
        // The default argument is an empty function, and calling that would throw.
        if (pageDone)
            pageDone();
    }
    if (!painter.end())
        throw ReportOutputError("Der Druckauftrag konnte nicht abgeschlossen werden.");
}

void selectPrinter(QPrinter &printer, int printerIndex, const QStringList &printerNames)
{
    if (PrinterChoice::isValidPrinterIndex(printerIndex, int(printerNames.size())))
        printer.setPrinterName(printerNames.at(printerIndex));
}

} // namespace ReportPrinting
