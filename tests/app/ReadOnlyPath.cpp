/*
 * Takes write access to one path away for the lifetime of an object, by permission bits or, as
 * root ignores those, by a bind mount turned read-only.
 */
#include "ReadOnlyPath.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace {

QFile::Permissions writablePermissions(const QString &aPath)
{
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    return QFileInfo(aPath).isDir() ? owner | QFile::ExeOwner : owner;
}

} // namespace

ReadOnlyPath::ReadOnlyPath(const QString &aPath)
    : FPath(aPath)
{
    if (geteuid() != 0) {
        const QFile::Permissions readable = writablePermissions(aPath) & ~QFile::WriteOwner;
        FOk = QFile::setPermissions(aPath, readable);
        return;
    }
    FMounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), aPath, aPath}) == 0;
    FOk = FMounted
        && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), aPath})
            == 0;
}

ReadOnlyPath::~ReadOnlyPath()
{
    // Tests FMounted, not FOk: if the bind worked but the remount failed, the mount still has to
    // go.
    if (FMounted)
        QProcess::execute(QStringLiteral("umount"), {FPath});
    else
        QFile::setPermissions(FPath, writablePermissions(FPath));
}
