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

TWindowPlacement ReadWindowPlacement(const IniFile &ini, const QString &section, const QSize &screen,
                                     const QSize &defaultSize)
{
    TWindowPlacement p;
    p.Maximized = ini.ReadBool(section, QStringLiteral("Maximized"), false);
    p.Left = ini.ReadInteger(section, QStringLiteral("Left"), screen.width() / 2 - defaultSize.width() / 2);
    p.Top = ini.ReadInteger(section, QStringLiteral("Top"), screen.height() / 2 - defaultSize.height() / 2);
    p.Width = ini.ReadInteger(section, QStringLiteral("Width"), defaultSize.width());
    p.Height = ini.ReadInteger(section, QStringLiteral("Height"), defaultSize.height());
    p.Left = std::max(p.Left, 0);
    p.Top = std::max(p.Top, 0);
    return p;
}

void WriteWindowPlacement(IniFile &ini, const QString &section, const TWindowPlacement &placement)
{
    if (placement.Maximized) {
        ini.WriteBool(section, QStringLiteral("Maximized"), true);
        return;
    }
    ini.WriteBool(section, QStringLiteral("Maximized"), false);
    ini.WriteInteger(section, QStringLiteral("Left"), placement.Left);
    ini.WriteInteger(section, QStringLiteral("Top"), placement.Top);
    ini.WriteInteger(section, QStringLiteral("Width"), placement.Width);
    ini.WriteInteger(section, QStringLiteral("Height"), placement.Height);
}

TWindowPlacement ReadSettings(const QSize &screen, int aPrinterCount)
{
    const IniFile ini(IniFilePath);
    const TWindowPlacement placement = ReadWindowPlacement(ini, sWindow, screen, mainWindowSize);

    ShowWelcome = ini.ReadBool(sProgram, QStringLiteral("Start"), true);
    LastTrackingTaskID = ini.ReadString(sTracking, QStringLiteral("ID"), QString());
    DBPathDefault = ini.ReadBool(sDBPath, QStringLiteral("Default"), true);
    DBPathOther = ini.ReadString(sDBPath, QStringLiteral("Other"), QString());
    BackupPath = ini.ReadString(sBackup, QStringLiteral("Path"), QString());
    BackupDate = ini.ReadString(sBackup, QStringLiteral("Date"), QString());
    CurrencySymbol = ini.ReadString(sSettings, QStringLiteral("Currency"), QStringLiteral("€"));
    if (CurrencySymbol.trimmed().isEmpty())
        CurrencySymbol = QStringLiteral("€");
    RoundTime = ini.ReadInteger(sSettings, QStringLiteral("RoundTime"), 0);
    if (RoundTime < 0 || RoundTime > 2)
        RoundTime = 0;
    AbsenceMinutes = ini.ReadInteger(sSettings, QStringLiteral("AbsenceMinutes"), 15);
    if (AbsenceMinutes < 0 || AbsenceMinutes > MaxAbsenceMinutes)
        AbsenceMinutes = 15;

    NoPrinterNoticeShown = ini.ReadBool(sPrinter, QStringLiteral("NoPrinterNotice"), false);
    PrinterIndex
        = ini.ReadInteger(sPrinter, QStringLiteral("Index"), aPrinterCount > 0 ? platform().defaultPrinterIndex() : -1);
    return placement;
}

void WriteSettings(const TWindowPlacement &placement)
{
    IniFile ini(IniFilePath);
    WriteWindowPlacement(ini, sWindow, placement);
    ini.WriteBool(sProgram, QStringLiteral("Start"), ShowWelcome);
    ini.WriteString(sTracking, QStringLiteral("ID"), LastTrackingTaskID);
    ini.WriteBool(sDBPath, QStringLiteral("Default"), DBPathDefault);
    ini.WriteString(sDBPath, QStringLiteral("Other"), DBPathOther);
    ini.WriteString(sBackup, QStringLiteral("Path"), BackupPath);
    ini.WriteString(sBackup, QStringLiteral("Date"), BackupDate);
    ini.WriteString(sSettings, QStringLiteral("Currency"), CurrencySymbol);
    ini.WriteInteger(sSettings, QStringLiteral("RoundTime"), RoundTime);
    ini.WriteInteger(sSettings, QStringLiteral("AbsenceMinutes"), AbsenceMinutes);
    ini.WriteInteger(sPrinter, QStringLiteral("Index"), PrinterIndex);
    ini.WriteBool(sPrinter, QStringLiteral("NoPrinterNotice"), NoPrinterNoticeShown);
}
