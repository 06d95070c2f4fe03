/*
 * Reads the existing names and their ids into hashes once, so that the import can match entries in
 * memory without a query for each. Also reads which source ids were imported before.
 */
#include "transfer/ImportTargets.h"

#include "data/TQuery.h"

#include <QSet>

ImportTargets::ImportTargets(QSqlDatabase connection)
{
    load(connection, QStringLiteral("SELECT Bereich_ID AS ID, Bezeichnung FROM Bereiche ORDER BY PositionNr DESC"),
         FBereiche, false);
    load(connection, QStringLiteral("SELECT Projekt_ID AS ID, Bezeichnung FROM Projekte ORDER BY PositionNr DESC"),
         FProjekte, false);
    load(connection,
         QStringLiteral("SELECT Aufgabe_ID AS ID, Projekt_ID, Bezeichnung FROM Aufgaben ORDER BY PositionNr DESC"),
         FAufgaben, true);
    // Persons without a company are left out, as an import matches persons by Firma alone.
    load(connection,
         QStringLiteral("SELECT Person_ID AS ID, Firma AS Bezeichnung FROM Personen WHERE Firma <> '' "
                        "ORDER BY PositionNr DESC"),
         FPersonen, false);
}

// Rows come last-first, so the first row of a name is the one kept.
void ImportTargets::load(QSqlDatabase connection, const QString &sql, QHash<QString, QString> &into, bool task)
{
    TQuery query(connection, sql);
    query.Exec();
    while (query.Next()) {
        const QString name = query.AsText(QStringLiteral("Bezeichnung"));
        // The project's id is part of the key, so two projects can each have a task "Allgemein".
        const QString key = task ? taskKey(query.AsText(QStringLiteral("Projekt_ID")), name) : name;
        // insert() replaces an earlier value: of two rows with one name at positions 4 and 1, 4 is
        // read first and 1 overwrites it.
        into.insert(key, query.AsText(QStringLiteral("ID")));
    }
}

namespace ImportSources {

bool exists(QSqlDatabase connection)
{
    TQuery query(connection,
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'Importquellen'"));
    query.Exec();
    return query.Next();
}

QSet<QString> known(QSqlDatabase connection, const QString &kindKey)
{
    QSet<QString> ids;
    // Before the first import the table is missing and the query below would fail.
    if (!exists(connection))
        return ids;
    TQuery query(connection, QStringLiteral("SELECT Quell_ID FROM Importquellen WHERE Quelle = :Quelle"));
    query.Bind(QStringLiteral(":Quelle"), kindKey).Exec();
    while (query.Next())
        ids.insert(query.AsText(QStringLiteral("Quell_ID")));
    return ids;
}

} // namespace ImportSources
