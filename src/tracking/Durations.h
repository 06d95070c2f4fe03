#pragma once

#include <QDateTime>
#include <QString>

// The arithmetic of working time, used by every place that shows or charges
// it. The rounding mode is the setting RoundTime: 0 none, 1 up to the next half
// hour, 2 up to the next full hour.

// Hours and minutes after the pauses; Minutes lies in 0..59, Hours may be zero
// or negative when the pauses exceed the booked time.
struct NetTime {
    int hours = 0;
    int minutes = 0;

    // "07 h 45 min", "-01 h 40 min".
    QString displayText() const;
    // Hours + Minutes / 60: 7.75 for 7 h 45 min; the quantity that is charged.
    double Decimal() const { return hours + minutes / 60.0; }
};

// Booked hours and minutes minus pause hours and minutes (minutes 0..59 each),
// then rounded by roundTime.
NetTime ComputeNetTime(int aHours, int aMinutes, int pauseHours, int pauseMinutes, int roundTime);

// The shown duration of one time entry: start and end as "dd.MM.yyyy hh:mm",
// the pause as "hh:mm"; the result "hh:mm" holds all hours (25 hours read "25:00").
// "00:00" when a text cannot be read. A pause longer than the entry gives the
// shortfall with a minus sign, unrounded ("-00:20"), so the faulty entry shows.
QString EntryDuration(const QString &aStart, const QString &aEnd, const QString &aPause, int roundTime);

// The text EntryDuration gives for the seconds between start and end less the
// pause, with the same rounding, minus sign and hours.
QString DurationText(qint64 seconds, int roundTime);

// The tracker's clock: current - start - pause as "HH:mm:ss" with all hours
// (25 hours read 25:00:00). Wall-clock arithmetic: a change to or from
// summer time in between does not move the clock. A negative time (the system
// clock was set back) reads 00:00:00.
QString FormatElapsedTime(const QDateTime &aStart, const QDateTime &aCurrent, qint64 aPauseSeconds);

// Seconds from a fixed day to the date-time as read off the wall clock,
// ignoring time zones: the difference of two such values is the wall-clock time between.
qint64 WallClockSeconds(const QDateTime &dateTime);
