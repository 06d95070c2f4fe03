/*
 * Each button keeps the image index, sizing mode and hover flag that its tool bar reads back, and
 * hands all its painting to that bar. Changes that can alter the row (image, auto-size, showing,
 * hiding) ask the bar to arrange its buttons, while hover and focus changes only repaint this one.
 */
#include "controls/buttons/BRVToolButton.h"

#include "controls/buttons/BRVToolBar.h"

#include <QEvent>
#include <QPainter>

BRVToolButton::BRVToolButton(TBRVToolBar *bar, bool separator)
    : QToolButton(bar)
    , FBar(bar)
    , FSeparator(separator)
{
    setAutoRaise(true);
    setFocusPolicy(separator ? Qt::NoFocus : Qt::TabFocus);
    // The flag is set directly because setAutoSize would make the bar lay out its row while this
    // button is still being constructed.
    if (separator) {
        FAutoSize = false;
        setEnabled(false);
    }
}

void BRVToolButton::setImageIndex(int index)
{
    FImageIndex = index;
    FBar->arrangeButtons();
}

void BRVToolButton::setAutoSize(bool value)
{
    // A separator stays fixed in width even when true is passed.
    FAutoSize = value && !FSeparator;
    FBar->arrangeButtons();
}

void BRVToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FBar->drawButton(painter, *this);
}

void BRVToolButton::focusInEvent(QFocusEvent *event)
{
    QToolButton::focusInEvent(event);
    update();
}

void BRVToolButton::focusOutEvent(QFocusEvent *event)
{
    QToolButton::focusOutEvent(event);
    update();
}

void BRVToolButton::enterEvent(QEnterEvent *event)
{
    FHot = true;
    update();
    QToolButton::enterEvent(event);
}

void BRVToolButton::leaveEvent(QEvent *event)
{
    FHot = false;
    update();
    QToolButton::leaveEvent(event);
}

bool BRVToolButton::event(QEvent *event)
{
    // A frame hides and shows buttons (start/stop); the row closes up behind them.
    const bool visibilityChanged = event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
    const bool handled = QToolButton::event(event);
    if (visibilityChanged)
        FBar->arrangeButtons();
    return handled;
}
