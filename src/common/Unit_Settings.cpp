/*
 * Moves the settings between the ini file and the program-wide variables of Unit_Var, together
 * with the main window's placement. IniFilePath must be set before ReadSettings or WriteSettings
 * is called, as both open the file it names. Reading replaces missing values by defaults and
 * repairs some out-of-range ones; writing collects the current variables into one list and hands
 * it over in a single call. The placement functions take a section name, so other windows can keep
 * their place in the same way.
 */
#include "common/Unit_Settings.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {
// Section names shared by reading and writing; changing one makes the values already stored under
// the old name unreachable.
const QString sWindow = QStringLiteral("WINDOW");
const QString sProgram = QStringLiteral("PROGRAM");
const QString sTracking = QStringLiteral("TRACKING");
const QString sDBPath = QStringLiteral("DBPATH");
const QString sBackup = QStringLiteral("BACKUP");
const QString sSettings = QStringLiteral("SETTINGS");
const QString sPrinter = QStringLiteral("PRINTER");

const QSize mainWindowSize(1000, 700);
} // namespace

WindowPlacement ReadWindowPlacement(const IniFile &ini, const QString &section, const QSize &screen,
                                    const QSize &defaultSize)
{
    WindowPlacement p;
    p.maximized = ini.readBool(section, QStringLiteral("Maximized"), false);
    // The default centres the window: on a 1920 x 1080 screen a 1000 x 700 window gets left 960 -
    // 500 = 460 and top 540 - 350 = 190.
    p.left = ini.readInteger(section, QStringLiteral("Left"), screen.width() / 2 - defaultSize.width() / 2);
    p.top = ini.readInteger(section, QStringLiteral("Top"), screen.height() / 2 - defaultSize.height() / 2);
    p.Width = ini.readInteger(section, QStringLiteral("Width"), defaultSize.width());
    p.Height = ini.readInteger(section, QStringLiteral("Height"), defaultSize.height());
    // Also covers the computed default, which turns negative when the default size is larger than
    // the screen. The right and bottom edges are not limited here.
    p.left = std::max(p.left, 0);
    p.top = std::max(p.top, 0);
    return p;
}

namespace {

QList<IniEntry> windowPlacementEntries(const QString &section, const WindowPlacement &placement)
{
    // Maximized is written in both cases, so a 1 from an earlier run is replaced once the window
    // is normal again.
    if (placement.maximized)
        return {{section, QStringLiteral("Maximized"), IniFile::boolText(true)}};
    return {{section, QStringLiteral("Maximized"), IniFile::boolText(false)},
            {section, QStringLiteral("Left"), QString::number(placement.left)},
            {section, QStringLiteral("Top"), QString::number(placement.top)},
            {section, QStringLiteral("Width"), QString::number(placement.Width)},
            {section, QStringLiteral("Height"), QString::number(placement.Height)}};
}

} // namespace

void WriteWindowPlacement(IniFile &ini, const QString &section, const WindowPlacement &placement)
{
    ini.writeEntries(windowPlacementEntries(section, placement));
}

WindowPlacement ReadSettings(const QSize &screen, int aPrinterCount)
{
    const IniFile ini(IniFilePath, IniFile::Reads::Once);
    const WindowPlacement placement = ReadWindowPlacement(ini, sWindow, screen, mainWindowSize);

    ShowWelcome = ini.readBool(sProgram, QStringLiteral("Start"), true);
    LastTrackingTaskID = ini.readString(sTracking, QStringLiteral("ID"), QString());
    DBPathDefault = ini.readBool(sDBPath, QStringLiteral("Default"), true);
    DBPathOther = ini.readString(sDBPath, QStringLiteral("Other"), QString());
    BackupPath = ini.readString(sBackup, QStringLiteral("Path"), QString());
    BackupDate = ini.readString(sBackup, QStringLiteral("Date"), QString());
    CurrencySymbol = ini.readString(sSettings, QStringLiteral("Currency"), QStringLiteral("€"));
    // A stored symbol of blanks counts as missing; any other symbol is kept untrimmed.
    if (CurrencySymbol.trimmed().isEmpty())
        CurrencySymbol = QStringLiteral("€");
    RoundTime = ini.readInteger(sSettings, QStringLiteral("RoundTime"), 0);
    // The accepted values are 0 to 2; any other number falls back to 0 instead of to the nearest
    // limit.
    if (RoundTime < 0 || RoundTime > 2)
        RoundTime = 0;
    CloseToTray = ini.readBool(sSettings, QStringLiteral("CloseToTray"), false);
    AbsenceMinutes = ini.readInteger(sSettings, QStringLiteral("AbsenceMinutes"), 15);
    // 0 is valid and switches the question off. Values outside 0 to 999 return to the default, so
    // 1000 becomes 15, not 999.
    if (AbsenceMinutes < 0 || AbsenceMinutes > MaxAbsenceMinutes)
        AbsenceMinutes = 15;

    NoPrinterNoticeShown = ini.readBool(sPrinter, QStringLiteral("NoPrinterNotice"), false);
    // The printer count only chooses the default, and the platform is asked for its printer only
    // if there is one. An index in the file takes precedence.
    PrinterIndex
        = ini.readInteger(sPrinter, QStringLiteral("Index"), aPrinterCount > 0 ? platform().defaultPrinterIndex() : -1);
    return placement;
}

// At the program's end: one replacement of the file, flushed to disk once.
void WriteSettings(const WindowPlacement &placement)
{
    QList<IniEntry> entries = windowPlacementEntries(sWindow, placement);
    // Sections and keys must match those in ReadSettings. A new setting needs an entry here, a
    // read there and a reset in ResetProgramState.
    entries += {
        {sProgram, QStringLiteral("Start"), IniFile::boolText(ShowWelcome)},
        {sTracking, QStringLiteral("ID"), LastTrackingTaskID},
        {sDBPath, QStringLiteral("Default"), IniFile::boolText(DBPathDefault)},
        {sDBPath, QStringLiteral("Other"), DBPathOther},
        {sBackup, QStringLiteral("Path"), BackupPath},
        {sBackup, QStringLiteral("Date"), BackupDate},
        {sSettings, QStringLiteral("Currency"), CurrencySymbol},
        {sSettings, QStringLiteral("RoundTime"), QString::number(RoundTime)},
        {sSettings, QStringLiteral("AbsenceMinutes"), QString::number(AbsenceMinutes)},
        {sSettings, QStringLiteral("CloseToTray"), IniFile::boolText(CloseToTray)},
        {sPrinter, QStringLiteral("Index"), QString::number(PrinterIndex)},
        {sPrinter, QStringLiteral("NoPrinterNotice"), IniFile::boolText(NoPrinterNoticeShown)},
    };
    IniFile(IniFilePath).writeEntries(entries);
}
