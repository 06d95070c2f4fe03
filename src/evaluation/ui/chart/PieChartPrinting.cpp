/*
 * Prints a chart on one landscape page by scaling the printer's painter to screen pixels and
 * letting PieChart::paint fill the page. The order of the locals matters: the orientation guard is
 * set up before painting begins and, declared before the painter, is destroyed after it, so a job
 * cut short by an exception ends before the old orientation returns.
 */
#include "evaluation/ui/chart/PieChartPrinting.h"

#include "evaluation/ui/chart/PieChart.h"

#include <QPainter>
#include <QPrinter>

#include <stdexcept>

namespace {

// The chart's fonts are sized for the screen's 96 dots per inch.
constexpr double ScreenDpi = 96.0;

class OrientationGuard final
{
public:
    explicit OrientationGuard(QPrinter &aPrinter)
        : FPrinter(aPrinter)
        , FOrientation(aPrinter.pageLayout().orientation())
    {
        FPrinter.setPageOrientation(QPageLayout::Landscape);
    }
    ~OrientationGuard() { FPrinter.setPageOrientation(FOrientation); }
    Q_DISABLE_COPY_MOVE(OrientationGuard)

private:
    QPrinter &FPrinter;
    QPageLayout::Orientation FOrientation;
};

} // namespace

void PrintPieChart(QPrinter &printer, const PieChart &chart)
{
    const OrientationGuard landscape(printer);
    printer.setDocName(chart.Title.isEmpty() ? QStringLiteral("Auswertung") : chart.Title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(
            QStringLiteral("Der Drucker \"%1\" kann nicht benutzt werden.").arg(printer.printerName()).toStdString());
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // A 600 dpi printer gives 6.25, so 7000 device pixels become about 1120 logical ones;
    // resolutions below 96 stay unscaled.
    const double scale = qMax(1.0, printer.resolution() / ScreenDpi);
    painter.scale(scale, scale);
    chart.paint(painter, QRectF(0, 0, (page.width() - 1) / scale, (page.height() - 1) / scale));
    // Ended explicitly because the painter's destructor could not report a failure.
    if (!painter.end())
        throw std::runtime_error("Der Druckauftrag konnte nicht abgeschlossen werden.");
}
