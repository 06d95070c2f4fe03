#pragma once

#include "invoices/InvoiceData.h"

#include <QSqlDatabase>
#include <QString>

// "Eigene Angaben": who sends the invoices, how they are numbered and paid.
// Kept in the database (table Eigene_Angaben), so backups carry them.
struct OwnDetails {
    InvoiceParty seller;
    InvoiceBank bank;
    bool kleinunternehmer = false;
    int standardRate = 1900; // basis points
    QString numberPattern = QStringLiteral("RE-{JJJJ}-{NNNN}");
    qint64 nextNumber = 1;
    int paymentDays = 14;
};

namespace OwnDetailsStore {

// The stored details; the defaults above for a file that has none.
OwnDetails load(QSqlDatabase connection);
// Writes all of them in one transaction, creating the invoice tables first.
void save(QSqlDatabase connection, const OwnDetails &details);

// What is missing or wrong, one German line each; empty when an invoice can
// be written with them.
QStringList missing(const OwnDetails &details);
QStringList wrong(const OwnDetails &details);

} // namespace OwnDetailsStore
