/*
 * Builds an invoice for one project from the dialog's fields, shows it and stores it. The
 * constructor fills the fields from the stored details; after that refresh() has currentDraft()
 * make a new draft from the fields and showDraft() put it on the screen. Preview and storing make
 * their own fresh draft in the same way, so the draft itself is not kept as state. What is kept is
 * FFreeLines, whose lines currentDraft() appends behind those of the booked time, an order the
 * removal of a line counts on.
 */
#include "invoices/ui/InvoiceDialog.h"

#include "common/SharedTypes.h"
#include "common/Unit_Var.h"
#include "contacts/ui/Unit_DLG_Person.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "evaluation/EvaluationQuery.h"
#include "invoices/CustomerDetails.h"
#include "invoices/InvoiceStore.h"
#include "invoices/InvoiceTotals.h"
#include "invoices/Money.h"
#include "invoices/VatCases.h"
#include "invoices/ui/InvoiceFiles.h"
#include "invoices/ui/OwnDetailsDialog.h"
#include "platform/Platform.h"
#include "projects/ProjektRecords.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Knows the codes that buildFreeLineFields() puts into the unit box. "C62" has no branch of its
// own and comes out as "Stk.", as does a code not listed here, so a new unit needs its branch here
// too.
QString unitCaption(const QString &code)
{
    return code == QLatin1String("HUR") ? QStringLiteral("Std.")
        : code == QLatin1String("KMT")  ? QStringLiteral("km")
        : code == QLatin1String("DAY")  ? QStringLiteral("Tage")
        : code == QLatin1String("LS")   ? QStringLiteral("pauschal")
                                        : QStringLiteral("Stk.");
}

} // namespace

