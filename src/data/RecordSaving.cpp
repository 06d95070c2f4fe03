#include "data/RecordSaving.h"

#include "data/MainConnection.h"
#include "data/SQLUtils.h"
#include "data/TTransaction.h"

SaveResult InsertNewRecord(const QString &aPrefix, const QString &aTable, const QString &aKeyColumn,
                            const std::function<void(const QString &aID, int aPositionNr)> &aInsert)
{
    // Drawing and inserting share one transaction: another copy of the file's
    // writer cannot take the same key in between.
    TTransaction transaction;
    const QString id = GetNextID(MainConnection(), aPrefix, aTable, aKeyColumn);
    if (id.isEmpty())
        return {SaveOutcome::NoNewID, {}};
    const int positionNr = GetNextPositionNr(aTable);
    if (positionNr == 0)
        return {SaveOutcome::NoPositionNr, {}};
    aInsert(id, positionNr);
    transaction.Commit();
    return {SaveOutcome::Saved, id};
}

SaveResult UpdateResult(const QString &aID, int aRowsAffected)
{
    if (aRowsAffected != 1)
        return {SaveOutcome::RowNotFound, aID};
    return {SaveOutcome::Saved, aID};
}

QString SaveFailureText(SaveOutcome aOutcome, const QString &aKeyColumn)
{
    switch (aOutcome) {
    case SaveOutcome::NoNewID:
        return QStringLiteral("Fehler beim Erstellen der \"%1\"!").arg(aKeyColumn);
    case SaveOutcome::NoPositionNr:
        return QStringLiteral("Fehler beim Erstellen der \"PositionNr\"!");
    case SaveOutcome::NoProject:
        return QStringLiteral("Es wurde kein Projekt gewählt!");
    case SaveOutcome::Saved:
    case SaveOutcome::RowNotFound:
        break;
    }
    return {};
}

QString StoredLineBreaks(const QString &aText)
{
    return ShownLineBreaks(aText).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString ShownLineBreaks(const QString &aText)
{
    QString text = aText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
