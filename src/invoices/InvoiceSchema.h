#pragma once

#include <QSqlDatabase>

// The invoices' own tables. The six tables of the time records keep their
// columns; a file gets these tables (and the lock on billed entries) only when
// the own details or the first invoice are stored, so a file without invoices
// stays exactly as it was.
//
//   Eigene_Angaben        the own details, one row per key
//   Kunden_Angaben        per customer (Person_ID): USt-IdNr. and reference/Leitweg-ID
//   Rechnungen            one row per invoice, keyed by its number, with the parties as written
//   Rechnungspositionen   its lines
//   Rechnung_Erfassungen  which time entries an invoice bills; Freigegeben = 1 after a cancellation
namespace InvoiceSchema {

// Creates what is missing; throws TDatabaseError.
void ensureTables(QSqlDatabase connection);

// Whether the file has the invoice tables (reading never creates them).
bool tablesExist(QSqlDatabase connection);

} // namespace InvoiceSchema
