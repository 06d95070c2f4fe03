#include "projects/AufgabeDetails.h"

#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"
#include "data/Unit_Func.h"
#include "evaluation/EvaluationQuery.h"
#include "tracking/Durations.h"

#include <QStringList>

#include <array>

namespace {

QString joined(const QStringList &aLines)
{
    return aLines.join(QLatin1Char('\n'));
}

// The shown date and time of a stored pair; either is "" when the stored text is unusable.
struct TShownDateTime {
    QString Date;
    QString Time;

    QString Text() const
    {
        QString text;
        text.reserve(Date.size() + 1 + Time.size());
        return text.append(Date).append(QLatin1Char(' ')).append(Time);
    }
    // A time alone would read as a time on the calendar's day zero, a date
    // alone as its midnight: the duration needs both.
    bool Complete() const { return !Date.isEmpty() && !Time.isEmpty(); }
};

TShownDateTime shownDateTime(const QString &aDate, const QString &aTime)
{
    return {DateTextToDisplay(aDate), TimeTextToDisplay(aTime)};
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
    // Every line break (CR LF, LF or CR alone) becomes one "/".
    QString text;
    text.reserve(aStored.size());
    for (qsizetype i = 0; i < aStored.size(); ++i) {
        const QChar c = aStored.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < aStored.size() && aStored.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // A break at the very end closes the last line and adds no empty one.
            if (i + 1 < aStored.size())
                text += QLatin1Char('/');
        } else {
            text += c;
        }
    }
    return text;
}

QList<TErfassungRow> LoadErfassungRows(const QString &aAufgabeID, int aRoundTime)
{
    TQuery query(QStringLiteral("SELECT * FROM Erfassungen WHERE Aufgabe_ID = :AufgabeID ORDER BY VonDatum,VonZeit"));
    query.Bind(QStringLiteral("AufgabeID"), aAufgabeID).Exec();
    // A task may hold thousands of entries: the columns are looked up once.
    const char *const names[] = {"Erfassung_ID", "VonDatum", "VonZeit", "BisDatum", "BisZeit", "Pause", "Taetigkeiten"};
    std::array<int, std::size(names)> column {};
    for (size_t i = 0; i < std::size(names); ++i)
        column[i] = query.ColumnIndex(QLatin1String(names[i]));
    QList<TErfassungRow> rows;
    while (query.Next()) {
        TErfassungRow row;
        row.ErfassungID = query.AsText(column[0]);
        const TShownDateTime start = shownDateTime(query.AsText(column[1]), query.AsText(column[2]));
        const TShownDateTime ende = shownDateTime(query.AsText(column[3]), query.AsText(column[4]));
        row.Start = start.Text();
        row.Ende = ende.Text();
        row.Pause = TimeTextToDisplay(query.AsText(column[5]));
        row.Zeit = start.Complete() && ende.Complete() ? EntryDuration(row.Start, row.Ende, row.Pause, aRoundTime)
                                                       : QStringLiteral("00:00");
        row.Taetigkeiten = ActivitiesText(query.AsText(column[6]));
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
