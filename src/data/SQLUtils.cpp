#include "data/SQLUtils.h"

#include "data/MainConnection.h"
#include "data/SqlDialect.h"
#include "data/TQuery.h"

namespace {

// 1 when there is no row or the value is not an integer (NULL of an empty table).
int integerOrDefault(TQuery &query, const QString &column, int fallback)
{
    if (!query.Next())
        return fallback;
    bool ok = false;
    const int value = query.AsText(column).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// On a server several seats draw keys at once: they draw a table's keys one
// at a time, each holding the table's lock until its transaction ends, so a
// key is inserted before the next seat reads the largest. The file store's
// write lock does the same for the file.
void lockTableForNewKey(const QSqlDatabase &connection, const QString &table)
{
    if (!SqlDialect::isServer(connection))
        return;
    TQuery(connection, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(:Name))"))
        .Bind(QStringLiteral("Name"), QStringLiteral("Tempulin.") + table)
        .Exec();
}

} // namespace

QString GetNextID(QSqlDatabase aConnection, const QString &aPrefix, const QString &aTable, const QString &aKeyColumn)
{
    const QString sql = QStringLiteral("SELECT MAX(CAST(LTRIM(") + aKeyColumn + QLatin1Char(',') + QLatin1Char('"')
        + aPrefix + QLatin1Char('"') + QStringLiteral(") AS INTEGER)) + 1 ID FROM ") + aTable;
    lockTableForNewKey(aConnection, aTable);
    TQuery query(aConnection, sql);
    query.Exec();
    QString number = QStringLiteral("1");
    if (query.Next()) {
        const QString value = query.AsText(QStringLiteral("ID")).trimmed();
        if (!value.isEmpty())
            number = value;
    }
    return aPrefix + number.rightJustified(6, QLatin1Char('0'));
}

int GetNextPositionNr(const QString &aTable)
{
    TQuery query(QStringLiteral("SELECT CAST(MAX(PositionNr) AS INTEGER) + 1 AS PositionNeu FROM ") + aTable);
    query.Exec();
    return integerOrDefault(query, QStringLiteral("PositionNeu"), 1);
}

int GetRecordCount(QSqlDatabase aConnection, const QString &aTable)
{
    TQuery query(aConnection, QStringLiteral("SELECT COUNT(*) AS ACOUNT FROM ") + aTable);
    query.Exec();
    return integerOrDefault(query, QStringLiteral("ACOUNT"), 0);
}
