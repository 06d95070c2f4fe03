/*
 * Holds the hover, press and focus flags a control paints from, passing each change through one
 * setter that also schedules the repaint.
 */
#include "controls/buttons/PointerState.h"

#include <QMouseEvent>
#include <QWidget>

void PointerState::set(bool &state, bool value)
{
    state = value;
    FControl->update();
}

void PointerState::enter()
{
    set(FInside, true);
}

void PointerState::leave()
{
    set(FInside, false);
}

bool PointerState::press(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    set(FHeld, true);
    return true;
}

bool PointerState::release(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    set(FHeld, false);
    // The event position is relative to the control, as rect() is, so a release after dragging off
    // the control is no click.
    return FControl->rect().contains(event->position().toPoint());
}

// Focus that arrives while the control is disabled is not recorded, and enabling it later does not
// change that.
void PointerState::focusIn()
{
    set(FFocused, FControl->isEnabled());
}

void PointerState::focusOut()
{
    set(FFocused, false);
}
