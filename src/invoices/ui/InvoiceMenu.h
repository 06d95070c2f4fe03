#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace InvoiceMenu {

// Adds "Rechnung erstellen…" (for the project selectedProjekt names),
// "Rechnungen…" and "Eigene Angaben…" to a page's popup menu, after a
// separator. onInvoiceStored runs after an invoice was stored.
void addTo(QMenu &menu, QWidget *owner, std::function<QString()> selectedProjekt,
           std::function<void()> onInvoiceStored = {});

} // namespace InvoiceMenu
