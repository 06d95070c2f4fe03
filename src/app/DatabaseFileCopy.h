#pragma once

#include <QString>

// File-level helpers of backup and restore: a read-only look into a database
// file beside the program's own connection, and copies that reach the disk.

// A private connection to one database file, opened read-only: it never
// creates the file and never changes it. Throws TDatabaseError when the file
// cannot be opened.
class ReadOnlyDatabase final
{
public:
    explicit ReadOnlyDatabase(const QString &file);
    ~ReadOnlyDatabase();
    ReadOnlyDatabase(const ReadOnlyDatabase &) = delete;
    ReadOnlyDatabase &operator=(const ReadOnlyDatabase &) = delete;

    // SQLite's quick check answers "ok".
    bool quickCheckOk();
    // All six tables of the program are present.
    bool hasProgramTables();
    // A consistent copy of the whole database into target (missing or empty);
    // throws TDatabaseError when SQLite cannot write it.
    void copyInto(const QString &target);

private:
    QString FName;
};

// Copies byte by byte, checking every write, and flushes the copy to the disk.
bool CopyFileDurably(const QString &aSource, const QString &aTarget);
// Flushes a written file, or a folder's entries after a rename, to the disk.
bool SyncFile(const QString &file);
void SyncFolder(const QString &folder);
// Gives aFile the permission bits of aModel and, with withGroup, its group
// where this user may hand the file to that group. A missing aModel gives the
// bits of a database SQLite creates anew. False when the bits cannot be set.
bool TakeOverAccess(const QString &aModel, const QString &aFile, bool withGroup);
