/*
 * Gives the program-wide variables their starting values again and supplies the evaluation view
 * for the current year, which the reset also uses.
 */
#include "common/Unit_Var.h"

// For any day in 2024 the range runs from 1 January to 31 December, both at 00:00, so the end
// names the last day, not its last moment.
TRestoreChartView DefaultChartView(const QDate &today)
{
    TRestoreChartView view;
    view.ItemIndex = 0;
    view.BereichID.clear();
    view.Date_Vom = QDateTime(QDate(today.year(), 1, 1), QTime(0, 0));
    view.Date_Bis = QDateTime(QDate(today.year(), 12, 31), QTime(0, 0));
    view.PeriodMode = fpmCurrentYear;
    return view;
}

void ResetProgramState()
{
    // The pointers are only cleared; the objects behind them are not deleted here.
    MainTileMenu = nullptr;
    TrackingTimer = nullptr;
    TrackingState = tsStopped;
    TrackingStart = QDateTime::currentDateTime();
    TrackingPause = 0;
    TrackingPauseBegin = QDateTime();
    TrackingStop = QDateTime();
    TrackingLastChange = QDateTime();
    TrackingAway.clear();
    ProgramFolder.clear();
    HelpFilePath.clear();
    SettingsFolder.clear();
    ProgramDataFolder.clear();
    IniFilePath.clear();
    DataFolder.clear();
    DatabaseFile.clear();
    // These values repeat the initialisers in the header, so a changed default must be changed in
    // both places.
    ShowWelcome = true;
    LastTrackingTaskID.clear();
    DBPathDefault = true;
    DBPathOther.clear();
    BackupPath.clear();
    BackupDate.clear();
    CurrencySymbol = QStringLiteral("€");
    RoundTime = 0;
    CloseToTray = false;
    AbsenceMinutes = 15;
    PrinterIndex = -1;
    NoPrinterNoticeShown = false;
    LastProjektID.clear();
    LastAufgabeID.clear();
    LastBereichID.clear();
    RestoreChartView = DefaultChartView(QDate::currentDate());
}
