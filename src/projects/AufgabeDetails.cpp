#include "projects/AufgabeDetails.h"

#include "common/Unit_Func.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TRowReader.h"
#include "data/TTransaction.h"
#include "evaluation/EvaluationQuery.h"
#include "tracking/Durations.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <array>

namespace {

QString joined(const QStringList &aLines)
{
    return aLines.join(QLatin1Char('\n'));
}

// "dd.mm.yyyy hh:mm" of a stored date and time, each part "" when its stored
// text is too short, as DateTextToDisplay and TimeTextToDisplay make them.
struct TShownDateTime {
    QString Text;
    // A time alone would read as a time on the calendar's day zero, a date
    // alone as its midnight: the duration needs both.
    bool Complete = false;
};

// Shown texts of stored ASCII values, put together character by character in
// one buffer: five thousand entries make ten thousand of them per page.
class TShownText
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

TShownDateTime shownDateTime(const TRowReader &aRow, int aDateColumn, int aTimeColumn)
{
    const QLatin1StringView date = aRow.Ascii(aDateColumn);
    const QLatin1StringView time = aRow.Ascii(aTimeColumn);
    if (date.isNull() || time.isNull()) {
        // NULL or other than ASCII: the general forms, which count UTF-16 units.
        const QString shownDate = DateTextToDisplay(aRow.Text(aDateColumn));
        const QString shownTime = TimeTextToDisplay(aRow.Text(aTimeColumn));
        return {shownDate + QLatin1Char(' ') + shownTime, !shownDate.isEmpty() && !shownTime.isEmpty()};
    }
    TShownText shown;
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

QString shownTime(const TRowReader &aRow, int aColumn)
{
    const QLatin1StringView stored = aRow.Ascii(aColumn);
    if (stored.isNull())
        return TimeTextToDisplay(aRow.Text(aColumn));
    TShownText shown;
    shown.addTime(stored);
    // Too short a text shows as the empty text, never as a null one.
    return stored.size() < 6 ? QString(QLatin1String("")) : shown.text();
}

// The digits at aFrom as a number; none when one of them is not a digit.
std::optional<int> digitsAt(const QString &aText, qsizetype aFrom, qsizetype aCount)
{
    int value = 0;
    for (qsizetype i = aFrom; i < aFrom + aCount; ++i) {
        const char16_t c = aText.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Seconds since midnight of a shown "hh:mm" starting at aFrom; none when it
// is no valid time of day.
std::optional<qint64> shownClockSeconds(const QString &aText, qsizetype aFrom)
{
    const std::optional<int> hour = digitsAt(aText, aFrom, 2);
    const std::optional<int> minute = digitsAt(aText, aFrom + 3, 2);
    if (aText.at(aFrom + 2) != QLatin1Char(':') || !hour || !minute || !QTime::isValid(*hour, *minute, 0))
        return std::nullopt;
    return qint64(*hour) * 3600 + qint64(*minute) * 60;
}

// Wall-clock seconds of a shown "dd.mm.yyyy hh:mm", counted as EntryDuration
// counts them; none for any other shape, which EntryDuration then reads.
std::optional<qint64> shownWallClockSeconds(const QString &aText)
{
    if (aText.size() != 16 || aText.at(2) != QLatin1Char('.') || aText.at(5) != QLatin1Char('.')
        || aText.at(10) != QLatin1Char(' '))
        return std::nullopt;
    const std::optional<int> day = digitsAt(aText, 0, 2);
    const std::optional<int> month = digitsAt(aText, 3, 2);
    const std::optional<int> year = digitsAt(aText, 6, 4);
    if (!day || !month || !year || *year < 1 || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    const std::optional<qint64> clock = shownClockSeconds(aText, 11);
    if (!clock)
        return std::nullopt;
    return QDate(*year, *month, *day).toJulianDay() * 86400 + *clock;
}

// The duration of a row from its shown texts. Five thousand entries make five
// thousand of them per page: the usual "dd.mm.yyyy hh:mm" shapes are counted
// here directly instead of going through the general readers.
QString shownDuration(const QString &aStart, const QString &aEnd, const QString &aPause, int aRoundTime)
{
    const std::optional<qint64> start = shownWallClockSeconds(aStart);
    const std::optional<qint64> end = shownWallClockSeconds(aEnd);
    const std::optional<qint64> pause = aPause.size() == 5 ? shownClockSeconds(aPause, 0) : std::nullopt;
    if (start && end && pause)
        return DurationText(*end - *start - *pause, aRoundTime);
    return EntryDuration(aStart, aEnd, aPause, aRoundTime);
}

// Two sums of the result row; none when one of them is empty (no entries) or not a number.
std::optional<std::array<int, 2>> intPair(const TQuery &aQuery, const QString &aFirst, const QString &aSecond)
{
    bool firstOk = false;
    bool secondOk = false;
    const int first = aQuery.AsText(aFirst).trimmed().toInt(&firstOk);
    const int second = aQuery.AsText(aSecond).trimmed().toInt(&secondOk);
    if (!firstOk || !secondOk)
        return std::nullopt;
    return std::array<int, 2> {first, second};
}

} // namespace

std::optional<TAufgabeDetails> LoadAufgabeDetails(const QString &aAufgabeID)
{
    static const QString sql = joined({
        QStringLiteral("SELECT a.Bezeichnung, a.Beschreibung, a.Termin, a.Fertig, p.Bezeichnung AS Projektname, "
                       "p.Farbe"),
        QStringLiteral("FROM Aufgaben a"),
        QStringLiteral("LEFT JOIN Projekte p USING(Projekt_ID)"),
        QStringLiteral("WHERE a.Aufgabe_ID = :AufgabeID"),
    });
    TQuery query(sql);
    query.Bind(QStringLiteral("AufgabeID"), aAufgabeID).Exec();
    if (!query.Next())
        return std::nullopt;
    const auto text = [&query](const char *aColumn) { return query.AsText(QLatin1String(aColumn)); };
    return TAufgabeDetails {text("Bezeichnung"), text("Beschreibung"), text("Termin"),
                            text("Fertig"),      text("Projektname"),  text("Farbe")};
}

QString AufgabeTitle(const TAufgabeDetails &aDetails)
{
    return aDetails.Projektname + QStringLiteral(" - ") + aDetails.Bezeichnung;
}

TDetailLine TerminLine(const QString &aStored)
{
    QString date;
    if (NormalizeDateText(aStored, date))
        return {QStringLiteral("Fertigstellung bis ") + date, false};
    return {QStringLiteral("Keine Fertigstellung angegeben"), true};
}

TDetailLine FertigLine(const QString &aStored)
{
    QString date;
    if (NormalizeDateText(aStored, date))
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

QList<TErfassungRow> LoadErfassungRows(const QString &aAufgabeID, int aRoundTime)
{
    // A task may hold thousands of entries: they are read straight off the
    // statement, each value once, by the positions of ErfassungRowsSQL.
    enum Column { ErfassungID, VonDatum, VonZeit, BisDatum, BisZeit, Pause, Taetigkeiten };
    TRowReader reader(ErfassungRowsSQL());
    reader.Bind(QStringLiteral("AufgabeID"), aAufgabeID);
    QList<TErfassungRow> rows;
    while (reader.Next()) {
        TErfassungRow row;
        row.ErfassungID = reader.Text(ErfassungID);
        TShownDateTime start = shownDateTime(reader, VonDatum, VonZeit);
        TShownDateTime ende = shownDateTime(reader, BisDatum, BisZeit);
        row.Start = std::move(start.Text);
        row.Ende = std::move(ende.Text);
        row.Pause = shownTime(reader, Pause);
        row.Zeit = start.Complete && ende.Complete ? shownDuration(row.Start, row.Ende, row.Pause, aRoundTime)
                                                   : QStringLiteral("00:00");
        row.Taetigkeiten = ActivitiesText(reader.Text(Taetigkeiten));
        rows.append(std::move(row));
    }
    return rows;
}

TAufgabeSummen LoadAufgabeSummen(const QString &aAufgabeID, int aRoundTime)
{
    QStringList lines {QStringLiteral("SELECT")};
    lines << TimeSumColumns() << QStringLiteral("FROM Erfassungen e")
          << QStringLiteral("LEFT JOIN Aufgaben a USING(Aufgabe_ID)")
          << QStringLiteral("WHERE e.Aufgabe_ID = :AufgabeID");
    TQuery query(joined(lines));
    query.Bind(QStringLiteral("AufgabeID"), aAufgabeID).Exec();
    TAufgabeSummen sums;
    if (!query.Next())
        return sums;
    const auto booked = intPair(query, QStringLiteral("Stunden"), QStringLiteral("Minuten"));
    const auto pauses = intPair(query, QStringLiteral("PauseStunden"), QStringLiteral("PauseMinuten"));
    if (booked)
        sums.Erfasst = QStringLiteral("Erfasst: ") + TNetTime {booked->at(0), booked->at(1)}.DisplayText();
    if (pauses)
        sums.Pausen = QStringLiteral("Pausen: ") + TNetTime {pauses->at(0), pauses->at(1)}.DisplayText();
    if (booked && pauses) {
        const TNetTime net = NetTime(booked->at(0), booked->at(1), pauses->at(0), pauses->at(1), aRoundTime);
        sums.Arbeitszeit = QStringLiteral("Arbeitszeit: ") + net.DisplayText();
    }
    return sums;
}

QString ErfassungenTitle(int aCount)
{
    return QStringLiteral(" Tempulinen (%1)").arg(aCount);
}

bool DeleteErfassungRecord(const QString &aErfassungID)
{
    try {
        TTransaction transaction;
        TQuery query(QStringLiteral("DELETE FROM Erfassungen WHERE Erfassung_ID = :ErfassungID"));
        query.Bind(QStringLiteral("ErfassungID"), aErfassungID).Exec();
        transaction.Commit();
        return true;
    } catch (const TDatabaseError &) {
        return false;
    }
}
