/*
 * Reads the keys and names of projects and tasks afresh from the database at each call, with
 * nothing cached between calls.
 */
#include "tracking/TimeEntryLists.h"

#include "data/TQuery.h"

namespace {

QList<ListEntry> readEntries(TQuery &query, const QString &keyColumn)
{
    QList<ListEntry> entries;
    // Next also steps onto the first row, so it must come before any AsText; a result without rows
    // gives an empty list.
    while (query.Next())
        entries.append({query.AsText(keyColumn), query.AsText(QStringLiteral("Bezeichnung"))});
    return entries;
}

} // namespace

namespace TimeEntryLists {

QList<ListEntry> projekte()
{
    TQuery query(QStringLiteral("SELECT Projekt_ID, Bezeichnung FROM Projekte"));
    query.Exec();
    return readEntries(query, QStringLiteral("Projekt_ID"));
}

QList<ListEntry> aufgaben(const QString &projektID)
{
    TQuery query(QStringLiteral("SELECT Aufgabe_ID, Bezeichnung FROM Aufgaben WHERE Projekt_ID = :ProjektID"));
    // The key is bound as a parameter, so quotes in it cannot change the statement.
    query.Bind(QStringLiteral("ProjektID"), projektID).Exec();
    return readEntries(query, QStringLiteral("Aufgabe_ID"));
}

QString projektOfAufgabe(const QString &aufgabeID)
{
    TQuery query(QStringLiteral("SELECT * FROM Aufgaben WHERE Aufgabe_ID = :AufgabeID"));
    query.Bind(QStringLiteral("AufgabeID"), aufgabeID).Exec();
    // A missing row and an empty project column look the same to the caller.
    return query.Next() ? query.AsText(QStringLiteral("Projekt_ID")) : QString(QLatin1String(""));
}

} // namespace TimeEntryLists
