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

void PrintPieChart(QPrinter &aPrinter, const PieChart &aChart)
{
    const OrientationGuard landscape(aPrinter);
    aPrinter.setDocName(aChart.Title.isEmpty() ? QStringLiteral("Auswertung") : aChart.Title);
    QPainter painter;
    if (!painter.begin(&aPrinter))
        throw std::runtime_error(
            QStringLiteral("Der Drucker \"%1\" kann nicht benutzt werden.").arg(aPrinter.printerName()).toStdString());
    const QRectF page = aPrinter.pageRect(QPrinter::DevicePixel);
    const double scale = qMax(1.0, aPrinter.resolution() / ScreenDpi);
    painter.scale(scale, scale);
    aChart.paint(painter, QRectF(0, 0, (page.width() - 1) / scale, (page.height() - 1) / scale));
    if (!painter.end())
        throw std::runtime_error("Der Druckauftrag konnte nicht abgeschlossen werden.");
}
