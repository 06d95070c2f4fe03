/*
 * Moves projects between the Projekte table and the record the dialog edits, and loads the entries
 * of its choice lists. Colour and line breaks have a stored form and an edited form:
 * LoadProjektRecord converts one way and bindProjekt the other. SaveProjektRecord inserts or
 * updates depending on whether the key is empty, and both statements take their shared values from
 * bindProjekt.
 */
#include "projects/ProjektRecords.h"

#include "data/TQuery.h"
#include "projects/ProjektTree.h"

namespace {

// Binds the eight columns that INSERT and UPDATE have in common. The caller binds the key and, for
// an insert, the position. A column added here needs its placeholder in both statements.
void bindProjekt(TQuery &query, const ProjektRecord &projekt)
{
    query.Bind(QStringLiteral("BereichID"), projekt.BereichID)
        .Bind(QStringLiteral("AuftraggeberID"), projekt.auftraggeberID)
        .Bind(QStringLiteral("AuftragnehmerID"), projekt.auftragnehmerID)
        .Bind(QStringLiteral("Nummer"), projekt.Nummer)
        .Bind(QStringLiteral("Farbe"), ColorToText(projekt.Farbe))
        .Bind(QStringLiteral("Bezeichnung"), projekt.Bezeichnung)
        .Bind(QStringLiteral("Stundenlohn"), projekt.Stundenlohn)
        .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(projekt.Beschreibung));
}

// Expects a query that has been executed but not yet read. Only the key column differs between
// tables; the shown text must come from a column called Bezeichnung.
QList<Choice> readChoices(TQuery &query, const QString &idColumn)
{
    QList<Choice> choices;
    while (query.Next())
        choices.append({query.AsText(idColumn), query.AsText(QStringLiteral("Bezeichnung"))});
    return choices;
}

} // namespace

std::optional<ProjektRecord> LoadProjektRecord(const QString &projektID)
{
    TQuery query(QStringLiteral("SELECT * FROM Projekte WHERE Projekt_ID = :ProjektID"));
    query.Bind(QStringLiteral("ProjektID"), projektID).Exec();
    if (!query.Next())
        return std::nullopt;
    ProjektRecord projekt;
    projekt.BereichID = query.AsText(QStringLiteral("Bereich_ID"));
    projekt.auftraggeberID = query.AsText(QStringLiteral("Auftraggeber_ID"));
    projekt.auftragnehmerID = query.AsText(QStringLiteral("Auftragnehmer_ID"));
    projekt.Nummer = query.AsText(QStringLiteral("Nummer"));
    // A colour text that cannot be read becomes the default colour here, and the next save writes
    // that default back through bindProjekt.
    projekt.Farbe = FromQColor(ProjektFarbe(query.AsText(QStringLiteral("Farbe"))));
    projekt.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
    projekt.Stundenlohn = query.AsText(QStringLiteral("Stundenlohn"));
    projekt.Beschreibung = ShownLineBreaks(query.AsText(QStringLiteral("Beschreibung")));
    return projekt;
}

SaveResult SaveProjektRecord(const QString &projektID, const ProjektRecord &projekt)
{
    if (projektID.isEmpty()) {
        // InsertNewRecord supplies the new key and position to the callback, which only has to
        // write the row with them.
        return InsertNewRecord(
            QStringLiteral("PR"), QStringLiteral("Projekte"), QStringLiteral("Projekt_ID"),
            [&projekt](const QString &id, int positionNr) {
                TQuery query(QStringLiteral(
                    "INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, PositionNr, "
                    "Nummer, Farbe, Bezeichnung, Stundenlohn, Beschreibung) VALUES (:ProjektID, :BereichID, "
                    ":AuftraggeberID, :AuftragnehmerID, :PositionNr, :Nummer, :Farbe, :Bezeichnung, :Stundenlohn, "
                    ":Beschreibung)"));
                query.Bind(QStringLiteral("ProjektID"), id).Bind(QStringLiteral("PositionNr"), positionNr);
                bindProjekt(query, projekt);
                query.Exec();
            });
    }
    // PositionNr is left out so that editing a project does not change its place among the others.
    TQuery query(QStringLiteral("UPDATE Projekte SET Bereich_ID = :BereichID, Auftraggeber_ID = :AuftraggeberID, "
                                "Auftragnehmer_ID = :AuftragnehmerID, Nummer = :Nummer, Farbe = :Farbe, "
                                "Bezeichnung = :Bezeichnung, Stundenlohn = :Stundenlohn, "
                                "Beschreibung = :Beschreibung WHERE Projekt_ID = :ProjektID"));
    query.Bind(QStringLiteral("ProjektID"), projektID);
    bindProjekt(query, projekt);
    query.Exec();
    // An UPDATE whose key no longer exists is no SQL error, it just changes no row. The row count
    // is therefore passed on for the result.
    return UpdateResult(projektID, query.rowsAffected());
}

QList<BereichChoice> LoadBereichChoices()
{
    TQuery query(QStringLiteral("SELECT * FROM Bereiche"));
    query.Exec();
    QList<BereichChoice> choices;
    while (query.Next()) {
        // The inner braces build the item's payload from key and position, the outer ones add the
        // name.
        choices.append(
            {{query.AsText(QStringLiteral("Bereich_ID")), PositionFromText(query.AsText(QStringLiteral("PositionNr")))},
             query.AsText(QStringLiteral("Bezeichnung"))});
    }
    return choices;
}

QList<Choice> LoadPersonChoices(const QString &art)
{
    // Both possible texts are fetched and the choice is made per row below. A firm of blanks only
    // counts as none: with last name Muster and first name Eva the entry reads "Muster, Eva". A
    // firm that is used keeps its stored blanks.
    TQuery query(QStringLiteral("SELECT Person_ID\n,Firma\n,Nachname ||  ', ' || Vorname AS Name\nFROM Personen\n"
                                "WHERE Art = :Art"));
    query.Bind(QStringLiteral("Art"), art).Exec();
    QList<Choice> choices;
    while (query.Next()) {
        const QString firma = query.AsText(QStringLiteral("Firma"));
        choices.append({query.AsText(QStringLiteral("Person_ID")),
                        firma.trimmed().isEmpty() ? query.AsText(QStringLiteral("Name")) : firma});
    }
    return choices;
}

QList<Choice> LoadProjektChoices()
{
    TQuery query(QStringLiteral("SELECT Projekt_ID, Bezeichnung FROM Projekte"));
    query.Exec();
    return readChoices(query, QStringLiteral("Projekt_ID"));
}
