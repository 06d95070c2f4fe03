/*
 * Draws a push button by hand and turns mouse, keyboard and window shortcuts into one OnClick
 * signal. Input handlers pass hover, press and focus to FPointer, which schedules repaints;
 * currentState then derives the look from those flags, FDowned and the enabled state at paint
 * time. Painting goes from background to picture, caption and frame, so later layers lie on top.
 * Mouse release, Space, Enter and the shortcuts all end in Click, the one place that emits the
 * signal. The rounded shape is a window mask that has to be rebuilt whenever the size changes.
 */
#include "controls/buttons/VistaQuadButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

using BRVGraphics::toQColor;

TVistaQuadButton::TVistaQuadButton(QWidget *parent)
    : QWidget(parent)
{
    resize(100, 24);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    // Qt does not erase the background for this widget, so the two gradients in paintEvent must
    // cover its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
}

void TVistaQuadButton::setStyle(TStyle value)
{
    if (FStyle == value)
        return;
    FStyle = value;
    update();
}

void TVistaQuadButton::setCaption(const QString &value)
{
    FCaption = value;
    update();
}

void TVistaQuadButton::setDowned(bool value)
{
    if (FDowned == value)
        return;
    FDowned = value;
    update();
    // The state object names which flag changed, not its new value, so pressed is set to true here
    // even when the button comes up.
    QAccessible::State changed;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TVistaQuadButton::setCancel(bool value)
{
    FCancel = value;
    updateShortcuts();
}

void TVistaQuadButton::setDefault(bool value)
{
    FDefault = value;
    updateShortcuts();
}

// The keys belong to the whole window, as a dialog's default and cancel buttons do.
void TVistaQuadButton::updateShortcuts()
{
    // The pointer is taken by reference so that the helper can fill or clear the member itself.
    // Calling it again with an unchanged wish does nothing, so no key gets a second shortcut.
    const auto make = [this](QShortcut *&shortcut, bool wanted, Qt::Key key) {
        if (wanted && !shortcut) {
            shortcut = new QShortcut(QKeySequence(key), this, this, &TVistaQuadButton::Click, Qt::WindowShortcut);
        } else if (!wanted && shortcut) {
            delete shortcut;
            shortcut = nullptr;
        }
    };
    // Return on the main keys and Enter on the keypad are different key codes in Qt, so a default
    // button needs both.
    make(FReturnKey, FDefault, Qt::Key_Return);
    make(FEnterKey, FDefault, Qt::Key_Enter);
    make(FEscapeKey, FCancel, Qt::Key_Escape);
}

void TVistaQuadButton::setPicIdle(const QImage &image)
{
    // The deep copy keeps the picture independent of the caller's pixel buffer.
    FPicIdle = image.copy();
    update();
}

void TVistaQuadButton::setShowFrame(bool value)
{
    if (FShowFrame == value)
        return;
    FShowFrame = value;
    update();
}

void TVistaQuadButton::setRoundEdge(bool value)
{
    if (FRoundEdge == value)
        return;
    FRoundEdge = value;
    applyRoundOutline();
    update();
}

void TVistaQuadButton::Click()
{
    if (!isEnabled())
        return;
    // A click by shortcut moves the focus here too, so in an active window a field being edited
    // loses its focus before the OnClick listeners run.
    setFocus(Qt::OtherFocusReason);
    update();
    Q_EMIT OnClick();
}

// The order of the tests sets the priority: disabled beats a downed button, and downed beats
// hover. Dragging off while the left button is held gives the rest look, and coming back gives the
// pressed look again.
TVistaQuadButton::ButtonState TVistaQuadButton::currentState() const
{
    if (!isEnabled())
        return stDisabled;
    if (FDowned || (FPointer.held() && FPointer.inside()))
        return stPressed;
    if (FPointer.inside() && !FPointer.held())
        return stHover;
    return stRest;
}

void TVistaQuadButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ButtonState state = currentState();
    const StateColorSet k = stateColors(FStyle, state);
    const int w = width();
    const int h = height();
    // Pressed is the normal picture turned upside down: the colours run from c4 to c1 and the odd
    // row changes sides. For a height of 25 the pressed halves are 13 and 12 rows, otherwise 12
    // and 13.
    if (state == stPressed) {
        const int split = h - h / 2;
        BRVGraphics::fillVertical(painter, QRect(0, 0, w, split), toQColor(k.c4), toQColor(k.c3));
        BRVGraphics::fillVertical(painter, QRect(0, split, w, h - split), toQColor(k.c2), toQColor(k.c1));
    } else {
        BRVGraphics::fillVertical(painter, QRect(0, 0, w, h / 2), toQColor(k.c1), toQColor(k.c2));
        BRVGraphics::fillVertical(painter, QRect(0, h / 2, w, h - h / 2), toQColor(k.c3), toQColor(k.c4));
    }
    paintPicture(painter);
    paintCaption(painter);
    paintFrame(painter);
}

