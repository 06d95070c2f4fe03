/*
 * Makes a label behave like a link. FOver records whether the hover font is in place: the first
 * mouse move sets it, leaving the label resets it, and moves in between leave the font alone. A
 * left-button release inside the label emits OnClick and then calls AfterClick.
 */
#include "controls/BRVLinkLabel.h"

#include <QMouseEvent>

TBRVLinkLabel::TBRVLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Without tracking, moves would arrive only while a button is held, and plain hovering would
    // not underline the text.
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

void TBRVLinkLabel::setFontColor(const QColor &aColor)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, aColor);
    setPalette(colours);
}

// Hovering replaces any other font style (bold, italic) by underline only.
void TBRVLinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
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
    // Goes back to a plain font, not to the one before hovering: a bold label is no longer bold
    // after the first visit.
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
    // Dragging off the label before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    Q_EMIT OnClick();
    AfterClick();
}
