#include "projects/ProjektDetailTexts.h"

#include "common/ColorText.h"
#include "evaluation/EvaluationQuery.h"

QString AmountOrDash(const QString &aAmount, const QString &aCurrencySymbol)
{
    return aAmount.isEmpty() ? QStringLiteral("-") : aAmount + QLatin1Char(' ') + aCurrencySymbol;
}

ProjektDetailTexts BuildProjektDetailTexts(const std::optional<ProjektDetails> &aDetails, const QString &aCurrencySymbol)
{
    ProjektDetailTexts texts;
    texts.Beschreibung = DetailLine {};
    if (!aDetails)
        return texts;
    const ProjektDetails &p = *aDetails;
    const QString comma = QStringLiteral(", ");
    texts.Title = p.Bezeichnung;
    texts.TitleColour = ProjektFarbe(p.Farbe);
    texts.Bereich += p.Bereich;
    texts.Auftraggeber += p.FirmaAG + comma + p.NameAG;
    // The contractor is a person first: name before company.
    texts.Auftragnehmer += p.NameAN + comma + p.FirmaAN;
    texts.Nummer += p.Nummer;
    texts.Stundenlohn += p.Stundenlohn + QLatin1Char(' ') + aCurrencySymbol;
    texts.Beschreibung = BeschreibungLine(p.Beschreibung);
    return texts;
}

ProjektSummen LoadProjektSummen(const QString &aProjektID, const QString &aCurrencySymbol)
{
    ProjektSummen sums;
    QString arbeitszeit;
    QString stundenlohn;
    QString arbeitslohn;
    if (!CalcProjectWage(aProjektID, arbeitszeit, stundenlohn, arbeitslohn))
        return sums;
    sums.Arbeitszeit = QStringLiteral("Arbeitszeit: ") + arbeitszeit;
    sums.Stundenlohn = QStringLiteral("Stundenlohn: ") + AmountOrDash(stundenlohn, aCurrencySymbol);
    sums.Arbeitslohn = QStringLiteral("Arbeitslohn: ") + AmountOrDash(arbeitslohn, aCurrencySymbol);
    return sums;
}
