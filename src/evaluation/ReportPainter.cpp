/*
 * Draws a laid-out report page with QPainter, onto whatever device the painter is open on.
 * drawPage fits the page's own units into a target rectangle and sends each item through
 * ItemPainter, which has one overload for each kind of item. pageImage uses the same path to give
 * a picture of the page.
 */
#include "evaluation/ReportPainter.h"

#include "evaluation/ReportMetrics.h"
#include "evaluation/ReportPage.h"
#include "evaluation/ReportStyle.h"

#include <QPainter>

namespace {

struct ItemPainter {
    QPainter &painter;
    // Carried from one text to the next, so setFont is only called when the font changes.
    PageFont currentFont{0, false};

    void operator()(const PageFill &fill) const { painter.fillRect(fill.rect, fill.colour); }

    void operator()(const PageLine &line) const
    {
        painter.setPen(QPen(line.colour, ReportStyle::RuleWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line.line);
    }

    void operator()(const PageText &text)
    {
        if (!(text.font == currentFont)) {
            painter.setFont(ReportMetrics::font(text.font));
            currentFont = text.font;
        }
        painter.setPen(ReportStyle::Text);
        // Without clip, a text wider than its box runs on past the edge instead of being cut
        // there.
        const int flags = text.clip ? text.flags : text.flags | Qt::TextDontClip;
        painter.drawText(text.box, flags, text.text);
    }
};

} // namespace

namespace ReportPainter {

void drawPage(QPainter &painter, const ReportPage &page, const QRectF &target)
{
    // An empty page would make the scale below divide by zero.
    if (page.width() <= 0 || page.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.width(), target.height() / page.height());
    ItemPainter itemPainter{painter};
    for (const PageItem &item : page.items())
        std::visit(itemPainter, item);
    painter.restore();
}

QImage pageImage(const ReportPage &page, QSize pixelSize)
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(ReportStyle::Paper);
    QPainter painter(&image);
    drawPage(painter, page, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    return image;
}

} // namespace ReportPainter
