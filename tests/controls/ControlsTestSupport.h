#pragma once

#include <QColor>
#include <QPoint>

class QWidget;

// Small helpers for driving and looking at the controls in tests.
namespace ControlsTestSupport {

// The colour at point of the widget's grabbed picture.
QColor pixelAt(QWidget *widget, const QPoint &point);

// Mouse entering and leaving, as the window system would report it.
void enter(QWidget *widget);
void leave(QWidget *widget);

// A full left click at point (press and release).
void click(QWidget *widget, const QPoint &point = QPoint(2, 2));

} // namespace ControlsTestSupport
