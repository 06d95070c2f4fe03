#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The "only one running copy" lock: a lock file in the user's runtime folder.
// A lock left behind by a crashed run names a dead process and is taken over.
class SingleInstance final
{
public:
    explicit SingleInstance(const QString &lockFilePath);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    bool tryAcquire();

    // <runtime folder>/<name>.lock
    static QString defaultLockPath(const QString &name);

private:
    std::unique_ptr<QLockFile> FLock;
};
