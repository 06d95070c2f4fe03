#pragma once

#include <QSqlDatabase>
#include <QString>

// The program's one connection to its database file, registered with QtSql
// under the name "MainConnection" on the QSQLITE driver.
namespace MainConnectionNames {
inline constexpr char ConnectionName[] = "MainConnection";
// A locked file fails after this wait instead of freezing the window.
inline constexpr int BusyTimeoutMs = 1000;
} // namespace MainConnectionNames

// The program-wide connection; invalid before the first OpenMainConnection.
QSqlDatabase MainConnection();

// Remembers the file, then connects: before-connect (file name and options),
// open (creates a missing file), after-connect (the six CREATE TABLE
// statements, then whether RowReader may use the driver's handle). Throws TDatabaseError with SQLite's message; on
// failure the connection is left closed.
void OpenMainConnection(const QString &aDatabaseFile);

// Opens the closed connection again on the file of the last
// OpenMainConnection, which must exist: it is never created here.
void OpenExistingMainConnection();

// The file named at the last OpenMainConnection.
QString MainConnectionFile();

// Closes the connection and keeps it registered: a statement run afterwards
// reopens it with both connect steps.
void CloseMainConnection();

// Closes the connection and unregisters it, at shutdown.
void RemoveMainConnection();

// Reopens the main connection when it was closed, on the existing file only.
// Other connections are left alone.
void EnsureOpen(QSqlDatabase &connection);

// The two connect steps, exposed for the start-up code and tests.
void MainConnectionBeforeConnect(QSqlDatabase &connection);
void MainConnectionAfterConnect(QSqlDatabase &connection);
