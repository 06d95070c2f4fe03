#pragma once

#include <QColor>
#include <QPoint>

class QWidget;

// Small helpers for driving and looking at the controls in tests.
namespace ControlsTestSupport {

// The colour at aPoint of the widget's grabbed picture.
QColor pixelAt(QWidget *aWidget, const QPoint &aPoint);

// Mouse entering and leaving, as the window system would report it.
void enter(QWidget *aWidget);
void leave(QWidget *aWidget);

// A full left click at aPoint (press and release).
void click(QWidget *aWidget, const QPoint &aPoint = QPoint(2, 2));

} // namespace ControlsTestSupport
