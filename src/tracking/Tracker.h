#pragma once

#include <QDateTime>
#include <QString>

class IniFile;

// The live tracker's rules on the program-wide state (TrackingState,
// TrackingStart, TrackingPause, TrackingPauseBegin). Pauses are measured by
// the clock: the moment a pause began is kept, and the time up to the resume or
// stop is added then, so late timer ticks or a suspended machine never turn
// pause into work. Every change is written to the settings file at once, so a
// crash does not lose a running tracking, nor the unanswered questions about
// time away (TrackingAway), which any change of state drops.
namespace Tracker {

// The pause of the current tracking up to now: the finished pauses plus the
// running one, in milliseconds. A clock set back during a pause adds nothing.
qint64 pauseMilliseconds(const QDateTime &now);
// The tracker's clock at now, "HH:mm:ss" with all hours.
QString elapsedText(const QDateTime &now);
// The same clock in whole seconds, net of pauses; 0 when the clock was set
// back before the start.
qint64 elapsedSeconds(const QDateTime &now);

// Start in stopped state begins a new tracking (start := now, pause := 0);
// in paused state it resumes. False (nothing changed) while running.
bool start(const QDateTime &now);
// Running → paused; false in any other state.
bool pause(const QDateTime &now);
// Running or paused → stopped, a running pause closed; start, pause and the
// moment of the stop stay (also in the file) for the save dialog. False when
// already stopped.
bool stop(const QDateTime &now);
// Whether a stopped period waits for its save dialog.
bool awaitsSaving();
// After the save dialog: start := now, pause := 0, the stopped period gone
// from the file as well.
void reset(const QDateTime &now);
// The close question answered "Ja": the tracking is dropped and forgotten.
void discard(const QDateTime &now);

// The stored tracker state in the TRACKING section of IniFilePath (nothing
// happens while IniFilePath is empty).
void saveState();
// At start-up: a running or paused tracking found in the file goes on as it
// was; a stopped one with its stop moment waits for its save dialog again.
// Anything unreadable or impossible (state other than 0, 1 or 2, a start or
// stop in the future, a stop before the start, a negative pause) starts
// stopped, silently. A paused tracking whose pause begin cannot be keeps its
// tracking and pauses from now.
void loadState(const QDateTime &now);

} // namespace Tracker
