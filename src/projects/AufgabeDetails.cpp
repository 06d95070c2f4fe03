#include "projects/AufgabeDetails.h"

#include "common/Unit_Func.h"
#include "data/RowReader.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"
#include "evaluation/EvaluationQuery.h"
#include "tracking/Durations.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <array>

namespace {

QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

// "dd.mm.yyyy hh:mm" of a stored date and time, each part "" when its stored
// text is too short, as DateTextToDisplay and TimeTextToDisplay make them.
struct ShownDateTime {
    QString Text;
    // A time alone would read as a time on the calendar's day zero, a date
    // alone as its midnight: the duration needs both.
    bool Complete = false;
};

// Shown texts of stored ASCII values, put together character by character in
// one buffer: five thousand entries make ten thousand of them per page.
class ShownText
{
public:
    void add(char aChar) { FBuffer[FSize++] = char16_t(uchar(aChar)); }
    void add(QLatin1StringView aStored, qsizetype aFrom, qsizetype aCount)
    {
        for (qsizetype i = aFrom; i < aFrom + aCount; ++i)
            add(aStored.at(i).toLatin1());
    }
    // "hh:mm" of a stored "hh:mm:ss", as TimeTextToDisplay makes it; nothing
    // when the stored text is too short.
    void addTime(QLatin1StringView aStored)
    {
        if (aStored.size() < 6)
            return;
        add(aStored, 0, 2);
        add(':');
        add(aStored, 3, 2);
    }
    QString text() const { return QString(reinterpret_cast<const QChar *>(FBuffer), FSize); }

private:
    char16_t FBuffer[16] = {};
    qsizetype FSize = 0;
};

ShownDateTime shownDateTime(const RowReader &row, int dateColumn, int timeColumn)
{
    const QLatin1StringView date = row.ascii(dateColumn);
    const QLatin1StringView time = row.ascii(timeColumn);
    if (date.isNull() || time.isNull()) {
        // NULL or other than ASCII: the general forms, which count UTF-16 units.
        const QString shownDate = DateTextToDisplay(row.text(dateColumn));
        const QString shownTime = TimeTextToDisplay(row.text(timeColumn));
        return {shownDate + QLatin1Char(' ') + shownTime, !shownDate.isEmpty() && !shownTime.isEmpty()};
    }
    ShownText shown;
    const bool hasDate = date.size() >= 10;
    if (hasDate) {
        shown.add(date, 8, 2);
        shown.add('.');
        shown.add(date, 5, 2);
        shown.add('.');
        shown.add(date, 0, 4);
    }
    shown.add(' ');
    shown.addTime(time);
    return {shown.text(), hasDate && time.size() >= 6};
}

QString shownTime(const RowReader &row, int column)
{
    const QLatin1StringView stored = row.ascii(column);
    if (stored.isNull())
        return TimeTextToDisplay(row.text(column));
    ShownText shown;
    shown.addTime(stored);
    // Too short a text shows as the empty text, never as a null one.
    return stored.size() < 6 ? QString(QLatin1String("")) : shown.text();
}

// The digits at from as a number; none when one of them is not a digit.
std::optional<int> digitsAt(const QString &text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Seconds since midnight of a shown "hh:mm" starting at from; none when it
// is no valid time of day.
std::optional<qint64> shownClockSeconds(const QString &text, qsizetype from)
{
    const std::optional<int> hour = digitsAt(text, from, 2);
    const std::optional<int> minute = digitsAt(text, from + 3, 2);
    if (text.at(from + 2) != QLatin1Char(':') || !hour || !minute || !QTime::isValid(*hour, *minute, 0))
        return std::nullopt;
    return qint64(*hour) * 3600 + qint64(*minute) * 60;
}

// Wall-clock seconds of a shown "dd.mm.yyyy hh:mm", counted as EntryDuration
// counts them; none for any other shape, which EntryDuration then reads.
std::optional<qint64> shownWallClockSeconds(const QString &text)
{
    if (text.size() != 16 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.')
        || text.at(10) != QLatin1Char(' '))
        return std::nullopt;
    const std::optional<int> day = digitsAt(text, 0, 2);
    const std::optional<int> month = digitsAt(text, 3, 2);
    const std::optional<int> year = digitsAt(text, 6, 4);
    if (!day || !month || !year || *year < 1 || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    const std::optional<qint64> clock = shownClockSeconds(text, 11);
    if (!clock)
        return std::nullopt;
    return QDate(*year, *month, *day).toJulianDay() * 86400 + *clock;
}

// The duration of a row from its shown texts. Five thousand entries make five
// thousand of them per page: the usual "dd.mm.yyyy hh:mm" shapes are counted
// here directly instead of going through the general readers.
QString shownDuration(const QString &startText, const QString &endText, const QString &pauseText, int roundTime)
{
    const std::optional<qint64> start = shownWallClockSeconds(startText);
    const std::optional<qint64> end = shownWallClockSeconds(endText);
    const std::optional<qint64> pause = pauseText.size() == 5 ? shownClockSeconds(pauseText, 0) : std::nullopt;
    if (start && end && pause)
        return DurationText(*end - *start - *pause, roundTime);
    return EntryDuration(startText, endText, pauseText, roundTime);
}

// Two sums of the result row; none when one of them is empty (no entries) or not a number.
std::optional<std::array<int, 2>> intPair(const TQuery &query, const QString &firstField, const QString &secondField)
{
    bool firstOk = false;
    bool secondOk = false;
    const int first = query.AsText(firstField).trimmed().toInt(&firstOk);
    const int second = query.AsText(secondField).trimmed().toInt(&secondOk);
    if (!firstOk || !secondOk)
        return std::nullopt;
    return std::array<int, 2> {first, second};
}

} // namespace

std::optional<AufgabeDetails> LoadAufgabeDetails(const QString &aufgabeID)
{
    static const QString sql = joined({
        QStringLiteral("SELECT a.Bezeichnung, a.Beschreibung, a.Termin, a.Fertig, p.Bezeichnung AS Projektname, "
                       "p.Farbe"),
        QStringLiteral("FROM Aufgaben a"),
        QStringLiteral("LEFT JOIN Projekte p USING(Projekt_ID)"),
        QStringLiteral("WHERE a.Aufgabe_ID = :AufgabeID"),
    });
    TQuery query(sql);
    query.Bind(QStringLiteral("AufgabeID"), aufgabeID).Exec();
    if (!query.Next())
        return std::nullopt;
    const auto text = [&query](const char *column) { return query.AsText(QLatin1String(column)); };
    return AufgabeDetails {text("Bezeichnung"), text("Beschreibung"), text("Termin"),
                           text("Fertig"),      text("Projektname"),  text("Farbe")};
}

QString AufgabeTitle(const AufgabeDetails &details)
{
    return details.Projektname + QStringLiteral(" - ") + details.Bezeichnung;
}

DetailLine TerminLine(const QString &stored)
{
    QString date;
    if (NormalizeDateText(stored, date))
        return {QStringLiteral("Fertigstellung bis ") + date, false};
    return {QStringLiteral("Keine Fertigstellung angegeben"), true};
}

DetailLine FertigLine(const QString &stored)
{
    QString date;
    if (NormalizeDateText(stored, date))
        return {QStringLiteral("Abgeschlossen am ") + date, false};
    return {QStringLiteral("Noch nicht abgeschlossen"), true};
}

QString ActivitiesText(const QString &aStored)
{
    // Every line break (CR LF, LF or CR alone) becomes one "/"; the lines
    // between are copied whole.
    const QChar *stored = aStored.constData();
    const qsizetype size = aStored.size();
    QString text;
    text.reserve(size);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = stored[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        text.append(stored + lineStart, i - lineStart);
        if (c == QLatin1Char('\r') && i + 1 < size && stored[i + 1] == QLatin1Char('\n'))
            ++i;
        // A break at the very end closes the last line and adds no empty one.
        if (i + 1 < size)
            text.append(QLatin1Char('/'));
        lineStart = i + 1;
    }
    text.append(stored + lineStart, size - lineStart);
    return text;
}

QString ErfassungRowsSQL()
{
    return QStringLiteral("SELECT Erfassung_ID, VonDatum, VonZeit, BisDatum, BisZeit, Pause, Taetigkeiten FROM "
                          "Erfassungen WHERE Aufgabe_ID = :AufgabeID ORDER BY VonDatum,VonZeit");
}

QList<ErfassungRow> LoadErfassungRows(const QString &aufgabeID, int roundTime)
{
    // A task may hold thousands of entries: they are read straight off the
    // statement, each value once, by the positions of ErfassungRowsSQL.
    enum Column { ErfassungID, VonDatum, VonZeit, BisDatum, BisZeit, Pause, Taetigkeiten };
    RowReader reader(ErfassungRowsSQL());
    reader.bind(QStringLiteral("AufgabeID"), aufgabeID);
    QList<ErfassungRow> rows;
    while (reader.next()) {
        ErfassungRow row;
        row.ErfassungID = reader.text(ErfassungID);
        ShownDateTime start = shownDateTime(reader, VonDatum, VonZeit);
        ShownDateTime ende = shownDateTime(reader, BisDatum, BisZeit);
        row.Start = std::move(start.Text);
        row.ende = std::move(ende.Text);
        row.Pause = shownTime(reader, Pause);
        row.zeit = start.Complete && ende.Complete ? shownDuration(row.Start, row.ende, row.Pause, roundTime)
                                                   : QStringLiteral("00:00");
        row.Taetigkeiten = ActivitiesText(reader.text(Taetigkeiten));
        rows.append(std::move(row));
    }
    return rows;
}

AufgabeSummen LoadAufgabeSummen(const QString &aufgabeID, int roundTime)
{
    QStringList lines {QStringLiteral("SELECT")};
    lines << TimeSumColumns() << QStringLiteral("FROM Erfassungen e")
          << QStringLiteral("LEFT JOIN Aufgaben a USING(Aufgabe_ID)")
          << QStringLiteral("WHERE e.Aufgabe_ID = :AufgabeID");
    TQuery query(joined(lines));
    query.Bind(QStringLiteral("AufgabeID"), aufgabeID).Exec();
    AufgabeSummen sums;
    if (!query.Next())
        return sums;
    const auto booked = intPair(query, QStringLiteral("Stunden"), QStringLiteral("Minuten"));
    const auto pauses = intPair(query, QStringLiteral("PauseStunden"), QStringLiteral("PauseMinuten"));
    if (booked)
        sums.erfasst = QStringLiteral("Erfasst: ") + NetTime {booked->at(0), booked->at(1)}.displayText();
    if (pauses)
        sums.pausen = QStringLiteral("Pausen: ") + NetTime {pauses->at(0), pauses->at(1)}.displayText();
    if (booked && pauses) {
        const NetTime net = ComputeNetTime(booked->at(0), booked->at(1), pauses->at(0), pauses->at(1), roundTime);
        sums.arbeitszeit = QStringLiteral("Arbeitszeit: ") + net.displayText();
    }
    return sums;
}

QString ErfassungenTitle(int count)
{
    return QStringLiteral(" Tempulinen (%1)").arg(count);
}

bool DeleteErfassungRecord(const QString &erfassungID)
{
    try {
        TTransaction transaction;
        TQuery query(QStringLiteral("DELETE FROM Erfassungen WHERE Erfassung_ID = :ErfassungID"));
        query.Bind(QStringLiteral("ErfassungID"), erfassungID).Exec();
        transaction.Commit();
        return true;
    } catch (const TDatabaseError &) {
        return false;
    }
}
