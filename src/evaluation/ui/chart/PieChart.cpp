/*
 * Draws a pie series with titles, slice marks and legend, and offers the same rows as text.
 * Callers fill the points with Clear and Add; paint then computes one Layout for the rectangle and
 * hands it to the title, pie and legend steps, so they agree on fonts and room. Shapes and number
 * texts come from PieGeometry, which knows nothing of points; a slice's row leads back to its
 * point and colour. FLegendFirst says where the drawn legend starts, and the measured legend width
 * is kept between paints for one font size.
 */
#include "evaluation/ui/chart/PieChart.h"

#include "controls/HouseLook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int TitlePixels = 19;
constexpr int SubTitlePixels = 13;
constexpr int MarkPixels = 12;
// 9 points at the screen's 96 dots per inch; a long legend shrinks to the floor.
constexpr int LegendPixels = 12;
constexpr int LegendFloorPixels = 8;
constexpr double Margin = 8.0;
constexpr double Connector = 12.0;
constexpr double SwatchGap = 4.0;
constexpr double ValueGap = 12.0;
constexpr double LegendShare = 0.4; // at most of the chart's width
// Names of thousands of characters would only cost time to measure.
constexpr qsizetype MeasuredLabel = 120;

QFont chartFont(int pixels)
{
    return HouseLook::font(pixels);
}

// Used for measuring and for drawing alike, so the widths agree with what appears. Line breaks and
// tabs become spaces, since the text goes on a single line.
QString shownLabel(const QString &label)
{
    QString text = label.left(MeasuredLabel);
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

// Labels and values form two columns, so their maxima are taken apart and may come from different
// rows. The metrics' height stands in for the swatch, which paintLegend draws up to 4 pixels
// smaller.
double legendWidth(const QList<PieChart::Point> &points, const QFontMetricsF &metrics)
{
    double labels = 0.0;
    double values = 0.0;
    for (const PieChart::Point &point : points) {
        labels = qMax(labels, metrics.horizontalAdvance(shownLabel(point.Label)));
        values = qMax(values, metrics.horizontalAdvance(PieGeometry::valueText(point.value)));
    }
    return metrics.height() + SwatchGap + labels + ValueGap + values;
}

} // namespace

// Keeps the width for the last font size asked for; another size measures anew and replaces it. It
// writes to mutable fields although const, so two threads must not paint the same chart at once.
double PieChart::LegendWidth(int pixels) const
{
    if (FMeasuredPixels != pixels) {
        FMeasuredWidth = legendWidth(FPoints, QFontMetricsF(chartFont(pixels)));
        FMeasuredPixels = pixels;
    }
    return FMeasuredWidth;
}

void PieChart::Clear()
{
    // 0 is no legend font size, so the next LegendWidth call measures again.
    FMeasuredPixels = 0;
    FPoints.clear();
    FLegendFirst = 0;
}

void PieChart::Add(double value, const QString &label, const std::optional<QColor> &color)
{
    FPoints.append(Point {label, value, color});
}

// The palette goes by position in the series: point 5 gets palette entry 5 even when points 0 to 4
// bring their own colours. The index must name an existing point.
QColor PieChart::colorOf(int index) const
{
    const Point &point = FPoints.at(index);
    return point.Color ? *point.Color : QColor::fromRgb(PieGeometry::paletteColor(index));
}

QList<PieChart::LegendEntry> PieChart::legendEntries() const
{
    QList<LegendEntry> entries;
    entries.reserve(FPoints.size());
    for (const Point &point : FPoints)
        entries.append(LegendEntry {point.Label, PieGeometry::valueText(point.value)});
    return entries;
}

QString PieChart::legendText() const
{
    QStringList lines;
    for (const LegendEntry &entry : legendEntries())
        lines << entry.Label + QStringLiteral(": ") + entry.valueText;
    return lines.join(QLatin1Char('\n'));
}

void PieChart::setLegendFirst(int row)
{
    // Even the last row may become the first: 10 points allow 0 to 9. The inner qMax keeps the
    // upper bound at 0 for a chart without points, where it would otherwise be -1.
    FLegendFirst = qBound(0, row, qMax(0, int(FPoints.size()) - 1));
}

