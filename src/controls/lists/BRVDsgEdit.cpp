/*
 * Draws a thin coloured border over a frameless line edit and changes its background as the focus
 * comes and goes. The background is kept in the palette's Base role, which the focus handlers and
 * setBackgroundColor both write, so the latest write wins. Border and focus colours are plain
 * members that are turned into a QColor only at the moment of use.
 */
#include "controls/lists/BRVDsgEdit.h"

#include <QPainter>

TBRVDsgEdit::TBRVDsgEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // The style's frame is off because paintEvent draws the border itself.
    setFrame(false);
    setTextMargins(3, 2, 3, 2);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setBackgroundColor(Qt::white);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void TBRVDsgEdit::setAlignment(TDsgAlign value)
{
    FAlignment = value;
    const Qt::Alignment horizontal = value == daCenter ? Qt::AlignHCenter
        : value == daRight                             ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
}

void TBRVDsgEdit::setBorderColor(ColorValue value)
{
    if (FBorderColor == value)
        return;
    FBorderColor = value;
    update();
}

void TBRVDsgEdit::setFocusColor(ColorValue value)
{
    // Nothing is recoloured here: focusInEvent reads the new value the next time the field gets
    // the focus.
    if (FFocusColor == value)
        return;
    FFocusColor = value;
    update();
}

QColor TBRVDsgEdit::BackgroundColor() const
{
    return palette().color(QPalette::Base);
}

void TBRVDsgEdit::setBackgroundColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

void TBRVDsgEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(BRVGraphics::toQColor(FBorderColor));
    // A one-pixel pen reaches one pixel past the rectangle's size, so a 100 by 20 field needs a 99
    // by 19 rectangle to show its right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Leaving the field always turns it white, whatever it was before the focus.
void TBRVDsgEdit::focusInEvent(QFocusEvent *event)
{
    if (ShowFocusColor)
        setBackgroundColor(BRVGraphics::toQColor(FFocusColor));
    QLineEdit::focusInEvent(event);
}

void TBRVDsgEdit::focusOutEvent(QFocusEvent *event)
{
    if (ShowFocusColor)
        setBackgroundColor(Qt::white);
    QLineEdit::focusOutEvent(event);
}
