#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The QtSql driver's SQLite connection as this program's own SQLite library
// sees it.

// The driver's handle of the open connection; none when the connection is
// closed or not an SQLite one.
sqlite3 *DriverHandle(const QSqlDatabase &connection);

// Whether the driver runs on the SQLite library this program is linked
// against, so that the driver's handle may be used with the program's own
// calls. A Qt whose driver carries its own copy of SQLite would otherwise have
// two copies share one connection: their global state (allocator, mutexes,
// page cache) is not shared, and another version lays the connection out
// differently. Checked by asking the driver for its version and source through
// a statement; when both match ours, the handle must work through a file
// system object of our library and name the connection's file.
bool DriverUsesLinkedSqlite(const QSqlDatabase &connection);

// Sets up the SQLite library for this program before its first connection:
// no memory statistics, which the program never reads and which would cost
// every allocation of every statement a lock. Later calls, and calls after
// the library has started, change nothing.
void ConfigureSqliteLibrary();
