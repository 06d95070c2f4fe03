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

QFont chartFont(int aPixels)
{
    return HouseLook::font(aPixels);
}

QString shownLabel(const QString &aLabel)
{
    QString text = aLabel.left(MeasuredLabel);
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

double legendWidth(const QList<PieChart::Point> &aPoints, const QFontMetricsF &aMetrics)
{
    double labels = 0.0;
    double values = 0.0;
    for (const PieChart::Point &point : aPoints) {
        labels = qMax(labels, aMetrics.horizontalAdvance(shownLabel(point.Label)));
        values = qMax(values, aMetrics.horizontalAdvance(PieGeometry::valueText(point.Value)));
    }
    return aMetrics.height() + SwatchGap + labels + ValueGap + values;
}

} // namespace

double PieChart::LegendWidth(int aPixels) const
{
    if (FMeasuredPixels != aPixels) {
        FMeasuredWidth = legendWidth(FPoints, QFontMetricsF(chartFont(aPixels)));
        FMeasuredPixels = aPixels;
    }
    return FMeasuredWidth;
}

void PieChart::Clear()
{
    FMeasuredPixels = 0;
    FPoints.clear();
    FLegendFirst = 0;
}

void PieChart::Add(double aValue, const QString &aLabel, const std::optional<QColor> &aColor)
{
    FPoints.append(Point {aLabel, aValue, aColor});
}

QColor PieChart::colorOf(int aIndex) const
{
    const Point &point = FPoints.at(aIndex);
    return point.Color ? *point.Color : QColor::fromRgb(PieGeometry::paletteColor(aIndex));
}

QList<PieChart::LegendEntry> PieChart::legendEntries() const
{
    QList<LegendEntry> entries;
    entries.reserve(FPoints.size());
    for (const Point &point : FPoints)
        entries.append(LegendEntry {point.Label, PieGeometry::valueText(point.Value)});
    return entries;
}

QString PieChart::legendText() const
{
    QStringList lines;
    for (const LegendEntry &entry : legendEntries())
        lines << entry.Label + QStringLiteral(": ") + entry.ValueText;
    return lines.join(QLatin1Char('\n'));
}

void PieChart::setLegendFirst(int aRow)
{
    FLegendFirst = qBound(0, aRow, qMax(0, int(FPoints.size()) - 1));
}

PieChart::Layout PieChart::layoutFor(const QRectF &aRect) const
{
    Layout layout;
    const QRectF inner = aRect.adjusted(Margin, Margin, -Margin, -Margin);
    double top = inner.top();
    if (!Title.isEmpty()) {
        layout.title = QRectF(inner.left(), top, inner.width(), QFontMetricsF(chartFont(TitlePixels)).height());
        top = layout.title.bottom();
    }
    if (!SubTitle.isEmpty()) {
        layout.subtitle = QRectF(inner.left(), top, inner.width(), QFontMetricsF(chartFont(SubTitlePixels)).height());
        top = layout.subtitle.bottom();
    }
    const QRectF below(inner.left(), top + Margin, inner.width(), qMax(0.0, inner.bottom() - top - Margin));

    layout.legendPixels = LegendPixels;
    const int rows = int(FPoints.size()) - FLegendFirst;
    while (layout.legendPixels > LegendFloorPixels
           && QFontMetricsF(chartFont(layout.legendPixels)).height() * rows > below.height())
        --layout.legendPixels;
    const QFontMetricsF legendMetrics(chartFont(layout.legendPixels));
    layout.legendRows = rows <= 0 ? 0 : qMin(rows, int(below.height() / legendMetrics.height()));
    const double width = FPoints.isEmpty() ? 0.0 : qMin(LegendWidth(layout.legendPixels), below.width() * LegendShare);
    layout.legend = QRectF(below.right() - width, below.top(), width, below.height());

    const QFontMetricsF markMetrics(chartFont(MarkPixels));
    const double markWidth = markMetrics.horizontalAdvance(QStringLiteral("100,00 %")) + Connector + 4.0;
    const double markHeight = markMetrics.height() + Connector;
    layout.plot
        = QRectF(below.left(), below.top(), qMax(0.0, layout.legend.left() - Margin - below.left()), below.height());
    layout.body = PieGeometry::body(layout.plot.adjusted(markWidth, markHeight, -markWidth, -markHeight));
    return layout;
}

void PieChart::paint(QPainter &aPainter, const QRectF &aRect) const
{
    aPainter.save();
    aPainter.setRenderHint(QPainter::Antialiasing);
    aPainter.setRenderHint(QPainter::TextAntialiasing);
    aPainter.setClipRect(aRect);
    aPainter.fillRect(aRect, Qt::white);
    const Layout layout = layoutFor(aRect);
    paintTitles(aPainter, layout);
    paintPie(aPainter, layout);
    paintLegend(aPainter, layout);
    aPainter.restore();
}

