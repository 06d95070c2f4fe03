#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// Every date, time, number and money text the program shows, reads or stores goes
// through here. The shown forms are German with fixed formats ("dd.MM.yyyy",
// "hh:mm", decimal comma, no thousands separator on output), independent of the
// system's regional settings; the stored forms are "yyyy-MM-dd" and "hh:mm:ss".
namespace FormatSettings {

// Makes German the default locale for the toolkit's own editors (day and month
// names) with group separators switched off. Call once, first thing at start.
void install();

// --- shown forms ------------------------------------------------------------
QString shortDate(const QDate &date); // 05.03.2024
QString longDate(const QDate &date); // Dienstag, 5. März 2024
QString shortTime(const QTime &time); // 08:05
QString longTime(const QTime &time); // 08:05:09
QString shortDateTime(const QDateTime &dateTime); // 05.03.2024 08:05

// Lenient reading of typed and stored dates: blanks around the parts, one- or
// two-digit day and month, a two-digit year (placed within 50 years of now),
// day and month alone meaning the current year, a trailing separator.
std::optional<QDate> parseDate(const QString &text);
// "h[:m[:s]]" with blanks around; the 24-hour clock.
std::optional<QTime> parseTime(const QString &text);
// A date, optionally followed by blanks and a time; a time alone gives that
// time on the day 30.12.1899, the zero of the program's stored date-times.
std::optional<QDateTime> parseDateTime(const QString &text);
// The same reading as a date and a time of the wall clock. No time zone is
// consulted, which makes it the cheap form for arithmetic on many texts.
struct WallClock {
    QDate date;
    QTime time;
};
std::optional<WallClock> parseWallClock(const QString &text);
// Year, month and day separated by "-", read with the same leniency.
std::optional<QDate> parseIsoDate(const QString &text);

// --- stored forms -----------------------------------------------------------
QString storedDate(const QDate &date); // 2024-03-05
QString storedTime(const QTime &time); // 08:05:00

// --- numbers ----------------------------------------------------------------
// "%<width>.<decimals>f" with a decimal comma: halves round away from zero on
// the shortest decimal form of the value (7.75 * 45.5 = 352.625 gives 352,63),
// no thousands separator, padded with blanks on the left to the width.
// Non-finite values give the empty text.
QString formatFloat(double value, int width, int decimals);
// Two decimals, blank, symbol: "1234,50 €", "-3,00 €".
QString formatMoney(double amount, const QString &currencySymbol);
// A decimal number with a decimal comma: optional sign, digits, optional comma
// and digits, optional exponent, blanks around. Full stops (group separators
// included) are rejected.
std::optional<double> parseDecimal(const QString &text);

} // namespace FormatSettings
