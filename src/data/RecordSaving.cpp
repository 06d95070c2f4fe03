/*
 * Saves records, reports how that ended as a SaveResult, and converts the line breaks of memo
 * texts between their stored and shown forms. A new record draws its key and position, inserts and
 * commits in one transaction, while an update is judged by the row count the caller passes in.
 */
#include "data/RecordSaving.h"

#include "data/MainConnection.h"
#include "data/SQLUtils.h"
#include "data/TTransaction.h"

SaveResult InsertNewRecord(const QString &prefix, const QString &table, const QString &keyColumn,
                           const std::function<void(const QString &aID, int aPositionNr)> &insert)
{
    // Drawing and inserting share one transaction: another copy of the file's
    // writer cannot take the same key in between.
    TTransaction transaction;
    const QString id = GetNextID(MainConnection(), prefix, table, keyColumn);
    if (id.isEmpty())
        return {SaveOutcome::NoNewID, {}};
    const int positionNr = GetNextPositionNr(table);
    if (positionNr == 0)
        return {SaveOutcome::NoPositionNr, {}};
    insert(id, positionNr);
    transaction.Commit();
    return {SaveOutcome::Saved, id};
}

SaveResult UpdateResult(const QString &id, int rowsAffected)
{
    // SQLite and PostgreSQL count a matched row even when its values stay the same, so saving an
    // unchanged record still gives 1.
    if (rowsAffected != 1)
        return {SaveOutcome::RowNotFound, id};
    return {SaveOutcome::Saved, id};
}

QString SaveFailureText(SaveOutcome outcome, const QString &keyColumn)
{
    switch (outcome) {
    case SaveOutcome::NoNewID:
        return QStringLiteral("Fehler beim Erstellen der \"%1\"!").arg(keyColumn);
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

QString StoredLineBreaks(const QString &text)
{
    // Reducing to LF first keeps a stored CR LF from growing into CR CR LF.
    return ShownLineBreaks(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString ShownLineBreaks(const QString &aText)
{
    QString text = aText;
    // Pairs go first: replacing single CRs before them would turn one CR LF into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
