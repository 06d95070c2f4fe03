/*
 * The button leaves its drawing and its place in the row to the bar that created it: painting
 * calls the bar's DrawButton, while a new image, auto size or visibility calls ArrangeButtons.
 * Pointer events record the hot state before they ask for a repaint.
 */
#include "controls/BRVToolButton.h"

#include "controls/BRVToolBar.h"

#include <QEvent>
#include <QPainter>

TBRVToolButton::TBRVToolButton(TBRVToolBar *aBar, bool aSeparator)
    : QToolButton(aBar)
    , FBar(aBar)
    , FSeparator(aSeparator)
{
    setAutoRaise(true);
    setFocusPolicy(aSeparator ? Qt::NoFocus : Qt::TabFocus);
    // setAutoSize keeps FAutoSize false for a separator, whatever it is given.
    if (aSeparator) {
        FAutoSize = false;
        setEnabled(false);
    }
}

void TBRVToolButton::setImageIndex(int aIndex)
{
    FImageIndex = aIndex;
    FBar->ArrangeButtons();
}

void TBRVToolButton::setAutoSize(bool aValue)
{
    FAutoSize = aValue && !FSeparator;
    FBar->ArrangeButtons();
}

void TBRVToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FBar->DrawButton(painter, *this);
}

void TBRVToolButton::focusInEvent(QFocusEvent *event)
{
    QToolButton::focusInEvent(event);
    update();
}

void TBRVToolButton::focusOutEvent(QFocusEvent *event)
{
    QToolButton::focusOutEvent(event);
    update();
}

void TBRVToolButton::enterEvent(QEnterEvent *event)
{
    FHot = true;
    update();
    QToolButton::enterEvent(event);
}

void TBRVToolButton::leaveEvent(QEvent *event)
{
    FHot = false;
    update();
    QToolButton::leaveEvent(event);
}

// ShowToParent and HideToParent report the button's own show or hide even while the bar is
// invisible, when plain Show and Hide would not come.
bool TBRVToolButton::event(QEvent *event)
{
    // A frame hides and shows buttons (start/stop); the row closes up behind them.
    const bool visibilityChanged = event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
    const bool handled = QToolButton::event(event);
    if (visibilityChanged)
        FBar->ArrangeButtons();
    return handled;
}
