/*
 * Shows the stored invoices in a list and lets the user view, save, mark as paid, cancel or export
 * them. The rows are read from the store into FRows, turned into text by a function that the CSV
 * export shares, and shown in the tree. An action takes the invoice number from the first column
 * of the current row and passes it to the store or the file functions; those that change an
 * invoice reload the list afterwards. Database work runs inside RunGuarded, whose result tells
 * whether it went through.
 */
#include "invoices/ui/InvoiceArchiveDialog.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "evaluation/CsvExport.h"
#include "invoices/Money.h"
#include "invoices/ui/InvoiceFiles.h"
#include "platform/Platform.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

constexpr int Width = 760;

QString day(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// The order is a contract with InvoiceArchiveRow() and with the dialog, which reads the number
// from column 0, right-aligns the amounts in 3 and 4 and sizes columns 0 and 2 by index.
QStringList InvoiceArchiveColumns()
{
    return {QStringLiteral("Nummer"), QStringLiteral("Datum"),  QStringLiteral("Kunde"),
            QStringLiteral("Netto"),  QStringLiteral("Brutto"), QStringLiteral("Status")};
}

QStringList InvoiceArchiveRow(const InvoiceListRow &row)
{
    QString state = row.state;
    // The first match decides. A payment day or a cancelling number is appended, as in "bezahlt am
    // 05.03.2026", whereas a cancellation invoice has its state replaced by "Storno zu" and the
    // number it cancels. An open invoice keeps the bare state.
    if (row.paidOn.isValid())
        state += QStringLiteral(" am ") + day(row.paidOn);
    else if (!row.refersTo.isEmpty())
        state = QStringLiteral("Storno zu ") + row.refersTo;
    else if (!row.cancelledBy.isEmpty())
        state += QStringLiteral(" durch ") + row.cancelledBy;
    return {row.number,
            day(row.date),
            row.customer,
            Money::shownCents(row.netCents) + QStringLiteral(" €"),
            Money::shownCents(row.grossCents) + QStringLiteral(" €"),
            state};
}

InvoiceArchiveDialog::InvoiceArchiveDialog(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("DLG_Rechnungen"));
    setWindowTitle(QStringLiteral("Rechnungen"));
    // Has to run before the connects and the first load, since it creates the widgets they use.
    buildForm();
    connect(Button_Open, &TVistaQuadButton::OnClick, this, &InvoiceArchiveDialog::Button_OpenClick);
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &InvoiceArchiveDialog::Button_SaveClick);
    connect(Button_Paid, &TVistaQuadButton::OnClick, this, &InvoiceArchiveDialog::Button_PaidClick);
    connect(Button_Storno, &TVistaQuadButton::OnClick, this, &InvoiceArchiveDialog::Button_StornoClick);
    connect(Button_Csv, &TVistaQuadButton::OnClick, this, &InvoiceArchiveDialog::Button_CsvClick);
    connect(Button_Close, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    // A double click or Enter on a row, depending on the platform, opens it like the button does;
    // the slot takes no arguments, so Qt drops the item and column of the signal.
    connect(ListView_Rechnungen, &QTreeWidget::itemActivated, this, &InvoiceArchiveDialog::Button_OpenClick);
    LadeRechnungen();
}

void InvoiceArchiveDialog::buildForm()
{
    setFixedSize(Width, 420);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);
    ListView_Rechnungen = new QTreeWidget(this);
    ListView_Rechnungen->setObjectName(QStringLiteral("ListView_Rechnungen"));
    ListView_Rechnungen->setAccessibleName(QStringLiteral("Rechnungen"));
    ListView_Rechnungen->setGeometry(16, 16, Width - 32, 340);
    ListView_Rechnungen->setRootIsDecorated(false);
    ListView_Rechnungen->setHeaderLabels(InvoiceArchiveColumns());
    ListView_Rechnungen->header()->resizeSection(0, 120);
    ListView_Rechnungen->header()->resizeSection(2, 200);
    // Depends on the fixed size set above: 420 - 44 puts the buttons at 376, 20 pixels below the
    // list's lower edge at 356. Their left edges leave gaps of 6 pixels, and the last one ends 16
    // pixels from the right border.
    const int top = height() - 44;
    const auto button = [this, top](const char *name, const QString &caption, int left, int buttonWidth) {
        return FormParts::quadButton(this, QString::fromLatin1(name), caption, QRect(left, top, buttonWidth, 24));
    };
    Button_Open = button("Button_Open", QStringLiteral("Anzeigen"), 16, 90);
    Button_Save = button("Button_Save", QStringLiteral("Speichern..."), 112, 100);
    Button_Paid = button("Button_Paid", QStringLiteral("Bezahlt"), 218, 90);
    Button_Storno = button("Button_Storno", QStringLiteral("Stornieren"), 314, 100);
    Button_Csv = button("Button_Csv", QStringLiteral("CSV-Export"), 420, 100);
    Button_Close = button("Button_Close", QStringLiteral("Schließen"), Width - 116, 100);
    Button_Close->setCancel(true);
}

