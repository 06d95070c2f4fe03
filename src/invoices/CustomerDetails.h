#pragma once

#include "invoices/InvoiceData.h"

#include <QString>

// What an invoice needs of a customer beyond the person's record: the
// USt-IdNr. and the customer's reference or Leitweg-ID (table Kunden_Angaben,
// so the persons table keeps its columns).
struct CustomerDetails {
    QString vatId;
    QString reference;
};

namespace CustomerDetailsStore {

CustomerDetails load(const QString &personID);
void save(const QString &personID, const CustomerDetails &details);

// The buyer of an invoice from the person personID: firm (or first and last
// name), address, country as ISO code, and the USt-IdNr. An unknown person
// gives an empty party.
InvoiceParty buyerOf(const QString &personID);

// "DE" for "Deutschland", "de" or "DE"; the codes of the neighbouring and
// other EU countries by their German names; empty for anything else.
QString countryCode(const QString &land);

} // namespace CustomerDetailsStore
