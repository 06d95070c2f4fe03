#include "data/MainConnection.h"

#include "data/SchemaStatements.h"
#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QString databaseFile;

QString connectionName()
{
    return QString::fromLatin1(MainConnectionNames::ConnectionName);
}

QSqlDatabase registeredConnection()
{
    if (QSqlDatabase::contains(connectionName()))
        return QSqlDatabase::database(connectionName(), false);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
    if (!db.isValid())
        throw TDatabaseError(QStringLiteral("Der SQLite-Treiber (QSQLITE) ist nicht verfügbar."));
    return db;
}

void connect(QSqlDatabase &db)
{
    MainConnectionBeforeConnect(db);
    if (!db.open())
        throw TDatabaseError(db.lastError());
    try {
        MainConnectionAfterConnect(db);
    } catch (...) {
        db.close();
        throw;
    }
}

} // namespace

QSqlDatabase MainConnection()
{
    return QSqlDatabase::database(connectionName(), false);
}

void OpenMainConnection(const QString &aDatabaseFile)
{
    databaseFile = aDatabaseFile;
    QSqlDatabase db = registeredConnection();
    if (db.isOpen())
        db.close();
    connect(db);
}

QString MainConnectionFile()
{
    return databaseFile;
}

void CloseMainConnection()
{
    if (QSqlDatabase::contains(connectionName()))
        MainConnection().close();
}

void RemoveMainConnection()
{
    if (!QSqlDatabase::contains(connectionName()))
        return;
    MainConnection().close();
    QSqlDatabase::removeDatabase(connectionName());
}

void EnsureOpen(QSqlDatabase &aConnection)
{
    if (aConnection.isOpen())
        return;
    if (aConnection.isValid() && aConnection.connectionName() == connectionName()
        && !databaseFile.isEmpty()) {
        connect(aConnection);
        return;
    }
    throw TDatabaseError(QStringLiteral("Keine Verbindung zur Datenbank."));
}

void MainConnectionBeforeConnect(QSqlDatabase &aConnection)
{
    aConnection.setDatabaseName(databaseFile);
    aConnection.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(MainConnectionNames::BusyTimeoutMs));
}

void MainConnectionAfterConnect(QSqlDatabase &aConnection)
{
    if (!aConnection.isOpen())
        return;
    for (const char *statement : SchemaStatements::CreateTables) {
        QSqlQuery query(aConnection);
        if (!query.exec(QString::fromLatin1(statement)))
            throw TDatabaseError(query.lastError());
    }
    for (const char *statement : SchemaStatements::CreateIndexes)
        QSqlQuery(aConnection).exec(QString::fromLatin1(statement));
}
