#pragma once

#include "common/SharedTypes.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The time and wage of one project as shown texts: "07 h 45 min", "60,00",
// "465,00" (money without the currency symbol). False when the project has no
// summable time; the texts are then empty. The rate and wage are empty when
// the rate text is not a number.
bool CalcProjectWage(const QString &aProjektID, QString &aArbeitszeit, QString &aStundenlohn, QString &aArbeitslohn);

// The SQL of CalcProjectWage, with the parameter :ProjektID.
QString ProjectWageSQL();

// The select lines that sum the entries "e" into Stunden, Minuten, PauseStunden
// and PauseMinuten, for every place whose sums must agree with these.
QStringList TimeSumColumns();

// What the evaluation sums up: all projects or the tasks of one, optionally
// within one area and one period (start dates from..to, both included).
struct EvaluationScope {
    QString ProjektID; // empty: all projects, one row per project
    QString BereichID; // empty: all areas
    std::optional<QDate> von;
    std::optional<QDate> bis;
};

// One group of the evaluation: its label, its net hours as a decimal number,
// and its colour (none for the tasks of one project: the chart chooses).
struct EvaluationRow {
    QString Label;
    double hours = 0.0;
    std::optional<QColor> Color;
};

// The rows in the order the database delivers the groups.
QList<EvaluationRow> RunEvaluation(const EvaluationScope &scope, int roundTime);

// The SQL the evaluation runs for a scope, with named parameters.
QString EvaluationSQL(const EvaluationScope &scope);

// Start and end of a fixed period around aNow (weeks begin on Monday). False
// for fpmNone, which has no period.
bool GetFixedPeriod(TFixedPeriodMode aMode, QDateTime &aVon, QDateTime &aBis,
                    const QDateTime &aNow = QDateTime::currentDateTime());

// A rate text as a number: blanks trimmed, every "." read as the decimal comma.
std::optional<double> ParseRate(const QString &text);
