#pragma once

#include "projects/DetailTexts.h"
#include "projects/ProjektDetails.h"

#include <QColor>
#include <QString>

#include <optional>

// The header lines of the project details page. Without a project the labels
// keep their captions and the title reads "Projekt Details" with no colour.
struct ProjektDetailTexts {
    QString Title = QStringLiteral("Projekt Details");
    std::optional<QColor> titleColour;
    QString Bereich = QStringLiteral("Bereich: ");
    QString Auftraggeber = QStringLiteral("Auftraggeber: ");
    QString Auftragnehmer = QStringLiteral("Auftragnehmer: ");
    QString Nummer = QStringLiteral("Projekt-Nummer: ");
    QString Stundenlohn = QStringLiteral("Stundenlohn: ");
    DetailLine Beschreibung;
};

ProjektDetailTexts BuildProjektDetailTexts(const std::optional<ProjektDetails> &details, const QString &currencySymbol);

// The three sum lines; "-" while the project has no summable time.
struct ProjektSummen {
    QString arbeitszeit = QStringLiteral("Arbeitszeit: -");
    QString Stundenlohn = QStringLiteral("Stundenlohn: -");
    QString arbeitslohn = QStringLiteral("Arbeitslohn: -");
};

// A money text with its currency symbol, or "-" when there is no amount (a
// rate that is not a number): the page and the printed report read alike.
QString AmountOrDash(const QString &amount, const QString &currencySymbol);

// The sums through CalcProjectWage. A rate that is not a number shows "-" for
// the rate and the wage. Database errors are thrown as TDatabaseError.
ProjektSummen LoadProjektSummen(const QString &projektID, const QString &currencySymbol);
