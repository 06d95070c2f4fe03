#include "app/Unit_Startup.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/ServerConnection.h"
#include "data/StoreChoice.h"
#include "data/TDatabaseError.h"
#include "evaluation/PrinterChoice.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool hasTrailingSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
}

// The settings folder and the default data folder only have to exist: a
// read-only settings folder costs only this run's changes, and when the
// database lies elsewhere a read-only documents folder is no reason to refuse
// the start.
bool ensureExistingFolder(const QString &folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder);
}

void showError(const QString &text)
{
    platform().messageDlg(text, mtError, mbOK);
}

} // namespace

bool IsAbsoluteFolder(const QString &folder)
{
    return folder.startsWith(QLatin1Char('/'));
}

QString ResolveDataFolder(bool dbPathDefault, const QString &dbPathOther, const QString &defaultFolder)
{
    if (dbPathDefault || !IsAbsoluteFolder(dbPathOther))
        return defaultFolder;
    return hasTrailingSeparator(dbPathOther) ? dbPathOther : dbPathOther + QLatin1Char('/');
}

QString SettingsNotWritableText(const QString &iniFilePath)
{
    return QStringLiteral("Die Einstellungen können nicht gespeichert werden!\r\n\r\n\"")
        + QDir::toNativeSeparators(iniFilePath)
        + QStringLiteral("\"\r\n\r\nÄnderungen an den Einstellungen gehen beim Beenden verloren.");
}

WindowPlacement ReadProgramSettings(const QSize &screen)
{
    const int printers = int(platform().printerNames().size());
    const WindowPlacement placement = ReadSettings(screen, printers);
    PrinterChoice::noticeNoPrinter(printers);
    return placement;
}

bool SettleFoldersAndSettings(const QSize &screen, WindowPlacement &placement)
{
    ProgramFolder = platform().programFolder();
    HelpFilePath = HelpFolder() + QStringLiteral("/index.html");
    if (!QFileInfo::exists(HelpFilePath))
        showError(QStringLiteral("Die Hilfedatei wurde nicht gefunden!"));

    const QString appData = platform().appDataFolder();
    SettingsFolder = appData.isEmpty() ? QString() : appData + QStringLiteral("Tempulin/");
    if (!ensureExistingFolder(SettingsFolder)) {
        showError(QStringLiteral("Verzeichnis für Einstellungen konnte nicht angelegt werden!"));
        return false;
    }

    const QString documents = platform().documentsFolder();
    ProgramDataFolder = documents.isEmpty() ? QString() : documents + QStringLiteral("Tempulin/");
    if (!ensureExistingFolder(ProgramDataFolder)) {
        showError(QStringLiteral("Verzeichnis für Programmdaten konnte nicht angelegt werden!"));
        return false;
    }

    IniFilePath = SettingsFolder + QStringLiteral("Tempulin.ini");
    placement = ReadProgramSettings(screen);
    // Said once here; the writes of the run then fail without a word.
    if (!IniFile(IniFilePath).Writable())
        platform().messageDlg(SettingsNotWritableText(IniFilePath), mtWarning, mbOK);
    return true;
}

bool OpenProgramDatabase()
{
    DataFolder = ResolveDataFolder(DBPathDefault, DBPathOther, ProgramDataFolder);
    if (!QDir().mkpath(DataFolder)) {
        showError(QStringLiteral("Verzeichnis für die Programmdaten konnte nicht angelegt werden!"));
        return false;
    }
    DatabaseFile = DataFolder + QStringLiteral("Tempulin.db");
    // The settings file may name a database server instead of the file; the
    // data folder stays the place of backups and exports either way.
    const StoreChoice store = StoreSettings::read(IniFile(IniFilePath));
    try {
        if (store.kind == StoreKind::PostgreSQL)
            OpenServerMainConnectionAsking(store.server);
        else
            OpenMainConnection(DatabaseFile);
    } catch (const TDatabaseError &error) {
        platform().showMessage(error.Message());
        return false;
    }
    return true;
}
