#pragma once

#include "evaluation/ui/chart/PieGeometry.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// One pie series with its titles and legend, and the one drawing of it that
// the screen, the printed page and the clipboard picture share. Sizes are in
// the painter's logical pixels; a printer's painter is scaled to screen pixels
// first, so the fonts keep their proportions on paper.
class PieChart final
{
public:
    struct Point {
        QString Label;
        double value = 0.0;
        std::optional<QColor> Color; // none: the next colour of the palette
    };
    struct LegendEntry {
        QString Label;
        QString valueText; // as the legend shows it: "7,75"
    };
    // Where the parts of the chart go inside a rectangle.
    struct Layout {
        QRectF title;
        QRectF subtitle;
        QRectF legend;
        QRectF plot; // the room of pie and marks
        PieGeometry::Body body;
        int legendPixels = 0; // the legend font, shrunk when the rows need it
        int legendRows = 0; // how many rows fit from the first shown one
    };

    void Clear();
    void Add(double value, const QString &label, const std::optional<QColor> &color = std::nullopt);
    const QList<Point> &Points() const { return FPoints; }
    QColor colorOf(int index) const;

    QString Title;
    QString subTitle;

    // Every point, also those the drawn legend has no room for.
    QList<LegendEntry> legendEntries() const;
    // The legend as lines "label: value", for screen readers.
    QString legendText() const;

    // The first legend row drawn, for legends longer than the chart.
    int legendFirst() const { return FLegendFirst; }
    void setLegendFirst(int row);

    Layout layoutFor(const QRectF &rect) const;
    void paint(QPainter &painter, const QRectF &rect) const;

private:
    void paintTitles(QPainter &painter, const Layout &layout) const;
    void paintPie(QPainter &painter, const Layout &layout) const;
    void paintMarks(QPainter &painter, const Layout &layout, const QList<PieGeometry::Slice> &slices) const;
    void paintLegend(QPainter &painter, const Layout &layout) const;

    double LegendWidth(int pixels) const;

    QList<Point> FPoints;
    int FLegendFirst = 0;
    // Measuring hundreds of labels costs more than drawing them; the width
    // holds until the points change.
    mutable int FMeasuredPixels = 0;
    mutable double FMeasuredWidth = 0.0;
};
