#pragma once

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// State of the live tracker.
enum TTrackingState { tsRunning = 0, tsPaused = 1, tsStopped = 2 };

// The fixed evaluation periods.
enum TFixedPeriodMode {
    fpmNone = 0,
    fpmToday,
    fpmYesterday,
    fpmCurrentWeek,
    fpmLastWeek,
    fpmCurrentMonth,
    fpmLastMonth,
    fpmCurrentQuartal,
    fpmLastQuartal,
    fpmCurrentYear,
    fpmLastYear
};

// The evaluation frame's view, kept for the run.
struct TRestoreChartView {
    int ItemIndex = 0;
    QString BereichID;
    QDateTime Date_Vom;
    QDateTime Date_Bis;
    TFixedPeriodMode PeriodMode = fpmCurrentYear;
};

// Payloads of list, tree and drop-down items, stored by value in Qt::UserRole.
// A placeholder item ("Bitte wählen...", "Alle Bereiche") carries an empty identifier.
struct TPersonData {
    QString PersonID;
    int PositionNr = 0;
};

struct TBereichData {
    QString BereichID;
    int PositionNr = 0;
};

struct TProjektData {
    QString ProjektID;
    int PositionNr = 0;
    QColor Farbe;
};

struct TDokumentData {
    QString DokumentID;
};

struct TAufgabeData {
    QString ProjektID;
    QString AufgabeID;
    int PositionNr = 0;
    bool Fertig = false;
};

struct TErfassungData {
    QString ErfassungID;
};

Q_DECLARE_METATYPE(TPersonData)
Q_DECLARE_METATYPE(TBereichData)
Q_DECLARE_METATYPE(TProjektData)
Q_DECLARE_METATYPE(TDokumentData)
Q_DECLARE_METATYPE(TAufgabeData)
Q_DECLARE_METATYPE(TErfassungData)
