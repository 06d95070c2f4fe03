#include "projects/ProjektReport.h"

#include "data/TQuery.h"
#include "evaluation/EvaluationQuery.h"
#include "projects/ProjektDetailTexts.h"
#include "projects/ProjektDetails.h"

namespace {

void addProjektLines(QStringList &aLines, const ProjektDetails &aProjekt, const QString &aCurrency)
{
    aLines << QStringLiteral("Bereich: ") + aProjekt.Bereich << QString()
           << QStringLiteral("Auftraggeber: ") + aProjekt.FirmaAG + QStringLiteral(", ") + aProjekt.NameAG
           << QStringLiteral("Auftragnehmer: ") + aProjekt.NameAN + QStringLiteral(", ") + aProjekt.FirmaAN << QString()
           << QStringLiteral("Projekt-Nummer: ") + aProjekt.Nummer << QString()
           << QStringLiteral("Stundenlohn: ") + aProjekt.Stundenlohn + QLatin1Char(' ') + aCurrency
           << QString()
           // Blanks and line breaks at both ends go; the ones inside stay.
           << aProjekt.Beschreibung.trimmed();
}

void addAufgabenLines(QStringList &aLines, const QString &aProjektID)
{
    TQuery query(QStringLiteral("SELECT Bezeichnung FROM Aufgaben WHERE Projekt_ID = :ProjektID ORDER BY PositionNr"));
    query.Bind(QStringLiteral("ProjektID"), aProjektID).Exec();
    bool first = true;
    while (query.Next()) {
        if (first)
            aLines << QString() << QStringLiteral("Aufgaben") << QStringLiteral("-") << QString();
        first = false;
        aLines << QStringLiteral("- ") + query.AsText(QStringLiteral("Bezeichnung"));
    }
}

void addLohnLines(QStringList &aLines, const QString &aProjektID, const QString &aCurrency)
{
    QString arbeitszeit, stundenlohn, arbeitslohn;
    if (!CalcProjectWage(aProjektID, arbeitszeit, stundenlohn, arbeitslohn))
        return;
    const QString gap(15, QLatin1Char(' '));
    aLines << QString() << QStringLiteral("Zeit- und Lohnberechnung") << QStringLiteral("-") << QString()
           << QStringLiteral("Arbeitszeit: ") + arbeitszeit + gap + QStringLiteral("Stundenlohn: ")
            + AmountOrDash(stundenlohn, aCurrency) + gap + QStringLiteral("Arbeitslohn: ")
            + AmountOrDash(arbeitslohn, aCurrency);
}

} // namespace

QStringList ProjektReportLines(const QString &aProjektID, const QString &aCurrency)
{
    QStringList lines;
    if (const std::optional<ProjektDetails> projekt = LoadProjektDetails(aProjektID))
        addProjektLines(lines, *projekt, aCurrency);
    addAufgabenLines(lines, aProjektID);
    addLohnLines(lines, aProjektID, aCurrency);
    return lines;
}
