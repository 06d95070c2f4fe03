/*
 * Appends drawing steps to the page in call order, which is also the order they are painted in, so
 * a fill must be added before the text that lies on it.
 */
#include "evaluation/page/ReportPage.h"

#include "evaluation/page/ReportMetrics.h"

void ReportPage::addLine(QPoint from, QPoint to, const QColor &colour)
{
    FItems.emplace_back(PageLine {QLine(from, to), colour});
}

void ReportPage::addFill(const QRect &rect, const QColor &colour)
{
    FItems.emplace_back(PageFill {rect, colour});
}

void ReportPage::addText(const QRect &box, const QString &text, PageFont font, int flags, bool clip)
{
    // The width of -1 marks the text as unmeasured, so the painter lays it out in the box.
    FItems.emplace_back(PageText {box, text, font, flags, clip, -1, {}});
}

void ReportPage::addSingleLineText(const QRect &box, const QString &text, PageFont font, Qt::Alignment alignment,
                                   int width)
{
    FItems.emplace_back(
        PageText {box, text, font, int(alignment | Qt::AlignTop | Qt::TextSingleLine), width > box.width(), width, {}});
}

void ReportPage::addSingleLineText(const QRect &box, const QString &text, PageFont font, Qt::Alignment alignment,
                                   const ShapedLine &shaped)
{
    addSingleLineText(box, text, font, alignment, shaped.width);
    // Relies on the call above having just appended a PageText; std::get would throw on another
    // kind of item.
    std::get<PageText>(FItems.back()).glyphs = shaped.glyphs;
}

std::vector<PageText> ReportPage::texts() const
{
    std::vector<PageText> result;
    for (const PageItem &item : FItems) {
        if (const auto *text = std::get_if<PageText>(&item))
            result.push_back(*text);
    }
    return result;
}
