/*
 * Loads, saves and deletes rows of the Personen table and reads the rows for the persons list. The
 * dialog path carries a whole PersonRecord: loading converts the kind and the line breaks to their
 * edited form, and saving binds the same fields for an insert or an update. The list path reads
 * just the columns it needs and turns them into finished display texts. Deleting also touches
 * Projekte, whose rows can refer to a person as client or contractor.
 */
#include "contacts/PersonRecords.h"

#include "contacts/PersonTexts.h"
#include "data/RowReader.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

namespace {

const QString sTable = QStringLiteral("Personen");
const QString sKeyColumn = QStringLiteral("Person_ID");

// Fills the placeholders that the INSERT and the UPDATE have in common. The key, and the position
// for an insert, are bound by the caller. A new column needs a placeholder in both statements, a
// Bind here and a read in LoadPersonRecord.
void bindPerson(TQuery &query, const PersonRecord &person)
{
    query.Bind(QStringLiteral("Art"), person.Art)
        .Bind(QStringLiteral("Firma"), person.Firma)
        .Bind(QStringLiteral("Anrede"), person.Anrede)
        .Bind(QStringLiteral("Titel"), person.Titel)
        .Bind(QStringLiteral("Vorname"), person.Vorname)
        .Bind(QStringLiteral("Nachname"), person.Nachname)
        .Bind(QStringLiteral("Strasse"), person.Strasse)
        .Bind(QStringLiteral("Plz"), person.Plz)
        .Bind(QStringLiteral("Ort"), person.Ort)
        .Bind(QStringLiteral("Zusatz"), person.Zusatz)
        .Bind(QStringLiteral("Land"), person.Land)
        .Bind(QStringLiteral("Telefon1"), person.Telefon1)
        .Bind(QStringLiteral("Telefon2"), person.Telefon2)
        .Bind(QStringLiteral("Mail"), person.Mail)
        .Bind(QStringLiteral("Internet"), person.Internet)
        .Bind(QStringLiteral("Bemerkung"), StoredLineBreaks(person.Bemerkung));
}

// An empty or unreadable position counts as 0, so one bad value does not stop the list from
// loading.
int positionOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

std::optional<PersonRecord> LoadPersonRecord(const QString &personID)
{
    TQuery query(QStringLiteral("SELECT * FROM Personen WHERE Person_ID = :PersonID"));
    query.Bind(QStringLiteral("PersonID"), personID).Exec();
    if (!query.Next())
        return std::nullopt;
    // Holds the query by reference and reads from the row that Next() has just reached, so it is
    // usable only while the query lives.
    const auto text = [&query](const char *column) { return query.AsText(QLatin1String(column)); };
    PersonRecord person;
    // A stored kind that is unreadable or out of range becomes 0 here, and the next save writes
    // that 0 back.
    person.Art = PersonArtIndex(text("Art"));
    person.Firma = text("Firma");
    person.Anrede = text("Anrede");
    person.Titel = text("Titel");
    person.Vorname = text("Vorname");
    person.Nachname = text("Nachname");
    person.Strasse = text("Strasse");
    person.Plz = text("Plz");
    person.Ort = text("Ort");
    person.Zusatz = text("Zusatz");
    person.Land = text("Land");
    person.Telefon1 = text("Telefon1");
    person.Telefon2 = text("Telefon2");
    person.Mail = text("Mail");
    person.Internet = text("Internet");
    // The reverse of StoredLineBreaks in bindPerson; both are needed for a remark to survive
    // loading and saving with the line breaks each side expects.
    person.Bemerkung = ShownLineBreaks(text("Bemerkung"));
    return person;
}

SaveResult SavePersonRecord(const QString &personID, const PersonRecord &person)
{
    if (personID.isEmpty()) {
        // InsertNewRecord supplies the key and position; the callback only runs the INSERT with
        // them. The record is captured by reference.
        return InsertNewRecord(QStringLiteral("PN"), sTable, sKeyColumn, [&person](const QString &id, int positionNr) {
            TQuery query(QStringLiteral(
                "INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Anrede, Titel, Vorname, Nachname, "
                "Strasse, Plz, Ort, Zusatz, Land, Telefon1, Telefon2, Mail, Internet, Bemerkung) VALUES "
                "(:PersonID, :PositionNr, :Art, :Firma, :Anrede, :Titel, :Vorname, :Nachname, :Strasse, :Plz, "
                ":Ort, :Zusatz, :Land, :Telefon1, :Telefon2, :Mail, :Internet, :Bemerkung)"));
            query.Bind(QStringLiteral("PersonID"), id).Bind(QStringLiteral("PositionNr"), positionNr);
            bindPerson(query, person);
            query.Exec();
        });
    }
    // PositionNr is left out on purpose of the column list: an edit keeps the person's place in
    // the list.
    TQuery query(
        QStringLiteral("UPDATE Personen SET Art = :Art, Firma = :Firma, Anrede = :Anrede, Titel = :Titel, "
                       "Vorname = :Vorname, Nachname = :Nachname, Strasse = :Strasse, Plz = :Plz, Ort = :Ort, "
                       "Zusatz = :Zusatz, Land = :Land, Telefon1 = :Telefon1, Telefon2 = :Telefon2, Mail = :Mail, "
                       "Internet = :Internet, Bemerkung = :Bemerkung WHERE Person_ID = :PersonID"));
    query.Bind(QStringLiteral("PersonID"), personID);
    bindPerson(query, person);
    query.Exec();
    // The number of rows touched goes into the result, because an UPDATE whose key matches no row
    // is not an SQL error.
    return UpdateResult(personID, query.rowsAffected());
}

bool DeletePersonRecord(const QString &personID)
{
    if (personID.isEmpty())
        return false;
    // The person and both kinds of reference must change together. If a statement throws, Commit
    // is not reached.
    TTransaction transaction;
    TQuery(QStringLiteral("DELETE FROM Personen WHERE Person_ID = :PersonID"))
        .Bind(QStringLiteral("PersonID"), personID)
        .Exec();
    // The projects themselves stay; only the reference is emptied. Client and contractor need
    // separate updates, since one person can be either or both, in different projects.
    TQuery(QStringLiteral("UPDATE Projekte SET Auftraggeber_ID = '' WHERE Auftraggeber_ID = :PersonID"))
        .Bind(QStringLiteral("PersonID"), personID)
        .Exec();
    TQuery(QStringLiteral("UPDATE Projekte SET Auftragnehmer_ID = '' WHERE Auftragnehmer_ID = :PersonID"))
        .Bind(QStringLiteral("PersonID"), personID)
        .Exec();
    transaction.Commit();
    // True means the statements ran, even if no person had this key.
    return true;
}

QList<PersonRow> LoadPersonRows()
{
    // Ten thousand persons: stepped off the statement, converting only the
    // columns the list shows, each value once.
    RowReader reader(QStringLiteral("SELECT * FROM Personen ORDER BY PositionNr"));
    // Column positions are looked up once before the loop, so the rows are read by number instead
    // of by name.
    const int id = reader.column(QStringLiteral("Person_ID")), position = reader.column(QStringLiteral("PositionNr")),
              art = reader.column(QStringLiteral("Art")), firma = reader.column(QStringLiteral("Firma")),
              vorname = reader.column(QStringLiteral("Vorname")), nachname = reader.column(QStringLiteral("Nachname")),
              strasse = reader.column(QStringLiteral("Strasse")), plz = reader.column(QStringLiteral("Plz")),
              ort = reader.column(QStringLiteral("Ort"));
    QList<PersonRow> rows;
    while (reader.next()) {
        PersonRow row;
        row.Data.PersonID = reader.text(id);
        row.Data.PositionNr = positionOf(reader.text(position));
        // Stricter than the dialog's PersonArtIndex: a stored "7" shows "Keine Angabe" in the list
        // but opens as kind 0, "Allgemein".
        row.Art = PersonArtText(reader.text(art));
        row.Firma = reader.text(firma);
        row.Name = PersonNameText(reader.text(nachname), reader.text(vorname));
        row.adresse = PersonAddressText(reader.text(plz), reader.text(ort), reader.text(strasse));
        // The row is moved to spare copying its texts; it must not be read after this.
        rows.append(std::move(row));
    }
    return rows;
}
