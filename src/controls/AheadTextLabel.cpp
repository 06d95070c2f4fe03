/*
 * Draws a line of text into an image and lets a label show that image instead of laying out the
 * text in its paint event. DrawTextPicture stores its inputs beside the image. On each paint
 * readyPicture compares them with the label's present state, and one difference sends the paint to
 * QLabel.
 */
#include "controls/AheadTextLabel.h"

#include <QPainter>
#include <QTextDocument>

TTextPicture DrawTextPicture(const QString &text, const QFont &font, const QColor &colour, const QSize &size,
                             Qt::Alignment alignment, qreal ratio)
{
    TTextPicture picture {text, font, colour, size, alignment, ratio, {}};
    // Sized in device pixels: 200x20 at ratio 1.5 gives 300x30, while the painter below still
    // works in 200x20.
    picture.Image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.Image.setDevicePixelRatio(ratio);
    picture.Image.fill(Qt::transparent);
    QPainter painter(&picture.Image);
    painter.setFont(font);
    painter.setPen(colour);
    // As a label lays out a plain line.
    painter.drawText(QRect(QPoint(), size), int(alignment) | Qt::TextForceLeftToRight, text);
    return picture;
}

const QImage *TAheadTextLabel::readyPicture() const
{
    // valid() goes first, since waiting on a future without shared state is undefined.
    if (!FPicture.valid() || FPicture.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    // A reference into the shared state, so the returned pointer holds only while FPicture keeps
    // that state.
    const TTextPicture &picture = FPicture.get();
    // Only where the label would draw exactly this: a plain line filling the
    // whole label, enabled, in the same font and colour.
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    const bool same = plain && picture.Text == text() && picture.Font == font()
        && picture.Colour == palette().color(foregroundRole()) && picture.Size == size()
        && picture.Alignment == alignment() && qFuzzyCompare(picture.Ratio, devicePixelRatioF()) && isEnabled()
        && frameWidth() == 0 && margin() == 0 && indent() <= 0 && contentsRect() == rect() && !wordWrap()
        && layoutDirection() == Qt::LeftToRight;
    return same ? &picture.Image : nullptr;
}

void TAheadTextLabel::paintEvent(QPaintEvent *event)
{
    if (const QImage *picture = readyPicture()) {
        QPainter painter(this);
        painter.drawImage(0, 0, *picture);
        return;
    }
    QLabel::paintEvent(event);
}
