/*
 * Asks the invoice store whether an invoice bills a time entry, or one belonging to a project or
 * task, and tells the user when that forbids the change. Each question has three outcomes: a
 * failed lookup refuses, an empty invoice text allows, and a found invoice refuses after a message
 * naming it. The public functions differ in the lookup they pass and in the wording.
 */
#include "invoices/BilledEntryGuard.h"

#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "invoices/InvoiceStore.h"
#include "platform/Platform.h"

#include <functional>

namespace {

// The invoice that bills what is asked about; a database error is shown and
// refuses the change.
bool billingInvoice(const std::function<QString()> &lookUp, QString &invoice)
{
    return RunGuarded([&] { invoice = lookUp(); });
}

bool mayGo(const std::function<QString()> &lookUp, const QString &what)
{
    QString invoice;
    // A failed lookup leaves the invoice empty, which would read as not billed, so the result must
    // be tested before the text.
    if (!billingInvoice(lookUp, invoice))
        return false;
    if (invoice.isEmpty())
        return true;
    platform().messageDlg(QStringLiteral("%1 hat Erfassungen, die mit der Rechnung %2 abgerechnet sind, und kann nicht "
                                         "gelöscht werden.")
                              .arg(what, invoice),
                          mtInformation, mbOK);
    return false;
}

} // namespace

bool EntryMayChange(const QString &erfassungID, bool deleting)
{
    QString invoice;
    if (!billingInvoice([&] { return InvoiceStore::invoiceOfEntry(MainConnection(), erfassungID); }, invoice))
        return false;
    if (invoice.isEmpty())
        return true;
    // Whether the entry is edited or deleted does not affect the decision; the flag is passed on
    // for the message alone.
    platform().messageDlg(InvoiceStore::billedEntryMessage(invoice, deleting), mtInformation, mbOK);
    return false;
}

bool ProjektMayGo(const QString &projektID)
{
    return mayGo([&] { return InvoiceStore::invoiceOfProjekt(MainConnection(), projektID); },
                 QStringLiteral("Das Projekt"));
}

bool AufgabeMayGo(const QString &aufgabeID)
{
    return mayGo([&] { return InvoiceStore::invoiceOfAufgabe(MainConnection(), aufgabeID); },
                 QStringLiteral("Die Aufgabe"));
}
