#include "data/SqliteLibrary.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

// The same file, or both in memory or temporary (SQLite names those "").
bool sameDatabaseFile(const QString &handleFile, const QString &connectionFile)
{
    const bool handleNamed = !handleFile.isEmpty();
    const bool connectionNamed = !connectionFile.isEmpty() && connectionFile != QLatin1String(":memory:");
    if (handleNamed != connectionNamed)
        return false;
    if (!handleNamed)
        return true;
    const QString handlePath = QFileInfo(handleFile).canonicalFilePath();
    return !handlePath.isEmpty() && handlePath == QFileInfo(connectionFile).canonicalFilePath();
}

} // namespace

sqlite3 *DriverHandle(const QSqlDatabase &connection)
{
    if (!connection.isOpen() || !connection.driver())
        return nullptr;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool DriverUsesLinkedSqlite(const QSqlDatabase &connection)
{
    sqlite3 *handle = DriverHandle(connection);
    if (!handle)
        return false;
    // Run by the driver's library: its own version and the source it was built from.
    QSqlQuery probe(connection);
    if (!probe.exec(QStringLiteral("SELECT sqlite_version(), sqlite_source_id()")) || !probe.next())
        return false;
    if (probe.value(0).toString() != QLatin1String(sqlite3_libversion())
        || probe.value(1).toString() != QLatin1String(sqlite3_sourceid()))
        return false;
    probe.finish();
    // The same build lays the connection out as ours does, so reading it with
    // our library is safe. A second copy of that build would still keep its
    // own list of file systems: the one the connection works through must be
    // the one our library has registered under that name.
    sqlite3_vfs *vfs = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || !vfs
        || vfs != sqlite3_vfs_find(vfs->zName))
        return false;
    const char *file = sqlite3_db_filename(handle, "main");
    return sameDatabaseFile(QString::fromUtf8(file ? file : ""), connection.databaseName());
}

void ConfigureSqliteLibrary()
{
    static const bool configured = [] {
        // Refused (SQLITE_MISUSE) once the library has started; it then keeps its defaults.
        return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    }();
    Q_UNUSED(configured);
}
