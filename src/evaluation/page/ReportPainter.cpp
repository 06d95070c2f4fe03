#include "evaluation/page/ReportPainter.h"

#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportStyle.h"

#include <QGlyphRun>
#include <QPainter>

namespace {

struct ItemPainter {
    QPainter &painter;
    PageFont currentFont {0, false};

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
        if (text.width < 0 || (text.flags & Qt::TextWordWrap)) {
            const int flags = text.clip ? text.flags : text.flags | Qt::TextDontClip;
            painter.drawText(text.box, flags, text.text);
            return;
        }
        // A measured single line is placed directly: laying it out again in a
        // box costs more than all the rest of a long table.
        const QPointF baseline(lineLeft(text), text.box.top() + ReportMetrics::ascent(text.font));
        if (!text.clip) {
            drawLine(text, baseline);
            return;
        }
        painter.save();
        painter.setClipRect(text.box, Qt::IntersectClip);
        drawLine(text, baseline);
        painter.restore();
    }

    // Glyphs the layout shaped are placed as they are: shaping every cell again
    // on every device was the largest part of drawing a long report.
    void drawLine(const PageText &text, const QPointF &baseline) const
    {
        if (text.glyphs.isEmpty())
            painter.drawText(baseline, text.text);
        else
            painter.drawGlyphRun(baseline, text.glyphs);
    }

    static int lineLeft(const PageText &text)
    {
        if (text.flags & Qt::AlignRight)
            return text.box.right() + 1 - text.width;
        if (text.flags & Qt::AlignHCenter)
            return text.box.left() + (text.box.width() - text.width) / 2;
        return text.box.left();
    }
};

} // namespace

namespace ReportPainter {

void drawPage(QPainter &painter, const ReportPage &page, const QRectF &target)
{
    if (page.width() <= 0 || page.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.width(), target.height() / page.height());
    // Text that runs past the bottom edge is cut there, also on screen.
    painter.setClipRect(QRect(QPoint(0, 0), page.paper()), Qt::IntersectClip);
    ItemPainter itemPainter {painter};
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
