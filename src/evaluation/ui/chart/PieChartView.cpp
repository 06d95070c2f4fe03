/*
 * Paints a PieChart over the whole widget or into a picture of the same size, and scrolls its
 * legend by the wheel. Code that alters the chart through Chart() must call Changed afterwards, or
 * the accessible texts keep their old content.
 */
#include "evaluation/ui/chart/PieChartView.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>

PieChartView::PieChartView(QWidget *parent)
    : QWidget(parent)
{
    // Holds because PieChart::paint fills the whole rectangle with white first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    Changed();
}

void PieChartView::Changed()
{
    setAccessibleName(FChart.Title.isEmpty() ? QStringLiteral("Auswertung") : FChart.Title);
    setAccessibleDescription(FChart.legendText());
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    update();
}

QImage PieChartView::Picture() const
{
    // A widget without size still gives a 1 x 1 image, as a painter cannot begin on a null one.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    FChart.paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

void PieChartView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    FChart.paint(painter, QRectF(rect()));
}

void PieChartView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    // One notch up (120) moves the first row back by 3; setLegendFirst keeps it in range.
    FChart.setLegendFirst(FChart.legendFirst() - steps * 3);
    update();
    event->accept();
}
