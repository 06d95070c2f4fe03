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
qint64 wallClockMSecs(const QDateTime &aFrom, const QDateTime &aTo)
{
    return (WallClockSeconds(aTo) - WallClockSeconds(aFrom)) * 1000 + aTo.time().msec() - aFrom.time().msec();
}

QString momentText(const QDateTime &aMoment)
{
    return aMoment.isValid() ? aMoment.toString(sMomentFormat) : QString();
}

QDateTime readMoment(const IniFile &aIni, const QString &aKey)
{
    return QDateTime::fromString(aIni.ReadString(sTracking, aKey, QString()), sMomentFormat);
}

void closeRunningPause(const QDateTime &aNow)
{
    TrackingPause = Tracker::PauseMilliseconds(aNow);
    TrackingPauseBegin = QDateTime();
}

// The question about time away concerns the running tracking only: any
// change of state leaves it behind.
void dropAwayQuestion()
{
    TrackingAwayFrom = QDateTime();
    TrackingAwayTo = QDateTime();
}

void beginNew(const QDateTime &aNow)
{
    TrackingStart = aNow;
    TrackingPause = 0;
    TrackingPauseBegin = QDateTime();
    TrackingStop = QDateTime();
    dropAwayQuestion();
}

// A question about time away read back: it lies within the running tracking.
void readAwayQuestion(const IniFile &aIni, const QDateTime &aNow)
{
    const QDateTime from = readMoment(aIni, sAwayFrom);
    const QDateTime to = readMoment(aIni, sAwayTo);
    if (TrackingState != tsRunning || !from.isValid() || !to.isValid() || from < TrackingStart || from >= to
        || to > aNow)
        return;
    TrackingAwayFrom = from;
    TrackingAwayTo = to;
}

// The start and pause of a stored period that ended (or runs) at aEnd; false
// when they are missing or cannot be.
bool readPeriod(const IniFile &aIni, const QDateTime &aEnd, QDateTime &aStart, qint64 &aPause)
{
    aStart = readMoment(aIni, sStart);
    bool pauseRead = false;
    aPause = aIni.ReadString(sTracking, sPause, QString()).toLongLong(&pauseRead);
    return aStart.isValid() && aEnd.isValid() && aStart <= aEnd && pauseRead && aPause >= 0
        && aPause <= wallClockMSecs(aStart, aEnd);
}

} // namespace

namespace Tracker {

qint64 PauseMilliseconds(const QDateTime &aNow)
{
    if (TrackingState != tsPaused || !TrackingPauseBegin.isValid())
        return TrackingPause;
    return TrackingPause + std::max<qint64>(0, wallClockMSecs(TrackingPauseBegin, aNow));
}

QString ElapsedText(const QDateTime &aNow)
{
    return FormatElapsedTime(TrackingStart, aNow, PauseMilliseconds(aNow) / 1000);
}

bool Start(const QDateTime &aNow)
{
    if (TrackingState == tsRunning)
        return false;
    if (TrackingState == tsStopped)
        beginNew(aNow);
    else
        closeRunningPause(aNow);
    TrackingState = tsRunning;
    SaveState();
    return true;
}

bool Pause(const QDateTime &aNow)
{
    if (TrackingState != tsRunning)
        return false;
    TrackingState = tsPaused;
    TrackingPauseBegin = aNow;
    dropAwayQuestion();
    SaveState();
    return true;
}

bool Stop(const QDateTime &aNow)
{
    if (TrackingState == tsStopped)
        return false;
    closeRunningPause(aNow);
    TrackingState = tsStopped;
    TrackingStop = aNow;
    dropAwayQuestion();
    SaveState();
    return true;
}

bool AwaitsSaving()
{
    return TrackingState == tsStopped && TrackingStop.isValid();
}

void Reset(const QDateTime &aNow)
{
    beginNew(aNow);
    SaveState();
}

void Discard(const QDateTime &aNow)
{
    TrackingState = tsStopped;
    beginNew(aNow);
    SaveState();
}

void SaveState()
{
    if (IniFilePath.isEmpty())
        return;
    const bool awaiting = AwaitsSaving();
    const bool kept = TrackingState != tsStopped || awaiting;
    IniFile(IniFilePath)
        .WriteStrings(sTracking,
                      {{sState, QString::number(int(TrackingState))},
                       {sStart, kept ? momentText(TrackingStart) : QString()},
                       {sPause, kept ? QString::number(TrackingPause) : QString()},
                       {sPauseBegin, TrackingState == tsPaused ? momentText(TrackingPauseBegin) : QString()},
                       {sStop, awaiting ? momentText(TrackingStop) : QString()},
                       {sAwayFrom, momentText(TrackingAwayFrom)},
                       {sAwayTo, momentText(TrackingAwayTo)}});
}

void LoadState(const QDateTime &aNow)
{
    TrackingState = tsStopped;
    beginNew(aNow);
    if (IniFilePath.isEmpty())
        return;
    const IniFile ini(IniFilePath);
    const int state = ini.ReadInteger(sTracking, sState, tsStopped);
    if (state != tsRunning && state != tsPaused && state != tsStopped)
        return;
    // A stopped period carries the moment of its stop; without one there is
    // nothing to save.
    const QDateTime end = state == tsStopped ? readMoment(ini, sStop) : aNow;
    QDateTime start;
    qint64 pause = 0;
    if (!readPeriod(ini, end, start, pause) || start > aNow)
        return;
    QDateTime pauseBegin;
    if (state == tsPaused) {
        pauseBegin = readMoment(ini, sPauseBegin);
        if (!pauseBegin.isValid() || pauseBegin < start || pauseBegin > aNow)
            return;
    }
    TrackingState = TTrackingState(state);
    TrackingStart = start;
    TrackingPause = pause;
    TrackingPauseBegin = pauseBegin;
    if (state == tsStopped)
        TrackingStop = end;
    readAwayQuestion(ini, aNow);
}

} // namespace Tracker