// The order matters: buildForm() makes the widgets the rest works on, the stored details come next
// because the VAT captions need the rate, and the signals are connected last. Filling the boxes
// therefore does not set off refresh(), which runs once at the end.
InvoiceDialog::InvoiceDialog(QWidget *parent, const QString &projektID)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FProjektID(projektID)
{
    setObjectName(QStringLiteral("DLG_Rechnung"));
    setWindowTitle(QStringLiteral("Rechnung erstellen"));
    buildForm();
    // Declared outside the guarded block so that it still holds its default values if loading
    // throws; the VAT box is filled from it either way.
    OwnDetails own;
    RunGuarded([&own, this] {
        own = OwnDetailsStore::load(MainConnection());
        const std::optional<ProjektRecord> projekt = LoadProjektRecord(FProjektID);
        Label_Projekt->setText(QStringLiteral("Projekt: ") + (projekt ? projekt->Bezeichnung : QString()));
        const QString customer = projekt ? projekt->auftraggeberID : QString();
        const CustomerDetails details = CustomerDetailsStore::load(customer);
        Edit_Referenz->setText(details.reference);
        Edit_KundeUStIdNr->setText(details.vatId);
    });
    // The enum value goes in as item data, where currentDraft() reads it back. The position counts
    // as well: the index 2 set below is Kleinunternehmer because it is third in this list.
    for (VatCase vatCase : {VatCase::Standard, VatCase::Reduced, VatCase::Kleinunternehmer, VatCase::ReverseCharge})
        ComboBox_Steuerfall->addItem(VatCases::caption(vatCase, own.standardRate), int(vatCase));
    ComboBox_Steuerfall->setCurrentIndex(own.kleinunternehmer ? 2 : 0);
    connect(ComboBox_Zeitraum, &QComboBox::currentIndexChanged, this, &InvoiceDialog::refresh);
    connect(ComboBox_Steuerfall, &QComboBox::currentIndexChanged, this, &InvoiceDialog::refresh);
    // editingFinished comes on Enter or when the field loses the focus, so the draft is not built
    // anew at each keystroke. The customer's VAT ID has no such connection: showDraft() shows
    // nothing of it, and currentDraft() reads the field when it is called.
    connect(Edit_Referenz, &QLineEdit::editingFinished, this, &InvoiceDialog::refresh);
    connect(Button_PosAdd, &TVistaQuadButton::OnClick, this, &InvoiceDialog::Button_PosAddClick);
    connect(Button_PosRemove, &TVistaQuadButton::OnClick, this, &InvoiceDialog::Button_PosRemoveClick);
    connect(Button_Preview, &TVistaQuadButton::OnClick, this, &InvoiceDialog::Button_PreviewClick);
    connect(Button_Festschreiben, &TVistaQuadButton::OnClick, this, &InvoiceDialog::Button_FestschreibenClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    refresh();
}

// May throw, so its callers run it inside RunGuarded.
InvoiceDraft InvoiceDialog::currentDraft() const
{
    DraftRequest request;
    request.projektID = FProjektID;
    request.vatCase = VatCase(ComboBox_Steuerfall->currentData().toInt());
    request.issueDate = platform().now().date();
    request.roundTime = RoundTime;
    QDateTime von, bis;
    // The position in the box is taken as the TFixedPeriodMode value, so the entries in
    // buildForm() must keep the enum's order. When GetFixedPeriod returns false, the request keeps
    // its default dates.
    if (GetFixedPeriod(TFixedPeriodMode(ComboBox_Zeitraum->currentIndex()), von, bis, platform().now())) {
        request.von = von.date();
        request.bis = bis.date();
    }
    InvoiceDraft draft = BuildInvoiceDraft(request);
    // A blank reference leaves the one BuildInvoiceDraft set. The VAT ID below differs: it
    // replaces the draft's even when blank, so clearing the field clears it on the invoice.
    if (!Edit_Referenz->text().trimmed().isEmpty())
        draft.invoice.buyerReference = Edit_Referenz->text().trimmed();
    draft.invoice.buyer.vatId = Edit_KundeUStIdNr->text().trimmed();
    for (const FreeLine &line : FFreeLines)
        AddFreeLine(draft, line.text, line.quantity, line.unitCode, line.price);
    return draft;
}

// If currentDraft() throws, showDraft() is not reached and the list and sums stay as they were.
void InvoiceDialog::refresh()
{
    RunGuarded([this] { showDraft(currentDraft()); });
}

void InvoiceDialog::showDraft(const InvoiceDraft &draft)
{
    const Invoice &invoice = draft.invoice;
    const InvoiceTotals totals = ComputeInvoiceTotals(invoice.lines);
    ListView_Positionen->clear();
    // lineNets runs parallel to invoice.lines: the same index means the same line.
    for (std::size_t i = 0; i < invoice.lines.size(); ++i) {
        const InvoiceLine &line = invoice.lines[i];
        auto *item = new QTreeWidgetItem(ListView_Positionen,
                                         {line.text, Money::shownQuantity(line.quantity), unitCaption(line.unitCode),
                                          Money::shownCents(line.priceCents) + QStringLiteral(" €"),
                                          Money::shownCents(totals.lineNets[i]) + QStringLiteral(" €")});
        for (int column = 1; column < 5; ++column)
            item->setTextAlignment(column, column == 2 ? Qt::AlignLeft : Qt::AlignRight);
    }
    const InvoiceParty &buyer = invoice.buyer;
    // One arg() call with four texts replaces the markers in a single pass, so a "%2" within a
    // customer's name is not taken for a marker.
    Label_Kunde->setText(
        buyer.name.isEmpty()
            ? QStringLiteral("Kunde: (dem Projekt ist kein Auftraggeber zugeordnet)")
            : QStringLiteral("Kunde: %1, %2, %3 %4").arg(buyer.name, buyer.street, buyer.postcode, buyer.city));
    // With the field blank, buyerReference is the draft's own value, and the grey text shows what
    // the invoice will carry.
    if (Edit_Referenz->text().trimmed().isEmpty())
        Edit_Referenz->setPlaceholderText(invoice.buyerReference);
    Label_Summen->setText(QStringLiteral("Netto %1 €   ·   USt. %2 €   ·   Rechnungsbetrag %3 €")
                              .arg(Money::shownCents(totals.netCents), Money::shownCents(totals.taxCents),
                                   Money::shownCents(totals.grossCents)));
}

void InvoiceDialog::Button_PosAddClick()
{
    const FreeLine line {Edit_PosText->text(), Edit_PosMenge->text(), ComboBox_PosEinheit->currentData().toString(),
                         Edit_PosPreis->text()};
    // The line is tried out on an empty draft first, so a faulty one does not get into FFreeLines
    // and the input stays for correction. In the empty draft it is the first line, which is why
    // "Position 1: " is cut from the messages: that number says nothing about its place in the
    // list.
    InvoiceDraft probe;
    AddFreeLine(probe, line.text, line.quantity, line.unitCode, line.price);
    if (!probe.problems.empty()) {
        InvoiceProblems named = probe.problems;
        for (QStringList *list : {&named.missing, &named.wrong})
            list->replaceInStrings(QStringLiteral("Position 1: "), QString());
        platform().messageDlg(named.message(), mtInformation, mbOK);
        return;
    }
    FFreeLines.push_back(line);
    Edit_PosText->clear();
    Edit_PosPreis->clear();
    Edit_PosMenge->setText(QStringLiteral("1"));
    refresh();
    Edit_PosText->setFocus();
}

// Only free lines go; the lines of booked time follow the period.
void InvoiceDialog::Button_PosRemoveClick()
{
    const int row = ListView_Positionen->indexOfTopLevelItem(ListView_Positionen->currentItem());
    // The free lines are the last rows. With 5 rows and 2 free lines, taskLines is 3: rows 0 to 2
    // are refused, row 3 is FFreeLines[0] and row 4 is FFreeLines[1]. With no current row the
    // index is -1 and is refused as well. The sum holds while the tree shows FFreeLines as it
    // stands, so refresh() must follow a change to it.
    const int taskLines = ListView_Positionen->topLevelItemCount() - int(FFreeLines.size());
    if (row < taskLines) {
        platform().messageDlg(QStringLiteral("Nur weitere Positionen können entfernt werden; die Zeiten folgen dem "
                                             "gewählten Zeitraum."),
                              mtInformation, mbOK);
        return;
    }
    FFreeLines.erase(FFreeLines.begin() + (row - taskLines));
    refresh();
}

// Does not look at the draft's problems, so an incomplete invoice can be previewed too. The number
// is set on a local copy.
void InvoiceDialog::Button_PreviewClick()
{
    RunGuarded([this] {
        Invoice invoice = currentDraft().invoice;
        invoice.number = QStringLiteral("(Entwurf)");
        InvoiceFiles::showPreview(this, invoice);
    });
}

void InvoiceDialog::offerFix(const InvoiceProblems &problems, const QString &customerID)
{
    platform().messageDlg(problems.message(), mtInformation, mbOK);
    // Opens at most one dialog per call. A yes to the own details ends it there, even if the
    // customer's are incomplete too; a no leads on to the question about the customer.
    if (problems.ownDetails
        && platform().messageDlg(QStringLiteral("Möchten Sie die eigenen Angaben jetzt ergänzen?"), mtConfirmation,
                                 mbYes | mbNo)
            == mrYes) {
        OwnDetailsDialog dialog(this);
        platform().execDialog(dialog);
    } else if (problems.customer && !customerID.isEmpty()
               && platform().messageDlg(QStringLiteral("Möchten Sie die Angaben des Kunden jetzt ergänzen?"),
                                        mtConfirmation, mbYes | mbNo)
                   == mrYes) {
        TDLG_Person dialog(this, customerID, 2);
        platform().execDialog(dialog);
    }
    // The dialogs may have changed what the draft is built from.
    refresh();
}

void InvoiceDialog::Button_FestschreibenClick()
{
    InvoiceDraft draft;
    InvoiceProblems problems;
    if (!RunGuarded([&] {
            draft = currentDraft();
            problems = CheckInvoice(draft.invoice, OwnDetailsStore::load(MainConnection()));
        }))
        return;
    // Just the texts are taken over here; the flags ownDetails and customer, which offerFix() goes
    // by, are those set by CheckInvoice.
    problems.missing += draft.problems.missing;
    problems.wrong += draft.problems.wrong;
    if (!problems.empty()) {
        offerFix(problems, draft.customerID);
        return;
    }
    const bool stored = RunGuarded([&] {
        // Comes before store() in the same guarded block, so if saving the customer's details
        // throws, no invoice is stored.
        if (!draft.customerID.isEmpty())
            CustomerDetailsStore::save(draft.customerID,
                                       {Edit_KundeUStIdNr->text().trimmed(), Edit_Referenz->text().trimmed()});
        FStoredNumber = InvoiceStore::store(MainConnection(), draft.invoice);
    });
    if (!stored)
        return;
    // From here on the invoice is stored, so the dialog is accepted whether or not the files are
    // saved; the caller takes Accepted as the sign that there is a new invoice.
    if (platform().messageDlg(QStringLiteral("Die Rechnung %1 wurde festgeschrieben.\r\n\r\nSoll sie jetzt als PDF "
                                             "(ZUGFeRD) und als XRechnung gespeichert werden?")
                                  .arg(FStoredNumber),
                              mtConfirmation, mbYes | mbNo)
        == mrYes)
        InvoiceFiles::saveAsked(FStoredNumber);
    accept();
}
