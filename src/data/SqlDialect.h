#pragma once

#include <QSqlDatabase>
#include <QString>

// The one place where a statement's text is adapted to the server store. The
// statements are written for SQLite and run there unchanged; on PostgreSQL
// the functions of ServerFunctions give most of them their SQLite meaning, and
// what a function cannot (a string in double quotes, the cast of a text to an
// integer) is rewritten here.
namespace SqlDialect {

bool isServer(const QSqlDatabase &connection);

// The statement as the connection's store runs it.
QString statementFor(const QSqlDatabase &connection, const QString &sql);

// The rewrite for the server, exposed for the tests.
QString forServer(const QString &sql);

} // namespace SqlDialect
