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
        double Value = 0.0;
        std::optional<QColor> Color; // none: the next colour of the palette
    };
    struct LegendEntry {
        QString Label;
        QString ValueText; // as the legend shows it: "7,75"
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
    void Add(double aValue, const QString &aLabel, const std::optional<QColor> &aColor = std::nullopt);
    const QList<Point> &Points() const { return FPoints; }
    QColor colorOf(int aIndex) const;

    QString Title;
    QString SubTitle;

    // Every point, also those the drawn legend has no room for.
    QList<LegendEntry> legendEntries() const;
    // The legend as lines "label: value", for screen readers.
    QString legendText() const;

    // The first legend row drawn, for legends longer than the chart.
    int legendFirst() const { return FLegendFirst; }
    void setLegendFirst(int aRow);

    Layout layoutFor(const QRectF &aRect) const;
    void paint(QPainter &aPainter, const QRectF &aRect) const;

private:
    void paintTitles(QPainter &aPainter, const Layout &aLayout) const;
    void paintPie(QPainter &aPainter, const Layout &aLayout) const;
    void paintMarks(QPainter &aPainter, const Layout &aLayout, const QList<PieGeometry::Slice> &aSlices) const;
    void paintLegend(QPainter &aPainter, const Layout &aLayout) const;

    double LegendWidth(int aPixels) const;

    QList<Point> FPoints;
    int FLegendFirst = 0;
    // Measuring hundreds of labels costs more than drawing them; the width
    // holds until the points change.
    mutable int FMeasuredPixels = 0;
    mutable double FMeasuredWidth = 0.0;
};
