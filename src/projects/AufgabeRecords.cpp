/*
 * Loads and saves single rows of the Aufgaben table. Loading turns the stored texts into an
 * AufgabeRecord and saving turns them back, so line breaks and dates pass through a matching pair
 * of conversions. On saving, an empty key selects the insert through InsertNewRecord and any other
 * key the update; both bind the editable columns through bindAufgabe, which keeps the two
 * statements in step.
 */
#include "projects/AufgabeRecords.h"

#include "common/Unit_Func.h"
#include "data/TQuery.h"

namespace {

// A text that cannot be read as a date ends up like a missing one, so a record that is loaded and
// saved again writes NULL in its place.
std::optional<QDate> storedDate(const QString &text)
{
    QDate date;
    if (text.isEmpty() || !TryDateTextToDate(text, date))
        return std::nullopt;
    return date;
}

void bindDate(TQuery &query, const QString &name, const std::optional<QDate> &date)
{
    // An optional can hold an invalid QDate, whose toString gives an empty text; checking isValid
    // too sends that case to NULL.
    if (date && date->isValid())
        query.Bind(name, date->toString(QStringLiteral("yyyy-MM-dd")));
    else
        query.BindNull(name);
}

// Binds what insert and update share, so both statements must contain these five placeholders. The
// key, and for an insert the position, are left to the caller.
void bindAufgabe(TQuery &query, const AufgabeRecord &aufgabe)
{
    query.Bind(QStringLiteral("ProjektID"), aufgabe.ProjektID)
        .Bind(QStringLiteral("Bezeichnung"), aufgabe.Bezeichnung)
        .Bind(QStringLiteral("Beschreibung"), StoredLineBreaks(aufgabe.Beschreibung));
    bindDate(query, QStringLiteral("Termin"), aufgabe.Termin);
    bindDate(query, QStringLiteral("Fertig"), aufgabe.Fertig);
}

} // namespace

std::optional<AufgabeRecord> LoadAufgabeRecord(const QString &aufgabeID)
{
    TQuery query(QStringLiteral("SELECT * FROM Aufgaben WHERE Aufgabe_ID = :AufgabeID"));
    query.Bind(QStringLiteral("AufgabeID"), aufgabeID).Exec();
    if (!query.Next())
        return std::nullopt;
    AufgabeRecord aufgabe;
    aufgabe.ProjektID = query.AsText(QStringLiteral("Projekt_ID"));
    aufgabe.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
    aufgabe.Beschreibung = ShownLineBreaks(query.AsText(QStringLiteral("Beschreibung")));
    aufgabe.Termin = storedDate(query.AsText(QStringLiteral("Termin")));
    aufgabe.Fertig = storedDate(query.AsText(QStringLiteral("Fertig")));
    return aufgabe;
}

SaveResult SaveAufgabeRecord(const QString &aufgabeID, const AufgabeRecord &aufgabe)
{
    if (aufgabeID.isEmpty()) {
        return InsertNewRecord(
            QStringLiteral("AG"), QStringLiteral("Aufgaben"), QStringLiteral("Aufgabe_ID"),
            [&aufgabe](const QString &id, int positionNr) {
                TQuery query(
                    QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, "
                                   "Beschreibung, Termin, Fertig) VALUES (:AufgabeID, :ProjektID, :PositionNr, "
                                   ":Bezeichnung, :Beschreibung, :Termin, :Fertig)"));
                // Key and position are handed in by InsertNewRecord.
                query.Bind(QStringLiteral("AufgabeID"), id).Bind(QStringLiteral("PositionNr"), positionNr);
                bindAufgabe(query, aufgabe);
                query.Exec();
            });
    }
    TQuery query(QStringLiteral("UPDATE Aufgaben SET Projekt_ID = :ProjektID, Bezeichnung = :Bezeichnung, "
                                "Beschreibung = :Beschreibung, Termin = :Termin, Fertig = :Fertig "
                                "WHERE Aufgabe_ID = :AufgabeID"));
    query.Bind(QStringLiteral("AufgabeID"), aufgabeID);
    bindAufgabe(query, aufgabe);
    query.Exec();
    // The row count belongs to the executed statement, so it is read after Exec.
    return UpdateResult(aufgabeID, query.rowsAffected());
}
