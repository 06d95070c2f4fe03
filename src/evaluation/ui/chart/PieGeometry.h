#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>

// The arithmetic of the evaluation's pie chart, free of painting so that it can
// be checked on its own. Angles are degrees counter-clockwise from three
// o'clock, as QPainter::drawPie takes them (times 16).
namespace PieGeometry {

// The fixed sequence of automatic slice colours (#RRGGBB).
int paletteSize();
QRgb paletteColor(int index); // wraps around after the last colour

// "#,##0.00": "." groups thousands, "," is the decimal comma.
QString valueText(double value);
// A slice's share of the whole: up to two decimals, decimal comma, " %".
QString percentText(double percent);

struct Slice {
    int row = -1; // the value's position in the series
    double start = 0.0; // degrees
    double sweep = 0.0; // degrees
    double percent = 0.0; // of the sum of the positive values
    double mid() const { return start + sweep / 2.0; }
};

// One slice per positive value, in series order, beginning at three o'clock.
// Zero and negative values get none; a series whose positive sum is 0 gives no
// slices at all.
QList<Slice> slices(const QList<double> &values);

// Indices into slices in drawing order: the slice whose middle lies farthest
// back (top of the screen) first, so that nearer side walls cover farther ones.
QList<int> backToFront(const QList<Slice> &slices);

// The part of a slice that shows a side wall: the overlap of [start, start +
// sweep] with the front half of the pie (180..360 degrees). Empty sweep when
// the slice lies wholly at the back.
struct Arc {
    double start = 0.0;
    double sweep = 0.0;
};
QList<Arc> frontArcs(const Slice &slice);

// The pie's top ellipse and its depth inside a plot rectangle: depth 22 % of
// the plot's smaller side, the ellipse filling what is left.
struct Body {
    QRectF top;
    double depth = 0.0;
};
Body body(const QRectF &plot);

// A point on the rim of an ellipse at an angle.
QPointF rimPoint(const QRectF &ellipse, double degrees);

// Where a slice's mark goes: the connector runs from anchor to elbow, the text
// sits beside the elbow (left of it on the left side).
struct Mark {
    int slice = -1; // index into the slices
    QPointF anchor;
    QPointF elbow;
    QRectF text;
};

// The marks of the slices with their texts' sizes. Marks on one side are
// stacked without overlapping inside bounds; when a side cannot hold them all,
// the marks of its smallest slices are left out.
QList<Mark> placeMarks(const Body &body, const QList<Slice> &slices, const QList<QSizeF> &textSizes,
                       const QRectF &bounds, double connector);

} // namespace PieGeometry
