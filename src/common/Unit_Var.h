#pragma once

#include "common/SharedTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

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
// The moment of the last start, resume, pause or stop: while running the
// moment since which the tracking runs without a pause; a Stop keeps it until
// the next change.
inline QDateTime TrackingLastChange;
// Stretches of time away (from, to) noticed during the running tracking whose
// questions are not yet answered, earliest first and apart from each other
// (also across a run that died before the answers).
inline QList<std::pair<QDateTime, QDateTime>> TrackingAway;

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
