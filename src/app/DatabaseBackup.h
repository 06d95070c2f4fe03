#pragma once

#include <QString>

// Backup and restore of the one database file. The user's data lives in that
// file only, so neither direction ever removes a good copy before its
// replacement exists and has been checked: the new file is written under a
// temporary name beside its target and renamed over it as the last step.

// The steps that can stop a backup or a restore; each has its own message.
enum class BackupStep {
    bsOk,
    bsSameFolder, // backup and data folder, or the two database files, are one
    bsDataFolderMissing, // the data folder does not exist
    bsDatabaseMissing, // no database file in the data folder
    bsBackupFolderMissing, // backup folder could not be created, or its parent is missing
    bsCopyFailed, // writing or checking the new backup copy failed
    bsReplaceFailed, // the new copy could not take the old backup's place
    bsNoBackup, // no backup file in the backup folder
    bsBackupInvalid, // the backup is not a sound database of this program
    bsRestoreCopyFailed, // the copy beside the current database failed
    bsCloseFailed, // the connection could not be closed
    bsRestoreReplaceFailed // the copy could not take the current database's place
};

// The message the user sees for a failed step; empty for bsOk.
QString BackupStepMessage(BackupStep step);

// True when both texts name one folder: equal once cleaned, or one folder of
// the file system under two names (symbolic links, "/a/./b", trailing
// separators). Letter case counts: "daten" and "Daten" are two folders here.
bool IsSameFolder(const QString &folderA, const QString &folderB);

// Writes a consistent copy of dataFolder's "Tempulin.db" into backupFolder
// under the same name, with the database's permission bits. Only the last
// level of backupFolder is created: a missing parent is most likely a drive
// that is not mounted, and the copy must not land on the disk below it. The
// live connection stays open.
BackupStep BackupDatabase(const QString &dataFolder, const QString &backupFolder);

// Replaces dataFolder's "Tempulin.db" by the checked copy from backupFolder;
// the new file keeps the permission bits, and where permitted the group, of
// the one it replaces. The main connection is closed for the exchange; on
// failure the current file is left as it was and the connection is opened on
// it again.
BackupStep RestoreDatabase(const QString &dataFolder, const QString &backupFolder);

// "ok" from SQLite's quick check, and, with needTables, the program's six
// tables present. Opens the file read-only and never creates it.
bool IsSoundDatabase(const QString &file, bool needTables);
