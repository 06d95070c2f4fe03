#include "evaluation/TableReportBuilder.h"

#include "evaluation/ReportFooter.h"
#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportStyle.h"

#include <algorithm>

namespace {

constexpr PageFont TitleFont {16, false};
constexpr PageFont BodyFont {10, false};
constexpr PageFont BandFont {10, true};
constexpr int CellInset = 128;
constexpr int TableTopWithoutHeader = 3000;
constexpr int HeaderLinesTop = 3200;
const QString Ellipsis = QStringLiteral("...");

int cellWidth(const ReportColumn &column)
{
    return column.width * ReportStyle::UnitsPerScreenPixel;
}

QRect cellBox(int x, int y, const ReportColumn &column, int rowHeight)
{
    return QRect(QPoint(x + CellInset, y), QPoint(x + cellWidth(column) - CellInset - 1, y + rowHeight - 1));
}

// Where a single line of that width ends when placed in the box.
int alignedRightEnd(const QRect &box, int width, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return box.right() + 1;
    if (alignment & Qt::AlignHCenter)
        return box.left() + (box.width() - width) / 2 + width;
    return box.left() + width;
}

} // namespace

TableReportBuilder::TableReportBuilder(const TableReport &report, QSize paper)
    : FReport(report)
    , FPaper(paper)
    , FRight(paper.width() - ReportStyle::Margin)
    , FLineHeight(ReportMetrics::textHeight(BodyFont))
    , FRowHeight(FLineHeight + 28)
    , FCellWords(BodyFont)
{ }

ReportDocument TableReportBuilder::BuildTableReport()
{
    ReportDocument document;
    document.title = FReport.title;
    FLastIndex = 0;
    do {
        ReportPage &page = document.pages.emplace_back(FPaper);
        // A band and one text per column for each row that fits, and a few more steps.
        const int rowsPerPage
            = (FPaper.height() - ReportStyle::FullBelow - ReportStyle::TopOnLaterPages) / FRowHeight + 2;
        page.reserve(std::size_t(rowsPerPage) * std::size_t(FReport.columns.size() + 1) + 16);
        DrawPageFooter(page, int(document.pages.size()));
        DrawTablePage(page, document.pages.size() == 1);
    } while (FLastIndex < FReport.rows.size());
    return document;
}

void TableReportBuilder::DrawTablePage(ReportPage &aPage, bool aFirstPage)
{
    int y = aFirstPage ? drawTitleBlock(aPage) : ReportStyle::TopOnLaterPages;
    y = drawHeaderBand(aPage, y);
    const int fullAt = FPaper.height() - ReportStyle::FullBelow;
    while (FLastIndex < FReport.rows.size()) {
        drawRow(aPage, FLastIndex, y);
        ++FLastIndex;
        y += FRowHeight;
        if (y > fullAt)
            break;
    }
}

// Returns where the table starts.
int TableReportBuilder::drawTitleBlock(ReportPage &page) const
{
    const int titleWidth = ReportMetrics::textWidth(TitleFont, FReport.title);
    page.addSingleLineText(QRect(FPaper.width() / 2 - titleWidth / 2, ReportStyle::TitleTop, titleWidth,
                                 ReportMetrics::textHeight(TitleFont)),
                           FReport.title, TitleFont, Qt::AlignLeft, titleWidth);
    if (!FReport.headerLines)
        return TableTopWithoutHeader;
    int y = HeaderLinesTop;
    for (const QString &line : *FReport.headerLines) {
        page.addSingleLineText(QRect(QPoint(ReportStyle::Margin, y), QPoint(FRight - 1, y + FLineHeight - 1)), line,
                               BodyFont, Qt::AlignLeft, ReportMetrics::textWidth(BodyFont, line));
        y += FLineHeight;
    }
    return HeaderLinesTop + int(FReport.headerLines->size() + 1) * FLineHeight;
}

// Returns where the first row starts.
int TableReportBuilder::drawHeaderBand(ReportPage &page, int aY) const
{
    const int left = ReportStyle::Margin;
    page.addFill(QRect(QPoint(left, aY - 10), QPoint(FRight - 1, aY + FRowHeight + 10 - 1)), ReportStyle::Band);
    page.addLine(QPoint(left, aY - 10), QPoint(FRight, aY - 10), ReportStyle::Pen);
    int x = left;
    for (qsizetype columnIndex = 0; columnIndex < FReport.columns.size(); ++columnIndex) {
        const ReportColumn &column = FReport.columns.at(columnIndex);
        const Qt::Alignment alignment = columnIndex == 0 ? Qt::AlignRight : column.alignment;
        page.addSingleLineText(cellBox(x, aY, column, FRowHeight), column.caption, BandFont, alignment,
                               ReportMetrics::textWidth(BandFont, column.caption));
        x += cellWidth(column);
    }
    const int y = aY + FRowHeight + 10;
    page.addLine(QPoint(left, y), QPoint(FRight, y), ReportStyle::Pen);
    return y + 28;
}

