/*
 * Looks into SQLite files over separate read-only Qt connections and makes copies that are flushed
 * to the disk. A ReadOnlyDatabase holds only its connection's name: the constructor registers and
 * opens the connection, the methods fetch it back by that name, and the destructor closes and
 * unregisters it. The constructor and copyInto() report failure by throwing, the checks and most
 * file helpers by returning false. The file helpers are independent of that class and use POSIX
 * calls where Qt offers no flush to the disk or change of group.
 */
#include "app/DatabaseFileCopy.h"

#include "data/SchemaStatements.h"
#include "data/TDatabaseError.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each connection its own name in Qt's registry; addDatabase() with a name in use would
// replace the older connection.
QAtomicInt connectionCounter;

const char *const ProgramTables[] = {"Personen", "Bereiche", "Projekte", "Dokumente", "Aufgaben", "Erfassungen"};

bool syncPath(const QString &path, int flags)
{
    // There is no O_CREAT, so a missing path answers false instead of appearing as an empty file.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// What SQLite gives a file it creates: 0644 less the process's umask. The
// umask is read from the kernel's status: setting it to read it would change
// it for every other thread meanwhile.
mode_t newDatabaseMode()
{
    // This value stands when the status file cannot be opened or has no readable "Umask:" line.
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            bool ok = false;
            // The label "Umask:" is six characters long and the number behind it is octal: "Umask:
            // 0027" gives 027, and 0644 & ~027 is 0640.
            const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
            if (line.startsWith("Umask:") && ok)
                mask = mode_t(value);
        }
    }
    return 0644 & ~mask;
}

} // namespace

ReadOnlyDatabase::ReadOnlyDatabase(const QString &file)
    : FName(QStringLiteral("ReadOnly%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        // The handle must let go of the connection before removeDatabase(), which otherwise warns
        // that it is still in use. The error was copied first because it is read through this
        // handle.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(FName);
        throw TDatabaseError(error);
    }
}

ReadOnlyDatabase::~ReadOnlyDatabase()
{
    {
        // The inner block ends this handle's life before removeDatabase() runs. The false keeps
        // database() from opening the connection again just to close it.
        QSqlDatabase db = QSqlDatabase::database(FName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(FName);
}

bool ReadOnlyDatabase::quickCheckOk()
{
    QSqlQuery query(QSqlDatabase::database(FName, false));
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
        return false;
    // A sound file gives exactly one row, "ok"; a damaged one gives a row for each problem found.
    return query.value(0).toString() == QLatin1String("ok") && !query.next();
}

bool ReadOnlyDatabase::hasProgramTables()
{
    QSqlQuery query(QSqlDatabase::database(FName, false));
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :name")))
        return false;
    for (const char *table : ProgramTables) {
        // One prepared statement serves all tables; the first name whose count is not 1 ends the
        // check.
        query.bindValue(QStringLiteral(":name"), QString::fromLatin1(table));
        if (!query.exec() || !query.next() || query.value(0).toInt() != 1)
            return false;
    }
    return true;
}

void ReadOnlyDatabase::copyInto(const QString &target)
{
    QSqlQuery query(QSqlDatabase::database(FName, false));
    if (!query.prepare(QStringLiteral("VACUUM INTO :target")))
        throw TDatabaseError(query.lastError());
    // The path is bound as a value, so quotes in a folder name need no escaping.
    query.bindValue(QStringLiteral(":target"), target);
    if (!query.exec())
        throw TDatabaseError(query.lastError());
}

bool CopyFileDurably(const QString &aSource, const QString &aTarget)
{
    QFile source(aSource);
    QFile target(aTarget);
    // The source is opened first: if that fails, the target is neither created nor truncated.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (target.write(buffer.constData(), got) != got)
            return false;
    }
    // fsync() only covers what the system has already received, so QFile's own buffer must be
    // emptied first.
    if (!target.flush())
        return false;
    const bool synced = ::fsync(target.handle()) == 0;
    target.close();
    // The error is read after close(), so a failure while closing also makes the copy count as
    // failed.
    return synced && target.error() == QFileDevice::NoError;
}

bool SyncFile(const QString &file)
{
    return syncPath(file, O_RDONLY);
}

void SyncFolder(const QString &folder)
{
    // Only makes the rename durable; the data is already safe either way.
    syncPath(folder, O_RDONLY | O_DIRECTORY);
}

bool TakeOverAccess(const QString &aModel, const QString &aFile, bool withGroup)
{
    const QByteArray file = QFile::encodeName(aFile);
    struct stat model;
    if (::stat(QFile::encodeName(aModel).constData(), &model) != 0)
        return ::chmod(file.constData(), newDatabaseMode()) == 0;
    // Another account sharing the folder reads the file through its group.
    // A user outside that group may not give it away and keeps the own group,
    // as any copy would.
    const bool grouped = !withGroup || ::chown(file.constData(), uid_t(-1), model.st_gid) == 0;
    // The result of the group change is left out of the answer on purpose; only the chmod decides.
    Q_UNUSED(grouped)
    return ::chmod(file.constData(), model.st_mode & 0777) == 0;
}
