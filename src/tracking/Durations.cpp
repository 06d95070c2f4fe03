#include "tracking/Durations.h"

#include "common/FormatSettings.h"

#include <optional>

namespace {

constexpr qint64 SecondsPerDay = 86400;

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Rounding up of an hour-and-minute pair, shared by the net time and the entry duration.
void roundUp(int &hours, int &minutes, int roundTime)
{
    if (roundTime == 1) {
        if (minutes >= 1 && minutes <= 29) {
            minutes = 30;
        } else if (minutes >= 31) {
            minutes = 0;
            ++hours;
        }
    } else if (roundTime == 2) {
        if (minutes > 0)
            ++hours;
        minutes = 0;
    }
}

qint64 wallClockSeconds(const FormatSettings::WallClock &read)
{
    return read.date.toJulianDay() * SecondsPerDay + read.time.msecsSinceStartOfDay() / 1000;
}

} // namespace

QString NetTime::displayText() const
{
    const QString hourText = hours < 0 ? QLatin1Char('-') + twoDigits(-hours) : twoDigits(hours);
    return hourText + QStringLiteral(" h ") + twoDigits(minutes) + QStringLiteral(" min");
}

NetTime ComputeNetTime(int aHours, int aMinutes, int pauseHours, int pauseMinutes, int roundTime)
{
    NetTime net {aHours - pauseHours, aMinutes};
    // The pause minutes go one at a time, borrowing an hour when the minutes run out.
    for (int i = 0; i < pauseMinutes; ++i) {
        if (net.minutes <= 0) {
            --net.hours;
            net.minutes = 59;
        } else {
            --net.minutes;
        }
    }
    roundUp(net.hours, net.minutes, roundTime);
    return net;
}

qint64 WallClockSeconds(const QDateTime &dateTime)
{
    return dateTime.date().toJulianDay() * SecondsPerDay + dateTime.time().msecsSinceStartOfDay() / 1000;
}

QString EntryDuration(const QString &aStart, const QString &aEnd, const QString &aPause, int roundTime)
{
    // Read off the wall clock without a time zone: lists of thousands of
    // entries call this, and placing a date-time in local time asks the
    // system for its zone file each time.
    const auto start = FormatSettings::parseWallClock(aStart);
    const auto end = FormatSettings::parseWallClock(aEnd);
    const std::optional<QTime> pause = FormatSettings::parseTime(aPause);
    if (!start || !end || !pause)
        return QStringLiteral("00:00");
    return DurationText(wallClockSeconds(*end) - wallClockSeconds(*start) - pause->msecsSinceStartOfDay() / 1000,
                        roundTime);
}

QString DurationText(qint64 seconds, int roundTime)
{
    if (seconds < 0) {
        const qint64 shortfall = -seconds;
        return QLatin1Char('-') + twoDigits(int(shortfall / 3600)) + QLatin1Char(':')
            + twoDigits(int(shortfall % 3600 / 60));
    }
    // All hours, as the tracker's clock shows them: a tracking forgotten over
    // night must not read as a short entry while the sums count its full length.
    int hours = int(seconds / 3600);
    int minutes = int(seconds % 3600 / 60);
    roundUp(hours, minutes, roundTime);
    if (hours > 99)
        return QString::number(hours) + QLatin1Char(':') + twoDigits(minutes);
    // Lists of thousands of entries come through here: no format parser per entry.
    const QChar text[] = {QLatin1Char(char('0' + hours / 10)), QLatin1Char(char('0' + hours % 10)), QLatin1Char(':'),
                          QLatin1Char(char('0' + minutes / 10)), QLatin1Char(char('0' + minutes % 10))};
    return QString(text, 5);
}

QString FormatElapsedTime(const QDateTime &aStart, const QDateTime &aCurrent, qint64 aPauseSeconds)
{
    if (!aStart.isValid() || !aCurrent.isValid())
        return QStringLiteral("00:00:00");
    const qint64 elapsed = WallClockSeconds(aCurrent) - WallClockSeconds(aStart) - aPauseSeconds;
    if (elapsed < 0)
        return QStringLiteral("00:00:00");
    // All hours, not the hour of the day: a tracking left running over night
    // must not read as a short one.
    return QStringLiteral("%1:%2:%3")
        .arg(elapsed / 3600, 2, 10, QLatin1Char('0'))
        .arg(elapsed / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(elapsed % 60, 2, 10, QLatin1Char('0'));
}
