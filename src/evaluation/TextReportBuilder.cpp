#include "evaluation/TextReportBuilder.h"

#include "evaluation/ReportMetrics.h"
#include "evaluation/ReportStyle.h"

namespace {

constexpr PageFont TitleFont{18, false};
constexpr PageFont BodyFont{12, false};
constexpr int BodyLeft = 2000;
constexpr int BodyTop = 4000;
const QString RuleLine = QStringLiteral("-");

void drawTitle(ReportPage &page, const QString &title)
{
    const int width = ReportMetrics::textWidth(TitleFont, title);
    page.addSingleLineText(QRect(page.width() / 2 - width / 2, ReportStyle::TitleTop, width,
                                 ReportMetrics::textHeight(TitleFont)),
                           title, TitleFont, Qt::AlignLeft, width);
}

void DrawTextPage(ReportPage &page, const TextReport &report)
{
    drawTitle(page, report.title);
    const int h = ReportMetrics::textHeight(BodyFont);
    const int right = page.width() - ReportStyle::Margin;
    QRect box(QPoint(BodyLeft, BodyTop), QPoint(right - 1, BodyTop + h - 1));
    for (const QString &line : report.lines) {
        if (line.isEmpty()) {
            box.moveTop(box.bottom() + 1);
            box.setHeight(h);
        } else if (line == RuleLine) {
            const int y = box.top() + h / 2;
            page.addLine(QPoint(BodyLeft, y), QPoint(right, y), ReportStyle::Pen);
        } else {
            box.setHeight(ReportMetrics::wrappedHeight(BodyFont, line, box.width()));
            page.addText(box, line, BodyFont, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false);
            box.moveTop(box.bottom() + 1);
            box.setHeight(h);
        }
    }
}

} // namespace

ReportDocument BuildTextReport(const TextReport &aReport, QSize aPortraitPaper)
{
    ReportDocument document;
    document.title = aReport.title;
    DrawTextPage(document.pages.emplace_back(aPortraitPaper), aReport);
    return document;
}
