/*
 * Deletes a row of Projekte with its rows in Aufgaben and Erfassungen, or a single row of Aufgaben
 * with its Erfassungen, each inside one transaction. DeleteProject first collects the task keys,
 * then removes the project row and uses the keys for both dependent tables. Failures surface as a
 * false result: an empty ID is refused before the database is touched, and a std::exception thrown
 * along the way is caught.
 */
#include "data/CascadingDeletes.h"

#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <QStringList>

#include <exception>

namespace {

// SQLite limits the bound values of one statement; a project never comes
// near it, but a chunked IN list keeps that from ever mattering.
constexpr qsizetype MaxKeysPerStatement = 500;

QStringList taskKeysOf(const QString &projektID)
{
    TQuery query(QStringLiteral("SELECT Aufgabe_ID FROM Aufgaben WHERE Projekt_ID = :ProjektID"));
    query.Bind(QStringLiteral("ProjektID"), projektID).Exec();
    QStringList keys;
    while (query.Next())
        keys.append(query.AsText(QStringLiteral("Aufgabe_ID")));
    return keys;
}

void deleteWhereTaskIn(const QString &table, const QStringList &keys)
{
    // 1200 keys run as three statements of 500, 500 and 200; an empty list runs none.
    for (qsizetype start = 0; start < keys.size(); start += MaxKeysPerStatement) {
        const QStringList chunk = keys.mid(start, MaxKeysPerStatement);
        QStringList names;
        for (qsizetype i = 0; i < chunk.size(); ++i)
            names.append(QStringLiteral(":k%1").arg(i));
        TQuery query(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE Aufgabe_ID IN (")
                     + names.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (qsizetype i = 0; i < chunk.size(); ++i)
            query.Bind(names.at(i), chunk.at(i));
        query.Exec();
    }
}

} // namespace

bool DeleteProject(const QString &aProjektID)
{
    if (aProjektID.isEmpty())
        return false;
    try {
        // Erfassungen is reached through Aufgabe_ID, so the keys have to be read while the
        // Aufgaben rows still exist.
        const QStringList taskKeys = taskKeysOf(aProjektID);
        TTransaction transaction;
        TQuery(QStringLiteral("DELETE FROM Projekte WHERE Projekt_ID = :ProjektID"))
            .Bind(QStringLiteral("ProjektID"), aProjektID)
            .Exec();
        if (!taskKeys.isEmpty()) {
            deleteWhereTaskIn(QStringLiteral("Aufgaben"), taskKeys);
            deleteWhereTaskIn(QStringLiteral("Erfassungen"), taskKeys);
        }
        transaction.Commit();
        // No row count is checked, so an ID that matches nothing also returns true.
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool DeleteTask(const QString &aAufgabeID)
{
    if (aAufgabeID.isEmpty())
        return false;
    try {
        TTransaction transaction;
        TQuery(QStringLiteral("DELETE FROM Aufgaben WHERE Aufgabe_ID = :AufgabeID"))
            .Bind(QStringLiteral("AufgabeID"), aAufgabeID)
            .Exec();
        TQuery(QStringLiteral("DELETE FROM Erfassungen WHERE Aufgabe_ID = :AufgabeID"))
            .Bind(QStringLiteral("AufgabeID"), aAufgabeID)
            .Exec();
        // Reached only when both deletes got through without an exception.
        transaction.Commit();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
