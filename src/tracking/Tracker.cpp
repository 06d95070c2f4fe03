#include "tracking/Tracker.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "tracking/Durations.h"

#include <algorithm>

namespace {

const QString sTracking = QStringLiteral("TRACKING");
const QString sState = QStringLiteral("State");
const QString sStart = QStringLiteral("Start");
const QString sPause = QStringLiteral("Pause");
const QString sPauseBegin = QStringLiteral("PauseBegin");
const QString sStop = QStringLiteral("Stop");
const QString sAwayFrom = QStringLiteral("AwayFrom");
const QString sAwayTo = QStringLiteral("AwayTo");
const QString sMomentFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// Milliseconds between two moments as read off the wall clock, the way the
// tracker's clock counts (a change of summer time in between does not count).
qint64 wallClockMSecs(const QDateTime &from, const QDateTime &to)
{
    return (WallClockSeconds(to) - WallClockSeconds(from)) * 1000 + to.time().msec() - from.time().msec();
}

QString momentText(const QDateTime &moment)
{
    return moment.isValid() ? moment.toString(sMomentFormat) : QString();
}

QDateTime readMoment(const IniFile &ini, const QString &key)
{
    return QDateTime::fromString(ini.readString(sTracking, key, QString()), sMomentFormat);
}

void closeRunningPause(const QDateTime &now)
{
    TrackingPause = Tracker::pauseMilliseconds(now);
    TrackingPauseBegin = QDateTime();
}

// The question about time away concerns the running tracking only: any
// change of state leaves it behind.
void dropAwayQuestion()
{
    TrackingAwayFrom = QDateTime();
    TrackingAwayTo = QDateTime();
}

void beginNew(const QDateTime &now)
{
    TrackingStart = now;
    TrackingPause = 0;
    TrackingPauseBegin = QDateTime();
    TrackingStop = QDateTime();
    dropAwayQuestion();
}

// A question about time away read back: it lies within the running tracking.
void readAwayQuestion(const IniFile &ini, const QDateTime &now)
{
    const QDateTime from = readMoment(ini, sAwayFrom);
    const QDateTime to = readMoment(ini, sAwayTo);
    if (TrackingState != tsRunning || !from.isValid() || !to.isValid() || from < TrackingStart || from >= to
        || to > now)
        return;
    TrackingAwayFrom = from;
    TrackingAwayTo = to;
}

// The start and pause of a stored period that ended (or runs) at end; false
// when they are missing or cannot be.
bool readPeriod(const IniFile &ini, const QDateTime &end, QDateTime &start, qint64 &pause)
{
    start = readMoment(ini, sStart);
    bool pauseRead = false;
    pause = ini.readString(sTracking, sPause, QString()).toLongLong(&pauseRead);
    return start.isValid() && end.isValid() && start <= end && pauseRead && pause >= 0
        && pause <= wallClockMSecs(start, end);
}

} // namespace

namespace Tracker {

qint64 pauseMilliseconds(const QDateTime &now)
{
    if (TrackingState != tsPaused || !TrackingPauseBegin.isValid())
        return TrackingPause;
    return TrackingPause + std::max<qint64>(0, wallClockMSecs(TrackingPauseBegin, now));
}

QString elapsedText(const QDateTime &now)
{
    return FormatElapsedTime(TrackingStart, now, pauseMilliseconds(now) / 1000);
}

qint64 elapsedSeconds(const QDateTime &now)
{
    if (!TrackingStart.isValid() || !now.isValid())
        return 0;
    const qint64 elapsed = WallClockSeconds(now) - WallClockSeconds(TrackingStart) - pauseMilliseconds(now) / 1000;
    return std::max<qint64>(0, elapsed);
}

bool start(const QDateTime &now)
{
    if (TrackingState == tsRunning)
        return false;
    if (TrackingState == tsStopped)
        beginNew(now);
    else
        closeRunningPause(now);
    TrackingState = tsRunning;
    saveState();
    return true;
}

bool pause(const QDateTime &now)
{
    if (TrackingState != tsRunning)
        return false;
    TrackingState = tsPaused;
    TrackingPauseBegin = now;
    dropAwayQuestion();
    saveState();
    return true;
}

bool stop(const QDateTime &now)
{
    if (TrackingState == tsStopped)
        return false;
    closeRunningPause(now);
    TrackingState = tsStopped;
    TrackingStop = now;
    dropAwayQuestion();
    saveState();
    return true;
}

bool awaitsSaving()
{
    return TrackingState == tsStopped && TrackingStop.isValid();
}

void reset(const QDateTime &now)
{
    beginNew(now);
    saveState();
}

void discard(const QDateTime &now)
{
    TrackingState = tsStopped;
    beginNew(now);
    saveState();
}

void saveState()
{
    if (IniFilePath.isEmpty())
        return;
    const bool awaiting = awaitsSaving();
    const bool kept = TrackingState != tsStopped || awaiting;
    IniFile(IniFilePath)
        .writeStrings(sTracking,
                      {{sState, QString::number(int(TrackingState))},
                       {sStart, kept ? momentText(TrackingStart) : QString()},
                       {sPause, kept ? QString::number(TrackingPause) : QString()},
                       {sPauseBegin, TrackingState == tsPaused ? momentText(TrackingPauseBegin) : QString()},
                       {sStop, awaiting ? momentText(TrackingStop) : QString()},
                       {sAwayFrom, momentText(TrackingAwayFrom)},
                       {sAwayTo, momentText(TrackingAwayTo)}});
}

void loadState(const QDateTime &now)
{
    TrackingState = tsStopped;
    beginNew(now);
    if (IniFilePath.isEmpty())
        return;
    // One state of the file: the keys of one tracking are read together.
    const IniFile ini(IniFilePath, IniFile::Reads::Once);
    const int state = ini.readInteger(sTracking, sState, tsStopped);
    if (state != tsRunning && state != tsPaused && state != tsStopped)
        return;
    // A stopped period carries the moment of its stop; without one there is
    // nothing to save.
    const QDateTime end = state == tsStopped ? readMoment(ini, sStop) : now;
    QDateTime start;
    qint64 pause = 0;
    if (!readPeriod(ini, end, start, pause) || start > now)
        return;
    QDateTime pauseBegin;
    if (state == tsPaused) {
        pauseBegin = readMoment(ini, sPauseBegin);
        if (!pauseBegin.isValid() || pauseBegin < start || pauseBegin > now)
            return;
    }
    TrackingState = TTrackingState(state);
    TrackingStart = start;
    TrackingPause = pause;
    TrackingPauseBegin = pauseBegin;
    if (state == tsStopped)
        TrackingStop = end;
    readAwayQuestion(ini, now);
}

} // namespace Tracker
