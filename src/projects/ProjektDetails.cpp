/*
 * Reads one project and the names behind its references with a single query and returns them as
 * one plain record.
 */
#include "projects/ProjektDetails.h"

#include "data/TQuery.h"

#include <QStringList>

std::optional<ProjektDetails> LoadProjektDetails(const QString &projektID)
{
    // Built once, on the first call, since only the bound key changes between calls. The LEFT
    // JOINs keep the project's row even when its client or contractor is not set or no longer
    // exists; an inner join would make such a project look missing.
    static const QString sql = QStringList {
        QStringLiteral("SELECT p.Bezeichnung, p.Bereich_ID, p.Auftraggeber_ID, p.Auftragnehmer_ID, p.Nummer, "
                       "p.Farbe, p.Stundenlohn, p.Beschreibung"),
        QStringLiteral(",a.Firma AS FirmaAG, a.Vorname || ' ' || a.Nachname AS NameAG"),
        QStringLiteral(",n.Firma AS FirmaAN, n.Vorname || ' ' || n.Nachname AS NameAN"),
        QStringLiteral(",(SELECT Bezeichnung FROM Bereiche WHERE Bereich_ID=p.Bereich_ID) AS Bereich"),
        QStringLiteral("FROM Projekte p"),
        QStringLiteral("LEFT JOIN Personen a ON (a.Person_ID=p.Auftraggeber_ID)"),
        QStringLiteral("LEFT JOIN Personen n ON (n.Person_ID=p.Auftragnehmer_ID)"),
        QStringLiteral("WHERE p.Projekt_ID = :ProjektID"),
    }.join(QLatin1Char('\n'));

    TQuery query(sql);
    query.Bind(QStringLiteral("ProjektID"), projektID).Exec();
    if (!query.Next())
        return std::nullopt;
    // Reads from the row the query stands on, so it may be called only after Next() has succeeded.
    const auto text = [&query](const char *column) { return query.AsText(QLatin1String(column)); };
    // The values are matched to the fields by position alone. Since all of them are QString, a
    // swapped pair would still compile, so a new or moved field in ProjektDetails needs the same
    // change here.
    return ProjektDetails {text("Bezeichnung"), text("Bereich_ID"), text("Auftraggeber_ID"), text("Auftragnehmer_ID"),
                           text("Nummer"),      text("Farbe"),      text("Stundenlohn"),     text("Beschreibung"),
                           text("FirmaAG"),     text("NameAG"),     text("FirmaAN"),         text("NameAN"),
                           text("Bereich")};
}
