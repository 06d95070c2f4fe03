/*
 * Compares two cell texts as whole numbers, as dates and times, or as words in German order. A
 * date becomes a count of days from a fixed zero day with the time as a fraction, so one numeric
 * comparison orders both. A reader installed with setDateTimeReader replaces the built-in parser
 * completely; a text it rejects is not tried again by ownReading.
 */
#include "controls/lists/BRVDsgSort.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace BRVDsgSort {

namespace {

std::optional<QDate> readDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.captured(3).toInt();
    if (match.captured(3).size() == 2) {
        // The program's window: the hundred years from fifty years ago.
        const int centuryBase = QDate::currentDate().year() - 50;
        // In 2030 the base is 1980 and 1900 is added first: 80 stays 1980, while 79 gives 1979,
        // falls below the base and becomes 2079.
        year += centuryBase / 100 * 100;
        if (year < centuryBase)
            year += 100;
    }
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    // The pattern checks only the digits; a day such as 31.2. is turned away here.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QTime> readTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Missing seconds are an empty capture, which toInt reads as 0, so 7:30 means 7:30:00.
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

template<typename T> int order(T left, T right)
{
    // Compares instead of subtracting, since the difference of two large qlonglong values could
    // overflow.
    return left < right ? -1 : (right < left ? 1 : 0);
}

DateTimeReader &installedReader()
{
    // Created on first use and empty until a reader is installed; while it is empty, readDateTime
    // uses ownReading.
    static DateTimeReader reader;
    return reader;
}

std::optional<double> ownReading(const QString &text)
{
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    static const QDate zeroDay(1899, 12, 30);
    const auto date = readDate(parts.first());
    // One part may be a date or a time, but two must be a date and then a time. 12:00 alone gives
    // 0.5, and 31.12.1899 6:00 gives 1.25.
    if (parts.size() == 1 && !date) {
        const auto time = readTime(parts.first());
        return time ? std::optional<double>(time->msecsSinceStartOfDay() / 86400000.0) : std::nullopt;
    }
    if (!date)
        return std::nullopt;
    double value = double(zeroDay.daysTo(*date));
    if (parts.size() == 2) {
        const auto time = readTime(parts.at(1));
        if (!time)
            return std::nullopt;
        value += time->msecsSinceStartOfDay() / 86400000.0;
    }
    return value;
}

const QCollator &readerCollator()
{
    // ICU's German order is the same under any process locale, C.UTF-8 included.
    static const QCollator collator = [] {
        QCollator german {QLocale(QLocale::German, QLocale::Germany)};
        german.setCaseSensitivity(Qt::CaseInsensitive);
        return german;
    }();
    return collator;
}

} // namespace

void setDateTimeReader(DateTimeReader reader)
{
    installedReader() = std::move(reader);
}

std::optional<double> readDateTime(const QString &text)
{
    const DateTimeReader &reader = installedReader();
    if (!reader)
        return ownReading(text);
    const std::optional<QDateTime> read = reader(text);
    if (!read)
        return std::nullopt;
    static const QDate zeroDay(1899, 12, 30);
    return double(zeroDay.daysTo(read->date())) + read->time().msecsSinceStartOfDay() / 86400000.0;
}

// A text that cannot be read counts as 0 against one that can.
int compare(TSortStyle style, const QString &aLeft, const QString &aRight)
{
    switch (style) {
    case sNumeric: {
        bool leftOk = false;
        bool rightOk = false;
        // Only whole numbers can be read: 1.5 fails and is treated like any other text.
        const qlonglong left = aLeft.trimmed().toLongLong(&leftOk);
        const qlonglong right = aRight.trimmed().toLongLong(&rightOk);
        // Two unreadable texts are equal, so a stable sort leaves them in place. A single one
        // sorts as 0, after -5 and before 3.
        if (!leftOk && !rightOk)
            return 0;
        return order(leftOk ? left : 0, rightOk ? right : 0);
    }
    case sDateTime: {
        const auto left = readDateTime(aLeft);
        const auto right = readDateTime(aRight);
        if (!left && !right)
            return 0;
        // An unreadable text takes the value of the zero day and so comes before later dates.
        return order(left.value_or(0.0), right.value_or(0.0));
    }
    case sAlphaNum:
        break;
    }
    return readerCollator().compare(aLeft, aRight);
}

} // namespace BRVDsgSort
