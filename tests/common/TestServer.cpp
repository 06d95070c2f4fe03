/*
 * Gives tests their PostgreSQL databases on a server described by a file of KEY=value lines, whose
 * path is in an environment variable. The file is read once through state(), and every connection
 * takes its host, port and user from there by way of storeNamed(). Missing databases are created
 * over a short-lived SideConnection to "postgres".
 */
#include "TestServer.h"

#include "data/TDatabaseError.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QHash<QString, QString> readState()
{
    QHash<QString, QString> values;
    QFile file(qEnvironmentVariable("TEMPULIN_TEST_SERVER"));
    if (!file.open(QIODevice::ReadOnly))
        throw TDatabaseError(QStringLiteral("Kein Testserver: ") + file.fileName());
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype at = line.indexOf('=');
        // Only the first '=' splits, so "A=b=c" gives A the value "b=c"; lines without a key or
        // without '=' are skipped.
        if (at > 0)
            values.insert(QString::fromUtf8(line.left(at)), QString::fromUtf8(line.mid(at + 1)));
    }
    return values;
}

const QHash<QString, QString> &state()
{
    static const QHash<QString, QString> values = [] {
        QHash<QString, QString> read = readState();
        // libpq looks for the password file in the environment, so this has to be set before the
        // first connection opens. It is, because the SideConnection constructor calls
        // storeNamed(), which calls state().
        qputenv("PGPASSFILE", read.value(QStringLiteral("PGPASSFILE")).toLocal8Bit());
        return read;
    }();
    return values;
}

ServerStore storeNamed(const QString &database)
{
    ServerStore store;
    store.host = state().value(QStringLiteral("HOST"));
    store.port = state().value(QStringLiteral("PORT")).toInt();
    store.user = state().value(QStringLiteral("USER"));
    store.name = database;
    return store;
}

QString ownDatabase()
{
    // The process id keeps test processes that run side by side from emptying each other's tables.
    return QStringLiteral("test_%1").arg(QCoreApplication::applicationPid());
}

void ensureDatabase(const QString &database)
{
    TestServer::SideConnection admin(QStringLiteral("postgres"), QStringLiteral("TestServerAdmin"));
    QSqlQuery query(admin.db());
    query.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :name"));
    query.bindValue(QStringLiteral(":name"), database);
    if (!query.exec())
        throw TDatabaseError(query.lastError());
    // PostgreSQL has no CREATE DATABASE IF NOT EXISTS, hence the lookup first.
    if (!query.next())
        admin.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(database));
}

} // namespace

namespace TestServer {

bool active()
{
    return !qEnvironmentVariableIsEmpty("TEMPULIN_TEST_SERVER");
}

ServerStore store()
{
    // Runs once per process; if it throws, the static stays unset and the next call tries again.
    static const bool created = [] {
        ensureDatabase(ownDatabase());
        return true;
    }();
    Q_UNUSED(created)
    return storeNamed(ownDatabase());
}

ServerStore storeOf(const QString &database)
{
    ensureDatabase(database);
    return storeNamed(database);
}

void clear()
{
    SideConnection side(store().name);
    // Keeps the server from sending a notice about the objects that CASCADE drops.
    side.exec(QStringLiteral("SET client_min_messages = warning"));
    side.exec(QStringLiteral("DROP SCHEMA IF EXISTS public CASCADE"));
    side.exec(QStringLiteral("CREATE SCHEMA public"));
}

SideConnection::SideConnection(const QString &database, const QString &name)
    : FName(name)
{
    const ServerStore server = storeNamed(database);
    FDb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), FName);
    FDb.setHostName(server.host);
    FDb.setPort(server.port);
    FDb.setUserName(server.user);
    FDb.setDatabaseName(database);
    if (!FDb.open()) {
        const QSqlError error = FDb.lastError();
        // The destructor does not run when a constructor throws, so the connection is unregistered
        // here. The handle must be let go first, or Qt warns that the connection is still in use.
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(FName);
        throw TDatabaseError(error);
    }
}

SideConnection::~SideConnection()
{
    FDb.close();
    FDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(FName);
}

void SideConnection::exec(const QString &sql)
{
    QSqlQuery query(FDb);
    if (!query.exec(sql))
        throw TDatabaseError(query.lastError());
}

} // namespace TestServer
