#pragma once

#include "invoices/InvoiceData.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// A refusal with a German text for the user (an entry already billed, an
// invoice already cancelled).
class InvoiceRefused final : public std::runtime_error
{
public:
    explicit InvoiceRefused(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
};

// One row of the archive list "Rechnungen".
struct InvoiceListRow {
    QString number;
    QDate date;
    QString customer;
    qint64 netCents = 0;
    qint64 grossCents = 0;
    QString state; // "offen", "bezahlt", "storniert"
    QDate paidOn;
    QString cancelledBy; // number of the cancellation invoice
    QString refersTo; // number of the cancelled invoice (a cancellation invoice)
};

namespace InvoiceStore {

// Stores the invoice whole in one transaction that holds the write lock from
// its start: its number is drawn from the own details' pattern and counter,
// the counter moves on, and the lines and billed entries are written. Either
// all of it is in the file afterwards or nothing, and the number stays free.
// beforeCommit runs last inside the transaction (for checks of exactly that
// moment). Returns the number. Throws InvoiceRefused when an entry is billed
// already, TDatabaseError on database failures.
QString store(QSqlDatabase connection, Invoice invoice, const std::function<void()> &beforeCommit = {});

// The invoice as it was stored; empty when there is none of that number.
std::optional<Invoice> load(QSqlDatabase connection, const QString &number);

// All invoices, newest number last.
std::vector<InvoiceListRow> list(QSqlDatabase connection);

// Cancels the invoice: a cancellation invoice (credit note, kind Storno) with
// the same lines and a number of its own refers to it, and its entries are
// released. Returns the new number. Throws InvoiceRefused for an invoice that
// is unknown, already cancelled or itself a cancellation.
QString cancel(QSqlDatabase connection, const QString &number, const QDate &issueDate);

// Marks an open invoice paid on that day.
void markPaid(QSqlDatabase connection, const QString &number, const QDate &paidOn);

// The number of the invoice that bills the time entry at present; empty when
// none does (also in a file without invoices).
QString invoiceOfEntry(QSqlDatabase connection, const QString &erfassungID);

// The number of an invoice that bills an entry of the project or task at
// present; empty when none does.
QString invoiceOfProjekt(QSqlDatabase connection, const QString &projektID);
QString invoiceOfAufgabe(QSqlDatabase connection, const QString &aufgabeID);

// "Die Erfassung ist mit der Rechnung RE-2026-0001 abgerechnet und kann nicht
// geändert werden." (or "gelöscht"): the refusal the windows show.
QString billedEntryMessage(const QString &invoiceNumber, bool deleting);

} // namespace InvoiceStore
