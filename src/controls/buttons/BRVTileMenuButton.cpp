/*
 * Shows a round button with a left chevron and turns mouse and key input into OnClick. Setting a
 * style only stores it in FPendingStyle; drawStyleSymbols makes the pictures later, and the
 * painting, the getters and setSymbol call it before they touch them. FPointer follows hovering
 * and pressing and decides whether a release counts as a click. Mouse and keyboard both end in
 * Click, the one place that emits the signal.
 */
#include "controls/buttons/BRVTileMenuButton.h"

#include "controls/BRVGraphics.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TTileMenuButton::TTileMenuButton(QWidget *parent)
    : QWidget(parent)
{
    resize(32, 32);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TTileMenuButton::setSymbol(QImage &target, const QImage &image)
{
    // Handing a picture back to its own slot, as in setSymbolUp(SymbolUp()), changes nothing.
    if (&target == &image)
        return;
    // The other states keep the style's pictures.
    drawStyleSymbols();
    // Must follow drawStyleSymbols, or a style still waiting would overwrite this picture at the
    // next paint. copy() is deep, so the button does not depend on a buffer the caller's image may
    // wrap.
    target = image.copy();
    update();
}

void TTileMenuButton::setStyleSymbols(TTileMenuStyle style)
{
    // The next drawing replaces all four pictures, including those set one by one before. A second
    // call ahead of it just replaces the waiting style.
    FPendingStyle = style;
    update();
}

void TTileMenuButton::drawStyleSymbols() const
{
    if (!FPendingStyle)
        return;
    const TTileMenuStyle style = *FPendingStyle;
    FPendingStyle.reset();
    FSymbolUp = styleSymbol(style, false);
    // Pressed and disabled look like the resting picture until setSymbolDown or setSymbolDisable
    // gives them their own.
    FSymbolDown = FSymbolUp;
    FSymbolDisable = FSymbolUp;
    FSymbolHover = styleSymbol(style, true);
}

const QImage &TTileMenuButton::SymbolUp() const
{
    drawStyleSymbols();
    return FSymbolUp;
}

const QImage &TTileMenuButton::SymbolHover() const
{
    drawStyleSymbols();
    return FSymbolHover;
}

void TTileMenuButton::setDowned(bool value)
{
    if (FDowned == value)
        return;
    FDowned = value;
    update();
}

QImage TTileMenuButton::styleSymbol(TTileMenuStyle style, bool hover)
{
    TTileMenuColors colours;
    colours.setStyle(style);
    const QColor back = BRVGraphics::toQColor(colours.MenuColor());
    // The light menu is drawn on a near-white ground, where a light symbol would vanish.
    const QColor ink = style == tmsLight ? QColor(0x55, 0x55, 0x55) : QColor(Qt::white);

    // Drawn for the screen's pixel density, so that a 2x screen shows a sharp ring.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // At a ratio of 2 this is 64 by 64 pixels, but with the ratio set on the image the painter
    // still works in 32 by 32 units, so the coordinates below fit each density.
    QImage image(QSize(32, 32) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(back);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath chevron;
    chevron.moveTo(18.5, 9.5);
    chevron.lineTo(12, 16);
    chevron.lineTo(18.5, 22.5);
    // The format has no transparency, so the chevron is cut out of the filled circle by painting
    // it in the background colour.
    if (hover) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        painter.setPen(QPen(back, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.setPen(QPen(ink, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
    return image;
}

void TTileMenuButton::paintEvent(QPaintEvent *)
{
    drawStyleSymbols();
    // The order ranks the states: disabled beats pressed, and pressed beats hover. A held press
    // shows as down only while the pointer is inside, and the keyboard focus borrows the hover
    // picture.
    const QImage *picture = &FSymbolUp;
    if (!isEnabled())
        picture = &FSymbolDisable;
    else if (FDowned || (FPointer.held() && FPointer.inside()))
        picture = &FSymbolDown;
    else if (FPointer.inside() || hasFocus())
        picture = &FSymbolHover;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture);
}

void TTileMenuButton::enterEvent(QEnterEvent *)
{
    FPointer.enter();
}

void TTileMenuButton::leaveEvent(QEvent *)
{
    FPointer.leave();
}

void TTileMenuButton::mousePressEvent(QMouseEvent *event)
{
    FPointer.press(event);
}

void TTileMenuButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (FPointer.release(event))
        Click();
}

void TTileMenuButton::Click()
{
    // Click is public and is also called from a delayed accessibility press, so the conditions are
    // tested here and not in the event handlers. A button without a parent counts as shown.
    const bool parentShown = parentWidget() == nullptr || parentWidget()->isVisible();
    if (isEnabled() && parentShown)
        Q_EMIT OnClick();
}

void TTileMenuButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Repeats of a held key go to the base class, so one key press gives one click.
    if (!event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTileMenuButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    FPointer.focusIn();
}

void TTileMenuButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    FPointer.focusOut();
}

void TTileMenuButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
