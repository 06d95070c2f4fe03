#include "evaluation/ReportFooter.h"

#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportStyle.h"

void DrawPageFooter(ReportPage &aPage, int aPageNumber)
{
    constexpr PageFont footerFont {10, false};
    const int lineY = aPage.height() - ReportStyle::Margin;
    aPage.addLine(QPoint(ReportStyle::Margin, lineY), QPoint(aPage.width() - ReportStyle::Margin, lineY),
                  ReportStyle::Pen);
    const QString text = QStringLiteral("Seite %1").arg(aPageNumber);
    const int width = ReportMetrics::textWidth(footerFont, text);
    const int left = aPage.width() / 2 - width / 2;
    aPage.addSingleLineText(QRect(left, lineY, width, ReportMetrics::textHeight(footerFont)), text, footerFont,
                            Qt::AlignLeft, width);
}