void TVistaQuadButton::paintPicture(QPainter &painter)
{
    if (FPicIdle.isNull())
        return;
    const QSize picture = BRVGraphics::logicalSize(FPicIdle);
    // Without a caption the picture is centred, for example at x = 42 for 16 pixels in a width of
    // 100; with one it stays 4 pixels from the left edge.
    const int x = FCaption.isEmpty() ? width() / 2 - picture.width() / 2 : 4;
    const int y = height() / 2 - picture.height() / 2;
    const QImage shown = isEnabled() ? FPicIdle : BRVGraphics::greyed(FPicIdle);
    painter.drawPixmap(x, y, BRVGraphics::keyedPixmap(shown));
}

void TVistaQuadButton::paintCaption(QPainter &painter)
{
    if (FCaption.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const int pictureWidth = FPicIdle.isNull() ? 0 : BRVGraphics::logicalSize(FPicIdle).width();
    // The caption is centred in the space right of the picture's width plus 6. With a width of 100
    // and a picture of 16 that space runs from 22 to 100, and cx is 39 + 22 = 61.
    const int cx = FPicIdle.isNull() ? width() / 2 : (width() - pictureWidth - 6) / 2 + pictureWidth + 6;
    const int middle = height() / 2;
    painter.setFont(font());
    painter.setPen(toQColor(captionColor(FStyle, isEnabled())));
    // drawText places the baseline, so the ascent is added to turn a top edge into one.
    const auto drawAt = [&](const QString &text, int top) {
        painter.drawText(cx - metrics.horizontalAdvance(text) / 2, top + metrics.ascent(), text);
    };
    // Only the first "#" splits; a later one is drawn as text. With a height of 40 and a line
    // height of 13, two lines start at 6 and 19, a single one at 13.
    const qsizetype split = FCaption.indexOf(QLatin1Char('#'));
    if (split >= 0) {
        drawAt(FCaption.left(split), middle - metrics.height() - 1);
        drawAt(FCaption.mid(split + 1), middle - 1);
    } else {
        drawAt(FCaption, middle - metrics.height() / 2 - 1);
    }
}

void TVistaQuadButton::paintFrame(QPainter &painter)
{
    if (!FShowFrame)
        return;
    const bool focusFrame = FPointer.focused() && isEnabled() && focusPolicy() & Qt::TabFocus;
    painter.setPen(toQColor(focusFrame ? focusFrameColor(FStyle) : stateColors(FStyle, currentState()).frame));
    painter.setBrush(Qt::NoBrush);
    if (FRoundEdge) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the one-pixel line on pixel centres, which keeps the straight
        // edges sharp under antialiasing.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    } else {
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Rounded corners cut the window itself, so the parent shows through them.
void TVistaQuadButton::applyRoundOutline()
{
    if (!FRoundEdge) {
        clearMask();
        return;
    }
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), 2, 2);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void TVistaQuadButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyRoundOutline();
}

void TVistaQuadButton::enterEvent(QEnterEvent *)
{
    FPointer.enter();
}

void TVistaQuadButton::leaveEvent(QEvent *)
{
    FPointer.leave();
}

void TVistaQuadButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    FPointer.press(event);
}

void TVistaQuadButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (FPointer.release(event))
        Click();
}

// Space clicks as on every other push button of the desktop; it stays with the
// button, while Enter is passed on as the window expects.
void TVistaQuadButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // Auto-repeat is swallowed, so holding Space down clicks once.
        if (!event->isAutoRepeat())
            Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Click();
    QWidget::keyPressEvent(event);
}

void TVistaQuadButton::focusInEvent(QFocusEvent *event)
{
    FPointer.focusIn();
    QWidget::focusInEvent(event);
}

void TVistaQuadButton::focusOutEvent(QFocusEvent *event)
{
    FPointer.focusOut();
    QWidget::focusOutEvent(event);
}

void TVistaQuadButton::changeEvent(QEvent *event)
{
    // The colours, the greyed picture and the caption all depend on the enabled state.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
