#pragma once

#include "common/SharedTypes.h"

#include <QDateTime>
#include <QString>

class QTimer;
class TBRVTileMenu;

// Program-wide state of the one user-interface thread. The main window sets it
// up at start; tests call ResetProgramState() before each case.

// --- owned by the main window ------------------------------------------------
inline TBRVTileMenu *MainTileMenu = nullptr;
inline QTimer *TrackingTimer = nullptr;

// --- tracker -----------------------------------------------------------------
inline TTrackingState TrackingState = tsStopped;
inline QDateTime TrackingStart;
inline qint64 TrackingPause = 0; // milliseconds of the finished pauses of the current tracking
inline QDateTime TrackingPauseBegin; // when the running pause began; invalid unless paused
// The moment of Stop while the stopped period waits for its save dialog (also
// across a run that died under the dialog); invalid otherwise.
inline QDateTime TrackingStop;
// Time away noticed during the running tracking whose question is not yet
// answered (also across a run that died before the answer); invalid otherwise.
inline QDateTime TrackingAwayFrom;
inline QDateTime TrackingAwayTo;

// --- folders and files (folders end with a separator) ------------------------
inline QString ProgramFolder;
inline QString HelpFilePath;
inline QString SettingsFolder;
inline QString ProgramDataFolder;
inline QString IniFilePath;
inline QString DataFolder;
inline QString DatabaseFile;

// --- settings file values ------------------------------------------------------
inline bool ShowWelcome = true;
inline QString LastTrackingTaskID;
inline bool DBPathDefault = true;
inline QString DBPathOther;
inline QString BackupPath;
inline QString BackupDate;
inline QString CurrencySymbol = QStringLiteral("€");
inline int RoundTime = 0;
// Closing the window while a tracking runs hides it to the panel icon instead
// of asking whether to drop the tracking.
inline bool CloseToTray = false;
// Minutes without input after which the running tracking asks about the time
// away; 0: never.
inline int AbsenceMinutes = 15;
inline constexpr int MaxAbsenceMinutes = 999;
inline int PrinterIndex = -1;
// The no-printer message was shown since the last time a printer was seen.
inline bool NoPrinterNoticeShown = false;

// --- remembered views ----------------------------------------------------------
inline QString LastProjektID;
inline QString LastAufgabeID;
inline QString LastBereichID;
inline TRestoreChartView RestoreChartView;

// The evaluation view a new run starts with: the current calendar year.
TRestoreChartView DefaultChartView(const QDate &today);

// Back to the values of a fresh start (no timer, no menu, stopped tracker).
void ResetProgramState();
