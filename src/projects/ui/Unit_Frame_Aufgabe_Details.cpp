/*
 * Shows one task with its details and totals above, and its time entries in a list with a toolbar
 * below. LadeAufgabeDetails stores the task's key, and LadeErfassungen and LadeSummen load by that
 * key, so it has to be called first. Each row carries its entry's key as a payload, which
 * selecting, editing and deleting read back. After an edit or deletion the whole list and the
 * totals are loaded again instead of changing single rows. Printing and CSV export work from the
 * list and labels as shown, not from a new query.
 */
#include "projects/ui/Unit_Frame_Aufgabe_Details.h"

#include "common/ColorText.h"
#include "common/SharedTypes.h"
#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/BRVDsgListView.h"
#include "controls/lists/ListInputFilter.h"
#include "controls/lists/ListPayloads.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "evaluation/CsvExport.h"
#include "evaluation/ui/Unit_DLG_Preview.h"
#include "invoices/BilledEntryGuard.h"
#include "platform/Platform.h"
#include "projects/AufgabeDetails.h"
#include "projects/ui/DetailsPageParts.h"
#include "tracking/ui/Unit_DLG_Erfassung.h"
#include "ui/ListViewTable.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

using namespace DetailsPageParts;
using namespace FormParts;

// Builds the two panes first, then connects: the buttons and the list are created inside
// buildErfassungen.
TFrame_Aufgabe_Details::TFrame_Aufgabe_Details(QWidget *AOwner)
    : QWidget(AOwner)
{
    setObjectName(QStringLiteral("Frame_Aufgabe_Details"));
    HouseLook::applyWindowLook(this);
    resize(731, 545);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Label_Details_Titel = titleBand(this, QStringLiteral("Label_Details_Titel"), QStringLiteral(" Aufgabe - Details"));
    column->addWidget(Label_Details_Titel);

    Splitter_Details = new QSplitter(Qt::Vertical, this);
    Splitter_Details->setObjectName(QStringLiteral("Splitter_Details"));
    Splitter_Details->setHandleWidth(5);
    // Keeps either pane from being dragged shut.
    Splitter_Details->setChildrenCollapsible(false);
    Splitter_Details->addWidget(buildDetails());
    Splitter_Details->addWidget(buildErfassungen());
    // The stretch gives the splitter all height left by the title band.
    column->addWidget(Splitter_Details, 1);
    // Made after both panes are in the splitter; the destructor saves the height through it.
    FPanelHeight = new PanelHeight(Splitter_Details, QStringLiteral("Aufgaben"), 160);

    connect(TB_Erfassung_New, &QToolButton::clicked, this, &TFrame_Aufgabe_Details::TB_Erfassung_NewClick);
    connect(TB_Erfassung_Edit, &QToolButton::clicked, this, &TFrame_Aufgabe_Details::TB_Erfassung_EditClick);
    connect(TB_Erfassung_Delete, &QToolButton::clicked, this, &TFrame_Aufgabe_Details::TB_Erfassung_DeleteClick);
    connect(TB_Erfassung_Print, &QToolButton::clicked, this, &TFrame_Aufgabe_Details::TB_Erfassung_PrintClick);
    connect(TB_Erfassung_Save, &QToolButton::clicked, this, &TFrame_Aufgabe_Details::TB_Erfassung_SaveClick);
    // Covers changes of selection only. Changes in the number of rows are reported by direct calls
    // to updateButtons.
    connect(ListView_Erfassungen, &QTreeWidget::itemSelectionChanged, this, &TFrame_Aufgabe_Details::updateButtons);
    // Sets the first state: an empty list disables edit, delete, print and save, while the button
    // for a new entry is left alone.
    updateButtons();
}

TFrame_Aufgabe_Details::~TFrame_Aufgabe_Details()
{
    ListView_Erfassungen->viewport()->removeEventFilter(this);
    ListView_Erfassungen->removeEventFilter(this);
    // Runs while list, title and buttons still exist; Qt deletes the child widgets only after this
    // body has ended.
    ClearErfassungen();
    // The splitter is still alive here, so its height can be read.
    FPanelHeight->save();
}

