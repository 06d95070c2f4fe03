#include "tracking/Tracker.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "tracking/Durations.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

const QString sTracking = QStringLiteral("TRACKING");
const QString sState = QStringLiteral("State");
const QString sStart = QStringLiteral("Start");
const QString sPause = QStringLiteral("Pause");
const QString sPauseBegin = QStringLiteral("PauseBegin");
const QString sStop = QStringLiteral("Stop");
const QString sAwayFrom = QStringLiteral("AwayFrom");
const QString sAwayTo = QStringLiteral("AwayTo");
const QString sResumed = QStringLiteral("Resumed");
const QChar sListSeparator = QLatin1Char(';');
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

// The questions about time away as two lists of moments, "from" and "to".
std::pair<QString, QString> awayTexts()
{
    QStringList from;
    QStringList to;
    for (const auto &[begin, end] : std::as_const(TrackingAway)) {
        from << momentText(begin);
        to << momentText(end);
    }
    return {from.join(sListSeparator), to.join(sListSeparator)};
}

void closeRunningPause(const QDateTime &now)
{
    TrackingPause = Tracker::pauseMilliseconds(now);
    TrackingPauseBegin = QDateTime();
}

// The questions about time away concern the running tracking only: any
// change of state leaves them behind.
void dropAwayQuestion()
{
    TrackingAway.clear();
}

void beginNew(const QDateTime &now)
{
    TrackingStart = now;
    TrackingPause = 0;
    TrackingPauseBegin = QDateTime();
    TrackingStop = QDateTime();
    dropAwayQuestion();
}

// The questions about time away read back: each lies within the running
// tracking since its last start or resume, after the one before it.
void readAwayQuestions(const IniFile &ini, const QDateTime &now)
{
    if (TrackingState != tsRunning)
        return;
    const QStringList from = ini.readString(sTracking, sAwayFrom, QString()).split(sListSeparator);
    const QStringList to = ini.readString(sTracking, sAwayTo, QString()).split(sListSeparator);
    QDateTime earliest = std::max(TrackingStart, TrackingLastChange);
    for (qsizetype i = 0; i < std::min(from.size(), to.size()); ++i) {
        const QDateTime begin = QDateTime::fromString(from[i], sMomentFormat);
        const QDateTime end = QDateTime::fromString(to[i], sMomentFormat);
        if (!begin.isValid() || !end.isValid() || begin < earliest || begin >= end || end > now)
            continue;
        TrackingAway.append({begin, end});
        earliest = end;
    }
}

// The start and pause of a stored period that ended (or runs) at end; false
// when they are missing or cannot be.
bool readPeriod(const IniFile &ini, const QDateTime &end, QDateTime &start, qint64 &pause)
{
    start = readMoment(ini, sStart);
    bool pauseRead = false;
    pause = ini.readString(sTracking, sPause, QString()).toLongLong(&pauseRead);
    // Pauses count by the clock's face, time away subtracted as pause in
    // elapsed time: across a change of summer time either may be the longer.
    return start.isValid() && end.isValid() && start <= end && pauseRead && pause >= 0
        && pause <= std::max(wallClockMSecs(start, end), start.msecsTo(end));
}

// Since when a running tracking read back runs without a pause: the stored
// resume, else its start when it had no pause; else (a file of an older
// version) only from now.
QDateTime readResume(const IniFile &ini, const QDateTime &start, qint64 pause, const QDateTime &now)
{
    const QDateTime resumed = readMoment(ini, sResumed);
    if (resumed.isValid() && resumed >= start && resumed <= now)
        return resumed;
    return pause == 0 ? start : now;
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
    TrackingLastChange = now;
    saveState();
    return true;
}

bool pause(const QDateTime &now)
{
    if (TrackingState != tsRunning)
        return false;
    TrackingState = tsPaused;
    TrackingPauseBegin = now;
    TrackingLastChange = now;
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
    TrackingLastChange = now;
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
    TrackingLastChange = now;
    beginNew(now);
    saveState();
}

void saveState()
{
    if (IniFilePath.isEmpty())
        return;
    const bool awaiting = awaitsSaving();
    const bool kept = TrackingState != tsStopped || awaiting;
    const auto [awayFrom, awayTo] = awayTexts();
    IniFile(IniFilePath)
        .writeStrings(sTracking,
                      {{sState, QString::number(int(TrackingState))},
                       {sStart, kept ? momentText(TrackingStart) : QString()},
                       {sPause, kept ? QString::number(TrackingPause) : QString()},
                       {sPauseBegin, TrackingState == tsPaused ? momentText(TrackingPauseBegin) : QString()},
                       {sStop, awaiting ? momentText(TrackingStop) : QString()},
                       {sResumed, TrackingState == tsRunning ? momentText(TrackingLastChange) : QString()},
                       {sAwayFrom, awayFrom},
                       {sAwayTo, awayTo}});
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
    if (!readPeriod(ini, end, start, pause) || start > now || end > now)
        return;
    QDateTime pauseBegin;
    if (state == tsPaused) {
        pauseBegin = readMoment(ini, sPauseBegin);
        // Only the running pause is lost when its begin cannot be: it counts
        // from now on.
        if (!pauseBegin.isValid() || pauseBegin < start || pauseBegin > now)
            pauseBegin = now;
    }
    TrackingState = TTrackingState(state);
    TrackingStart = start;
    TrackingPause = pause;
    TrackingPauseBegin = pauseBegin;
    if (state == tsStopped)
        TrackingStop = end;
    TrackingLastChange
        = state == tsRunning ? readResume(ini, start, pause, now) : (state == tsPaused ? pauseBegin : end);
    readAwayQuestions(ini, now);
}

} // namespace Tracker