// Works from the top down: titles take their font's height, the legend then claims the right edge,
// and the plot gets what is left beside it. An empty title takes no height and leaves its
// rectangle null.
PieChart::Layout PieChart::layoutFor(const QRectF &rect) const
{
    Layout layout;
    const QRectF inner = rect.adjusted(Margin, Margin, -Margin, -Margin);
    double top = inner.top();
    if (!Title.isEmpty()) {
        layout.title = QRectF(inner.left(), top, inner.width(), QFontMetricsF(chartFont(TitlePixels)).height());
        top = layout.title.bottom();
    }
    if (!subTitle.isEmpty()) {
        layout.subtitle = QRectF(inner.left(), top, inner.width(), QFontMetricsF(chartFont(SubTitlePixels)).height());
        top = layout.subtitle.bottom();
    }
    const QRectF below(inner.left(), top + Margin, inner.width(), qMax(0.0, inner.bottom() - top - Margin));

    layout.legendPixels = LegendPixels;
    // Rows scrolled off the top do not count, so scrolling down can bring the larger font back.
    // With 20 rows and 200 pixels of height the font shrinks until a row is at most 10 pixels high
    // or the floor is reached.
    const int rows = int(FPoints.size()) - FLegendFirst;
    while (layout.legendPixels > LegendFloorPixels
           && QFontMetricsF(chartFont(layout.legendPixels)).height() * rows > below.height())
        --layout.legendPixels;
    const QFontMetricsF legendMetrics(chartFont(layout.legendPixels));
    layout.legendRows = rows <= 0 ? 0 : qMin(rows, int(below.height() / legendMetrics.height()));
    // In a rectangle 600 wide, 584 remain inside the margins and the legend gets at most 233.6 of
    // them.
    const double width = FPoints.isEmpty() ? 0.0 : qMin(LegendWidth(layout.legendPixels), below.width() * LegendShare);
    layout.legend = QRectF(below.right() - width, below.top(), width, below.height());

    const QFontMetricsF markMetrics(chartFont(MarkPixels));
    // The 4 pixels are the 2 that placeMarks leaves between elbow and text and the 2 that
    // paintMarks adds to the text's width.
    const double markWidth = markMetrics.horizontalAdvance(QStringLiteral("100,00 %")) + Connector + 4.0;
    const double markHeight = markMetrics.height() + Connector;
    layout.plot
        = QRectF(below.left(), below.top(), qMax(0.0, layout.legend.left() - Margin - below.left()), below.height());
    layout.body = PieGeometry::body(layout.plot.adjusted(markWidth, markHeight, -markWidth, -markHeight));
    return layout;
}

void PieChart::paint(QPainter &painter, const QRectF &rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(rect);
    painter.fillRect(rect, Qt::white);
    const Layout layout = layoutFor(rect);
    paintTitles(painter, layout);
    paintPie(painter, layout);
    paintLegend(painter, layout);
    painter.restore();
}

