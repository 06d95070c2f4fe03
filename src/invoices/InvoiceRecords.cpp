/*
 * Converts the parties and the bank details of an invoice to compact JSON text and back. Both
 * directions for a party run through one table of keys and fields, so they cannot drift apart.
 */
#include "invoices/InvoiceRecords.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct PartyField {
    const char *key;
    QString InvoiceParty::*field;
};

// The keys are part of the stored format: a renamed key leaves that field empty when older rows
// are read. A new field of the party needs a row here to be kept.
const PartyField PartyFields[] = {
    {"name", &InvoiceParty::name},           {"street", &InvoiceParty::street},
    {"postcode", &InvoiceParty::postcode},   {"city", &InvoiceParty::city},
    {"country", &InvoiceParty::countryCode}, {"vatId", &InvoiceParty::vatId},
    {"taxNumber", &InvoiceParty::taxNumber}, {"contact", &InvoiceParty::contactName},
    {"phone", &InvoiceParty::phone},         {"mail", &InvoiceParty::mail},
};

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object gives an empty object, so the readers return empty fields instead
// of failing.
QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

namespace InvoiceRecords {

QString partyText(const InvoiceParty &party)
{
    QJsonObject object;
    for (const PartyField &f : PartyFields)
        object.insert(QLatin1String(f.key), party.*f.field);
    return compact(object);
}

InvoiceParty partyOf(const QString &text)
{
    const QJsonObject object = objectOf(text);
    InvoiceParty party;
    for (const PartyField &f : PartyFields)
        party.*f.field = object.value(QLatin1String(f.key)).toString();
    return party;
}

QString bankText(const InvoiceBank &bank)
{
    return compact({{QStringLiteral("holder"), bank.accountHolder},
                    {QStringLiteral("iban"), bank.iban},
                    {QStringLiteral("bic"), bank.bic}});
}

// Reads by the same three keys that bankText() writes; change them together.
InvoiceBank bankOf(const QString &text)
{
    const QJsonObject object = objectOf(text);
    return {object.value(QStringLiteral("holder")).toString(), object.value(QStringLiteral("iban")).toString(),
            object.value(QStringLiteral("bic")).toString()};
}

} // namespace InvoiceRecords
