/*
 * Turns a series of values into slices, wall arcs, mark positions and number texts, without
 * painting and without keeping state between calls. The slices come first; drawing order, front
 * arcs and marks are derived from them, and the marks also need the pie's body. Angles grow
 * counter-clockwise while y grows downwards, so sines are subtracted when points are computed.
 * Marks are handled apart for each side of the pie: thinOut limits their total height, then stack
 * separates them.
 */
#include "evaluation/ui/chart/PieGeometry.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// The first twelve are the program's own; the rest walk round the colour wheel
// by the golden angle in five shades, so neighbours in the sequence never look
// alike, with a few dark tones where a generated colour came too close to
// an earlier one.
constexpr std::array<QRgb, 71> Palette = {
    0x4466A3, 0xF39C35, 0xF14C14, 0x4E97A8, 0x2B406B, 0x1D7B63, 0xB3080E, 0xF2C05D, 0x5DB79E, 0x707070, 0xF3EA8D,
    0xB4B4B4, 0xB27244, 0x39E6B4, 0xCC70CC, 0x6B8C1C, 0x98BAEB, 0xB24451, 0x39E657, 0x9B70CC, 0x8C711C, 0x98E7EB,
    0xB2448D, 0x79E639, 0x7077CC, 0x8C341C, 0x98EBC2, 0x9C44B2, 0xD6E639, 0x70A9CC, 0x8C1C41, 0x9BEB98, 0x6044B2,
    0xE69839, 0x70CCBD, 0x8C1C7E, 0xC8EB98, 0x4463B2, 0xE63B39, 0x70CC8C, 0x5E1C8C, 0xEBE198, 0x449FB2, 0xE63995,
    0x86CC70, 0x221C8C, 0xEBB498, 0x44B28A, 0xD939E6, 0xB8CC70, 0x1C538C, 0xEB98A9, 0x44B24E, 0x7B39E6, 0xCCAE70,
    0x1C8C89, 0xEB98D5, 0x76B244, 0x3954E6, 0xCC7D70, 0x1C8C4C, 0xD398EB, 0xB1B244, 0x39B2E6, 0xCC7096, 0x298C1C,
    0xA798EB, 0x3A3A3A, 0x0A5C8A, 0x8A5C0A, 0x1C3A8C,
};

// Where the front half starts and, being half a circle, also how far it reaches; frontArcs uses it
// both ways.
constexpr double FrontBegin = 180.0;
constexpr double FullCircle = 360.0;
// Of the plot's smaller side.
constexpr double DepthShare = 0.22;

