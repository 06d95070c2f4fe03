/*
 * Keeps the invoice-only details of a customer in the table Kunden_Angaben and builds the buyer
 * party of an invoice from them and the person record. buyerOf() uses load() for the VAT ID and
 * countryCode() for the country; the reference is not part of the party and has to be read with
 * load(). While the tables are missing, load() returns empty details; save() has them created.
 */
#include "invoices/CustomerDetails.h"

#include "contacts/PersonRecords.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"
#include "invoices/InvoiceSchema.h"

#include <QHash>

namespace CustomerDetailsStore {

CustomerDetails load(const QString &personID)
{
    CustomerDetails details;
    if (personID.isEmpty() || !InvoiceSchema::tablesExist(MainConnection()))
        return details;
    TQuery query(QStringLiteral("SELECT UStIdNr, Referenz FROM Kunden_Angaben WHERE Person_ID = :PersonID"));
    query.Bind(QStringLiteral("PersonID"), personID).Exec();
    if (query.Next()) {
        details.vatId = query.AsText(QStringLiteral("UStIdNr"));
        details.reference = query.AsText(QStringLiteral("Referenz"));
    }
    return details;
}

// Both columns are written from details, so a caller who changes one must pass the other along.
// Creating the tables and writing the row share one transaction.
void save(const QString &personID, const CustomerDetails &details)
{
    TTransaction transaction;
    InvoiceSchema::ensureTables(MainConnection());
    TQuery(QStringLiteral("INSERT OR REPLACE INTO Kunden_Angaben (Person_ID, UStIdNr, Referenz) VALUES (:PersonID, "
                          ":UStIdNr, :Referenz)"))
        .Bind(QStringLiteral("PersonID"), personID)
        .Bind(QStringLiteral("UStIdNr"), details.vatId.trimmed())
        .Bind(QStringLiteral("Referenz"), details.reference.trimmed())
        .Exec();
    transaction.Commit();
}

InvoiceParty buyerOf(const QString &personID)
{
    InvoiceParty buyer;
    const std::optional<PersonRecord> person = personID.isEmpty() ? std::nullopt : LoadPersonRecord(personID);
    if (!person)
        return buyer;
    // The outer trim removes the blank left over when one of the two names is missing. With a
    // firm, the firm is the buyer and the person becomes the contact; without one, the person is
    // the buyer and the contact stays empty.
    const QString name = (person->Vorname.trimmed() + QLatin1Char(' ') + person->Nachname.trimmed()).trimmed();
    buyer.name = person->Firma.trimmed().isEmpty() ? name : person->Firma.trimmed();
    buyer.contactName = person->Firma.trimmed().isEmpty() ? QString() : name;
    buyer.street = person->Strasse.trimmed();
    buyer.postcode = person->Plz.trimmed();
    buyer.city = person->Ort.trimmed();
    buyer.countryCode = countryCode(person->Land);
    // An unrecognised country is passed on with a leading question mark, "Atlantis" as
    // "?Atlantis", so that CheckInvoice() can tell it from a missing one and quote it.
    if (buyer.countryCode.isEmpty() && !person->Land.trimmed().isEmpty())
        buyer.countryCode = QStringLiteral("?") + person->Land.trimmed();
    buyer.mail = person->Mail.trimmed();
    buyer.vatId = load(personID).vatId;
    return buyer;
}

QString countryCode(const QString &land)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("deutschland"), QStringLiteral("DE")},   {QStringLiteral("österreich"), QStringLiteral("AT")},
        {QStringLiteral("schweiz"), QStringLiteral("CH")},       {QStringLiteral("frankreich"), QStringLiteral("FR")},
        {QStringLiteral("niederlande"), QStringLiteral("NL")},   {QStringLiteral("belgien"), QStringLiteral("BE")},
        {QStringLiteral("luxemburg"), QStringLiteral("LU")},     {QStringLiteral("dänemark"), QStringLiteral("DK")},
        {QStringLiteral("polen"), QStringLiteral("PL")},         {QStringLiteral("tschechien"), QStringLiteral("CZ")},
        {QStringLiteral("italien"), QStringLiteral("IT")},       {QStringLiteral("spanien"), QStringLiteral("ES")},
        {QStringLiteral("schweden"), QStringLiteral("SE")},      {QStringLiteral("irland"), QStringLiteral("IE")},
        {QStringLiteral("liechtenstein"), QStringLiteral("LI")}, {QStringLiteral("portugal"), QStringLiteral("PT")},
    };
    // Two letters count as a code and are only put in capitals; other text is looked up in lower
    // case, and value() yields an empty string for a name not in the table.
    const QString text = land.trimmed();
    if (text.size() == 2 && text.at(0).isLetter() && text.at(1).isLetter())
        return text.toUpper();
    return names.value(text.toLower());
}

} // namespace CustomerDetailsStore
