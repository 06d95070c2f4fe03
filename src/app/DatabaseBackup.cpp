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

QString withCauses(const QString &aFirstLine)
{
    return aFirstLine + Causes;
}

QString databaseIn(const QString &aFolder)
{
    return QDir(aFolder).filePath(DatabaseName);
}

std::filesystem::path fsPath(const QString &aPath)
{
    return std::filesystem::path(aPath.toStdString());
}

// A name for the new file beside its target, reserved as an empty file so
// that no other writer takes it; SQLite writes into an empty file as well.
// Removed on destruction unless it was renamed away.
std::unique_ptr<QTemporaryFile> reserveBeside(const QString &aFolder)
{
    auto file = std::make_unique<QTemporaryFile>(QDir(aFolder).filePath(QStringLiteral(".Tempulin.db.XXXXXX")));
    if (!file->open())
        return nullptr;
    file->close();
    return file;
}

// One file on disk (device and inode) under two names: a database linked
// into the backup folder, or a backup linked to the database.
bool isSameFile(const QString &aFileA, const QString &aFileB)
{
    std::error_code error;
    return std::filesystem::equivalent(fsPath(aFileA), fsPath(aFileB), error) && !error;
}

bool makeLastLevel(const QString &aFolder)
{
    const QString folder = QDir::cleanPath(aFolder);
    return QFileInfo(folder).isDir() || QDir().mkdir(folder);
}

bool renameOver(const QString &aFrom, const QString &aTo)
{
    std::error_code error;
    std::filesystem::rename(fsPath(aFrom), fsPath(aTo), error);
    return !error;
}

} // namespace

QString BackupStepMessage(TBackupStep aStep)
{
    switch (aStep) {
    case TBackupStep::bsOk:
        return {};
    case TBackupStep::bsSameFolder:
        return QStringLiteral("Backup- und Datenverzeichnis dürfen nicht identisch sein!");
    case TBackupStep::bsDataFolderMissing:
        return QStringLiteral("Datenverzeichnis wurde nicht gefunden!");
    case TBackupStep::bsDatabaseMissing:
        return QStringLiteral("Datenbankdatei wurde nicht gefunden!");
    case TBackupStep::bsBackupFolderMissing:
        return withCauses(QStringLiteral("Verzeichnis für die Datensicherung konnte nicht angelegt werden!"));
    case TBackupStep::bsCopyFailed:
        return withCauses(QStringLiteral("Fehler beim Kopieren der Sicherungsdaten!"));
    case TBackupStep::bsReplaceFailed:
        return withCauses(QStringLiteral("Fehler beim Entfernen alter Sicherungsdaten!"));
    case TBackupStep::bsNoBackup:
        return QStringLiteral("Es wurden keine gesicherten Daten gefunden!");
    case TBackupStep::bsBackupInvalid:
        return QStringLiteral("Die gesicherten Daten sind beschädigt oder keine Tempulin-Datenbank!");
    case TBackupStep::bsRestoreCopyFailed:
        return withCauses(QStringLiteral("Fehler beim Wiederherstellen der Daten!"));
    case TBackupStep::bsCloseFailed:
        return QStringLiteral("Datenbankverbindung konnte nicht beendet werden!");
    case TBackupStep::bsRestoreReplaceFailed:
        return withCauses(QStringLiteral("Fehler beim Entfernen der aktuellen Daten!"));
    }
    return {};
}

bool IsSameFolder(const QString &aFolderA, const QString &aFolderB)
{
    const QString a = QDir::cleanPath(aFolderA.trimmed());
    const QString b = QDir::cleanPath(aFolderB.trimmed());
    return a == b || isSameFile(a, b);
}

bool IsSoundDatabase(const QString &aFile, bool aNeedTables)
{
    try {
        TReadOnlyDatabase db(aFile);
        if (!db.QuickCheckOk())
            return false;
        return !aNeedTables || db.HasProgramTables();
    } catch (...) {
        return false;
    }
}

TBackupStep BackupDatabase(const QString &aDataFolder, const QString &aBackupFolder)
{
    if (IsSameFolder(aDataFolder, aBackupFolder))
        return TBackupStep::bsSameFolder;
    if (!QFileInfo(aDataFolder).isDir())
        return TBackupStep::bsDataFolderMissing;
    const QString source = databaseIn(aDataFolder);
    if (!QFileInfo(source).isFile())
        return TBackupStep::bsDatabaseMissing;
    if (!makeLastLevel(aBackupFolder))
        return TBackupStep::bsBackupFolderMissing;
    // A symbolic link may only now have shown both to be one folder, and the
    // new copy must never be renamed over the live file itself.
    if (IsSameFolder(aDataFolder, aBackupFolder) || isSameFile(source, databaseIn(aBackupFolder)))
        return TBackupStep::bsSameFolder;

    const std::unique_ptr<QTemporaryFile> copy = reserveBeside(aBackupFolder);
    if (!copy)
        return TBackupStep::bsCopyFailed;
    try {
        TReadOnlyDatabase(source).CopyInto(copy->fileName());
    } catch (...) {
        return TBackupStep::bsCopyFailed;
    }
    if (!SyncFile(copy->fileName()) || !IsSoundDatabase(copy->fileName(), true)
        || !TakeOverAccess(source, copy->fileName(), false))
        return TBackupStep::bsCopyFailed;
    if (!renameOver(copy->fileName(), databaseIn(aBackupFolder)))
        return TBackupStep::bsReplaceFailed;
    copy->setAutoRemove(false);
    SyncFolder(aBackupFolder);
    return TBackupStep::bsOk;
}

TBackupStep RestoreDatabase(const QString &aDataFolder, const QString &aBackupFolder)
{
    if (IsSameFolder(aDataFolder, aBackupFolder))
        return TBackupStep::bsSameFolder;
    const QString backup = databaseIn(aBackupFolder);
    if (!QFileInfo(backup).isFile())
        return TBackupStep::bsNoBackup;
    const QString target = databaseIn(aDataFolder);
    if (isSameFile(backup, target))
        return TBackupStep::bsSameFolder;
    if (!IsSoundDatabase(backup, true))
        return TBackupStep::bsBackupInvalid;
    if (!QFileInfo(aDataFolder).isDir())
        return TBackupStep::bsDataFolderMissing;

    const std::unique_ptr<QTemporaryFile> copy = reserveBeside(aDataFolder);
    if (!copy || !CopyFileDurably(backup, copy->fileName()) || !IsSoundDatabase(copy->fileName(), true)
        || !TakeOverAccess(target, copy->fileName(), true))
        return TBackupStep::bsRestoreCopyFailed;

    CloseMainConnection();
    if (MainConnection().isOpen())
        return TBackupStep::bsCloseFailed;

    // The connection was open and closed cleanly, so a journal still lying
    // beside the file is stale; SQLite would play it into the restored file.
    const QString journal = target + QStringLiteral("-journal");
    TBackupStep result = TBackupStep::bsOk;
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        result = TBackupStep::bsRestoreReplaceFailed;
    else if (!renameOver(copy->fileName(), target))
        result = TBackupStep::bsRestoreReplaceFailed;

    if (result != TBackupStep::bsOk) {
        try {
            OpenExistingMainConnection();
        } catch (...) {
            // The step's message is the one the user needs; the next statement
            // reports the database's own.
        }
        return result;
    }
    copy->setAutoRemove(false);
    SyncFolder(aDataFolder);
    return TBackupStep::bsOk;
}
