/*
 * Brings a PostgreSQL database to the schema the program needs, or rejects it with a
 * TDatabaseError. prepare opens a transaction, takes a lock and runs two checks that only read
 * before the creating step, so a rejected database stays as it was. The expected columns are
 * parsed from the same CREATE statements that build the tables, then compared with what
 * information_schema reports. A failed statement becomes an exception, which prepare answers with
 * a rollback.
 */
#include "data/ServerSchema.h"

#include "data/SchemaStatements.h"
#include "data/ServerFunctions.h"
#include "data/TDatabaseError.h"

#include <QList>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Any number: the lock only keeps two seats' first connects apart.
constexpr qint64 SchemaLockKey = 0x54656d70756c696e; // "Tempulin"

struct Column {
    QString name;
    QString type; // as information_schema names it
};

struct TableShape {
    QString name;
    QList<Column> columns;
};

// Has to agree with createTableStatement: TINYINT is created as SMALLINT, which the server reports
// as smallint. A mismatch would make refuseForeignTables reject the program's own tables on the
// next connect. Any other type, or none, counts as text.
QString serverType(const QString &fileType)
{
    const QString upper = fileType.toUpper();
    if (upper == QLatin1String("INTEGER"))
        return QStringLiteral("integer");
    if (upper == QLatin1String("TINYINT"))
        return QStringLiteral("smallint");
    return QStringLiteral("text");
}

// The table and its columns as the file's CREATE statement lists them.
TableShape shapeOf(const char *statement)
{
    static const QRegularExpression head(QStringLiteral(R"(CREATE TABLE IF NOT EXISTS (\w+) \((.*)\)$)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = head.match(QString::fromLatin1(statement));
    TableShape shape {match.captured(1), {}};
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Every comma ends a column, so a type such as DECIMAL(10,2) or a table constraint would be
    // read as extra columns. "A INTEGER, B TINYINT" gives A as integer and B as smallint; words
    // after the type are ignored.
    for (const QString &part : match.captured(2).split(QLatin1Char(','))) {
        const QStringList words = part.trimmed().split(blanks);
        shape.columns.append({words.at(0), serverType(words.value(1))});
    }
    return shape;
}

QSqlQuery run(QSqlDatabase &connection, const QString &sql)
{
    QSqlQuery query(connection);
    if (!query.exec(sql))
        throw TDatabaseError(query.lastError());
    return query;
}

// The columns of a table of the connection's schema, in order; none when the
// table does not exist. Unquoted names are kept in lower case by the server.
QList<Column> columnsOnServer(QSqlDatabase &connection, const QString &table)
{
    QSqlQuery query(connection);
    query.prepare(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = :name "
                                 "ORDER BY ordinal_position"));
    query.bindValue(QStringLiteral(":name"), table.toLower());
    if (!query.exec())
        throw TDatabaseError(query.lastError());
    QList<Column> columns;
    while (query.next())
        columns.append({query.value(0).toString(), query.value(1).toString()});
    return columns;
}

// Count and order matter too. Names compare without case because the server reports projektid for
// a column created as ProjektID; types have to match exactly.
bool sameColumns(const QList<Column> &found, const QList<Column> &wanted)
{
    if (found.size() != wanted.size())
        return false;
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (found.at(i).name.compare(wanted.at(i).name, Qt::CaseInsensitive) != 0
            || found.at(i).type != wanted.at(i).type)
            return false;
    }
    return true;
}

// An absent table passes, since createEverything makes it afterwards.
void refuseForeignTables(QSqlDatabase &connection)
{
    for (const char *statement : SchemaStatements::CreateTables) {
        const TableShape wanted = shapeOf(statement);
        const QList<Column> found = columnsOnServer(connection, wanted.name);
        if (!found.isEmpty() && !sameColumns(found, wanted.columns))
            throw TDatabaseError(QStringLiteral("Die Datenbank \"%1\" enthält bereits eine Tabelle \"%2\" mit anderen "
                                                "Spalten als Tempulin sie anlegt.\r\n\r\nTempulin verwendet diese "
                                                "Datenbank nicht und hat nichts an ihr geändert. Bitte wählen Sie eine "
                                                "leere Datenbank oder eine, die Tempulin angelegt hat.")
                                     .arg(connection.databaseName(), wanted.name));
    }
}

// A missing version table passes, and so does an empty one, whose MAX is NULL and reads as 0. With
// SchemaVersion 1, a stored 2 is refused.
void refuseNewerSchema(QSqlDatabase &connection)
{
    if (columnsOnServer(connection, QStringLiteral("Tempulin_Schema")).isEmpty())
        return;
    QSqlQuery query = run(connection, QStringLiteral("SELECT MAX(Version) FROM Tempulin_Schema"));
    if (query.next() && query.value(0).toInt() > ServerFunctions::SchemaVersion)
        throw TDatabaseError(QStringLiteral("Die Datenbank \"%1\" wurde von einer neueren Tempulin-Version angelegt "
                                            "(Schema %2).\r\n\r\nBitte aktualisieren Sie Tempulin.")
                                 .arg(connection.databaseName())
                                 .arg(query.value(0).toInt()));
}

void createEverything(QSqlDatabase &connection)
{
    // Functions come first because an index is built on date(), which has to exist by then; the
    // tables likewise precede their indexes.
    for (const char *statement : ServerFunctions::Create)
        run(connection, QString::fromLatin1(statement));
    for (const char *statement : SchemaStatements::CreateTables)
        run(connection, ServerSchema::createTableStatement(statement));
    for (const char *statement : SchemaStatements::CreateIndexes)
        run(connection, QString::fromLatin1(statement));
    run(connection, QString::fromLatin1(ServerFunctions::CreateVersionTable));
    // Inserted only while the table is empty, so a number already stored is kept and repeated
    // connects add no rows.
    run(connection,
        QStringLiteral("INSERT INTO Tempulin_Schema (Version) SELECT %1 WHERE NOT EXISTS "
                       "(SELECT 1 FROM Tempulin_Schema)")
            .arg(ServerFunctions::SchemaVersion));
}

} // namespace

namespace ServerSchema {

// Only the upper-case word between a blank and a comma is replaced, so the file's statements have
// to write it that way.
QString createTableStatement(const char *fileStatement)
{
    return QString::fromLatin1(fileStatement).replace(QStringLiteral(" TINYINT,"), QStringLiteral(" SMALLINT,"));
}

void prepare(QSqlDatabase &connection)
{
    // Begun outside the try: when the start fails there is no transaction to roll back.
    if (!connection.transaction())
        throw TDatabaseError(connection.lastError());
    try {
        // Taken before the checks, so a seat that waited here then examines the tables the first
        // one committed. The server releases the lock itself when the transaction ends, by commit
        // or rollback.
        run(connection, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SchemaLockKey));
        refuseForeignTables(connection);
        refuseNewerSchema(connection);
        createEverything(connection);
        if (!connection.commit())
            throw TDatabaseError(connection.lastError());
    } catch (...) {
        connection.rollback();
        throw;
    }
}

} // namespace ServerSchema