// Rebuilds the list from the database and makes the invoice with the number in select the current
// one; with an empty select it is the last row, the newest number.
void InvoiceArchiveDialog::LadeRechnungen(const QString &select)
{
    // FRows is assigned only once the store has returned, so after a failed read the list is
    // filled again from the previous rows.
    RunGuarded([this] { FRows = InvoiceStore::list(MainConnection()); });
    ListView_Rechnungen->clear();
    for (const InvoiceListRow &row : FRows) {
        auto *item = new QTreeWidgetItem(ListView_Rechnungen, InvoiceArchiveRow(row));
        item->setTextAlignment(3, Qt::AlignRight);
        item->setTextAlignment(4, Qt::AlignRight);
        // Comparing addresses finds the last row without a counter, which works because the loop
        // variable is a reference into FRows. With no rows the body doesn't run, so back() isn't
        // called on an empty list.
        if (row.number == select || (select.isEmpty() && &row == &FRows.back()))
            ListView_Rechnungen->setCurrentItem(item);
    }
}

// Tells the user itself when no row is chosen, so callers just return on an empty result without a
// message of their own.
QString InvoiceArchiveDialog::selectedNumber() const
{
    const QTreeWidgetItem *item = ListView_Rechnungen->currentItem();
    if (item)
        return item->text(0);
    platform().messageDlg(QStringLiteral("Bitte wählen Sie eine Rechnung."), mtInformation, mbOK);
    return QString();
}

void InvoiceArchiveDialog::Button_OpenClick()
{
    const QString number = selectedNumber();
    if (number.isEmpty())
        return;
    RunGuarded([this, &number] {
        // The invoice is loaded afresh by its number, because FRows holds only the list's columns
        // and not the lines. If there is none of that number, no preview opens.
        if (const std::optional<Invoice> invoice = InvoiceStore::load(MainConnection(), number))
            InvoiceFiles::showPreview(this, *invoice);
    });
}

void InvoiceArchiveDialog::Button_SaveClick()
{
    const QString number = selectedNumber();
    if (!number.isEmpty())
        InvoiceFiles::saveAsked(number);
}

void InvoiceArchiveDialog::Button_PaidClick()
{
    const QString number = selectedNumber();
    if (number.isEmpty())
        return;
    RunGuarded([&number] { InvoiceStore::markPaid(MainConnection(), number, platform().now().date()); });
    // Reloads even if marking failed, so the list shows what is really stored, and keeps the same
    // invoice selected.
    LadeRechnungen(number);
}

void InvoiceArchiveDialog::Button_StornoClick()
{
    const QString number = selectedNumber();
    // The empty check comes first, so the question isn't asked without a number. Anything but an
    // explicit yes leaves the invoice as it is.
    if (number.isEmpty()
        || platform().messageDlg(QStringLiteral("Soll die Rechnung %1 storniert werden? Dazu wird eine Stornorechnung "
                                                "mit eigener Nummer erstellt; die Erfassungen werden wieder frei.")
                                     .arg(number),
                                 mtConfirmation, mbYes | mbNo)
            != mrYes)
        return;
    QString storno;
    // storno is filled only when cancel() returns. After a refusal or a database failure the
    // method ends here, before a message could name an empty number.
    if (!RunGuarded([&] { storno = InvoiceStore::cancel(MainConnection(), number, platform().now().date()); }))
        return;
    // Selects the new cancellation invoice; the reload also brings the changed state of the
    // cancelled one into view.
    LadeRechnungen(storno);
    // The cancellation is already stored at this point: answering no only skips the files, which
    // can be saved later from the list.
    if (platform().messageDlg(QStringLiteral("Die Stornorechnung %1 wurde erstellt.\r\n\r\nSoll sie jetzt als PDF "
                                             "(ZUGFeRD) und als XRechnung gespeichert werden?")
                                  .arg(storno),
                              mtConfirmation, mbYes | mbNo)
        == mrYes)
        InvoiceFiles::saveAsked(storno);
}

void InvoiceArchiveDialog::Button_CsvClick()
{
    const std::optional<QString> fileName = ChooseCsvExportFile();
    // No file chosen means no export.
    if (!fileName)
        return;
    CsvTable table;
    table.captions = QStringList {QString()} + InvoiceArchiveColumns();
    // Exports the rows as last loaded, without asking the database again, so the file has the same
    // texts and order as the list on screen.
    for (const InvoiceListRow &row : FRows)
        table.rows.append(InvoiceArchiveRow(row));
    const QStringList header {QStringLiteral("Rechnungen")};
    RunGuarded([&] { ExportCSV(*fileName, &header, &table); });
}
