/*
 * Keeps the sender's details as key and value rows of text and checks them before use. A table
 * ties each text field to its key and serves both reading and writing, while numbers and the flag
 * are converted by hand. Loading starts from the defaults and overwrites what is stored; the
 * checks work on the struct alone and split absent values from unusable ones, so a caller needs
 * both lists to know that an invoice can be written.
 */
#include "invoices/OwnDetails.h"

#include "data/TQuery.h"
#include "data/TTransaction.h"
#include "invoices/Iban.h"
#include "invoices/InvoiceNumber.h"
#include "invoices/InvoiceSchema.h"

#include <QHash>

namespace {

// Pairs a database key with a function that returns the address of its field, which lets one loop
// reach members of the nested seller and bank as well.
struct TextKey {
    const char *key;
    QString *(*field)(OwnDetails &);
};

// The keys are what existing databases contain: after renaming one, the value stored under the old
// key would no longer be found. A new text field needs only an entry here to be loaded and saved.
const TextKey TextKeys[] = {
    {"Name", [](OwnDetails &d) { return &d.seller.name; }},
    {"Strasse", [](OwnDetails &d) { return &d.seller.street; }},
    {"Plz", [](OwnDetails &d) { return &d.seller.postcode; }},
    {"Ort", [](OwnDetails &d) { return &d.seller.city; }},
    {"Land", [](OwnDetails &d) { return &d.seller.countryCode; }},
    {"Steuernummer", [](OwnDetails &d) { return &d.seller.taxNumber; }},
    {"UStIdNr", [](OwnDetails &d) { return &d.seller.vatId; }},
    {"Kontakt", [](OwnDetails &d) { return &d.seller.contactName; }},
    {"Telefon", [](OwnDetails &d) { return &d.seller.phone; }},
    {"Mail", [](OwnDetails &d) { return &d.seller.mail; }},
    {"Kontoinhaber", [](OwnDetails &d) { return &d.bank.accountHolder; }},
    {"IBAN", [](OwnDetails &d) { return &d.bank.iban; }},
    {"BIC", [](OwnDetails &d) { return &d.bank.bic; }},
    {"Nummernmuster", [](OwnDetails &d) { return &d.numberPattern; }},
};

QHash<QString, QString> storedValues(QSqlDatabase connection)
{
    QHash<QString, QString> values;
    // A database without the invoice tables yields an empty hash instead of a failing query, and
    // load() then returns pure defaults.
    if (!InvoiceSchema::tablesExist(connection))
        return values;
    TQuery query(connection, QStringLiteral("SELECT Schluessel, Wert FROM Eigene_Angaben"));
    query.Exec();
    while (query.Next())
        values.insert(query.AsText(QStringLiteral("Schluessel")), query.AsText(QStringLiteral("Wert")));
    return values;
}

void store(QSqlDatabase connection, const QString &key, const QString &value)
{
    // Replacing instead of updating lets the same statement serve the first save and later ones;
    // it relies on Schluessel being unique in the table.
    TQuery query(
        connection,
        QStringLiteral("INSERT OR REPLACE INTO Eigene_Angaben (Schluessel, Wert) VALUES (:Schluessel, :Wert)"));
    query.Bind(QStringLiteral("Schluessel"), key).Bind(QStringLiteral("Wert"), value).Exec();
}

} // namespace

