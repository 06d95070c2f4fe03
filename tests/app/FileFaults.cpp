/*
 * Builds file-system states for tests and undoes them again. The free functions read or write
 * single files, while each of the three classes changes the process or the disk in its constructor
 * and reverts it in its destructor, so a scope marks how long the state lasts.
 */
#include "FileFaults.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QFile::Permissions writablePermissions(const QString &path)
{
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    return QFileInfo(path).isDir() ? owner | QFile::ExeOwner : owner;
}

} // namespace

QByteArray hashOf(const QString &aFile)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString &aFile, const QByteArray &contents)
{
    QFile file(aFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

gid_t groupOf(const QString &file)
{
    struct stat info;
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_gid : gid_t(-1);
}

int permissionsOf(const QString &file)
{
    struct stat info;
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

std::optional<gid_t> anotherGroup()
{
    // Root may hand a file to any group number, listed or not.
    if (geteuid() == 0)
        return getegid() + 4242;
    gid_t groups[64];
    const int count = getgroups(64, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] != getegid())
            return groups[i];
    return std::nullopt;
}

WriteLimit::WriteLimit(rlim_t bytes)
{
    // By default this signal ends the process; ignored, the oversized write returns an error the
    // tested code can handle. Only the soft limit is lowered below, so the destructor may raise it
    // again without privileges.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &FSaved);
    rlimit limit = FSaved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

WriteLimit::~WriteLimit()
{
    setrlimit(RLIMIT_FSIZE, &FSaved);
}

ReadOnlyPath::ReadOnlyPath(const QString &path)
    : FPath(path)
{
    if (geteuid() != 0) {
        const QFile::Permissions readable = writablePermissions(path) & ~QFile::WriteOwner;
        FOk = QFile::setPermissions(path, readable);
        return;
    }
    // A path can be remounted only once it is a mount point, hence the bind onto itself first.
    // FMounted is kept apart from FOk so that a failed remount still gets its umount.
    FMounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), path, path}) == 0;
    FOk = FMounted
        && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path})
            == 0;
}

ReadOnlyPath::~ReadOnlyPath()
{
    if (FMounted)
        QProcess::execute(QStringLiteral("umount"), {FPath});
    else
        QFile::setPermissions(FPath, writablePermissions(FPath));
}

LiveDatabaseInBackup::LiveDatabaseInBackup(const QString &data, const QString &backup)
    : FLive(data + QStringLiteral("Tempulin.db"))
    , FInBackup(backup + QStringLiteral("/Tempulin.db"))
    , FKept(backup + QStringLiteral("/kept"))
{
    // QFile::rename does not overwrite, so the old backup has to leave its name before the live
    // file takes it; the destructor removes the link first for the same reason.
    QFile::rename(FInBackup, FKept);
    QFile::rename(FLive, FInBackup);
    QFile::link(FInBackup, FLive);
}

LiveDatabaseInBackup::~LiveDatabaseInBackup()
{
    QFile::remove(FLive);
    QFile::rename(FInBackup, FLive);
    QFile::rename(FKept, FInBackup);
}