void PieChart::paintTitles(QPainter &aPainter, const Layout &aLayout) const
{
    aPainter.setPen(Qt::black);
    const struct {
        const QString &text;
        const QRectF &rect;
        int pixels;
    } lines[] = {{Title, aLayout.title, TitlePixels}, {SubTitle, aLayout.subtitle, SubTitlePixels}};
    for (const auto &line : lines) {
        if (line.text.isEmpty())
            continue;
        const QFont font = chartFont(line.pixels);
        aPainter.setFont(font);
        const QString text = QFontMetricsF(font).elidedText(shownLabel(line.text), Qt::ElideRight, line.rect.width());
        aPainter.drawText(line.rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
}

void PieChart::paintPie(QPainter &aPainter, const Layout &aLayout) const
{
    QList<double> values;
    values.reserve(FPoints.size());
    for (const Point &point : FPoints)
        values.append(point.Value);
    const QList<PieGeometry::Slice> slices = PieGeometry::slices(values);
    const QRectF top = aLayout.body.top;
    if (slices.isEmpty() || top.width() < 2.0 || top.height() < 2.0)
        return;
    const QRectF bottom = top.translated(0.0, aLayout.body.depth);
    // Smoothing every slice's area costs several frames with hundreds of
    // slices; the areas are filled plainly and only the rim, where the pie
    // meets the white, is smoothed with a line in the slice's own colour.
    aPainter.setRenderHint(QPainter::Antialiasing, false);
    aPainter.setPen(Qt::NoPen);
    const QList<int> order = PieGeometry::backToFront(slices);
    for (int index : order) {
        const PieGeometry::Slice &slice = slices.at(index);
        aPainter.setBrush(colorOf(slice.row).darker(150));
        for (const PieGeometry::Arc &arc : PieGeometry::frontArcs(slice)) {
            QPainterPath wall;
            wall.arcMoveTo(top, arc.start);
            wall.arcTo(top, arc.start, arc.sweep);
            wall.arcTo(bottom, arc.start + arc.sweep, -arc.sweep);
            wall.closeSubpath();
            aPainter.drawPath(wall);
        }
    }
    for (const PieGeometry::Slice &slice : slices) {
        QPainterPath face(top.center());
        face.arcTo(top, slice.start, slice.sweep);
        face.closeSubpath();
        aPainter.setBrush(colorOf(slice.row));
        aPainter.drawPath(face);
    }
    aPainter.setRenderHint(QPainter::Antialiasing, true);
    aPainter.setBrush(Qt::NoBrush);
    for (const PieGeometry::Slice &slice : slices) {
        for (const PieGeometry::Arc &arc : PieGeometry::frontArcs(slice)) {
            QPainterPath rim;
            rim.arcMoveTo(bottom, arc.start);
            rim.arcTo(bottom, arc.start, arc.sweep);
            aPainter.setPen(QPen(colorOf(slice.row).darker(150), 1.0));
            aPainter.drawPath(rim);
        }
        QPainterPath rim;
        rim.arcMoveTo(top, slice.start);
        rim.arcTo(top, slice.start, slice.sweep);
        aPainter.setPen(QPen(colorOf(slice.row), 1.0));
        aPainter.drawPath(rim);
    }
    paintMarks(aPainter, aLayout, slices);
}

void PieChart::paintMarks(QPainter &aPainter, const Layout &aLayout, const QList<PieGeometry::Slice> &aSlices) const
{
    const QFont font = chartFont(MarkPixels);
    const QFontMetricsF metrics(font);
    QStringList texts;
    QList<QSizeF> sizes;
    for (const PieGeometry::Slice &slice : aSlices) {
        texts << PieGeometry::percentText(slice.percent);
        sizes << QSizeF(metrics.horizontalAdvance(texts.last()) + 2.0, metrics.height());
    }
    const QList<PieGeometry::Mark> marks
        = PieGeometry::placeMarks(aLayout.body, aSlices, sizes, aLayout.plot, Connector);
    aPainter.setFont(font);
    aPainter.setBrush(Qt::NoBrush);
    for (const PieGeometry::Mark &mark : marks) {
        aPainter.setPen(QPen(Qt::black, 1.0));
        aPainter.drawLine(mark.anchor, mark.elbow);
        const QPointF textSide(mark.text.center().x() < mark.elbow.x() ? mark.text.right() : mark.text.left(),
                               mark.elbow.y());
        aPainter.drawLine(mark.elbow, textSide);
        aPainter.drawText(mark.text, Qt::AlignCenter | Qt::TextSingleLine, texts.at(mark.slice));
    }
}

void PieChart::paintLegend(QPainter &aPainter, const Layout &aLayout) const
{
    if (aLayout.legendRows <= 0 || aLayout.legend.width() <= 0.0)
        return;
    const QFont font = chartFont(aLayout.legendPixels);
    const QFontMetricsF metrics(font);
    aPainter.setFont(font);
    const double rowHeight = metrics.height();
    const double swatch = qMax(4.0, rowHeight - 4.0);
    const QRectF &box = aLayout.legend;
    for (int shown = 0; shown < aLayout.legendRows; ++shown) {
        const int row = FLegendFirst + shown;
        const Point &point = FPoints.at(row);
        const QRectF line(box.left(), box.top() + shown * rowHeight, box.width(), rowHeight);
        aPainter.setPen(Qt::NoPen);
        aPainter.setBrush(colorOf(row));
        aPainter.drawRect(QRectF(line.left(), line.center().y() - swatch / 2.0, swatch, swatch));
        aPainter.setPen(Qt::black);
        const QString value = PieGeometry::valueText(point.Value);
        const double valueWidth = metrics.horizontalAdvance(value);
        aPainter.drawText(line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, value);
        const QRectF labelRect(line.left() + swatch + SwatchGap, line.top(),
                               qMax(0.0, line.width() - swatch - SwatchGap - valueWidth - ValueGap), rowHeight);
        const QString label = metrics.elidedText(shownLabel(point.Label), Qt::ElideRight, labelRect.width());
        aPainter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    }
}
