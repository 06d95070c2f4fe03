/*
 * Opens, closes and reopens the program's SQLite connection, which is looked up by name in QtSql's
 * registry instead of being held in a variable. Each open here goes through connect(), which sets
 * the file and options, opens, then creates the tables and indexes and chooses how RowReader
 * reads. The file name from OpenMainConnection() is kept, so EnsureOpen() can bring a closed
 * connection back; one on the server driver is passed to ReopenServerMainConnection() instead.
 */
#include "data/MainConnection.h"

#include "data/RowReader.h"
#include "data/SchemaStatements.h"
#include "data/ServerConnection.h"
#include "data/SqlDialect.h"
#include "data/SqliteLibrary.h"
#include "data/TDatabaseError.h"

#include <QFileInfo>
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
    if (QSqlDatabase::contains(connectionName())) {
        QSqlDatabase existing = QSqlDatabase::database(connectionName(), false);
        if (existing.driverName() == QLatin1String("QSQLITE"))
            return existing;
        // The server store was open before: the file store takes its place.
        existing.close();
        // QtSql expects no QSqlDatabase copy to refer to a connection when it is removed, so the
        // local one is emptied first.
        existing = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName());
    }
    ConfigureSqliteLibrary();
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
        // Left open, the connection would pass the isOpen() test in EnsureOpen() although its
        // tables may not have been created.
        db.close();
        throw;
    }
}

// A file that vanished while the program ran is reported: creating an empty
// one would let the program run on without data, and the next backup would
// copy that empty file over the good one.
void connectExisting(QSqlDatabase &db)
{
    if (!QFileInfo(databaseFile).isFile())
        throw TDatabaseError(QStringLiteral("Die Datenbankdatei wurde nicht gefunden:\n") + databaseFile);
    connect(db);
}

} // namespace

QSqlDatabase MainConnection()
{
    return QSqlDatabase::database(connectionName(), false);
}

void OpenExistingMainConnection()
{
    QSqlDatabase db = registeredConnection();
    if (db.isOpen())
        return;
    connectExisting(db);
}

void OpenMainConnection(const QString &aDatabaseFile)
{
    // Set before the connect is tried, so it names the file last asked for even when opening that
    // file fails.
    databaseFile = aDatabaseFile;
    QSqlDatabase db = registeredConnection();
    // A new file name takes effect only at the next open, so a connection still open on the
    // previous file is closed first.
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
    // The temporary copy ends with this statement, so none is left when the name is unregistered
    // below.
    MainConnection().close();
    QSqlDatabase::removeDatabase(connectionName());
}

void EnsureOpen(QSqlDatabase &connection)
{
    if (connection.isOpen())
        return;
    // The server test comes first because databaseFile may still name a file opened earlier, and
    // the file branch would then match too.
    if (connection.isValid() && connection.connectionName() == connectionName() && SqlDialect::isServer(connection)) {
        ReopenServerMainConnection();
        return;
    }
    if (connection.isValid() && connection.connectionName() == connectionName() && !databaseFile.isEmpty()) {
        connectExisting(connection);
        return;
    }
    throw TDatabaseError(QStringLiteral("Keine Verbindung zur Datenbank."));
}

void MainConnectionBeforeConnect(QSqlDatabase &connection)
{
    connection.setDatabaseName(databaseFile);
    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(MainConnectionNames::BusyTimeoutMs));
}

void MainConnectionAfterConnect(QSqlDatabase &connection)
{
    if (!connection.isOpen())
        return;
    for (const char *statement : SchemaStatements::CreateTables) {
        QSqlQuery query(connection);
        if (!query.exec(QString::fromLatin1(statement)))
            throw TDatabaseError(query.lastError());
    }
    for (const char *statement : SchemaStatements::CreateIndexes)
        QSqlQuery(connection).exec(QString::fromLatin1(statement));
    // Long lists are read off the driver's handle only when the driver shares
    // the program's SQLite library.
    RowReader::setDirect(DriverUsesLinkedSqlite(connection));
}
