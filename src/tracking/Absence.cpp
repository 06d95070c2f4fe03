/*
 * Finds the times a person was away while tracking runs and keeps them as questions until they are
 * answered. Each look first tests for a sleep against the clocks of the previous look, and asks
 * for idle time only when there was none. A period that is found is returned to the caller, whose
 * way into the shared list TrackingAway is note. The answers cut the asked period out of that list
 * again, and every change made here is followed by Tracker::saveState.
 */
#include "tracking/Absence.h"

#include "common/FormatSettings.h"
#include "common/Unit_Var.h"
#include "tracking/Tracker.h"

#include <algorithm>
#include <utility>

std::optional<AbsencePeriod> AbsenceWatch::look(const QDateTime &now, qint64 monotonicMSecs, const IdleSource &aIdle,
                                                const QDateTime &sleepBegin, int idleMinutes)
{
    // Must run before the two assignments below: slept measures the step from the previous look,
    // which they overwrite.
    std::optional<AbsencePeriod> found = slept(now, monotonicMSecs, sleepBegin);
    FLastNow = now;
    FLastMonotonic = monotonicMSecs;
    if (found) {
        // Whatever idle time ran up to the sleep belongs to the same absence.
        if (FIdleSince.isValid())
            found->from = std::min(found->from, FIdleSince);
        FIdleSince = QDateTime();
        // The planned time belongs to the stretch before the sleep; clearing it lets the next look
        // ask the idle source at once.
        FNextIdleLook = NoIdleLookYet;
        return found;
    }
    return idle(now, monotonicMSecs, aIdle, idleMinutes);
}

void AbsenceWatch::reset()
{
    FLastNow = QDateTime();
    FLastMonotonic = 0;
    FIdleSince = QDateTime();
    FNextIdleLook = NoIdleLookYet;
}

std::optional<AbsencePeriod> AbsenceWatch::slept(const QDateTime &now, qint64 monotonicMSecs,
                                                 const QDateTime &sleepBegin)
{
    // The announced begin is preferred because it is exact; the clock comparison below can only
    // date the absence from the last look.
    if (sleepBegin.isValid() && sleepBegin < now && sleepBegin.msecsTo(now) > Absence::SleepMSecs)
        return AbsencePeriod {sleepBegin, now};
    if (!FLastNow.isValid())
        return std::nullopt;
    const qint64 wallMSecs = FLastNow.msecsTo(now);
    const qint64 monotonicStep = monotonicMSecs - FLastMonotonic;
    // Example: the wall clock moved 600000 ms and the monotonic one 1000 ms, so 599000 ms are
    // unexplained and exceed the 120000 ms limit. A wall clock set back makes the difference
    // negative and never passes.
    if (wallMSecs - monotonicStep > Absence::SleepMSecs)
        return AbsencePeriod {FLastNow, now};
    return std::nullopt;
}

std::optional<AbsencePeriod> AbsenceWatch::idle(const QDateTime &now, qint64 monotonicMSecs, const IdleSource &aIdle,
                                                int idleMinutes)
{
    // Switching the idle check off also drops an idle stretch already begun, without reporting it.
    if (idleMinutes <= 0) {
        FIdleSince = QDateTime();
        return std::nullopt;
    }
    if (FNextIdleLook != NoIdleLookYet && monotonicMSecs < FNextIdleLook)
        return std::nullopt;
    const qint64 limit = qint64(idleMinutes) * 60 * 1000;
    const std::optional<qint64> idleMSecs = aIdle ? aIdle() : std::nullopt;
    // Without an answer a begun stretch cannot be ended properly, so it is dropped, and the source
    // is left alone for one full limit.
    if (!idleMSecs) {
        FIdleSince = QDateTime();
        FNextIdleLook = monotonicMSecs + limit;
        return std::nullopt;
    }
    // Until the limit could be reached, the answer cannot change anything.
    FNextIdleLook = monotonicMSecs + std::max<qint64>(0, limit - *idleMSecs);
    // With a limit of 10 minutes and 4 minutes idle, the next question comes 6 minutes later. From
    // the limit on the wait is 0, so every look asks and the return is noticed promptly.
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
    // The absence ends at the last input, not at this look: at 10:30:05 with 5 seconds idle it
    // ends at 10:30:00. The max keeps the end from falling before the start when the wall clock
    // was set back.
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

// The question about asked is answered: what was noted beyond it stays open.
void closeQuestion(const AbsencePeriod &asked)
{
    // Example: 10:00 to 11:00 is noted and 10:15 to 10:40 was asked; 10:00 to 10:15 and 10:40 to
    // 11:00 remain. Periods wholly before or after the asked one pass through unchanged.
    QList<std::pair<QDateTime, QDateTime>> left;
    for (const auto &[from, to] : std::as_const(TrackingAway)) {
        if (from < asked.from)
            left.append({from, std::min(to, asked.from)});
        if (to > asked.to)
            left.append({std::max(from, asked.to), to});
    }
    TrackingAway = left;
}

} // namespace

namespace Absence {

void note(const AbsencePeriod &period)
{
    if (TrackingState != tsRunning)
        return;
    AbsencePeriod added {std::max({period.from, TrackingStart, TrackingLastChange}), period.to};
    if (!added.from.isValid() || added.from >= added.to)
        return;
    // Kept in order; the ones this overlaps or touches become one with it.
    QList<std::pair<QDateTime, QDateTime>> kept;
    for (const auto &[from, to] : std::as_const(TrackingAway)) {
        // Strict comparisons, so 10:00 to 10:10 and 10:10 to 10:20 merge into a single question.
        if (to < added.from || from > added.to) {
            kept.append({from, to});
            continue;
        }
        added.from = std::min(added.from, from);
        added.to = std::max(added.to, to);
    }
    // Inserting before the first later start keeps the list sorted, which openQuestion relies on
    // when it takes the first element as the earliest.
    const auto later
        = std::find_if(kept.begin(), kept.end(), [&added](const auto &away) { return away.first > added.from; });
    kept.insert(later, {added.from, added.to});
    TrackingAway = kept;
    Tracker::saveState();
}

std::optional<AbsencePeriod> openQuestion()
{
    if (TrackingAway.isEmpty())
        return std::nullopt;
    return AbsencePeriod {TrackingAway.constFirst().first, TrackingAway.constFirst().second};
}

QString questionText(const AbsencePeriod &period)
{
    const bool withDates = period.from.date() != period.to.date();
    return QStringLiteral("Sie waren von %1 bis %2 nicht am Rechner.")
        .arg(momentText(period.from, withDates), momentText(period.to, withDates));
}

QString stopCaption(const AbsencePeriod &period)
{
    return QStringLiteral("Um %1 beenden").arg(momentText(period.from, false));
}

void keepAsWork(const AbsencePeriod &asked)
{
    // TrackingPause stays as it is, so the absence goes on counting as worked time.
    closeQuestion(asked);
    Tracker::saveState();
}

void subtractAsPause(const AbsencePeriod &asked)
{
    // The question is closed even if tracking no longer runs; only the added pause depends on the
    // running state.
    closeQuestion(asked);
    // Elapsed time: by the clock's face, an absence across the end of summer
    // time could come out negative.
    if (TrackingState == tsRunning)
        TrackingPause += std::max<qint64>(0, asked.from.msecsTo(asked.to));
    Tracker::saveState();
}

} // namespace Absence
