#include "projects/ProjektRecords.h"

#include "data/TQuery.h"
#include "projects/ProjektTree.h"

namespace {

void BindProjekt(TQuery &aQuery, const ProjektRecord &aProjekt)
{
    aQuery.Bind(QStringLiteral("BereichID"), aProjekt.BereichID)
        .Bind(QStringLiteral("AuftraggeberID"), aProjekt.AuftraggeberID)
        .Bind(QStringLiteral("AuftragnehmerID"), aProjekt.AuftragnehmerID)
        .Bind(QStringLiteral("Nummer"), aProjekt.Nummer)
        .Bind(QStringLiteral("Farbe"), ColorToText(aProjekt.Farbe))
        .Bind(QStringLiteral("Bezeichnung"), aProjekt.Bezeichnung)
        .Bind(QStringLiteral("Stundenlohn"), aProjekt.Stundenlohn)
        .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(aProjekt.Beschreibung));
}

QList<Choice> ReadChoices(TQuery &aQuery, const QString &aIDColumn)
{
    QList<Choice> choices;
    while (aQuery.Next())
        choices.append({aQuery.AsText(aIDColumn), aQuery.AsText(QStringLiteral("Bezeichnung"))});
    return choices;
}

} // namespace

std::optional<ProjektRecord> LoadProjektRecord(const QString &aProjektID)
{
    TQuery query(QStringLiteral("SELECT * FROM Projekte WHERE Projekt_ID = :ProjektID"));
    query.Bind(QStringLiteral("ProjektID"), aProjektID).Exec();
    if (!query.Next())
        return std::nullopt;
    ProjektRecord projekt;
    projekt.BereichID = query.AsText(QStringLiteral("Bereich_ID"));
    projekt.AuftraggeberID = query.AsText(QStringLiteral("Auftraggeber_ID"));
    projekt.AuftragnehmerID = query.AsText(QStringLiteral("Auftragnehmer_ID"));
    projekt.Nummer = query.AsText(QStringLiteral("Nummer"));
    projekt.Farbe = FromQColor(ProjektFarbe(query.AsText(QStringLiteral("Farbe"))));
    projekt.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
    projekt.Stundenlohn = query.AsText(QStringLiteral("Stundenlohn"));
    projekt.Beschreibung = ShownLineBreaks(query.AsText(QStringLiteral("Beschreibung")));
    return projekt;
}

SaveResult SaveProjektRecord(const QString &aProjektID, const ProjektRecord &aProjekt)
{
    if (aProjektID.isEmpty()) {
        return InsertNewRecord(
            QStringLiteral("PR"), QStringLiteral("Projekte"), QStringLiteral("Projekt_ID"),
            [&aProjekt](const QString &aID, int aPositionNr) {
                TQuery query(QStringLiteral(
                    "INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, PositionNr, "
                    "Nummer, Farbe, Bezeichnung, Stundenlohn, Beschreibung) VALUES (:ProjektID, :BereichID, "
                    ":AuftraggeberID, :AuftragnehmerID, :PositionNr, :Nummer, :Farbe, :Bezeichnung, :Stundenlohn, "
                    ":Beschreibung)"));
                query.Bind(QStringLiteral("ProjektID"), aID).Bind(QStringLiteral("PositionNr"), aPositionNr);
                BindProjekt(query, aProjekt);
                query.Exec();
            });
    }
    TQuery query(QStringLiteral("UPDATE Projekte SET Bereich_ID = :BereichID, Auftraggeber_ID = :AuftraggeberID, "
                                "Auftragnehmer_ID = :AuftragnehmerID, Nummer = :Nummer, Farbe = :Farbe, "
                                "Bezeichnung = :Bezeichnung, Stundenlohn = :Stundenlohn, "
                                "Beschreibung = :Beschreibung WHERE Projekt_ID = :ProjektID"));
    query.Bind(QStringLiteral("ProjektID"), aProjektID);
    BindProjekt(query, aProjekt);
    query.Exec();
    return UpdateResult(aProjektID, query.rowsAffected());
}

QList<BereichChoice> LoadBereichChoices()
{
    TQuery query(QStringLiteral("SELECT * FROM Bereiche"));
    query.Exec();
    QList<BereichChoice> choices;
    while (query.Next()) {
        choices.append(
            {{query.AsText(QStringLiteral("Bereich_ID")), PositionFromText(query.AsText(QStringLiteral("PositionNr")))},
             query.AsText(QStringLiteral("Bezeichnung"))});
    }
    return choices;
}

QList<Choice> LoadPersonChoices(const QString &aArt)
{
    TQuery query(QStringLiteral("SELECT Person_ID\n,Firma\n,Nachname ||  ', ' || Vorname AS Name\nFROM Personen\n"
                                "WHERE Art = :Art"));
    query.Bind(QStringLiteral("Art"), aArt).Exec();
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
    return ReadChoices(query, QStringLiteral("Projekt_ID"));
}
