#pragma once

#include "common/WindowPlacement.h"

#include <QSize>

class QWidget;

// The screen and a window's place on it, shared by every window that keeps its
// place in the settings file.
namespace WindowPlacing {

// Size of the primary screen in pixels; a plain 1024×768 where there is none.
QSize screenSize();
// Where aWindow stands now (its normal place while not maximised).
WindowPlacement current(const QWidget &aWindow);
// Moves and sizes aWindow as aPlacement says, maximised when it says so.
void apply(QWidget &aWindow, const WindowPlacement &aPlacement);
// Centres aWindow on the available part of the primary screen.
void centreOnScreen(QWidget &aWindow);

} // namespace WindowPlacing