// The names passed in and parts.calc share one order: tracked time, breaks, working time. Swapping
// one without the other would put totals under the wrong label.
QWidget *TFrame_Aufgabe_Details::buildDetails()
{
    const DataPanel parts = dataPanel(
        this,
        {QStringLiteral("Label_Calc_Tracking"), QStringLiteral("Label_Calc_Pausen"), QStringLiteral("Label_Calc_AZ")});
    Label_Details_Title = parts.Title;
    Label_Calc_Tracking = parts.calc[0];
    Label_Calc_Pausen = parts.calc[1];
    Label_Calc_AZ = parts.calc[2];
    // The widget that carries the label column's layout becomes the parent of the labels added to
    // it.
    QWidget *labels = parts.labelColumn->parentWidget();
    Label_Beschreibung = detailLabel(labels, QStringLiteral("Label_Beschreibung"), 42);
    Label_Beschreibung->setWordWrap(true);
    Label_Termin = detailLabel(labels, QStringLiteral("Label_Termin"), 24);
    Label_Fertig = detailLabel(labels, QStringLiteral("Label_Fertig"), 24);
    for (QLabel *label : {Label_Beschreibung, Label_Termin, Label_Fertig})
        parts.labelColumn->addWidget(label);
    // Takes the spare height, so the labels stay together at the top when the pane grows.
    parts.labelColumn->addStretch(1);
    // A default AufgabeSummen supplies the texts for no task; LadeSummen uses the same ones to
    // reset the labels.
    const AufgabeSummen empty;
    Label_Calc_Tracking->setText(empty.erfasst);
    Label_Calc_Pausen->setText(empty.pausen);
    Label_Calc_AZ->setText(empty.arbeitszeit);
    return parts.Panel;
}

// Returns the pane without a layout around it; the caller's splitter takes it over.
QWidget *TFrame_Aufgabe_Details::buildErfassungen()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_Erfassungen"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Label_Erfassungen_Titel = titleBand(panel, QStringLiteral("Label_Erfassungen_Titel"), ErfassungenTitle(0));
    column->addWidget(Label_Erfassungen_Titel);

    ListView_Erfassungen = new TBRVDsgListView(panel);
    ListView_Erfassungen->setObjectName(QStringLiteral("ListView_Erfassungen"));
    ListView_Erfassungen->setAccessibleName(QStringLiteral("Tempulinen"));
    ListView_Erfassungen->setFont(HouseLook::font(13));
    ListView_Erfassungen->SelBold = false;
    ListView_Erfassungen->setGridLines(true);
    ListView_Erfassungen->setIndexDraw(true);
    ListView_Erfassungen->setListViewStyle(dsWindows10);
    // The first column has no heading and its cells no text; its item data holds the row's
    // payload. LadeErfassungen gives its texts in the order of these columns, so both must change
    // together.
    ListView_Erfassungen->AddColumn(QString(), 30);
    ListView_Erfassungen->AddColumn(QStringLiteral("Start"), 120);
    ListView_Erfassungen->AddColumn(QStringLiteral("Ende"), 120);
    ListView_Erfassungen->AddColumn(QStringLiteral("Pause"), 60);
    ListView_Erfassungen->AddColumn(QStringLiteral("Zeit"), 60);
    ListView_Erfassungen->AddColumn(QStringLiteral("Tätigkeiten"), 300);
    ListView_Erfassungen->setColumnSort(-1);
    // The activities column takes whatever width is left.
    ListView_Erfassungen->header()->setStretchLastSection(true);
    // The key handler's answer says whether the key was used. Both handlers end in the toolbar's
    // click methods, so keyboard, mouse and buttons obey the same checks.
    ListInputFilter::install(
        ListView_Erfassungen, [this](int key) { return ListView_ErfassungenKeyDown(key); },
        [this] { ListView_ErfassungenDblClick(); });
    column->addWidget(ListView_Erfassungen, 1);

    // Creates ToolBar_Erfassungen, which the next line adds to the column.
    buildToolBar();
    column->addWidget(ToolBar_Erfassungen);
    return panel;
}

