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
    const QSizeF millimetres = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    return QSize(qRound(millimetres.width() * 100), qRound(millimetres.height() * 100));
}

} // namespace

namespace ReportPrinting {

void PrintTableReport(QPrinter &aPrinter, const TableReport &aReport, const PageDone &aPageDone)
{
    PrinterStateGuard guard(aPrinter, aReport.orientation);
    PrintDocument(aPrinter, BuildTableReport(aReport, portraitPaper(aPrinter)), aPageDone);
}

void PrintTextReport(QPrinter &aPrinter, const TextReport &aReport, const PageDone &aPageDone)
{
    PrinterStateGuard guard(aPrinter, QPageLayout::Portrait);
    PrintDocument(aPrinter, BuildTextReport(aReport, portraitPaper(aPrinter)), aPageDone);
}

void PrintDocument(QPrinter &aPrinter, const ReportDocument &aDocument, const PageDone &aPageDone)
{
    aPrinter.setDocName(aDocument.title);
    QPainter painter;
    if (!painter.begin(&aPrinter))
        throw ReportOutputError(
            QStringLiteral("Der Drucker \"%1\" kann nicht benutzt werden.").arg(aPrinter.printerName()).toStdString());
    for (std::size_t index = 0; index < aDocument.pages.size(); ++index) {
        if (index > 0 && !aPrinter.newPage())
            throw ReportOutputError("Der Druckauftrag wurde abgebrochen.");
        const QRectF paper = aPrinter.paperRect(QPrinter::DevicePixel);
        ReportPainter::drawPage(painter, aDocument.pages[index], QRectF(QPointF(0, 0), paper.size()));
        if (aPageDone)
            aPageDone();
    }
    if (!painter.end())
        throw ReportOutputError("Der Druckauftrag konnte nicht abgeschlossen werden.");
}

void SelectPrinter(QPrinter &aPrinter, int aPrinterIndex, const QStringList &aPrinterNames)
{
    if (PrinterChoice::IsValidPrinterIndex(aPrinterIndex, int(aPrinterNames.size())))
        aPrinter.setPrinterName(aPrinterNames.at(aPrinterIndex));
}

} // namespace ReportPrinting