void PieChart::paintTitles(QPainter &painter, const Layout &layout) const
{
    painter.setPen(Qt::black);
    const struct {
        const QString &text;
        const QRectF &rect;
        int pixels;
    } lines[] = {{Title, layout.title, TitlePixels}, {subTitle, layout.subtitle, SubTitlePixels}};
    for (const auto &line : lines) {
        if (line.text.isEmpty())
            continue;
        const QFont font = chartFont(line.pixels);
        painter.setFont(font);
        const QString text = QFontMetricsF(font).elidedText(shownLabel(line.text), Qt::ElideRight, line.rect.width());
        painter.drawText(line.rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
}

void PieChart::paintPie(QPainter &painter, const Layout &layout) const
{
    QList<double> values;
    values.reserve(FPoints.size());
    for (const Point &point : FPoints)
        values.append(point.value);
    const QList<PieGeometry::Slice> slices = PieGeometry::slices(values);
    const QRectF top = layout.body.top;
    // Without a positive value, or when the marks' room leaves too little for an ellipse, the pie
    // and its marks are skipped while titles and legend still appear.
    if (slices.isEmpty() || top.width() < 2.0 || top.height() < 2.0)
        return;
    const QRectF bottom = top.translated(0.0, layout.body.depth);
    // Smoothing every slice's area costs several frames with hundreds of
    // slices; the areas are filled plainly and only the rim, where the pie
    // meets the white, is smoothed with a line in the slice's own colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // Walls go first, from the back to the front, and the faces follow, so the top ellipse covers
    // whatever a wall paints inside it.
    const QList<int> order = PieGeometry::backToFront(slices);
    for (int index : order) {
        const PieGeometry::Slice &slice = slices.at(index);
        // The row and not the index picks the colour: values without a slice make the two differ,
        // and the legend colours by row as well.
        painter.setBrush(colorOf(slice.row).darker(150));
        for (const PieGeometry::Arc &arc : PieGeometry::frontArcs(slice)) {
            QPainterPath wall;
            wall.arcMoveTo(top, arc.start);
            wall.arcTo(top, arc.start, arc.sweep);
            // arcTo first joins the two arcs with a straight line down the wall's end; the lower
            // arc then runs backwards, and closeSubpath adds the line up to the start.
            wall.arcTo(bottom, arc.start + arc.sweep, -arc.sweep);
            wall.closeSubpath();
            painter.drawPath(wall);
        }
    }
    for (const PieGeometry::Slice &slice : slices) {
        QPainterPath face(top.center());
        face.arcTo(top, slice.start, slice.sweep);
        face.closeSubpath();
        painter.setBrush(colorOf(slice.row));
        painter.drawPath(face);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const PieGeometry::Slice &slice : slices) {
        for (const PieGeometry::Arc &arc : PieGeometry::frontArcs(slice)) {
            QPainterPath rim;
            rim.arcMoveTo(bottom, arc.start);
            rim.arcTo(bottom, arc.start, arc.sweep);
            painter.setPen(QPen(colorOf(slice.row).darker(150), 1.0));
            painter.drawPath(rim);
        }
        QPainterPath rim;
        rim.arcMoveTo(top, slice.start);
        rim.arcTo(top, slice.start, slice.sweep);
        painter.setPen(QPen(colorOf(slice.row), 1.0));
        painter.drawPath(rim);
    }
    paintMarks(painter, layout, slices);
}

void PieChart::paintMarks(QPainter &painter, const Layout &layout, const QList<PieGeometry::Slice> &slices) const
{
    const QFont font = chartFont(MarkPixels);
    const QFontMetricsF metrics(font);
    QStringList texts;
    QList<QSizeF> sizes;
    for (const PieGeometry::Slice &slice : slices) {
        texts << PieGeometry::percentText(slice.percent);
        sizes << QSizeF(metrics.horizontalAdvance(texts.last()) + 2.0, metrics.height());
    }
    // Texts and sizes lie in the order of the slices. Marks come back regrouped by side and
    // perhaps fewer, so only mark.slice finds the right text.
    const QList<PieGeometry::Mark> marks = PieGeometry::placeMarks(layout.body, slices, sizes, layout.plot, Connector);
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    for (const PieGeometry::Mark &mark : marks) {
        painter.setPen(QPen(Qt::black, 1.0));
        painter.drawLine(mark.anchor, mark.elbow);
        // The text's near edge is found by comparing positions, as stacking may have moved the
        // text sideways into the bounds. This line is level because stacking also sets the elbow
        // to the text's middle height.
        const QPointF textSide(mark.text.center().x() < mark.elbow.x() ? mark.text.right() : mark.text.left(),
                               mark.elbow.y());
        painter.drawLine(mark.elbow, textSide);
        painter.drawText(mark.text, Qt::AlignCenter | Qt::TextSingleLine, texts.at(mark.slice));
    }
}

void PieChart::paintLegend(QPainter &painter, const Layout &layout) const
{
    if (layout.legendRows <= 0 || layout.legend.width() <= 0.0)
        return;
    const QFont font = chartFont(layout.legendPixels);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const double rowHeight = metrics.height();
    const double swatch = qMax(4.0, rowHeight - 4.0);
    const QRectF &box = layout.legend;
    for (int shown = 0; shown < layout.legendRows; ++shown) {
        const int row = FLegendFirst + shown;
        const Point &point = FPoints.at(row);
        const QRectF line(box.left(), box.top() + shown * rowHeight, box.width(), rowHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colorOf(row));
        painter.drawRect(QRectF(line.left(), line.center().y() - swatch / 2.0, swatch, swatch));
        painter.setPen(Qt::black);
        const QString value = PieGeometry::valueText(point.value);
        const double valueWidth = metrics.horizontalAdvance(value);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, value);
        // The value keeps its full width and the label gets the rest, so a legend held to its
        // share of the chart shortens labels and not figures.
        const QRectF labelRect(line.left() + swatch + SwatchGap, line.top(),
                               qMax(0.0, line.width() - swatch - SwatchGap - valueWidth - ValueGap), rowHeight);
        const QString label = metrics.elidedText(shownLabel(point.Label), Qt::ElideRight, labelRect.width());
        painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    }
}
