/*
 * Builds the captioned lines for a project's details. BuildProjektDetailTexts works only on the
 * record handed in, while LoadProjektSummen runs the wage calculation for a key. Both start from
 * the defaults of their result struct and return those unchanged when there is nothing to show, so
 * a caller gets displayable text in either case.
 */
#include "projects/ProjektDetailTexts.h"

#include "common/ColorText.h"
#include "evaluation/EvaluationQuery.h"

QString AmountOrDash(const QString &amount, const QString &currencySymbol)
{
    return amount.isEmpty() ? QStringLiteral("-") : amount + QLatin1Char(' ') + currencySymbol;
}

ProjektDetailTexts BuildProjektDetailTexts(const std::optional<ProjektDetails> &details, const QString &currencySymbol)
{
    ProjektDetailTexts texts;
    texts.Beschreibung = DetailLine {};
    if (!details)
        return texts;
    const ProjektDetails &p = *details;
    const QString comma = QStringLiteral(", ");
    texts.Title = p.Bezeichnung;
    texts.titleColour = ProjektFarbe(p.Farbe);
    // The field already holds its caption, so from here on values are appended with +=. A plain
    // assignment would drop the caption, as is intended for the title above.
    texts.Bereich += p.Bereich;
    texts.Auftraggeber += p.FirmaAG + comma + p.NameAG;
    // The contractor is a person first: name before company.
    texts.Auftragnehmer += p.NameAN + comma + p.FirmaAN;
    texts.Nummer += p.Nummer;
    texts.Stundenlohn += p.Stundenlohn + QLatin1Char(' ') + currencySymbol;
    texts.Beschreibung = BeschreibungLine(p.Beschreibung);
    return texts;
}

ProjektSummen LoadProjektSummen(const QString &projektID, const QString &currencySymbol)
{
    ProjektSummen sums;
    QString arbeitszeit;
    QString stundenlohn;
    QString arbeitslohn;
    // On false the three output texts are not used and the "-" lines stay.
    if (!CalcProjectWage(projektID, arbeitszeit, stundenlohn, arbeitslohn))
        return sums;
    sums.arbeitszeit = QStringLiteral("Arbeitszeit: ") + arbeitszeit;
    sums.Stundenlohn = QStringLiteral("Stundenlohn: ") + AmountOrDash(stundenlohn, currencySymbol);
    sums.arbeitslohn = QStringLiteral("Arbeitslohn: ") + AmountOrDash(arbeitslohn, currencySymbol);
    return sums;
}
