#include "projects/BereichRecords.h"

#include "data/TQuery.h"
#include "data/TTransaction.h"

std::optional<BereichRecord> LoadBereichRecord(const QString &aBereichID)
{
    TQuery query(QStringLiteral("SELECT * FROM Bereiche WHERE Bereich_ID = :BereichID"));
    query.Bind(QStringLiteral("BereichID"), aBereichID).Exec();
    if (!query.Next())
        return std::nullopt;
    return BereichRecord {query.AsText(QStringLiteral("Bezeichnung")),
                           ShownLineBreaks(query.AsText(QStringLiteral("Beschreibung")))};
}

SaveResult SaveBereichRecord(const QString &aBereichID, const BereichRecord &aBereich)
{
    if (aBereichID.isEmpty()) {
        return InsertNewRecord(QStringLiteral("BR"), QStringLiteral("Bereiche"), QStringLiteral("Bereich_ID"),
                               [&aBereich](const QString &aID, int aPositionNr) {
                                   TQuery(QStringLiteral("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung, "
                                                         "Beschreibung) VALUES (:BereichID, :PositionNr, "
                                                         ":Bezeichnung, :Beschreibung)"))
                                       .Bind(QStringLiteral("BereichID"), aID)
                                       .Bind(QStringLiteral("PositionNr"), aPositionNr)
                                       .Bind(QStringLiteral("Bezeichnung"), aBereich.Bezeichnung)
                                       .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(aBereich.Beschreibung))
                                       .Exec();
                               });
    }
    TQuery query(QStringLiteral("UPDATE Bereiche SET Bezeichnung = :Bezeichnung, Beschreibung = :Beschreibung "
                                "WHERE Bereich_ID = :BereichID"));
    query.Bind(QStringLiteral("BereichID"), aBereichID)
        .Bind(QStringLiteral("Bezeichnung"), aBereich.Bezeichnung)
        .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(aBereich.Beschreibung))
        .Exec();
    return UpdateResult(aBereichID, query.rowsAffected());
}

bool DeleteBereichRecord(const QString &aBereichID)
{
    if (aBereichID.isEmpty())
        return false;
    TTransaction transaction;
    TQuery(QStringLiteral("DELETE FROM Bereiche WHERE Bereich_ID = :BereichID"))
        .Bind(QStringLiteral("BereichID"), aBereichID)
        .Exec();
    TQuery(QStringLiteral("UPDATE Projekte SET Bereich_ID = '' WHERE Bereich_ID = :BereichID"))
        .Bind(QStringLiteral("BereichID"), aBereichID)
        .Exec();
    transaction.Commit();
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
        if (!ok)
            row.Data.PositionNr = 0;
        row.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
        row.Beschreibung = query.AsText(QStringLiteral("Beschreibung"));
        rows.append(row);
    }
    return rows;
}

QString BereichCountText(int aCount)
{
    if (aCount == 0)
        return QStringLiteral("Kein Bereich vorhanden");
    if (aCount == 1)
        return QStringLiteral("1 Bereich vorhanden");
    return QString::number(aCount) + QStringLiteral(" Bereiche vorhanden");
}