void TFrame_Aufgabe_Details::buildToolBar()
{
    // The position in this icon list is the image number given to each button below: 0 is
    // document-new, 4 document-save. An icon inserted in the middle shifts all later numbers.
    ToolBar_Erfassungen
        = toolBar(this, QStringLiteral("ToolBar_Erfassungen"), 65,
                  {QStringLiteral("document-new"), QStringLiteral("document-edit"), QStringLiteral("edit-delete"),
                   QStringLiteral("document-print"), QStringLiteral("document-save")});
    // Adds a button at the end of the bar, so the order of the calls is the order on screen.
    const auto add = [this](const char *name, const QString &caption, int image, const QString &hint) {
        BRVToolButton *button = ToolBar_Erfassungen->AddButton(caption, image, hint);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    TB_Erfassung_New = add("TB_Erfassung_New", QStringLiteral("  Neu  "), 0, QStringLiteral("Neue Tempulin"));
    TB_Erfassung_Edit
        = add("TB_Erfassung_Edit", QStringLiteral(" Bearbeiten "), 1, QStringLiteral("Tempulin bearbeiten"));
    TB_Erfassung_Delete
        = add("TB_Erfassung_Delete", QStringLiteral(" Löschen "), 2, QStringLiteral("Tempulin entfernen"));
    ToolBar_Erfassungen->AddSeparator();
    TB_Erfassung_Print = add("TB_Erfassung_Print", QStringLiteral(" Drucken "), 3, QStringLiteral("Übersicht drucken"));
    TB_Erfassung_Save
        = add("TB_Erfassung_Save", QStringLiteral(" Speichern "), 4, QStringLiteral("Übersicht speichern"));
}

// The key is stored even if no such task is found, and later loads and new entries use it. The
// result is true in both cases; an exception from the query is not caught here and reaches the
// caller.
bool TFrame_Aufgabe_Details::LadeAufgabeDetails(const QString &aAufgabeID)
{
    FAufgabeID = aAufgabeID;
    const std::optional<AufgabeDetails> details = LoadAufgabeDetails(FAufgabeID);
    if (!details) {
        // Title, colours and styles stay as they were.
        Label_Beschreibung->setText(QString());
        // An empty value gives the line's wording for a missing date, so no text of the task shown
        // before remains.
        Label_Termin->setText(TerminLine(QString()).Text);
        Label_Fertig->setText(FertigLine(QString()).Text);
        return true;
    }
    showTitle(Label_Details_Title, AufgabeTitle(*details), ProjektFarbe(details->Farbe));
    showLine(Label_Beschreibung, BeschreibungLine(details->Beschreibung), HouseLook::Placeholder);
    showLine(Label_Termin, TerminLine(details->Termin), HouseLook::Placeholder);
    showLine(Label_Fertig, FertigLine(details->Fertig), HouseLook::NotDone);
    return true;
}

// Title and buttons are brought up to date by hand, because print and save depend on the row
// count, which the selection signal does not report.
void TFrame_Aufgabe_Details::ClearErfassungen()
{
    // The payloads live in the rows and go with them.
    ListView_Erfassungen->clear();
    Label_Erfassungen_Titel->setText(ErfassungenTitle(0));
    updateButtons();
}

// Catches nothing itself; the edit and delete paths wrap it in RunGuarded.
void TFrame_Aufgabe_Details::LadeErfassungen()
{
    // Clearing comes before the query, so if it throws, the list is empty instead of showing
    // another task's entries.
    ClearErfassungen();
    QList<ErfassungRow> rows;
    {
        // The busy cursor lasts for the query only; the block ends it, also when an exception
        // leaves it.
        const TBusyCursor busy;
        // LadeSummen passes the same RoundTime, so rows and totals are rounded by one setting.
        rows = LoadErfassungRows(FAufgabeID, RoundTime);
    }
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const ErfassungRow &row : rows) {
        auto *item = new QTreeWidgetItem({QString(), row.Start, row.ende, row.Pause, row.zeit, row.Taetigkeiten});
        // Stored on column 0 under UserRole. The key is the row's only link to its entry, since
        // the visible texts need not be unique.
        item->setData(0, Qt::UserRole, QVariant::fromValue(TErfassungData {row.ErfassungID}));
        items.append(item);
    }
    // Added in one call after all items are ready; from here the tree owns them. No rows give an
    // empty list and a title with 0.
    ListView_Erfassungen->addTopLevelItems(items);
    Label_Erfassungen_Titel->setText(ErfassungenTitle(int(rows.size())));
    updateButtons();
    // Last, so a failure in the totals leaves the loaded rows, the title and the buttons in place.
    LadeSummen();
}

