#include "tracking/TimeOverlaps.h"

#include "common/FormatSettings.h"
#include "data/TQuery.h"

namespace {

const QString StoredMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// Entries are compared at the minutes the user sees: a tracked entry ending
// at 10:00:37 reads "10:00" and only touches one that starts at 10:00.
const QString ShownMoment = QStringLiteral("yyyy-MM-dd HH:mm");

// Two ways into the entries, both through an index: entries that end at most
// one day after they begin start between the day before the period and its
// last day (the start date index); longer ones are few and sit in an index of
// their own, by end date. A date or time in the stored form is one that
// date() or time() gives back unchanged; NULL, an empty text (which datetime()
// would read as midnight) or anything else never compares true.
const QString OverlapSQL = QStringLiteral("SELECT E.Erfassung_ID, E.VonDatum, E.VonZeit, E.BisDatum, E.BisZeit, "
                                          "P.Bezeichnung AS Projekt, A.Bezeichnung AS Aufgabe "
                                          "FROM Erfassungen E LEFT JOIN Aufgaben A ON A.Aufgabe_ID = E.Aufgabe_ID "
                                          "LEFT JOIN Projekte P ON P.Projekt_ID = A.Projekt_ID "
                                          "WHERE ((E.VonDatum BETWEEN :DayBefore AND :LastDay) "
                                          "OR (E.BisDatum > date(E.VonDatum, '+1 day') AND E.BisDatum >= :FirstDay)) "
                                          "AND date(E.VonDatum) = E.VonDatum AND time(E.VonZeit) = E.VonZeit "
                                          "AND date(E.BisDatum) = E.BisDatum AND time(E.BisZeit) = E.BisZeit "
                                          "AND E.VonDatum || ' ' || substr(E.VonZeit, 1, 5) < :Ende "
                                          "AND E.BisDatum || ' ' || substr(E.BisZeit, 1, 5) > :Start "
                                          "AND E.Erfassung_ID <> :OwnID "
                                          "ORDER BY E.VonDatum, E.VonZeit LIMIT :Limit");

QDateTime storedMoment(const QString &date, const QString &time)
{
    return QDateTime::fromString(date + QLatin1Char(' ') + time, StoredMoment);
}

QString shortTime(const QDateTime &moment)
{
    return moment.time().toString(QStringLiteral("HH:mm"));
}

} // namespace

namespace TimeOverlaps {

std::vector<OverlappingEntry> find(const QDateTime &start, const QDateTime &end, const QString &ownID, int limit)
{
    TQuery query(OverlapSQL);
    for (const auto &[name, value] : parameters(start, end, ownID, limit))
        query.Bind(name, value);
    query.Exec();
    std::vector<OverlappingEntry> found;
    while (query.Next()) {
        found.push_back(
            {query.AsText(QStringLiteral("Erfassung_ID")),
             storedMoment(query.AsText(QStringLiteral("VonDatum")), query.AsText(QStringLiteral("VonZeit"))),
             storedMoment(query.AsText(QStringLiteral("BisDatum")), query.AsText(QStringLiteral("BisZeit"))),
             query.AsText(QStringLiteral("Projekt")), query.AsText(QStringLiteral("Aufgabe"))});
    }
    return found;
}

QString statement()
{
    return OverlapSQL;
}

QList<std::pair<QString, QVariant>> parameters(const QDateTime &start, const QDateTime &end, const QString &ownID,
                                               int limit)
{
    return {{QStringLiteral("DayBefore"), FormatSettings::storedDate(start.date().addDays(-1))},
            {QStringLiteral("FirstDay"), FormatSettings::storedDate(start.date())},
            {QStringLiteral("LastDay"), FormatSettings::storedDate(end.date())},
            {QStringLiteral("Start"), start.toString(ShownMoment)},
            {QStringLiteral("Ende"), end.toString(ShownMoment)},
            {QStringLiteral("OwnID"), ownID},
            {QStringLiteral("Limit"), limit}};
}

QString entryLine(const OverlappingEntry &entry)
{
    QString line = FormatSettings::shortDate(entry.start.date()) + QLatin1Char(' ') + shortTime(entry.start)
        + QStringLiteral(" - ");
    if (entry.end.date() != entry.start.date())
        line += FormatSettings::shortDate(entry.end.date()) + QLatin1Char(' ');
    return line + shortTime(entry.end) + QStringLiteral("  ") + entry.projekt + QStringLiteral(" : ") + entry.aufgabe;
}

QString message(const std::vector<OverlappingEntry> &entries)
{
    QStringList lines {QStringLiteral("Der Zeitraum überschneidet sich mit:"), QString()};
    for (const OverlappingEntry &entry : entries)
        lines << entryLine(entry);
    return lines.join(QLatin1Char('\n'));
}

} // namespace TimeOverlaps
