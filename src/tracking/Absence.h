#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

// A stretch of the running tracking nobody sat at the machine.
struct AbsencePeriod {
    QDateTime from;
    QDateTime to;
};

// Notices time away, one look per tick of the main window's timer (no timer
// of its own). Two signs: the machine slept (the wall clock moved more than
// two minutes further than the monotonic clock since the last look, or the
// system announced a sleep), and the session had no input for the set
// minutes. A wall clock set back is no absence.
class AbsenceWatch final
{
public:
    using IdleSource = std::function<std::optional<qint64>()>;

    // aIdle gives the milliseconds since the last input, nullopt without an
    // idle service; it is asked only when its answer could show the limit of
    // idleMinutes reached (0: never): a session with input is asked again
    // no sooner than the limit could be reached, an idle one at every look.
    // sleepBegin: a sleep the system announced and woke from since the last
    // look, else invalid. The absence is returned once the person is back: at
    // the first look after a sleep, at the first input after being idle.
    std::optional<AbsencePeriod> look(const QDateTime &now, qint64 monotonicMSecs, const IdleSource &aIdle,
                                      const QDateTime &sleepBegin, int idleMinutes);
    // Forgets what was seen: the next look only takes its bearings.
    void reset();

private:
    std::optional<AbsencePeriod> slept(const QDateTime &now, qint64 monotonicMSecs, const QDateTime &sleepBegin);
    std::optional<AbsencePeriod> idle(const QDateTime &now, qint64 monotonicMSecs, const IdleSource &aIdle,
                                      int idleMinutes);

    QDateTime FLastNow;
    qint64 FLastMonotonic = 0;
    QDateTime FIdleSince; // valid while the session is idle past the limit
    qint64 FNextIdleLook = NoIdleLookYet; // on the monotonic clock
    static constexpr qint64 NoIdleLookYet = std::numeric_limits<qint64>::min();
};

// The questions about absences and their answers, on the program-wide tracker
// state. Unanswered questions are kept with the tracking in the settings file,
// so they are asked again after a crash.
namespace Absence {

// How much further the wall clock must move than the monotonic one to count
// as a sleep: less is the clock being corrected.
inline constexpr qint64 SleepMSecs = 2 * 60 * 1000;

// A period found while the tracking runs becomes an open question, cut to the
// tracking's last start or resume (time before it was a pause or no tracking
// at all). It joins an open one it overlaps or touches; apart from the others
// it stays a question of its own, so the work between them is kept. Nothing
// happens when no tracking runs or nothing is left after the cut.
void note(const AbsencePeriod &period);
// The earliest open question, if any.
std::optional<AbsencePeriod> openQuestion();

// "Sie waren von 10:12 bis 11:40 nicht am Rechner." (with dates when the
// period is not within one day).
QString questionText(const AbsencePeriod &period);
// The caption of the third answer: "Um 10:12 beenden".
QString stopCaption(const AbsencePeriod &period);

// The answers to a question asked about asked. Each closes it and writes the
// tracker state once; time away noted while it was asked stays open, also
// where it continues asked. The third answer, stopping at the absence's
// start, is the tracker control's stop.
void keepAsWork(const AbsencePeriod &asked);
// The absence's elapsed time becomes pause (a change of summer time within
// it does not change its length).
void subtractAsPause(const AbsencePeriod &asked);

} // namespace Absence
