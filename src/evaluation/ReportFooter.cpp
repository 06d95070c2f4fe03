/*
 * Places the page foot by the page's own width and height, so it suits either orientation.
 */
#include "evaluation/ReportFooter.h"

#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportStyle.h"

void DrawPageFooter(ReportPage &page, int pageNumber)
{
    constexpr PageFont footerFont {10, false};
    const int lineY = page.height() - ReportStyle::Margin;
    page.addLine(QPoint(ReportStyle::Margin, lineY), QPoint(page.width() - ReportStyle::Margin, lineY),
                 ReportStyle::Pen);
    const QString text = QStringLiteral("Seite %1").arg(pageNumber);
    // Measured in the font it is drawn with, or the centring would be off: on a width of 2100, a
    // text of 120 starts at 1050 - 60 = 990.
    const int width = ReportMetrics::textWidth(footerFont, text);
    const int left = page.width() / 2 - width / 2;
    page.addSingleLineText(QRect(left, lineY, width, ReportMetrics::textHeight(footerFont)), text, footerFont,
                           Qt::AlignLeft, width);
}
