#pragma once

#include <QtGlobal>

class QApplication;

// What the program sets on the application object before its first window:
// its names, Qt's German texts, the symbols it looks up in the icon theme, what
// screen readers are told of its own controls, how lists read dates, and the
// desktop file the windows belong to. No text is measured here.
void SetUpApplication(QApplication &app);

// The program's picture for every window, in the sizes a window manager is
// offered of a scalable picture. A theme without it gets a drawn stand-in with
// a letter: this measures text.
void SetProgramWindowIcon();
