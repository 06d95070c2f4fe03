#pragma once

#include <QSqlDatabase>

// The program's tables on a server store: the six tables with the columns the
// file has (dates and times as text), the program's indexes, the table of the
// schema version and the SQL functions of ServerFunctions.
namespace ServerSchema {

// Checks the database first and creates what is missing in one transaction,
// under a lock that a second seat connecting at the same moment waits for.
// A table of the program's name with other columns, or a newer schema, is
// refused with TDatabaseError before anything is changed.
void prepare(QSqlDatabase &connection);

// The statement that creates one of the six tables on the server: the file's
// own statement with the one type PostgreSQL lacks (TINYINT) as SMALLINT.
QString createTableStatement(const char *fileStatement);

} // namespace ServerSchema