void TFrame_Aufgabe_Details::LadeSummen()
{
    // The labels are reset before the query: if it throws, they show the empty sums and not those
    // of the previous task.
    const AufgabeSummen empty;
    Label_Calc_Tracking->setText(empty.erfasst);
    Label_Calc_Pausen->setText(empty.pausen);
    Label_Calc_AZ->setText(empty.arbeitszeit);
    AufgabeSummen sums;
    {
        const TBusyCursor busy;
        sums = LoadAufgabeSummen(FAufgabeID, RoundTime);
    }
    Label_Calc_Tracking->setText(sums.erfasst);
    Label_Calc_Pausen->setText(sums.pausen);
    Label_Calc_AZ->setText(sums.arbeitszeit);
}

// The member pointer tells the shared helper which payload field to compare, here and in the two
// methods below.
int TFrame_Aufgabe_Details::IndexOfErfassung(const QString &aErfassungID) const
{
    return PayloadRow(ListView_Erfassungen, &TErfassungData::ErfassungID, aErfassungID);
}

void TFrame_Aufgabe_Details::SelectErfassung(const QString &aErfassungID)
{
    SelectPayloadRow(ListView_Erfassungen, &TErfassungData::ErfassungID, aErfassungID);
}

// The edit and delete handlers take an empty key to mean that no entry is selected.
QString TFrame_Aufgabe_Details::GetSelectedErfassungID() const
{
    return SelectedPayloadID(ListView_Erfassungen, &TErfassungData::ErfassungID);
}

// An empty aErfassungID asks the dialog for a new entry. Cancelling changes nothing, not even the
// selection.
void TFrame_Aufgabe_Details::EditErfassung(const QString &aAufgabeID, const QString &aErfassungID)
{
    TDLG_Erfassung Dlg(this, aAufgabeID, aErfassungID);
    if (platform().execDialog(Dlg) != QDialog::Accepted)
        return;
    // Taken from the dialog and not from the parameter, which is empty for a new entry.
    const QString saved = Dlg.GetErfassungID();
    RunGuarded([this] { LadeErfassungen(); });
    // Has to follow the reload, which deleted the old rows and their selection.
    SelectErfassung(saved);
    updateButtons();
}

bool TFrame_Aufgabe_Details::DeleteErfassung(const QString &aErfassungID)
{
    return DeleteErfassungRecord(aErfassungID);
}

// Gives five lines: description, due date, completion, a blank one, and the three totals in one
// line with ten spaces between them.
QStringList TFrame_Aufgabe_Details::printLines() const
{
    const QString gap(10, QLatin1Char(' '));
    return {Label_Beschreibung->text(), Label_Termin->text(), Label_Fertig->text(), QString(),
            Label_Calc_Tracking->text() + gap + Label_Calc_Pausen->text() + gap + Label_Calc_AZ->text()};
}

