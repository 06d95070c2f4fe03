#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/resource.h>
#include <sys/types.h>

// File-system situations the backup and folder tests set up: full disks,
// read-only folders, databases reached through links, modes and groups.

// SHA-256 of a file's contents; a fixed text when it cannot be read.
QByteArray hashOf(const QString &aFile);
void writeFile(const QString &aFile, const QByteArray &contents);

// The group and the permission bits of a file; -1 when it cannot be read.
gid_t groupOf(const QString &file);
int permissionsOf(const QString &file);
// One group other than the own that this user may give a file to.
std::optional<gid_t> anotherGroup();

// Writes beyond this many bytes fail in this process, as on a full disk.
class WriteLimit final
{
public:
    explicit WriteLimit(rlim_t bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;

private:
    rlimit FSaved {};
};

// A folder or file nobody can write, root included: a read-only bind mount
// for root, the permission bits otherwise. Undone on destruction; ok() is
// false where the machine cannot do it (the test then skips).
class ReadOnlyPath final
{
public:
    explicit ReadOnlyPath(const QString &path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;
    bool ok() const { return FOk; }

private:
    QString FPath;
    bool FOk = false;
    bool FMounted = false;
};

// The live database moved into the backup folder as its "Tempulin.db", the
// data folder reaching it through a link; the old backup is kept aside and
// everything is put back on destruction. aData ends with a separator.
class LiveDatabaseInBackup final
{
public:
    LiveDatabaseInBackup(const QString &data, const QString &backup);
    ~LiveDatabaseInBackup();
    LiveDatabaseInBackup(const LiveDatabaseInBackup &) = delete;
    LiveDatabaseInBackup &operator=(const LiveDatabaseInBackup &) = delete;

private:
    QString FLive;
    QString FInBackup;
    QString FKept;
};
