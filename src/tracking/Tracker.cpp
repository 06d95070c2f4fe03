#include "tracking/Tracker.h"

#include "app/IniFile.h"
#include "app/Unit_Var.h"
#include "tracking/Durations.h"

#include <algorithm>

namespace {

const QString sTracking = QStringLiteral("TRACKING");
const QString sState = QStringLiteral("State");
const QString sStart = QStringLiteral("Start");
const QString sPause = QStringLiteral("Pause");
const QString sPauseBegin = QStringLiteral("PauseBegin");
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

void beginNew(const QDateTime &aNow)
{
    TrackingStart = aNow;
    TrackingPause = 0;
    TrackingPauseBegin = QDateTime();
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
    SaveState();
    return true;
}

bool Stop(const QDateTime &aNow)
{
    if (TrackingState == tsStopped)
        return false;
    closeRunningPause(aNow);
    TrackingState = tsStopped;
    SaveState();
    return true;
}

void Reset(const QDateTime &aNow)
{
    beginNew(aNow);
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
    IniFile ini(IniFilePath);
    const bool active = TrackingState != tsStopped;
    ini.WriteInteger(sTracking, sState, int(TrackingState));
    ini.WriteString(sTracking, sStart, active ? momentText(TrackingStart) : QString());
    ini.WriteString(sTracking, sPause, active ? QString::number(TrackingPause) : QString());
    ini.WriteString(sTracking, sPauseBegin, TrackingState == tsPaused ? momentText(TrackingPauseBegin) : QString());
}

void LoadState(const QDateTime &aNow)
{
    TrackingState = tsStopped;
    beginNew(aNow);
    if (IniFilePath.isEmpty())
        return;
    const IniFile ini(IniFilePath);
    const int state = ini.ReadInteger(sTracking, sState, tsStopped);
    if (state != tsRunning && state != tsPaused)
        return;
    const QDateTime start = readMoment(ini, sStart);
    bool pauseRead = false;
    const qint64 pause = ini.ReadString(sTracking, sPause, QString()).toLongLong(&pauseRead);
    if (!start.isValid() || start > aNow || !pauseRead || pause < 0 || pause > wallClockMSecs(start, aNow))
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
}

} // namespace Tracker
