#include "projects/AufgabeRecords.h"

#include "common/Unit_Func.h"
#include "data/TQuery.h"

namespace {

std::optional<QDate> StoredDate(const QString &aText)
{
    QDate date;
    if (aText.isEmpty() || !TryDateTextToDate(aText, date))
        return std::nullopt;
    return date;
}

void BindDate(TQuery &aQuery, const QString &aName, const std::optional<QDate> &aDate)
{
    if (aDate && aDate->isValid())
        aQuery.Bind(aName, aDate->toString(QStringLiteral("yyyy-MM-dd")));
    else
        aQuery.BindNull(aName);
}

void BindAufgabe(TQuery &aQuery, const AufgabeRecord &aAufgabe)
{
    aQuery.Bind(QStringLiteral("ProjektID"), aAufgabe.ProjektID)
        .Bind(QStringLiteral("Bezeichnung"), aAufgabe.Bezeichnung)
        .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(aAufgabe.Beschreibung));
    BindDate(aQuery, QStringLiteral("Termin"), aAufgabe.Termin);
    BindDate(aQuery, QStringLiteral("Fertig"), aAufgabe.Fertig);
}

} // namespace

std::optional<AufgabeRecord> LoadAufgabeRecord(const QString &aAufgabeID)
{
    TQuery query(QStringLiteral("SELECT * FROM Aufgaben WHERE Aufgabe_ID = :AufgabeID"));
    query.Bind(QStringLiteral("AufgabeID"), aAufgabeID).Exec();
    if (!query.Next())
        return std::nullopt;
    AufgabeRecord aufgabe;
    aufgabe.ProjektID = query.AsText(QStringLiteral("Projekt_ID"));
    aufgabe.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
    aufgabe.Beschreibung = ShownLineBreaks(query.AsText(QStringLiteral("Beschreibung")));
    aufgabe.Termin = StoredDate(query.AsText(QStringLiteral("Termin")));
    aufgabe.Fertig = StoredDate(query.AsText(QStringLiteral("Fertig")));
    return aufgabe;
}

SaveResult SaveAufgabeRecord(const QString &aAufgabeID, const AufgabeRecord &aAufgabe)
{
    if (aAufgabeID.isEmpty()) {
        return InsertNewRecord(
            QStringLiteral("AG"), QStringLiteral("Aufgaben"), QStringLiteral("Aufgabe_ID"),
            [&aAufgabe](const QString &aID, int aPositionNr) {
                TQuery query(
                    QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, "
                                   "Beschreibung, Termin, Fertig) VALUES (:AufgabeID, :ProjektID, :PositionNr, "
                                   ":Bezeichnung, :Beschreibung, :Termin, :Fertig)"));
                query.Bind(QStringLiteral("AufgabeID"), aID).Bind(QStringLiteral("PositionNr"), aPositionNr);
                BindAufgabe(query, aAufgabe);
                query.Exec();
            });
    }
    TQuery query(QStringLiteral("UPDATE Aufgaben SET Projekt_ID = :ProjektID, Bezeichnung = :Bezeichnung, "
                                "Beschreibung = :Beschreibung, Termin = :Termin, Fertig = :Fertig "
                                "WHERE Aufgabe_ID = :AufgabeID"));
    query.Bind(QStringLiteral("AufgabeID"), aAufgabeID);
    BindAufgabe(query, aAufgabe);
    query.Exec();
    return UpdateResult(aAufgabeID, query.rowsAffected());
}
