/*
 * Measures text in the report fonts and shapes single lines into glyphs. font() turns the point
 * size into page units and sets it as the pixel size, so the lengths Qt returns need no
 * conversion. The measuring functions share cached metrics objects, while shapeLine lays its text
 * out on each call.
 */
#include "evaluation/page/ReportMetrics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr double UnitsPerPoint = 2540.0 / 72.0;

int fontKey(PageFont pageFont)
{
    // Doubling the size leaves the lowest bit for bold, so two fonts cannot share a key: 12 points
    // gives 24, 12 points bold 25.
    return pageFont.pointSize * 2 + (pageFont.bold ? 1 : 0);
}

QHash<int, QFontMetricsF> &metricsCache()
{
    static QHash<int, QFontMetricsF> cache;
    return cache;
}

// The cached fonts must go while the application still has its font database.
void dropMetrics()
{
    metricsCache().clear();
}

// Building a long table measures every cell; metrics objects are costly to make.
const QFontMetricsF &metrics(PageFont pageFont)
{
    QHash<int, QFontMetricsF> &cache = metricsCache();
    if (cache.isEmpty())
        qAddPostRoutine(dropMetrics);
    const int key = fontKey(pageFont);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QFontMetricsF(ReportMetrics::font(pageFont)));
    // This refers into the hash, where a later insert may move it, so use it at once and do not
    // keep it.
    return it.value();
}

} // namespace

namespace ReportMetrics {

QFont font(PageFont pageFont)
{
    QFont result(QStringLiteral("Roboto"));
    // Pixel sizes are whole numbers: 10 points are 352.78 units and become 353.
    result.setPixelSize(int(std::lround(pageFont.pointSize * UnitsPerPoint)));
    result.setBold(pageFont.bold);
    // Hinting would bend the widths towards one device's pixels.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

int textWidth(PageFont pageFont, const QString &text)
{
    return int(std::lround(metrics(pageFont).horizontalAdvance(text)));
}

ShapedLine shapeLine(PageFont pageFont, const QString &text)
{
    QTextLayout layout(text, font(pageFont));
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedLine result;
    if (!line.isValid())
        return result;
    result.advance = line.horizontalAdvance();
    result.width = int(std::lround(result.advance));
    const QList<QGlyphRun> runs = line.glyphRuns();
    // With several runs the glyphs stay empty but the width stands; the painter then draws the
    // string itself.
    if (runs.size() != 1)
        return result;
    result.glyphs = runs.front();
    QList<QPointF> positions = result.glyphs.positions();
    // Puts the baseline at y = 0, because the painter adds the baseline's position when it draws
    // the run.
    for (QPointF &position : positions)
        position.ry() -= line.ascent();
    result.glyphs.setPositions(positions);
    return result;
}

int textHeight(PageFont pageFont)
{
    return int(std::lround(metrics(pageFont).height()));
}

int ascent(PageFont pageFont)
{
    return int(std::lround(metrics(pageFont).ascent()));
}

int wrappedHeight(PageFont pageFont, const QString &text, int width)
{
    // The height is practically unlimited, so that only the width breaks lines.
    const QRectF bounds
        = metrics(pageFont).boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap | Qt::AlignLeft, text);
    return int(std::ceil(bounds.height()));
}

} // namespace ReportMetrics
