#pragma once

#include <QString>

// A folder or file nobody can write, root included: a read-only bind mount
// for root, the permission bits otherwise. Undone on destruction; ok() is
// false where the machine cannot do it (the test then skips).
class ReadOnlyPath final
{
public:
    explicit ReadOnlyPath(const QString &aPath);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

    bool ok() const { return FOk; }

private:
    QString FPath;
    bool FOk = false;
    bool FMounted = false;
};
