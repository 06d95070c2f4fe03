#pragma once

#include "common/WindowPlacement.h"

#include <QSize>

class QWidget;

// The screen and a window's place on it, shared by every window that keeps its
// place in the settings file.
namespace WindowPlacing {

// Size of the primary screen in pixels; a plain 1024×768 where there is none.
QSize screenSize();
// Where window stands now (its normal place while not maximised).
WindowPlacement current(const QWidget &window);
// Moves and sizes window as placement says, maximised when it says so.
void apply(QWidget &window, const WindowPlacement &placement);
// Centres window on the available part of the primary screen.
void centreOnScreen(QWidget &window);

} // namespace WindowPlacing
