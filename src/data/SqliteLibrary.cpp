#include "data/SqliteLibrary.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

// The same file, or both in memory or temporary (SQLite names those "").
bool sameDatabaseFile(const QString &aHandleFile, const QString &aConnectionFile)
{
    const bool handleNamed = !aHandleFile.isEmpty();
    const bool connectionNamed = !aConnectionFile.isEmpty() && aConnectionFile != QLatin1String(":memory:");
    if (handleNamed != connectionNamed)
        return false;
    if (!handleNamed)
        return true;
    const QString handlePath = QFileInfo(aHandleFile).canonicalFilePath();
    return !handlePath.isEmpty() && handlePath == QFileInfo(aConnectionFile).canonicalFilePath();
}

} // namespace

sqlite3 *DriverHandle(const QSqlDatabase &aConnection)
{
    if (!aConnection.isOpen() || !aConnection.driver())
        return nullptr;
    const QVariant handle = aConnection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool DriverUsesLinkedSqlite(const QSqlDatabase &aConnection)
{
    sqlite3 *handle = DriverHandle(aConnection);
    if (!handle)
        return false;
    // Run by the driver's library: its own version and the source it was built from.
    QSqlQuery probe(aConnection);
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
    return sameDatabaseFile(QString::fromUtf8(file ? file : ""), aConnection.databaseName());
}
