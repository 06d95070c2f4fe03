/*
 * Assembles a project's report as a list of text lines, in which an empty string stands for an
 * empty line. Three helpers append to the same list in turn, so their call order is the order of
 * the report. Each block after the first brings its own leading empty line and heading, and adds
 * nothing when it has no data.
 */
#include "projects/ProjektReport.h"

#include "data/TQuery.h"
#include "evaluation/EvaluationQuery.h"
#include "projects/ProjektDetailTexts.h"
#include "projects/ProjektDetails.h"

namespace {

// The + binds tighter than <<, so each caption and its value form one line and each QString() adds
// an empty one. The description stays one list element even when it contains line breaks.
void addProjektLines(QStringList &lines, const ProjektDetails &projekt, const QString &currency)
{
    lines << QStringLiteral("Bereich: ") + projekt.Bereich << QString()
          << QStringLiteral("Auftraggeber: ") + projekt.FirmaAG + QStringLiteral(", ") + projekt.NameAG
          << QStringLiteral("Auftragnehmer: ") + projekt.NameAN + QStringLiteral(", ") + projekt.FirmaAN << QString()
          << QStringLiteral("Projekt-Nummer: ") + projekt.Nummer << QString()
          << QStringLiteral("Stundenlohn: ") + projekt.Stundenlohn + QLatin1Char(' ') + currency
          << QString()
          // Blanks and line breaks at both ends go; the ones inside stay.
          << projekt.Beschreibung.trimmed();
}

void addAufgabenLines(QStringList &lines, const QString &projektID)
{
    TQuery query(QStringLiteral("SELECT Bezeichnung FROM Aufgaben WHERE Projekt_ID = :ProjektID ORDER BY PositionNr"));
    query.Bind(QStringLiteral("ProjektID"), projektID).Exec();
    // The heading waits for the first row, so a project without tasks gets no empty "Aufgaben"
    // block.
    bool first = true;
    while (query.Next()) {
        if (first)
            lines << QString() << QStringLiteral("Aufgaben") << QStringLiteral("-") << QString();
        first = false;
        lines << QStringLiteral("- ") + query.AsText(QStringLiteral("Bezeichnung"));
    }
}

void addLohnLines(QStringList &lines, const QString &projektID, const QString &currency)
{
    QString arbeitszeit, stundenlohn, arbeitslohn;
    if (!CalcProjectWage(projektID, arbeitszeit, stundenlohn, arbeitslohn))
        return;
    // The three figures share one line, separated by 15 blanks. If the rate is not a number,
    // AmountOrDash puts "-" for rate and wage while the working time is still printed.
    const QString gap(15, QLatin1Char(' '));
    lines << QString() << QStringLiteral("Zeit- und Lohnberechnung") << QStringLiteral("-") << QString()
          << QStringLiteral("Arbeitszeit: ") + arbeitszeit + gap + QStringLiteral("Stundenlohn: ")
            + AmountOrDash(stundenlohn, currency) + gap + QStringLiteral("Arbeitslohn: ")
            + AmountOrDash(arbeitslohn, currency);
}

} // namespace

QStringList ProjektReportLines(const QString &projektID, const QString &currency)
{
    QStringList lines;
    // An unknown key only skips the project's own lines; tasks and wage are still looked up by
    // that key.
    if (const std::optional<ProjektDetails> projekt = LoadProjektDetails(projektID))
        addProjektLines(lines, *projekt, currency);
    addAufgabenLines(lines, projektID);
    addLohnLines(lines, projektID, currency);
    return lines;
}
