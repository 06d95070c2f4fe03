/*
 * Adds the invoice entries to a popup menu and opens the dialog that belongs to the one chosen.
 * The dialogs are made when an entry is triggered and live until execDialog returns, so they start
 * from the stored data each time.
 */
#include "invoices/ui/InvoiceMenu.h"

#include "invoices/ui/InvoiceArchiveDialog.h"
#include "invoices/ui/InvoiceDialog.h"
#include "invoices/ui/OwnDetailsDialog.h"
#include "platform/Platform.h"

#include <QMenu>

namespace InvoiceMenu {

void addTo(QMenu &menu, QWidget *owner, std::function<QString()> selectedProjekt, std::function<void()> onInvoiceStored)
{
    menu.addSeparator();
    QAction *create = menu.addAction(QStringLiteral("Rechnung &erstellen…"));
    create->setObjectName(QStringLiteral("MenuItem_Rechnung"));
    // The callbacks are captured by value because addTo() has long returned when the entry is
    // chosen. selectedProjekt must be callable; it is asked at that moment, so the current
    // selection counts. With owner as context, the connection ends when owner is destroyed.
    QObject::connect(create, &QAction::triggered, owner, [owner, selectedProjekt, onInvoiceStored] {
        const QString projektID = selectedProjekt();
        if (projektID.isEmpty()) {
            platform().messageDlg(
                QStringLiteral("Bitte wählen Sie das Projekt, dessen Zeiten abgerechnet werden sollen."), mtInformation,
                mbOK);
            return;
        }
        InvoiceDialog dialog(owner, projektID);
        // onInvoiceStored is empty by default, and calling an empty std::function throws, hence
        // the test.
        if (platform().execDialog(dialog) == QDialog::Accepted && onInvoiceStored)
            onInvoiceStored();
    });
    QAction *archive = menu.addAction(QStringLiteral("Rechnun&gen…"));
    archive->setObjectName(QStringLiteral("MenuItem_Rechnungen"));
    QObject::connect(archive, &QAction::triggered, owner, [owner] {
        InvoiceArchiveDialog dialog(owner);
        platform().execDialog(dialog);
    });
    QAction *own = menu.addAction(QStringLiteral("E&igene Angaben…"));
    own->setObjectName(QStringLiteral("MenuItem_EigeneAngaben"));
    QObject::connect(own, &QAction::triggered, owner, [owner] {
        OwnDetailsDialog dialog(owner);
        platform().execDialog(dialog);
    });
}

} // namespace InvoiceMenu
