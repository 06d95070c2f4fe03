#include "app/DatabaseBackup.h"

#include "app/DatabaseFileCopy.h"
#include "data/MainConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

const QString DatabaseName = QStringLiteral("Tempulin.db");

const QString Causes = QStringLiteral("\n\nMögliche Ursachen:\n- Kein Datenträger vorhanden\n"
                                      "- Datenträger ist schreibgeschützt\n- Es fehlen die nötigen Zugriffsrechte");

QString withCauses(const QString &firstLine)
{
    return firstLine + Causes;
}

QString databaseIn(const QString &folder)
{
    return QDir(folder).filePath(DatabaseName);
}

std::filesystem::path fsPath(const QString &aPath)
{
    return std::filesystem::path(aPath.toStdString());
}

// A name for the new file beside its target, reserved as an empty file so
// that no other writer takes it; SQLite writes into an empty file as well.
// Removed on destruction unless it was renamed away.
std::unique_ptr<QTemporaryFile> reserveBeside(const QString &folder)
{
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".Tempulin.db.XXXXXX")));
    if (!file->open())
        return nullptr;
    file->close();
    return file;
}

// One file on disk (device and inode) under two names: a database linked
// into the backup folder, or a backup linked to the database.
bool isSameFile(const QString &fileA, const QString &fileB)
{
    std::error_code error;
    return std::filesystem::equivalent(fsPath(fileA), fsPath(fileB), error) && !error;
}

bool makeLastLevel(const QString &aFolder)
{
    const QString folder = QDir::cleanPath(aFolder);
    return QFileInfo(folder).isDir() || QDir().mkdir(folder);
}

bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    return !error;
}

} // namespace

QString BackupStepMessage(BackupStep step)
{
    switch (step) {
    case BackupStep::bsOk:
        return {};
    case BackupStep::bsSameFolder:
        return QStringLiteral("Backup- und Datenverzeichnis dürfen nicht identisch sein!");
    case BackupStep::bsDataFolderMissing:
        return QStringLiteral("Datenverzeichnis wurde nicht gefunden!");
    case BackupStep::bsDatabaseMissing:
        return QStringLiteral("Datenbankdatei wurde nicht gefunden!");
    case BackupStep::bsBackupFolderMissing:
        return withCauses(QStringLiteral("Verzeichnis für die Datensicherung konnte nicht angelegt werden!"));
    case BackupStep::bsCopyFailed:
        return withCauses(QStringLiteral("Fehler beim Kopieren der Sicherungsdaten!"));
    case BackupStep::bsReplaceFailed:
        return withCauses(QStringLiteral("Fehler beim Entfernen alter Sicherungsdaten!"));
    case BackupStep::bsNoBackup:
        return QStringLiteral("Es wurden keine gesicherten Daten gefunden!");
    case BackupStep::bsBackupInvalid:
        return QStringLiteral("Die gesicherten Daten sind beschädigt oder keine Tempulin-Datenbank!");
    case BackupStep::bsRestoreCopyFailed:
        return withCauses(QStringLiteral("Fehler beim Wiederherstellen der Daten!"));
    case BackupStep::bsCloseFailed:
        return QStringLiteral("Datenbankverbindung konnte nicht beendet werden!");
    case BackupStep::bsRestoreReplaceFailed:
        return withCauses(QStringLiteral("Fehler beim Entfernen der aktuellen Daten!"));
    }
    return {};
}

bool IsSameFolder(const QString &folderA, const QString &folderB)
{
    const QString a = QDir::cleanPath(folderA.trimmed());
    const QString b = QDir::cleanPath(folderB.trimmed());
    return a == b || isSameFile(a, b);
}

bool IsSoundDatabase(const QString &file, bool needTables)
{
    try {
        ReadOnlyDatabase db(file);
        if (!db.quickCheckOk())
            return false;
        return !needTables || db.hasProgramTables();
    } catch (...) {
        return false;
    }
}

BackupStep BackupDatabase(const QString &dataFolder, const QString &backupFolder)
{
    if (IsSameFolder(dataFolder, backupFolder))
        return BackupStep::bsSameFolder;
    if (!QFileInfo(dataFolder).isDir())
        return BackupStep::bsDataFolderMissing;
    const QString source = databaseIn(dataFolder);
    if (!QFileInfo(source).isFile())
        return BackupStep::bsDatabaseMissing;
    if (!makeLastLevel(backupFolder))
        return BackupStep::bsBackupFolderMissing;
    // A symbolic link may only now have shown both to be one folder, and the
    // new copy must never be renamed over the live file itself.
    if (IsSameFolder(dataFolder, backupFolder) || isSameFile(source, databaseIn(backupFolder)))
        return BackupStep::bsSameFolder;

    const std::unique_ptr<QTemporaryFile> copy = reserveBeside(backupFolder);
    if (!copy)
        return BackupStep::bsCopyFailed;
    try {
        ReadOnlyDatabase(source).copyInto(copy->fileName());
    } catch (...) {
        return BackupStep::bsCopyFailed;
    }
    if (!SyncFile(copy->fileName()) || !IsSoundDatabase(copy->fileName(), true)
        || !TakeOverAccess(source, copy->fileName(), false))
        return BackupStep::bsCopyFailed;
    if (!renameOver(copy->fileName(), databaseIn(backupFolder)))
        return BackupStep::bsReplaceFailed;
    copy->setAutoRemove(false);
    SyncFolder(backupFolder);
    return BackupStep::bsOk;
}

BackupStep RestoreDatabase(const QString &dataFolder, const QString &backupFolder)
{
    if (IsSameFolder(dataFolder, backupFolder))
        return BackupStep::bsSameFolder;
    const QString backup = databaseIn(backupFolder);
    if (!QFileInfo(backup).isFile())
        return BackupStep::bsNoBackup;
    const QString target = databaseIn(dataFolder);
    if (isSameFile(backup, target))
        return BackupStep::bsSameFolder;
    if (!IsSoundDatabase(backup, true))
        return BackupStep::bsBackupInvalid;
    if (!QFileInfo(dataFolder).isDir())
        return BackupStep::bsDataFolderMissing;

    const std::unique_ptr<QTemporaryFile> copy = reserveBeside(dataFolder);
    if (!copy || !CopyFileDurably(backup, copy->fileName()) || !IsSoundDatabase(copy->fileName(), true)
        || !TakeOverAccess(target, copy->fileName(), true))
        return BackupStep::bsRestoreCopyFailed;

    CloseMainConnection();
    if (MainConnection().isOpen())
        return BackupStep::bsCloseFailed;

    // The connection was open and closed cleanly, so a journal still lying
    // beside the file is stale; SQLite would play it into the restored file.
    const QString journal = target + QStringLiteral("-journal");
    BackupStep result = BackupStep::bsOk;
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        result = BackupStep::bsRestoreReplaceFailed;
    else if (!renameOver(copy->fileName(), target))
        result = BackupStep::bsRestoreReplaceFailed;

    if (result != BackupStep::bsOk) {
        try {
            OpenExistingMainConnection();
        } catch (...) {
            // The step's message is the one the user needs; the next statement
            // reports the database's own.
        }
        return result;
    }
    copy->setAutoRemove(false);
    SyncFolder(dataFolder);
    return BackupStep::bsOk;
}
