/*
 * Runs one SQL statement through QtSql and turns its failures into TDatabaseError. The constructor
 * opens the connection if needed, adapts the text to the store and prepares it; then come the
 * binds, Exec, and Next before each row is read. Lookups by name go through a list of column names
 * that is filled on first use and dropped by each Exec.
 */
#include "data/TQuery.h"

#include "data/MainConnection.h"
#include "data/SqlDialect.h"
#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

// Lets the initializer list open the connection before FQuery is built on it. QSqlDatabase copies
// share one connection, so the caller's object is open afterwards too.
QSqlDatabase opened(QSqlDatabase connection)
{
    EnsureOpen(connection);
    return connection;
}

QString placeholder(const QString &name)
{
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

} // namespace

TQuery::TQuery(const QString &aSQL)
    : TQuery(MainConnection(), aSQL)
{ }

TQuery::TQuery(QSqlDatabase aConnection, const QString &aSQL)
    : FQuery(opened(aConnection))
{
    // Has to precede the prepare. Rows can then only be walked once, from first to last, which
    // spares keeping those already passed.
    FQuery.setForwardOnly(true);
    if (!FQuery.prepare(SqlDialect::statementFor(aConnection, aSQL)))
        throw TDatabaseError(FQuery.lastError());
}

TQuery::~TQuery()
{
    FQuery.finish();
}

// Only a null QString is replaced; an invalid QVariant still goes through as NULL, which is what
// BindNull relies on.
TQuery &TQuery::Bind(const QString &name, const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString && value.toString().isNull())
        FQuery.bindValue(placeholder(name), QString(QLatin1String("")));
    else
        FQuery.bindValue(placeholder(name), value);
    return *this;
}

TQuery &TQuery::BindNull(const QString &name)
{
    FQuery.bindValue(placeholder(name), QVariant());
    return *this;
}

TQuery &TQuery::Exec()
{
    FColumnsRead = false;
    if (!FQuery.exec())
        throw TDatabaseError(FQuery.lastError());
    return *this;
}

bool TQuery::Next()
{
    if (FQuery.next())
        return true;
    // A step that fails (a lock, a damaged page) must not pass for the end of the rows.
    if (FQuery.lastError().isValid())
        throw TDatabaseError(FQuery.lastError());
    return false;
}

QString TQuery::AsText(const QString &aColumn) const
{
    return AsText(columnIndex(aColumn));
}

QString TQuery::AsText(int aColumnIndex) const
{
    const QVariant value = FQuery.value(aColumnIndex);
    if (value.isNull())
        return QString(QLatin1String(""));
    return value.toString();
}

bool TQuery::IsNull(const QString &column) const
{
    return FQuery.isNull(columnIndex(column));
}

int TQuery::rowsAffected() const
{
    return FQuery.numRowsAffected();
}

// An exact match anywhere wins over one that differs in case; among equal names the first column
// is taken. An unknown name throws, so callers never get -1.
int TQuery::columnIndex(const QString &column) const
{
    if (!FColumnsRead) {
        const QSqlRecord record = FQuery.record();
        FColumns.clear();
        for (int i = 0; i < record.count(); ++i)
            FColumns.append(record.fieldName(i));
        FColumnsRead = true;
    }
    // Callers spell the names as the statement does; otherwise they match
    // regardless of case, as in SQL.
    for (int i = 0; i < FColumns.size(); ++i) {
        if (FColumns.at(i) == column)
            return i;
    }
    for (int i = 0; i < FColumns.size(); ++i) {
        if (FColumns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw TDatabaseError(QStringLiteral("Feld \"%1\" nicht gefunden").arg(column));
}
