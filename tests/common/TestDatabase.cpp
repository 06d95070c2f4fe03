/*
 * Opens the main connection for one test, on a file in a temporary folder or on the test server,
 * and removes it again. The scripted platform is installed before the connection opens and
 * uninstalled after it is removed. A failed statement throws, so a test cannot run on with a
 * half-built setup.
 */
#include "TestDatabase.h"

#include "TestServer.h"

#include "data/MainConnection.h"
#include "data/ServerConnection.h"
#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

TestDatabase::TestDatabase()
{
    if (!FFolder.isValid())
        throw std::runtime_error("no temporary folder");
    setPlatform(&FPlatform);
    open(true);
}

void TestDatabase::open(bool fresh)
{
    if (!TestServer::active()) {
        OpenMainConnection(file());
        return;
    }
    // Only the constructor empties the server database; reopen() passes false, so what a test
    // wrote is still there.
    if (fresh)
        TestServer::clear();
    OpenServerMainConnection(TestServer::store());
}

TestDatabase::~TestDatabase()
{
    RemoveMainConnection();
    setPlatform(nullptr);
}

void TestDatabase::reopen()
{
    RemoveMainConnection();
    open(false);
}

void TestDatabase::exec(const QString &aSQL)
{
    QSqlQuery query(MainConnection());
    if (!query.exec(aSQL))
        throw TDatabaseError(query.lastError());
}

QString TestDatabase::value(const QString &sql)
{
    QSqlQuery query(MainConnection());
    if (!query.exec(sql))
        throw TDatabaseError(query.lastError());
    // A typed NULL of the server's driver would read as "0".
    return query.next() && !query.isNull(0) ? query.value(0).toString() : QString();
}

int TestDatabase::count(const QString &table)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

bool TestDatabase::onServer()
{
    return TestServer::active();
}
