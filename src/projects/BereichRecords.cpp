/*
 * Keeps the areas in the Bereiche table: loading and saving one, deleting one, and listing them
 * all. Saving inserts when the key is empty and updates otherwise. Deleting also touches the
 * Projekte table, because projects refer to their area by key. The single record has its line
 * breaks converted for editing, while the list rows carry the description as it is stored.
 */
#include "projects/BereichRecords.h"

#include "data/TQuery.h"
#include "data/TTransaction.h"

std::optional<BereichRecord> LoadBereichRecord(const QString &bereichID)
{
    TQuery query(QStringLiteral("SELECT * FROM Bereiche WHERE Bereich_ID = :BereichID"));
    query.Bind(QStringLiteral("BereichID"), bereichID).Exec();
    if (!query.Next())
        return std::nullopt;
    return BereichRecord {query.AsText(QStringLiteral("Bezeichnung")),
                          ShownLineBreaks(query.AsText(QStringLiteral("Beschreibung")))};
}

SaveResult SaveBereichRecord(const QString &bereichID, const BereichRecord &bereich)
{
    if (bereichID.isEmpty()) {
        return InsertNewRecord(QStringLiteral("BR"), QStringLiteral("Bereiche"), QStringLiteral("Bereich_ID"),
                               [&bereich](const QString &id, int positionNr) {
                                   // The unnamed query lives until the end of the full expression,
                                   // so the whole chain from the first Bind to Exec works on one
                                   // object.
                                   TQuery(QStringLiteral("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung, "
                                                         "Beschreibung) VALUES (:BereichID, :PositionNr, "
                                                         ":Bezeichnung, :Beschreibung)"))
                                       .Bind(QStringLiteral("BereichID"), id)
                                       .Bind(QStringLiteral("PositionNr"), positionNr)
                                       .Bind(QStringLiteral("Bezeichnung"), bereich.Bezeichnung)
                                       .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(bereich.Beschreibung))
                                       .Exec();
                               });
    }
    // The statement leaves PositionNr out, so saving an area does not move it in the list.
    TQuery query(QStringLiteral("UPDATE Bereiche SET Bezeichnung = :Bezeichnung, Beschreibung = :Beschreibung "
                                "WHERE Bereich_ID = :BereichID"));
    query.Bind(QStringLiteral("BereichID"), bereichID)
        .Bind(QStringLiteral("Bezeichnung"), bereich.Bezeichnung)
        .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(bereich.Beschreibung))
        .Exec();
    // This query has a name, unlike the one in the insert, because its row count is still needed
    // after Exec.
    return UpdateResult(bereichID, query.rowsAffected());
}

bool DeleteBereichRecord(const QString &bereichID)
{
    // An empty Bereich_ID in a project means that it has no area, as the update below writes it,
    // so an empty key names nothing to delete.
    if (bereichID.isEmpty())
        return false;
    // Both statements must take effect together, otherwise projects could point to an area that is
    // gone. When either throws, Commit is not reached.
    TTransaction transaction;
    TQuery(QStringLiteral("DELETE FROM Bereiche WHERE Bereich_ID = :BereichID"))
        .Bind(QStringLiteral("BereichID"), bereichID)
        .Exec();
    TQuery(QStringLiteral("UPDATE Projekte SET Bereich_ID = '' WHERE Bereich_ID = :BereichID"))
        .Bind(QStringLiteral("BereichID"), bereichID)
        .Exec();
    transaction.Commit();
    // True means that the statements were committed, also when no area had this key.
    return true;
}

QList<BereichRow> LoadBereichRows()
{
    TQuery query(QStringLiteral("SELECT * FROM Bereiche ORDER BY PositionNr"));
    query.Exec();
    QList<BereichRow> rows;
    while (query.Next()) {
        BereichRow row;
        row.Data.BereichID = query.AsText(QStringLiteral("Bereich_ID"));
        bool ok = false;
        row.Data.PositionNr = query.AsText(QStringLiteral("PositionNr")).toInt(&ok);
        // A position text that is not a number counts as 0; the row is still listed, in the place
        // the database gave it.
        if (!ok)
            row.Data.PositionNr = 0;
        row.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
        row.Beschreibung = query.AsText(QStringLiteral("Beschreibung"));
        rows.append(row);
    }
    return rows;
}

QString BereichCountText(int count)
{
    if (count == 0)
        return QStringLiteral("Kein Bereich vorhanden");
    if (count == 1)
        return QStringLiteral("1 Bereich vorhanden");
    // Every count but 0 and 1 takes the plural form.
    return QString::number(count) + QStringLiteral(" Bereiche vorhanden");
}
