#pragma once

#include "common/WindowPlacement.h"

#include <QSize>
#include <QString>

class IniFile;

// Reads one placement section. Defaults centre a window of the default size on
// the screen; a left or top edge above or left of the screen comes back to 0.
WindowPlacement ReadWindowPlacement(const IniFile &ini, const QString &section, const QSize &screen,
                                    const QSize &defaultSize);

// A maximised window writes only Maximized=1, so the file keeps the last normal
// place and size for the next un-maximise.
void WriteWindowPlacement(IniFile &ini, const QString &section, const WindowPlacement &placement);

// Reads the file at IniFilePath into the program-wide settings variables and
// returns the main window's placement. With no printer (aPrinterCount 0) the
// printer index defaults to -1, otherwise to the system's current printer.
WindowPlacement ReadSettings(const QSize &screen, int aPrinterCount);

// Writes the main window's placement and every settings variable to IniFilePath.
void WriteSettings(const WindowPlacement &placement);
