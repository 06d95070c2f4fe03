/*
 * Formats and reads dates, times and numbers with fixed patterns. The date and time readers share
 * one Scanner: scanDate and scanTime each take their part from its position and leave it behind
 * any trailing blanks, so a caller can chain them and then ask atEnd() whether text is left over.
 * Numbers take another path: formatFloat rounds on decimal text instead of on the binary value,
 * and parseDecimal checks the grammar itself before it converts. A reader that fails returns no
 * value.
 */
#include "common/FormatSettings.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {

const QLocale &germanLocale()
{
    // Built on the first call and shared by all later ones.
    static const QLocale locale = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// A cursor over a text for the lenient date and time reading: blanks may
// stand before every number and separator.
class Scanner
{
public:
    // Only a reference to the text is kept, so the text must outlive the scanner.
    explicit Scanner(const QString &text)
        : s(text)
    { }

    void skipBlanks()
    {
        while (pos < s.size() && s.at(pos) == QLatin1Char(' '))
            ++pos;
    }

    // Up to four digits (the scanner stops once the number reaches 1000).
    bool number(int &value, int &digits)
    {
        skipBlanks();
        const qsizetype start = pos;
        int n = 0;
        // isDigit() also accepts digits of other scripts, for which the subtraction of '0' would
        // give nonsense; the test for 128 keeps them out. "12345" is read as 1234 and leaves the 5
        // for the next call.
        while (pos < s.size() && s.at(pos).isDigit() && s.at(pos).unicode() < 128 && n < 1000)
            n = n * 10 + (s.at(pos++).unicode() - '0');
        // The length tells "24" from "0024", which have the same value; scanDate widens only the
        // short form to a full year.
        digits = int(pos - start);
        value = n;
        return digits > 0;
    }

    bool character(QChar c)
    {
        // Blanks stay consumed even when the character does not match. That is harmless, as
        // number() and character() both skip them anyway.
        skipBlanks();
        if (pos < s.size() && s.at(pos) == c) {
            ++pos;
            return true;
        }
        return false;
    }

    bool atEnd() const { return pos >= s.size(); }

private:
    const QString &s;
    qsizetype pos = 0;
};

enum class DateOrder { DayMonthYear, YearMonthDay };

int expandTwoDigitYear(int year)
{
    // The century window of 50 years: 24 is 2024, 80 is 1980 (as of 2026).
    const int centuryBase = QDate::currentDate().year() - 50;
    // In 2026 the base is 1976, so 1900 is added first: 76 stays 1976, while 75 gives 1975, lies
    // before the base and becomes 2075.
    year += centuryBase / 100 * 100;
    if (year < centuryBase)
        year += 100;
    return year;
}

std::optional<QDate> scanDate(Scanner &in, DateOrder order, QChar separator)
{
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    // Two numbers with a separator are the least a date needs. A time such as "8:05" fails here at
    // the colon, which parseWallClock relies on.
    if (!in.number(n1, l1) || !in.character(separator) || !in.number(n2, l2))
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (in.character(separator)) {
        if (!in.number(n3, l3))
            return std::nullopt;
        const bool dmy = order == DateOrder::DayMonthYear;
        year = dmy ? n3 : n1;
        month = n2;
        day = dmy ? n1 : n3;
        // The number of typed digits decides, not the value: "5.3.24" is widened, "5.3.0024" stays
        // in the year 24.
        if ((dmy ? l3 : l1) <= 2)
            year = expandTwoDigitYear(year);
    } else {
        // The missing year is filled in before the validity check, so "29.2" is a date only in a
        // leap year.
        year = QDate::currentDate().year();
        day = order == DateOrder::DayMonthYear ? n1 : n2;
        month = order == DateOrder::DayMonthYear ? n2 : n1;
    }
    // Takes the last dot of "5.3.2024." and the blanks after it, so that the scanner stands at the
    // end or at the start of a time.
    in.character(separator);
    in.skipBlanks();
    if (year < 1 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

std::optional<QTime> scanTime(Scanner &in)
{
    int hour = 0, minute = 0, second = 0, digits = 0;
    if (!in.number(hour, digits))
        return std::nullopt;
    // Minutes and seconds are optional, "8" being 08:00, but each colon demands a number after it.
    if (in.character(QLatin1Char(':'))) {
        if (!in.number(minute, digits))
            return std::nullopt;
        if (in.character(QLatin1Char(':')) && !in.number(second, digits))
            return std::nullopt;
    }
    in.skipBlanks();
    if (!QTime::isValid(hour, minute, second))
        return std::nullopt;
    return QTime(hour, minute, second);
}

std::optional<QDate> parseWholeDate(const QString &text, DateOrder order, QChar separator)
{
    Scanner in(text);
    const std::optional<QDate> date = scanDate(in, order, separator);
    if (!date || !in.atEnd())
        return std::nullopt;
    return date;
}

// Rounds the decimal digits of an unsigned number text ("352.625") half away
// from zero to the given number of decimals.
std::string roundDecimalText(const std::string &digits, int decimals)
{
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // Cuts or pads the fraction to one digit more than wanted. For "352.625" and two decimals it
    // is "625": the last digit rounds up, "35262" becomes "35263", and the point goes back in to
    // give "352.63". The first dropped digit is enough to decide, because halves go up.
    fraction.resize(std::size_t(decimals) + 1, '0');
    const bool up = fraction.back() >= '5';
    fraction.pop_back();
    std::string all = whole + fraction;
    if (up) {
        // The carry runs left over the nines. "9.995" with two decimals gives "999", then "000",
        // and a new leading 1 makes it "1000", that is "10.00".
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9')
            all[--i] = '0';
        if (i == 0)
            all.insert(all.begin(), '1');
        else
            ++all[i - 1];
    }
    // Counted from the right after the carry, so an added digit falls to the whole part.
    const std::size_t wholeLength = all.size() - std::size_t(decimals);
    if (decimals == 0)
        return all;
    return all.substr(0, wholeLength) + '.' + all.substr(wholeLength);
}

// False past the end of the text, so the loops in parseDecimal need no bounds check of their own.
bool isDigitAt(const QString &s, qsizetype i)
{
    return i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
}

} // namespace

namespace FormatSettings {

void install()
{
    QLocale::setDefault(germanLocale());
}

QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString longDate(const QDate &date)
{
    // The names come from the German locale directly and do not depend on install() having run.
    return germanLocale().toString(date, QStringLiteral("dddd, d. MMMM yyyy"));
}

QString shortTime(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString longTime(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString shortDateTime(const QDateTime &dateTime)
{
    return shortDate(dateTime.date()) + QLatin1Char(' ') + shortTime(dateTime.time());
}

std::optional<QDate> parseDate(const QString &text)
{
    return parseWholeDate(text, DateOrder::DayMonthYear, QLatin1Char('.'));
}

std::optional<QDate> parseIsoDate(const QString &text)
{
    return parseWholeDate(text, DateOrder::YearMonthDay, QLatin1Char('-'));
}

std::optional<QTime> parseTime(const QString &text)
{
    Scanner in(text);
    const std::optional<QTime> time = scanTime(in);
    if (!time || !in.atEnd())
        return std::nullopt;
    return time;
}

std::optional<WallClock> parseWallClock(const QString &text)
{
    Scanner in(text);
    if (const std::optional<QDate> date = scanDate(in, DateOrder::DayMonthYear, QLatin1Char('.'))) {
        if (in.atEnd())
            return WallClock {*date, QTime(0, 0)};
        const std::optional<QTime> time = scanTime(in);
        if (time && in.atEnd())
            return WallClock {*date, *time};
    }
    // Starts again from the beginning of the text with a new scanner, since the first one has
    // already moved.
    if (const std::optional<QTime> time = parseTime(text))
        return WallClock {QDate(1899, 12, 30), *time};
    return std::nullopt;
}

std::optional<QDateTime> parseDateTime(const QString &text)
{
    // The parts are taken as local time, so the system's time zone plays a part here.
    if (const std::optional<WallClock> read = parseWallClock(text))
        return QDateTime(read->date, read->time);
    return std::nullopt;
}

QString storedDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString storedTime(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString formatFloat(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return QString(QLatin1String(""));
    decimals = qBound(0, decimals, 18);
    char buffer[400];
    // Without a precision, to_chars gives the shortest digits that read back to the same double.
    // 1.005, held in binary slightly below that, therefore comes out as "1.005" and rounds to
    // 1.01. The buffer has room for the longest fixed form of a double, under 330 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString(QLatin1String(""));
    const std::string rounded = roundDecimalText(std::string(buffer, result.ptr), decimals);
    // A value that rounds to nothing loses its sign: -0.004 with two decimals is "0,00", not
    // "-0,00".
    const bool zero = rounded.find_first_not_of("0.") == std::string::npos;
    QString text = QString::fromLatin1(rounded).replace(QLatin1Char('.'), QLatin1Char(','));
    if (value < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    // The width counts the sign and only ever pads; a longer text is not cut.
    return text.rightJustified(width, QLatin1Char(' '));
}

QString formatMoney(double amount, const QString &currencySymbol)
{
    return formatFloat(amount, 0, 2) + QLatin1Char(' ') + currencySymbol;
}

std::optional<double> parseDecimal(const QString &text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    for (; isDigitAt(s, i); ++i)
        ++digits;
    if (i < s.size() && s.at(i) == QLatin1Char(',')) {
        for (++i; isDigitAt(s, i); ++i)
            ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            ++i;
        if (!isDigitAt(s, i))
            return std::nullopt;
        while (isDigitAt(s, i))
            ++i;
    }
    // Anything left over rejects the text: "1.234,5" stops at the full stop.
    if (i != s.size())
        return std::nullopt;
    QString cText = s;
    cText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = cText.toDouble(&ok);
    // A well-formed number can still be too large for a double, as "1e999" is.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace FormatSettings
