#include "tracking/Absence.h"

#include "common/FormatSettings.h"
#include "common/Unit_Var.h"
#include "tracking/Durations.h"
#include "tracking/Tracker.h"

#include <algorithm>

std::optional<AbsencePeriod> AbsenceWatch::look(const QDateTime &now, qint64 aMonotonicMSecs, const IdleSource &aIdle,
                                                const QDateTime &sleepBegin, int idleMinutes)
{
    std::optional<AbsencePeriod> found = slept(now, aMonotonicMSecs, sleepBegin);
    FLastNow = now;
    FLastMonotonic = aMonotonicMSecs;
    if (found) {
        // Whatever idle time ran up to the sleep belongs to the same absence.
        if (FIdleSince.isValid())
            found->from = std::min(found->from, FIdleSince);
        FIdleSince = QDateTime();
        FNextIdleLook = NoIdleLookYet;
        return found;
    }
    return idle(now, aMonotonicMSecs, aIdle, idleMinutes);
}

void AbsenceWatch::reset()
{
    FLastNow = QDateTime();
    FLastMonotonic = 0;
    FIdleSince = QDateTime();
    FNextIdleLook = NoIdleLookYet;
}

std::optional<AbsencePeriod> AbsenceWatch::slept(const QDateTime &now, qint64 aMonotonicMSecs,
                                                 const QDateTime &sleepBegin)
{
    if (sleepBegin.isValid() && sleepBegin < now && sleepBegin.msecsTo(now) > Absence::SleepMSecs)
        return AbsencePeriod {sleepBegin, now};
    if (!FLastNow.isValid())
        return std::nullopt;
    const qint64 wallMSecs = FLastNow.msecsTo(now);
    const qint64 monotonicMSecs = aMonotonicMSecs - FLastMonotonic;
    if (wallMSecs - monotonicMSecs > Absence::SleepMSecs)
        return AbsencePeriod {FLastNow, now};
    return std::nullopt;
}

std::optional<AbsencePeriod> AbsenceWatch::idle(const QDateTime &now, qint64 aMonotonicMSecs, const IdleSource &aIdle,
                                                int idleMinutes)
{
    if (idleMinutes <= 0) {
        FIdleSince = QDateTime();
        return std::nullopt;
    }
    if (FNextIdleLook != NoIdleLookYet && aMonotonicMSecs < FNextIdleLook)
        return std::nullopt;
    const qint64 limit = qint64(idleMinutes) * 60 * 1000;
    const std::optional<qint64> idleMSecs = aIdle ? aIdle() : std::nullopt;
    if (!idleMSecs) {
        FIdleSince = QDateTime();
        FNextIdleLook = aMonotonicMSecs + limit;
        return std::nullopt;
    }
    // Until the limit could be reached, the answer cannot change anything.
    FNextIdleLook = aMonotonicMSecs + std::max<qint64>(0, limit - *idleMSecs);
    if (*idleMSecs >= limit) {
        // The earliest sign wins: a wall clock moved meanwhile does not move
        // the start of the absence.
        const QDateTime since = now.addMSecs(-*idleMSecs);
        if (!FIdleSince.isValid() || since < FIdleSince)
            FIdleSince = since;
        return std::nullopt;
    }
    if (!FIdleSince.isValid())
        return std::nullopt;
    const AbsencePeriod back {FIdleSince, std::max(FIdleSince, now.addMSecs(-*idleMSecs))};
    FIdleSince = QDateTime();
    return back;
}

namespace {

QString momentText(const QDateTime &moment, bool withDate)
{
    const QString time = moment.time().toString(QStringLiteral("HH:mm"));
    return withDate ? FormatSettings::shortDate(moment.date()) + QLatin1Char(' ') + time : time;
}

void closeQuestion()
{
    TrackingAwayFrom = QDateTime();
    TrackingAwayTo = QDateTime();
}

} // namespace

namespace Absence {

void Note(const AbsencePeriod &period)
{
    if (TrackingState != tsRunning)
        return;
    QDateTime from = std::max(period.from, TrackingStart);
    QDateTime to = period.to;
    if (TrackingAwayFrom.isValid()) {
        from = std::min(from, TrackingAwayFrom);
        to = std::max(to, TrackingAwayTo);
    }
    if (from >= to)
        return;
    TrackingAwayFrom = from;
    TrackingAwayTo = to;
    Tracker::saveState();
}

std::optional<AbsencePeriod> OpenQuestion()
{
    if (!TrackingAwayFrom.isValid() || !TrackingAwayTo.isValid())
        return std::nullopt;
    return AbsencePeriod {TrackingAwayFrom, TrackingAwayTo};
}

QString QuestionText(const AbsencePeriod &period)
{
    const bool withDates = period.from.date() != period.to.date();
    return QStringLiteral("Sie waren von %1 bis %2 nicht am Rechner.")
        .arg(momentText(period.from, withDates), momentText(period.to, withDates));
}

QString StopCaption(const AbsencePeriod &period)
{
    return QStringLiteral("Um %1 beenden").arg(momentText(period.from, false));
}

void KeepAsWork()
{
    closeQuestion();
    Tracker::saveState();
}

void SubtractAsPause()
{
    const std::optional<AbsencePeriod> open = OpenQuestion();
    closeQuestion();
    // Counted as the tracker's clock counts, by the wall clock's face.
    if (open && TrackingState == tsRunning)
        TrackingPause += (WallClockSeconds(open->to) - WallClockSeconds(open->from)) * 1000 + open->to.time().msec()
            - open->from.time().msec();
    Tracker::saveState();
}

void StopAtStart()
{
    const std::optional<AbsencePeriod> open = OpenQuestion();
    closeQuestion();
    if (open && TrackingState == tsRunning)
        Tracker::stop(open->from);
    else
        Tracker::saveState();
}

} // namespace Absence
