/*
 * Draws one menu line and turns a left click, Return, Enter or Space on a button entry into
 * OnClick. The setters store a value and ask for a repaint, which BeginUpdate holds back until
 * EndUpdate. Mouse and focus events repaint as well, since highlighted() depends on both.
 */
#include "controls/menus/BRVTileMenuItem.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using BRVGraphics::toQColor;

TTileMenuItem::TTileMenuItem(QWidget *parent)
    : QWidget(parent)
{
    resize(100, 40);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

// Repaints even if no setter was called in between, which also covers the public colour fields, as
// they have no setters.
void TTileMenuItem::EndUpdate()
{
    FUpdating = false;
    update();
}

void TTileMenuItem::repaintUnlessUpdating()
{
    if (!FUpdating)
        update();
}

void TTileMenuItem::setCaption(const QString &value)
{
    if (FCaption == value)
        return;
    FCaption = value;
    repaintUnlessUpdating();
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

void TTileMenuItem::setSymbol(const QImage &value)
{
    // Symbol() returns a reference to the member, so an entry's own symbol can come back in here.
    if (&value == &FSymbol)
        return;
    // copy() makes the pixels independent of the caller's image.
    FSymbol = value.copy();
    repaintUnlessUpdating();
}

void TTileMenuItem::setItemStyle(TTileItemStyle value)
{
    if (FItemStyle == value)
        return;
    FItemStyle = value;
    // Separators are not stops for the keyboard.
    setFocusPolicy(value == tisButton ? Qt::TabFocus : Qt::NoFocus);
    repaintUnlessUpdating();
}

void TTileMenuItem::paintEvent(QPaintEvent *event)
{
    const int wantedHeight = heightFor(FItemStyle);
    if (height() != wantedHeight)
        resize(width(), wantedHeight);
    QPainter painter(this);
    const bool hot = highlighted();
    painter.fillRect(event->rect(), toQColor(hot ? SelectColor : BackColor));
    if (FItemStyle == tisButton) {
        paintButton(painter);
        return;
    }
    painter.setPen(toQColor(LineColor));
    // Row 10 is the middle of the 20-pixel separator, with 16 pixels left free on both sides.
    painter.drawLine(16, 10, width() - 17, 10);
}

void TTileMenuItem::paintButton(QPainter &painter)
{
    if (!FSymbol.isNull()) {
        const QImage symbol = BRVGraphics::logicalCopy(FSymbol, 24, 24);
        painter.drawPixmap(16, 8, BRVGraphics::keyedPixmap(symbol));
    }
    if (FCaption.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(toQColor(FontColor));
    // With a symbol, the text starts at x 48, 8 pixels after the 24-pixel picture that begins at
    // 16. Rows 8 to 31 centre it in the 40-pixel entry.
    const QRect textRect(QPoint(TextLeft(), 8), QPoint(width() - 17, 31));
    // Cuts a long caption off at the right margin.
    painter.setClipRect(textRect);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
}

void TTileMenuItem::enterEvent(QEnterEvent *)
{
    FMouseInside = true;
    update();
}

void TTileMenuItem::leaveEvent(QEvent *)
{
    FMouseInside = false;
    update();
}

void TTileMenuItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the entry cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT OnClick(this);
}

bool TTileMenuItem::highlighted() const
{
    return FItemStyle == tisButton && (FMouseInside || hasFocus());
}

// Arrow keys and Escape travel on to the menu, which moves between the entries.
void TTileMenuItem::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Ignoring auto-repeat makes a held key count as one click.
    if (FItemStyle == tisButton && !event->isAutoRepeat()
        && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Click();
        return;
    }
    event->ignore();
}

void TTileMenuItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TTileMenuItem::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
