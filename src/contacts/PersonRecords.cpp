#include "contacts/PersonRecords.h"

#include "contacts/PersonTexts.h"
#include "data/MainConnection.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString sTable = QStringLiteral("Personen");
const QString sKeyColumn = QStringLiteral("Person_ID");

void bindPerson(TQuery &query, const TPersonRecord &person)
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

int positionOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

std::optional<TPersonRecord> LoadPersonRecord(const QString &aPersonID)
{
    TQuery query(QStringLiteral("SELECT * FROM Personen WHERE Person_ID = :PersonID"));
    query.Bind(QStringLiteral("PersonID"), aPersonID).Exec();
    if (!query.Next())
        return std::nullopt;
    const auto text = [&query](const char *column) { return query.AsText(QLatin1String(column)); };
    TPersonRecord person;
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
    person.Bemerkung = ShownLineBreaks(text("Bemerkung"));
    return person;
}

TSaveResult SavePersonRecord(const QString &aPersonID, const TPersonRecord &aPerson)
{
    if (aPersonID.isEmpty()) {
        return InsertNewRecord(
            QStringLiteral("PN"), sTable, sKeyColumn, [&aPerson](const QString &aID, int aPositionNr) {
                TQuery query(QStringLiteral(
                    "INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Anrede, Titel, Vorname, Nachname, "
                    "Strasse, Plz, Ort, Zusatz, Land, Telefon1, Telefon2, Mail, Internet, Bemerkung) VALUES "
                    "(:PersonID, :PositionNr, :Art, :Firma, :Anrede, :Titel, :Vorname, :Nachname, :Strasse, :Plz, "
                    ":Ort, :Zusatz, :Land, :Telefon1, :Telefon2, :Mail, :Internet, :Bemerkung)"));
                query.Bind(QStringLiteral("PersonID"), aID).Bind(QStringLiteral("PositionNr"), aPositionNr);
                bindPerson(query, aPerson);
                query.Exec();
            });
    }
    TQuery query(
        QStringLiteral("UPDATE Personen SET Art = :Art, Firma = :Firma, Anrede = :Anrede, Titel = :Titel, "
                       "Vorname = :Vorname, Nachname = :Nachname, Strasse = :Strasse, Plz = :Plz, Ort = :Ort, "
                       "Zusatz = :Zusatz, Land = :Land, Telefon1 = :Telefon1, Telefon2 = :Telefon2, Mail = :Mail, "
                       "Internet = :Internet, Bemerkung = :Bemerkung WHERE Person_ID = :PersonID"));
    query.Bind(QStringLiteral("PersonID"), aPersonID);
    bindPerson(query, aPerson);
    query.Exec();
    return UpdateResult(aPersonID, query.RowsAffected());
}

bool DeletePersonRecord(const QString &aPersonID)
{
    if (aPersonID.isEmpty())
        return false;
    TTransaction transaction;
    TQuery(QStringLiteral("DELETE FROM Personen WHERE Person_ID = :PersonID"))
        .Bind(QStringLiteral("PersonID"), aPersonID)
        .Exec();
    TQuery(QStringLiteral("UPDATE Projekte SET Auftraggeber_ID = '' WHERE Auftraggeber_ID = :PersonID"))
        .Bind(QStringLiteral("PersonID"), aPersonID)
        .Exec();
    TQuery(QStringLiteral("UPDATE Projekte SET Auftragnehmer_ID = '' WHERE Auftragnehmer_ID = :PersonID"))
        .Bind(QStringLiteral("PersonID"), aPersonID)
        .Exec();
    transaction.Commit();
    return true;
}

QList<TPersonRow> LoadPersonRows()
{
    // Read with the columns looked up once: finding a column by name for every
    // cell made the list of ten thousand persons several times slower.
    QSqlDatabase connection = MainConnection();
    EnsureOpen(connection);
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM Personen ORDER BY PositionNr")))
        throw TDatabaseError(query.lastError());
    const QSqlRecord columns = query.record();
    const auto indexOf = [&columns](const char *name) {
        const int index = columns.indexOf(QLatin1String(name));
        if (index < 0)
            throw TDatabaseError(QStringLiteral("Feld \"%1\" nicht gefunden").arg(QLatin1String(name)));
        return index;
    };
    const int id = indexOf("Person_ID"), position = indexOf("PositionNr"), art = indexOf("Art"),
              firma = indexOf("Firma"), vorname = indexOf("Vorname"), nachname = indexOf("Nachname"),
              strasse = indexOf("Strasse"), plz = indexOf("Plz"), ort = indexOf("Ort");
    // NULL reads as the empty text, as everywhere in the program.
    const auto text = [&query](int index) {
        const QVariant value = query.value(index);
        return value.isNull() ? QString(QLatin1String("")) : value.toString();
    };
    QList<TPersonRow> rows;
    while (query.next()) {
        TPersonRow row;
        row.Data.PersonID = text(id);
        row.Data.PositionNr = positionOf(text(position));
        row.Art = PersonArtText(text(art));
        row.Firma = text(firma);
        row.Name = PersonNameText(text(nachname), text(vorname));
        row.Adresse = PersonAddressText(text(plz), text(ort), text(strasse));
        rows.append(row);
    }
    // A step that fails (a lock, a damaged page) must not pass for the end of the rows.
    if (query.lastError().isValid())
        throw TDatabaseError(query.lastError());
    return rows;
}