void TableReportBuilder::drawRow(ReportPage &page, int index, int y) const
{
    const QColor band = index % 2 == 0 ? ReportStyle::Paper : ReportStyle::Band;
    page.addFill(QRect(QPoint(ReportStyle::Margin, y), QPoint(FRight - 1, y + FRowHeight - 1)), band);
    const QStringList &texts = FReport.rows.at(index);
    int x = ReportStyle::Margin;
    for (qsizetype columnIndex = 0; columnIndex < FReport.columns.size(); ++columnIndex) {
        const ReportColumn &column = FReport.columns.at(columnIndex);
        const QRect box = cellBox(x, y, column, FRowHeight);
        x += cellWidth(column);
        QString text = columnIndex == 0 ? QString::number(index + 1) : texts.value(columnIndex - 1);
        Qt::Alignment alignment = columnIndex == 0 ? Qt::AlignRight : column.alignment;
        const std::optional<ShapedLine> number
            = columnIndex == 0 ? FCellWords.numbers().shape(index + 1) : std::nullopt;
        ShapedLine shaped = number ? *number : cellShape(text);
        int width = shaped.width;
        // A cell that reaches past the right edge holds its text as a
        // left-aligned one: shortened from its left edge when too long.
        if (box.left() + width > FRight || alignedRightEnd(box, width, alignment) > FRight) {
            if (box.left() + width > FRight) {
                text = fitToRightEdge(text, shaped, box.left());
                shaped = ReportMetrics::shapeLine(BodyFont, text);
                width = shaped.width;
            }
            alignment = Qt::AlignLeft;
        }
        if (!text.isEmpty())
            page.addSingleLineText(box, text, BodyFont, alignment, shaped);
    }
}

// Shortens a text to end in "..." before the right edge: the longest start of
// it that fits with "..." appended; empty when not even "..." fits there.
QString TableReportBuilder::fitToRightEdge(const QString &aText, const ShapedLine &shaped, int cellLeft) const
{
    const QList<QPointF> positions = shaped.glyphs.positions();
    const bool oneForOne = positions.size() == aText.size()
        && std::none_of(aText.cbegin(), aText.cend(), [](QChar c) { return c.isSurrogate(); });
    if (!oneForOne) {
        // Glyphs that do not stand one for one for the characters: measured
        // start by start, from the longest.
        QString text = aText;
        while (!text.isEmpty()) {
            text.chop(text.size() > 1 && text.back().isLowSurrogate() ? 2 : 1);
            if (cellLeft + ReportMetrics::textWidth(BodyFont, text + Ellipsis) <= FRight)
                return text + Ellipsis;
        }
        return {};
    }
    // Where each glyph starts gives the width of every start of the text, so
    // the measuring starts next to the answer instead of at the full text.
    const double room = FRight - cellLeft - ReportMetrics::textWidth(BodyFont, Ellipsis);
    qsizetype kept = 0;
    while (kept + 1 < aText.size() && positions[kept + 1].x() <= room)
        ++kept;
    while (kept > 0 && !fitsWithEllipsis(aText, kept, cellLeft))
        --kept;
    while (kept + 1 < aText.size() && fitsWithEllipsis(aText, kept + 1, cellLeft))
        ++kept;
    if (!fitsWithEllipsis(aText, kept, cellLeft))
        return {};
    return aText.first(kept) + Ellipsis;
}

bool TableReportBuilder::fitsWithEllipsis(const QString &text, qsizetype kept, int cellLeft) const
{
    return cellLeft + ReportMetrics::textWidth(BodyFont, text.first(kept) + Ellipsis) <= FRight;
}

ShapedLine TableReportBuilder::cellShape(const QString &text) const
{
    if (const auto known = FCellShapes.constFind(text); known != FCellShapes.cend())
        return known.value();
    // Lines set from words are put together anew each time they come: keeping
    // them would keep an entry for nearly every row of a long table.
    if (std::optional<ShapedLine> fromWords = FCellWords.shape(text))
        return *fromWords;
    return FCellShapes.insert(text, ReportMetrics::shapeLine(BodyFont, text)).value();
}

ReportDocument BuildTableReport(const TableReport &aReport, QSize aPortraitPaper)
{
    const QSize paper = aReport.orientation == QPageLayout::Landscape ? aPortraitPaper.transposed() : aPortraitPaper;
    return TableReportBuilder(aReport, paper).BuildTableReport();
}