QString groupedThousands(const QString &digits)
{
    QString out;
    const qsizetype length = digits.size();
    for (qsizetype i = 0; i < length; ++i) {
        // A dot goes in wherever a multiple of three digits remains: 1234567 gets one before i = 1
        // and i = 4 and becomes 1.234.567.
        if (i > 0 && (length - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return out;
}

// Stacks the texts of one side from top to bottom without overlaps, as near
// to where their connectors point as the room allows.
void stack(QList<PieGeometry::Mark> &marks, const QRectF &bounds)
{
    std::sort(marks.begin(), marks.end(), [](const PieGeometry::Mark &a, const PieGeometry::Mark &b) {
        return a.text.center().y() < b.text.center().y();
    });
    double floor = bounds.top();
    for (PieGeometry::Mark &mark : marks) {
        mark.text.moveTop(qMax(mark.text.top(), floor));
        floor = mark.text.bottom();
    }
    // Pushing down may have run past the bottom, so this pass pushes up from there. In bounds 0 to
    // 100, two texts 20 high that want tops 85 and 90 go to 85 and 105, then to 60 and 80. The top
    // edge holds because thinOut has already limited the total height.
    double ceiling = bounds.bottom();
    for (qsizetype i = marks.size() - 1; i >= 0; --i) {
        PieGeometry::Mark &mark = marks[i];
        mark.text.moveBottom(qMin(mark.text.bottom(), ceiling));
        ceiling = mark.text.top();
    }
    for (PieGeometry::Mark &mark : marks) {
        mark.text.moveLeft(
            qBound(bounds.left(), mark.text.left(), qMax(bounds.left(), bounds.right() - mark.text.width())));
        mark.elbow.setY(mark.text.center().y());
    }
}

// Leaves out the marks of the smallest slices until the side's texts fit above each other.
void thinOut(QList<PieGeometry::Mark> &marks, const QList<PieGeometry::Slice> &slices, double aHeight)
{
    // With the largest sweeps in front, cutting the tail drops the smallest slices. This order is
    // temporary, as stack sorts by height afterwards.
    std::sort(marks.begin(), marks.end(), [&slices](const PieGeometry::Mark &a, const PieGeometry::Mark &b) {
        return slices.at(a.slice).sweep > slices.at(b.slice).sweep;
    });
    double used = 0.0;
    qsizetype kept = 0;
    for (; kept < marks.size(); ++kept) {
        used += marks.at(kept).text.height();
        if (used > aHeight)
            break;
    }
    marks.resize(kept);
}

} // namespace

namespace PieGeometry {

int paletteSize()
{
    return int(Palette.size());
}

QRgb paletteColor(int index)
{
    const int size = paletteSize();
    // In C++ the remainder of a negative index is negative or zero, hence the second round: -1
    // gives entry 70, and 71 gives entry 0.
    return Palette.at(std::size_t(((index % size) + size) % size));
}

QString valueText(double value)
{
    const QString fixed = QString::number(qAbs(value), 'f', 2);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString text = groupedThousands(fixed.left(point)) + QLatin1Char(',') + fixed.mid(point + 1);
    // The finished text is tested because a value such as -0.004 rounds to 0,00 and then gets no
    // minus sign.
    if (value < 0 && text != QLatin1String("0,00"))
        text.prepend(QLatin1Char('-'));
    return text;
}

QString percentText(double percent)
{
    QString text = QString::number(percent, 'f', 2);
    // The point stops the loop, so 100.00 ends as 100 and not as 1; 12.50 ends as 12,5.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text + QStringLiteral(" %");
}

// The values 1, -2, 3 have the positive sum 4 and give row 0 with 90 degrees (25 %) and row 2 with
// 270 degrees (75 %). A NaN fails the comparisons and counts as nothing; an infinite sum yields no
// slices.
QList<Slice> slices(const QList<double> &values)
{
    double sum = 0.0;
    for (double value : values)
        sum += value > 0.0 ? value : 0.0;
    QList<Slice> out;
    if (!(sum > 0.0) || !qIsFinite(sum))
        return out;
    double start = 0.0;
    for (qsizetype row = 0; row < values.size(); ++row) {
        const double value = values.at(row);
        if (!(value > 0.0))
            continue;
        Slice slice;
        slice.row = int(row);
        slice.start = start;
        slice.sweep = FullCircle * value / sum;
        slice.percent = 100.0 * value / sum;
        start += slice.sweep;
        out.append(slice);
    }
    return out;
}

QList<int> backToFront(const QList<Slice> &slices)
{
    QList<int> order(slices.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&slices](int a, int b) {
        // The sine of the middle angle tells how far back a slice lies: 90 degrees sorts first,
        // 270 last, and equal ones keep their series order.
        return qSin(qDegreesToRadians(slices.at(a).mid())) > qSin(qDegreesToRadians(slices.at(b).mid()));
    });
    return order;
}

QList<Arc> frontArcs(const Slice &slice)
{
    QList<Arc> arcs;
    const double end = slice.start + slice.sweep;
    // A slice from 150 to 200 gives one arc that starts at 180 and sweeps 20; one that ends at 180
    // or before does not enter the loop.
    for (double front = FrontBegin; front < end; front += FullCircle) {
        const double from = qMax(slice.start, front);
        const double to = qMin(end, front + FrontBegin);
        if (to > from)
            arcs.append(Arc {from, to - from});
    }
    return arcs;
}

Body body(const QRectF &plot)
{
    Body pie;
    // A plot of 200 x 100 gives depth 22 and an ellipse of 200 x 78, so ellipse and wall together
    // fill the height.
    pie.depth = DepthShare * qMin(plot.width(), plot.height());
    pie.top = QRectF(plot.left(), plot.top(), plot.width(), qMax(0.0, plot.height() - pie.depth));
    return pie;
}

QPointF rimPoint(const QRectF &ellipse, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    return {ellipse.center().x() + ellipse.width() / 2.0 * qCos(radians),
            ellipse.center().y() - ellipse.height() / 2.0 * qSin(radians)};
}

QList<Mark> placeMarks(const Body &body, const QList<Slice> &slices, const QList<QSizeF> &textSizes,
                       const QRectF &bounds, double connector)
{
    QList<Mark> left;
    QList<Mark> right;
    for (qsizetype i = 0; i < slices.size() && i < textSizes.size(); ++i) {
        const double radians = qDegreesToRadians(slices.at(i).mid());
        Mark mark;
        mark.slice = int(i);
        mark.anchor = rimPoint(body.top, slices.at(i).mid());
        // In front the visible rim is the lower edge of the side wall.
        if (qSin(radians) < 0.0)
            mark.anchor.ry() += body.depth;
        // The connector has a fixed length along the slice's middle angle, whatever the ellipse's
        // shape. The elbow's height is provisional, since stack moves it with the text.
        mark.elbow = mark.anchor + QPointF(qCos(radians), -qSin(radians)) * connector;
        const QSizeF size = textSizes.at(i);
        const bool onLeft = qCos(radians) < 0.0;
        const double x = onLeft ? mark.elbow.x() - 2.0 - size.width() : mark.elbow.x() + 2.0;
        mark.text = QRectF(QPointF(x, mark.elbow.y() - size.height() / 2.0), size);
        (onLeft ? left : right).append(mark);
    }
    QList<Mark> out;
    for (QList<Mark> *side : {&left, &right}) {
        thinOut(*side, slices, bounds.height());
        stack(*side, bounds);
        out += *side;
    }
    return out;
}

} // namespace PieGeometry
