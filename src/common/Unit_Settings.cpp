#include "common/Unit_Settings.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {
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
    p.left = ini.readInteger(section, QStringLiteral("Left"), screen.width() / 2 - defaultSize.width() / 2);
    p.top = ini.readInteger(section, QStringLiteral("Top"), screen.height() / 2 - defaultSize.height() / 2);
    p.Width = ini.readInteger(section, QStringLiteral("Width"), defaultSize.width());
    p.Height = ini.readInteger(section, QStringLiteral("Height"), defaultSize.height());
    p.left = std::max(p.left, 0);
    p.top = std::max(p.top, 0);
    return p;
}

void WriteWindowPlacement(IniFile &ini, const QString &section, const WindowPlacement &placement)
{
    if (placement.maximized) {
        ini.writeBool(section, QStringLiteral("Maximized"), true);
        return;
    }
    ini.writeBool(section, QStringLiteral("Maximized"), false);
    ini.writeInteger(section, QStringLiteral("Left"), placement.left);
    ini.writeInteger(section, QStringLiteral("Top"), placement.top);
    ini.writeInteger(section, QStringLiteral("Width"), placement.Width);
    ini.writeInteger(section, QStringLiteral("Height"), placement.Height);
}

WindowPlacement ReadSettings(const QSize &screen, int aPrinterCount)
{
    const IniFile ini(IniFilePath);
    const WindowPlacement placement = ReadWindowPlacement(ini, sWindow, screen, mainWindowSize);

    ShowWelcome = ini.readBool(sProgram, QStringLiteral("Start"), true);
    LastTrackingTaskID = ini.readString(sTracking, QStringLiteral("ID"), QString());
    DBPathDefault = ini.readBool(sDBPath, QStringLiteral("Default"), true);
    DBPathOther = ini.readString(sDBPath, QStringLiteral("Other"), QString());
    BackupPath = ini.readString(sBackup, QStringLiteral("Path"), QString());
    BackupDate = ini.readString(sBackup, QStringLiteral("Date"), QString());
    CurrencySymbol = ini.readString(sSettings, QStringLiteral("Currency"), QStringLiteral("€"));
    if (CurrencySymbol.trimmed().isEmpty())
        CurrencySymbol = QStringLiteral("€");
    RoundTime = ini.readInteger(sSettings, QStringLiteral("RoundTime"), 0);
    if (RoundTime < 0 || RoundTime > 2)
        RoundTime = 0;
    CloseToTray = ini.readBool(sSettings, QStringLiteral("CloseToTray"), false);
    AbsenceMinutes = ini.readInteger(sSettings, QStringLiteral("AbsenceMinutes"), 15);
    if (AbsenceMinutes < 0 || AbsenceMinutes > MaxAbsenceMinutes)
        AbsenceMinutes = 15;

    NoPrinterNoticeShown = ini.readBool(sPrinter, QStringLiteral("NoPrinterNotice"), false);
    PrinterIndex
        = ini.readInteger(sPrinter, QStringLiteral("Index"), aPrinterCount > 0 ? platform().defaultPrinterIndex() : -1);
    return placement;
}

void WriteSettings(const WindowPlacement &placement)
{
    IniFile ini(IniFilePath);
    WriteWindowPlacement(ini, sWindow, placement);
    ini.writeBool(sProgram, QStringLiteral("Start"), ShowWelcome);
    ini.writeString(sTracking, QStringLiteral("ID"), LastTrackingTaskID);
    ini.writeBool(sDBPath, QStringLiteral("Default"), DBPathDefault);
    ini.writeString(sDBPath, QStringLiteral("Other"), DBPathOther);
    ini.writeString(sBackup, QStringLiteral("Path"), BackupPath);
    ini.writeString(sBackup, QStringLiteral("Date"), BackupDate);
    ini.writeString(sSettings, QStringLiteral("Currency"), CurrencySymbol);
    ini.writeInteger(sSettings, QStringLiteral("RoundTime"), RoundTime);
    ini.writeInteger(sSettings, QStringLiteral("AbsenceMinutes"), AbsenceMinutes);
    ini.writeBool(sSettings, QStringLiteral("CloseToTray"), CloseToTray);
    ini.writeInteger(sPrinter, QStringLiteral("Index"), PrinterIndex);
    ini.writeBool(sPrinter, QStringLiteral("NoPrinterNotice"), NoPrinterNoticeShown);
}
