#include "invoices/BilledEntryGuard.h"

#include "data/MainConnection.h"
#include "invoices/InvoiceStore.h"
#include "platform/Platform.h"

bool EntryMayChange(const QString &erfassungID, bool deleting)
{
    const QString invoice = InvoiceStore::invoiceOfEntry(MainConnection(), erfassungID);
    if (invoice.isEmpty())
        return true;
    platform().messageDlg(InvoiceStore::billedEntryMessage(invoice, deleting), mtInformation, mbOK);
    return false;
}
