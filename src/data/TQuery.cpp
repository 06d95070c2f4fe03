#include "data/TQuery.h"

#include "data/MainConnection.h"
#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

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
    FQuery.setForwardOnly(true);
    if (!FQuery.prepare(aSQL))
        throw TDatabaseError(FQuery.lastError());
}

TQuery::~TQuery()
{
    FQuery.finish();
}

TQuery &TQuery::Bind(const QString &aName, const QVariant &aValue)
{
    if (aValue.metaType().id() == QMetaType::QString && aValue.toString().isNull())
        FQuery.bindValue(placeholder(aName), QString(QLatin1String("")));
    else
        FQuery.bindValue(placeholder(aName), aValue);
    return *this;
}

TQuery &TQuery::BindNull(const QString &aName)
{
    FQuery.bindValue(placeholder(aName), QVariant());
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

bool TQuery::IsNull(const QString &aColumn) const
{
    return FQuery.isNull(columnIndex(aColumn));
}

int TQuery::rowsAffected() const
{
    return FQuery.numRowsAffected();
}

int TQuery::columnIndex(const QString &aColumn) const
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
        if (FColumns.at(i) == aColumn)
            return i;
    }
    for (int i = 0; i < FColumns.size(); ++i) {
        if (FColumns.at(i).compare(aColumn, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw TDatabaseError(QStringLiteral("Feld \"%1\" nicht gefunden").arg(aColumn));
}
