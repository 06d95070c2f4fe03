#pragma once

#include "data/StoreChoice.h"

#include <QSqlDatabase>
#include <QString>

// The PostgreSQL server the test run started (scripts/pg-test-server), when
// TEMPULIN_TEST_SERVER names its state file: the tests that take a
// TestDatabase then run on the server store instead of a file.
namespace TestServer {

bool active();

// This process's own database on that server, created on first use; libpq
// reads the password from the server's password file.
ServerStore store();
// Another database on the same server, created empty when missing.
ServerStore storeOf(const QString &database);

// Empties the process's database: its schema with every table and function.
void clear();

// A connection of its own to a database of the server, for a test's setup or
// for a second seat; closed and removed with the returned guard.
class SideConnection final
{
public:
    explicit SideConnection(const QString &database, const QString &name = QStringLiteral("TestServerSide"));
    ~SideConnection();
    Q_DISABLE_COPY_MOVE(SideConnection)

    QSqlDatabase &db() { return FDb; }
    void exec(const QString &sql);

private:
    QString FName;
    QSqlDatabase FDb;
};

} // namespace TestServer
