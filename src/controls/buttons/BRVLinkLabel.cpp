/*
 * Turns a QLabel into a link that reacts to the left mouse button and, when focused, to Return,
 * Enter or Space. Both ways end in Click, which emits OnClick before it calls afterClick, so the
 * window's handler runs ahead of whatever a derived label opens. FOver carries the hover state
 * from the first mouse move to the leave event and keeps the font from being handled again at each
 * move in between.
 */
#include "controls/buttons/BRVLinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TBRVLinkLabel::TBRVLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab like any link; a click does not move the focus.
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, Qt sends move events only while a button is held, and the hover underline
    // depends on them.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    QFont regular = font();
    regular.setBold(false);
    regular.setItalic(false);
    regular.setUnderline(false);
    regular.setStrikeOut(false);
    setFont(regular);
    setFontColor(QColor(0, 0, 255));
}

void TBRVLinkLabel::setFontColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

// Hovering replaces any other font style (bold, italic) by underline only.
void TBRVLinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    // Stands before the FOver test so that listeners hear of each move and not only the first.
    Q_EMIT OnMouseMove(event);
    if (FOver)
        return;
    QFont hovered = font();
    if (hovered.bold() || hovered.italic() || hovered.strikeOut() || !hovered.underline()) {
        hovered.setBold(false);
        hovered.setItalic(false);
        hovered.setStrikeOut(false);
        hovered.setUnderline(true);
        setFont(hovered);
    }
    FOver = true;
}

void TBRVLinkLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (!FOver)
        return;
    QFont regular = font();
    regular.setBold(false);
    regular.setItalic(false);
    regular.setStrikeOut(false);
    regular.setUnderline(false);
    setFont(regular);
    FOver = false;
}

void TBRVLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label and released outside does not count as a click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    Click();
}

void TBRVLinkLabel::Click()
{
    Q_EMIT OnClick();
    afterClick();
}

void TBRVLinkLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // A key held down repeats its press event; only the first one clicks, so the target is not
    // opened again and again.
    if (!event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The focus shows as the desktop's focus frame around the text.
void TBRVLinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
