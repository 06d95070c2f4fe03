#pragma once

#include "common/Unit_Settings.h"

#include <QString>

// The start-up steps that settle the program's files before the main window
// can be used: help check, settings and data folders, settings file, database.
// Each failure is reported to the user here; false means the program must end.

// True for a folder named from the root of the file system. A relative name,
// or one of the Windows forms ("D:\Daten", "\\server\share"), is relative
// here and would lead to whatever folder the program was started from.
bool IsAbsoluteFolder(const QString &folder);

// The folder of the database: the default data folder, or the chosen one with a
// trailing separator. A chosen folder that is empty or not absolute means the
// default one, as if none had been chosen: an empty path would put the
// database at the root of the file system, a relative one somewhere new at
// each start.
QString ResolveDataFolder(bool dbPathDefault, const QString &dbPathOther, const QString &defaultFolder);

// Reads the settings file (ReadSettings) and then shows the no-printer message
// when the system has no printer and it was not shown before.
WindowPlacement ReadProgramSettings(const QSize &screen);

// Sets ProgramFolder, HelpFilePath, SettingsFolder, ProgramDataFolder and
// IniFilePath, creating the folders; reads the settings file into placement.
// A settings file that cannot be written is reported and the start goes on.
bool SettleFoldersAndSettings(const QSize &screen, WindowPlacement &placement);

// Sets DataFolder and DatabaseFile, creating the folder, and opens (or creates)
// the database as the program's one connection.
bool OpenProgramDatabase();

// The warning at start when the settings file cannot be written.
QString SettingsNotWritableText(const QString &iniFilePath);
