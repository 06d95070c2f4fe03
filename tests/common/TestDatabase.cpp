#include "TestDatabase.h"

#include "data/MainConnection.h"
#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

TestDatabase::TestDatabase()
{
    if (!FFolder.isValid())
        throw std::runtime_error("no temporary folder");
    setPlatform(&FPlatform);
    OpenMainConnection(file());
}

TestDatabase::~TestDatabase()
{
    RemoveMainConnection();
    setPlatform(nullptr);
}

void TestDatabase::reopen()
{
    RemoveMainConnection();
    OpenMainConnection(file());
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
    return query.next() ? query.value(0).toString() : QString();
}

int TestDatabase::count(const QString &table)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}
