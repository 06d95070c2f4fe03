#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs work from the event loop right after widget is painted for the first
// time, so that work the first sight of a window does not need waits until
// that sight is on the screen. Should the widget go or not be painted within
// latestMs (a window started minimised), work runs then. Nothing runs once
// context is gone.
void RunAfterFirstPaint(QWidget *widget, QObject *context, std::function<void()> work, int latestMs = 1000);