namespace OwnDetailsStore {

OwnDetails load(QSqlDatabase connection)
{
    OwnDetails details;
    // Set before the stored values are applied, so it holds only while no "Land" is stored.
    details.seller.countryCode = QStringLiteral("DE");
    const QHash<QString, QString> values = storedValues(connection);
    for (const TextKey &entry : TextKeys) {
        const auto found = values.find(QString::fromLatin1(entry.key));
        // A value stored as empty still replaces the default: an emptied "Land" stays empty after
        // loading, and missing() reports it.
        if (found != values.end())
            *entry.field(details) = found.value();
    }
    bool ok = false;
    // An absent key gives an empty string, which toInt rejects through ok, so the default stays. A
    // stored "0" is accepted as a rate.
    if (const int rate = values.value(QStringLiteral("Steuersatz")).toInt(&ok); ok)
        details.standardRate = rate;
    // A stored counter of 0 or less is passed over, leaving the default of 1.
    if (const qint64 next = values.value(QStringLiteral("NaechsteNummer")).toLongLong(&ok); ok && next > 0)
        details.nextNumber = next;
    if (const int days = values.value(QStringLiteral("Zahlungsziel")).toInt(&ok); ok)
        details.paymentDays = days;
    details.kleinunternehmer = values.value(QStringLiteral("Kleinunternehmer")) == QLatin1String("1");
    return details;
}

void save(QSqlDatabase connection, const OwnDetails &details)
{
    // Spans the creation of the tables and all rows, with the commit last, so an exception on the
    // way never commits half of the details.
    TTransaction transaction(connection);
    InvoiceSchema::ensureTables(connection);
    // The field functions take a non-const reference, hence a copy to read from.
    OwnDetails copy = details;
    for (const TextKey &entry : TextKeys)
        store(connection, QString::fromLatin1(entry.key), entry.field(copy)->trimmed());
    store(connection, QStringLiteral("Steuersatz"), QString::number(details.standardRate));
    store(connection, QStringLiteral("NaechsteNummer"), QString::number(details.nextNumber));
    store(connection, QStringLiteral("Zahlungsziel"), QString::number(details.paymentDays));
    store(connection, QStringLiteral("Kleinunternehmer"), details.kleinunternehmer ? "1" : "0");
    transaction.Commit();
}

QStringList missing(const OwnDetails &details)
{
    QStringList lines;
    // Text of blanks only counts as missing, matching save(), which trims before storing.
    const auto need = [&lines](const QString &value, const char *what) {
        if (value.trimmed().isEmpty())
            lines << QString::fromUtf8(what);
    };
    need(details.seller.name, "Eigene Angaben: Name oder Firma");
    need(details.seller.street, "Eigene Angaben: Straße");
    need(details.seller.postcode, "Eigene Angaben: PLZ");
    need(details.seller.city, "Eigene Angaben: Ort");
    need(details.seller.countryCode, "Eigene Angaben: Land");
    // Either of the two tax identifiers is enough, so one line covers both.
    if (details.seller.taxNumber.trimmed().isEmpty() && details.seller.vatId.trimmed().isEmpty())
        lines << QStringLiteral("Eigene Angaben: Steuernummer oder USt-IdNr.");
    need(details.bank.iban, "Eigene Angaben: IBAN");
    need(details.seller.contactName, "Eigene Angaben: Ansprechpartner");
    need(details.seller.phone, "Eigene Angaben: Telefon");
    need(details.seller.mail, "Eigene Angaben: E-Mail");
    return lines;
}

QStringList wrong(const OwnDetails &details)
{
    QStringList lines;
    // An empty IBAN is left to missing(), so the user doesn't get two complaints about one field.
    if (!details.bank.iban.trimmed().isEmpty() && !Iban::valid(details.bank.iban))
        lines << QStringLiteral("Die IBAN ist ungültig (Prüfziffer oder Länge stimmt nicht).");
    if (!InvoiceNumber::patternValid(details.numberPattern))
        lines << QStringLiteral("Das Nummernmuster braucht genau einen Platzhalter für die laufende Nummer, "
                                "z. B. RE-{JJJJ}-{NNNN}.");
    if (details.nextNumber < 1)
        lines << QStringLiteral("Die nächste Rechnungsnummer muss größer als 0 sein.");
    if (details.paymentDays < 0)
        lines << QStringLiteral("Das Zahlungsziel darf nicht negativ sein.");
    return lines;
}

} // namespace OwnDetailsStore
