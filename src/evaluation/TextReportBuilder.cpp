#include "evaluation/TextReportBuilder.h"

#include "evaluation/ReportFooter.h"
#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportStyle.h"

namespace {

constexpr PageFont TitleFont {18, false};
constexpr PageFont BodyFont {12, false};
constexpr int BodyLeft = 2000;
constexpr int BodyTop = 4000;
const QString RuleLine = QStringLiteral("-");

void drawTitle(ReportPage &page, const QString &title)
{
    const int width = ReportMetrics::textWidth(TitleFont, title);
    page.addSingleLineText(
        QRect(page.width() / 2 - width / 2, ReportStyle::TitleTop, width, ReportMetrics::textHeight(TitleFont)), title,
        TitleFont, Qt::AlignLeft, width);
}

// Lays the lines out in a box B that moves down the page; a line whose slot
// would end below the foot of the page starts a new page at the top.
class TextPages final
{
public:
    TextPages(ReportDocument &document, QSize paper)
        : FDocument(document)
        , FPaper(paper)
        , FLineHeight(ReportMetrics::textHeight(BodyFont))
        , FRight(paper.width() - ReportStyle::Margin)
        , FFullAt(paper.height() - ReportStyle::FullBelow)
        , FBox(QPoint(BodyLeft, BodyTop), QPoint(FRight - 1, BodyTop + FLineHeight - 1))
    {
        drawTitle(FDocument.pages.emplace_back(FPaper), FDocument.title);
    }

    void DrawTextPage(const QStringList &lines)
    {
        for (const QString &line : lines) {
            if (line.isEmpty()) {
                nextSlot();
            } else if (line == RuleLine) {
                makeRoom(FLineHeight);
                const int y = FBox.top() + FLineHeight / 2;
                page().addLine(QPoint(BodyLeft, y), QPoint(FRight, y), ReportStyle::Pen);
            } else {
                const int height = ReportMetrics::wrappedHeight(BodyFont, line, FBox.width());
                makeRoom(height);
                FBox.setHeight(height);
                page().addText(FBox, line, BodyFont, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false);
                nextSlot();
            }
        }
        if (FDocument.pages.size() > 1) {
            for (std::size_t index = 0; index < FDocument.pages.size(); ++index)
                DrawPageFooter(FDocument.pages[index], int(index + 1));
        }
    }

private:
    ReportPage &page() { return FDocument.pages.back(); }

    void nextSlot()
    {
        FBox.moveTop(FBox.bottom() + 1);
        FBox.setHeight(FLineHeight);
    }

    // A text taller than a whole page still starts at a page's top and is cut
    // at its bottom edge; nothing shorter is cut.
    void makeRoom(int height)
    {
        const int top = FDocument.pages.size() == 1 ? BodyTop : ReportStyle::TopOnLaterPages;
        if (FBox.top() + height - 1 <= FFullAt || FBox.top() == top)
            return;
        FDocument.pages.emplace_back(FPaper);
        FBox.moveTop(ReportStyle::TopOnLaterPages);
        FBox.setHeight(FLineHeight);
    }

    ReportDocument &FDocument;
    QSize FPaper;
    int FLineHeight; // h: height of a line of body text
    int FRight;
    int FFullAt;
    QRect FBox; // B
};

} // namespace

ReportDocument BuildTextReport(const TextReport &aReport, QSize aPortraitPaper)
{
    ReportDocument document;
    document.title = aReport.title;
    TextPages(document, aPortraitPaper).DrawTextPage(aReport.lines);
    return document;
}
