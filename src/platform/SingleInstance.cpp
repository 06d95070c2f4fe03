#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockFilePath)
    : FLock(std::make_unique<QLockFile>(lockFilePath))
{
    // A living holder never goes stale by age; only a dead process frees the lock.
    FLock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (FLock->isLocked())
        return true;
    // tryLock removes a lock whose process on this host is gone before it takes it.
    return FLock->tryLock(0);
}

QString SingleInstance::defaultLockPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}