void TFrame_Aufgabe_Details::TB_Erfassung_NewClick()
{
    EditErfassung(FAufgabeID, QString());
}

void TFrame_Aufgabe_Details::TB_Erfassung_EditClick()
{
    const QString erfassungID = GetSelectedErfassungID();
    // The key is tested first, so EntryMayChange is not asked about an empty one. Its second
    // argument is false for editing and true for deleting.
    if (!erfassungID.isEmpty() && EntryMayChange(erfassungID, false))
        EditErfassung(FAufgabeID, erfassungID);
}

void TFrame_Aufgabe_Details::TB_Erfassung_DeleteClick()
{
    const QString erfassungID = GetSelectedErfassungID();
    // Asked before the confirmation, so nobody confirms a deletion that is then refused.
    if (erfassungID.isEmpty() || !EntryMayChange(erfassungID, true))
        return;
    if (platform().messageDlg(QStringLiteral("Soll die gewählte Tempulin entfernt werden?"), mtConfirmation,
                              mbYes | mbNo)
        != mrYes)
        return;
    if (!DeleteErfassung(erfassungID)) {
        platform().messageDlg(QStringLiteral("Die Tempulin konnte nicht gelöscht werden!"), mtError, mbOK);
        return;
    }
    // Brings the totals up to date too, as LadeErfassungen ends with LadeSummen.
    RunGuarded([this] { LadeErfassungen(); });
    updateButtons();
}

void TFrame_Aufgabe_Details::TB_Erfassung_PrintClick()
{
    // The dialog gets this list's address, so it is a named local that lives until execDialog has
    // returned.
    const QStringList lines = printLines();
    TDLG_Preview Dlg(this, ListView_Erfassungen, Label_Details_Title->text(), &lines, QPageLayout::Landscape);
    platform().execDialog(Dlg);
}

void TFrame_Aufgabe_Details::TB_Erfassung_SaveClick()
{
    // The file is chosen first; without one nothing is gathered or written.
    const std::optional<QString> fileName = ChooseCsvExportFile();
    if (!fileName)
        return;
    // The task's lines head the file. Unlike printLines, they do not include the totals.
    const QStringList header {QStringLiteral("Tempulinen"), Label_Details_Title->text(), Label_Beschreibung->text(),
                              Label_Termin->text(), Label_Fertig->text()};
    // Copied from the list view, so the file has the entries in the state last loaded.
    const CsvTable table = ListViewTable::csvTable(*ListView_Erfassungen);
    // Guarded so that an exception while writing does not leave the click handler.
    RunGuarded([&fileName, &header, &table] { ExportCSV(*fileName, &header, &table); });
}

void TFrame_Aufgabe_Details::ListView_ErfassungenDblClick()
{
    TB_Erfassung_EditClick();
}

bool TFrame_Aufgabe_Details::ListView_ErfassungenKeyDown(int aKey)
{
    // Return is the main key and Enter the one on the number pad. The handled keys count as used
    // even with no row selected; the click methods then stop at the empty key.
    switch (aKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TB_Erfassung_EditClick();
        return true;
    case Qt::Key_Delete:
        TB_Erfassung_DeleteClick();
        return true;
    default:
        return false;
    }
}

// Two separate conditions: with three rows and none selected, print and save are enabled while
// edit and delete are not.
void TFrame_Aufgabe_Details::updateButtons()
{
    const bool selected = !ListView_Erfassungen->selectedItems().isEmpty();
    const bool filled = ListView_Erfassungen->topLevelItemCount() > 0;
    for (BRVToolButton *button : {TB_Erfassung_Edit, TB_Erfassung_Delete}) {
        // Sets the state only on a change, so the many repeated calls leave unchanged buttons
        // alone.
        if (button->isEnabled() != selected)
            button->setEnabled(selected);
    }
    for (BRVToolButton *button : {TB_Erfassung_Print, TB_Erfassung_Save}) {
        if (button->isEnabled() != filled)
            button->setEnabled(filled);
    }
}
