/*
 * Builds the page for one project: a splitter with the project's data and sums above, and its
 * linked documents with their tool bar below. LadeProjektDetails has to run first, because it
 * stores FProjektID, which the sums, the document list and the document dialog then read. The
 * document IDs live as payloads in the list rows, so an action on a document asks the list for the
 * selected ID and stops when that is empty. After an accepted dialog or a deletion the list is
 * read anew instead of being patched. Buttons, double click and keys lead to the same methods.
 */
#include "projects/ui/Unit_Frame_Projekt_Details.h"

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
#include "platform/Platform.h"
#include "projects/DokumentList.h"
#include "projects/ProjektDetailTexts.h"
#include "projects/ui/DetailsPageParts.h"
#include "projects/ui/DokumentListDelegate.h"
#include "projects/ui/Unit_DLG_Dokument.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

using namespace DetailsPageParts;
using namespace FormParts;

namespace {

// The text promises that the linked file stays, so a change to the deletion has to keep that
// promise.
const QString sDeleteQuestion = QStringLiteral(
    "Sind Sie sicher, dass das gewählte Dokument entfernt werden soll?\r\n\r\nDie verknüpfte Datei wird nicht "
    "gelöscht.");
const QString sNotFound = QStringLiteral(
    "Die Datei wurde nicht gefunden!\r\n\r\nStellen Sie sicher, dass sich die Datei im angegebenen Verzeichnis "
    "befindet.");

} // namespace

// The two build methods create the list and the buttons, so they have to run before the connects
// and before updateButtons, which use these pointers. The page starts without a project; its owner
// loads one afterwards.
TFrame_Projekt_Details::TFrame_Projekt_Details(QWidget *AOwner)
    : QWidget(AOwner)
{
    setObjectName(QStringLiteral("Frame_Projekt_Details"));
    HouseLook::applyWindowLook(this);
    resize(651, 585);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Label_Projekt_Details
        = titleBand(this, QStringLiteral("Label_Projekt_Details"), QStringLiteral(" Projekt - Details"));
    column->addWidget(Label_Projekt_Details);

    Splitter_Details = new QSplitter(Qt::Vertical, this);
    Splitter_Details->setObjectName(QStringLiteral("Splitter_Details"));
    Splitter_Details->setHandleWidth(5);
    Splitter_Details->setChildrenCollapsible(false);
    Splitter_Details->addWidget(buildDetails());
    Splitter_Details->addWidget(buildDokumente());
    column->addWidget(Splitter_Details, 1);
    // Made once both panes are in the splitter; the destructor calls save() on it.
    FPanelHeight = new PanelHeight(Splitter_Details, QStringLiteral("Dokumente"), 280);

    connect(TB_Dokument_New, &QToolButton::clicked, this, &TFrame_Projekt_Details::TB_Dokument_NewClick);
    connect(TB_Dokument_Edit, &QToolButton::clicked, this, &TFrame_Projekt_Details::TB_Dokument_EditClick);
    connect(TB_Dokument_Delete, &QToolButton::clicked, this, &TFrame_Projekt_Details::TB_Dokument_DeleteClick);
    connect(TB_Dokument_Open, &QToolButton::clicked, this, &TFrame_Projekt_Details::TB_Dokument_OpenClick);
    connect(TB_Dokument_Explore, &QToolButton::clicked, this, &TFrame_Projekt_Details::TB_Dokument_ExploreClick);
    connect(ListView_Dokumente, &QTreeWidget::itemSelectionChanged, this, &TFrame_Projekt_Details::updateButtons);
    // No selection signal has come yet, so the buttons that need a document are switched off by
    // hand.
    updateButtons();
}

// Runs while the list and the splitter still exist: QWidget deletes its children after this body.
// The filters come off first, so that input events no longer take the way through the handlers
// while the page is being taken down.
TFrame_Projekt_Details::~TFrame_Projekt_Details()
{
    ListView_Dokumente->viewport()->removeEventFilter(this);
    ListView_Dokumente->removeEventFilter(this);
    ClearDokumente();
    FPanelHeight->save();
}

QWidget *TFrame_Projekt_Details::buildDetails()
{
    // The names go in and the labels come out in the same order: calc[0] is Label_Calc_AZ, calc[1]
    // Label_Calc_SL, calc[2] Label_Calc_AL. Reordering the one list without the other would put
    // sums under the wrong label.
    const DataPanel parts = dataPanel(
        this, {QStringLiteral("Label_Calc_AZ"), QStringLiteral("Label_Calc_SL"), QStringLiteral("Label_Calc_AL")});
    Label_Details_Title = parts.Title;
    Label_Calc_AZ = parts.calc[0];
    Label_Calc_SL = parts.calc[1];
    Label_Calc_AL = parts.calc[2];
    QWidget *labels = parts.labelColumn->parentWidget();
    Label_Bereich = detailLabel(labels, QStringLiteral("Label_Bereich"), 30);
    Label_Auftraggeber = detailLabel(labels, QStringLiteral("Label_Auftraggeber"), 24);
    Label_Auftragnehmer = detailLabel(labels, QStringLiteral("Label_Auftragnehmer"), 30);
    Label_Nummer = detailLabel(labels, QStringLiteral("Label_Nummer"), 30);
    Label_Stundenlohn = detailLabel(labels, QStringLiteral("Label_Stundenlohn"), 40);
    Label_Beschreibung_Titel = detailLabel(labels, QStringLiteral("Label_Beschreibung_Titel"), 21);
    Label_Beschreibung = detailLabel(labels, QStringLiteral("Label_Beschreibung"), 90);
    Label_Beschreibung->setWordWrap(true);
    for (QLabel *label : {Label_Bereich, Label_Auftraggeber, Label_Auftragnehmer, Label_Nummer, Label_Stundenlohn,
                          Label_Beschreibung_Titel, Label_Beschreibung})
        parts.labelColumn->addWidget(label);
    // The stretch takes the spare height, so the labels stay together at the top when the splitter
    // gives the pane more room.
    parts.labelColumn->addStretch(1);
    return parts.Panel;
}

QWidget *TFrame_Projekt_Details::buildDokumente()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_Dokumente"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Label_Dokumente_Titel = titleBand(panel, QStringLiteral("Label_Dokumente_Titel"), DokumenteTitle(0));
    column->addWidget(Label_Dokumente_Titel);

    ListView_Dokumente = new TBRVDsgListView(panel);
    ListView_Dokumente->setObjectName(QStringLiteral("ListView_Dokumente"));
    ListView_Dokumente->setAccessibleName(QStringLiteral("Dokumente"));
    ListView_Dokumente->setFont(HouseLook::font(13));
    ListView_Dokumente->SelBold = false;
    ListView_Dokumente->setGridLines(true);
    ListView_Dokumente->setListViewStyle(dsWindows10);
    // The column order is a contract with LadeDokumente, which passes its texts in this order.
    // This first column has no text; its item holds the payload and the flag that says whether the
    // file exists.
    ListView_Dokumente->AddColumn(QString(), 30);
    ListView_Dokumente->AddColumn(QStringLiteral("Bezeichnung"), 200);
    ListView_Dokumente->AddColumn(QStringLiteral("Datei"), 260);
    ListView_Dokumente->AddColumn(QStringLiteral("Größe"), 80, Qt::AlignRight);
    // "Datei" takes the width the others leave.
    ListView_Dokumente->header()->setStretchLastSection(false);
    // DateiColumn has to stay the index of the "Datei" column added above, since selectedDatei
    // reads the path through it as well.
    ListView_Dokumente->header()->setSectionResizeMode(DokumentListDelegate::DateiColumn, QHeaderView::Stretch);
    ListView_Dokumente->setItemDelegate(new DokumentListDelegate(ListView_Dokumente));
    ListInputFilter::install(
        ListView_Dokumente, [this](int key) { return ListView_DokumenteKeyDown(key); },
        [this] { ListView_DokumenteDblClick(); });
    column->addWidget(ListView_Dokumente, 1);

    buildToolBar();
    column->addWidget(ToolBar_Dokumente);
    return panel;
}

void TFrame_Projekt_Details::buildToolBar()
{
    // The image number given to add() below is a position in this list: 0 is document-new, 4 is
    // folder-open. An icon put in between shifts the buttons after it.
    ToolBar_Dokumente
        = toolBar(this, QStringLiteral("ToolBar_Dokumente"), 72,
                  {QStringLiteral("document-new"), QStringLiteral("document-edit"), QStringLiteral("edit-delete"),
                   QStringLiteral("document-open"), QStringLiteral("folder-open")});
    const auto add = [this](const char *name, const QString &caption, int image, const QString &hint) {
        BRVToolButton *button = ToolBar_Dokumente->AddButton(caption, image, hint);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    TB_Dokument_New = add("TB_Dokument_New", QStringLiteral("  Neu  "), 0, QStringLiteral("Neues Dokument hinzufügen"));
    TB_Dokument_Edit
        = add("TB_Dokument_Edit", QStringLiteral(" Bearbeiten "), 1, QStringLiteral("Gewähltes Dokument bearbeiten"));
    TB_Dokument_Delete
        = add("TB_Dokument_Delete", QStringLiteral(" Löschen "), 2, QStringLiteral("Gewähltes Dokument entfernen"));
    ToolBar_Dokumente->AddSeparator();
    TB_Dokument_Open
        = add("TB_Dokument_Open", QStringLiteral(" Öffnen "), 3, QStringLiteral("Gewähltes Dokument öffnen"));
    TB_Dokument_Explore = add("TB_Dokument_Explore", QStringLiteral("  Verzeichnis  "), 4,
                              QStringLiteral("Verzeichnis im Dateimanager öffnen"));
}

// Takes over the project and fills the labels. A database error leaves as an exception, so the
// result is not false in that case; there is no path that returns false.
bool TFrame_Projekt_Details::LadeProjektDetails(const QString &aProjektID)
{
    FProjektID = aProjektID;
    // The query runs before the first label is touched, so an error here leaves the old texts in
    // place.
    const ProjektDetailTexts texts = BuildProjektDetailTexts(LoadProjektDetails(FProjektID), CurrencySymbol);
    showTitle(Label_Details_Title, texts.Title, texts.titleColour);
    Label_Bereich->setText(texts.Bereich);
    Label_Auftraggeber->setText(texts.Auftraggeber);
    Label_Auftragnehmer->setText(texts.Auftragnehmer);
    Label_Nummer->setText(texts.Nummer);
    Label_Stundenlohn->setText(texts.Stundenlohn);
    Label_Beschreibung_Titel->setText(QStringLiteral("Beschreibung:"));
    showLine(Label_Beschreibung, texts.Beschreibung, HouseLook::Placeholder);
    LadeSummen();
    return true;
}

void TFrame_Projekt_Details::LadeSummen()
{
    // The empty sums are shown first. If the query below throws, these remain and not the sums of
    // the project shown before.
    const ProjektSummen empty;
    Label_Calc_AZ->setText(empty.arbeitszeit);
    Label_Calc_SL->setText(empty.Stundenlohn);
    Label_Calc_AL->setText(empty.arbeitslohn);
    const ProjektSummen sums = LoadProjektSummen(FProjektID, CurrencySymbol);
    Label_Calc_AZ->setText(sums.arbeitszeit);
    Label_Calc_SL->setText(sums.Stundenlohn);
    Label_Calc_AL->setText(sums.arbeitslohn);
}

void TFrame_Projekt_Details::ClearDokumente()
{
    // The payloads live in the rows and go with them.
    ListView_Dokumente->clear();
    Label_Dokumente_Titel->setText(DokumenteTitle(0));
}

// Clears before it queries, so a database error, which is passed on to the caller, leaves an empty
// list with the count 0 in its title.
void TFrame_Projekt_Details::LadeDokumente()
{
    ClearDokumente();
    // The inner block ends the busy cursor as soon as the query is done, or when it throws; the
    // rows are declared outside because they are needed after it.
    QList<DokumentRow> rows;
    {
        const TBusyCursor busy;
        rows = LoadDokumentRows(FProjektID);
    }
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const DokumentRow &row : rows) {
        auto *item = new QTreeWidgetItem({QString(), row.Bezeichnung, row.Datei, row.groesse});
        // IndexOfDokument, SelectDokument and GetSelectedDokumentID find rows through this
        // payload, not through the visible text.
        item->setData(0, Qt::UserRole, QVariant::fromValue(TDokumentData {row.DokumentID}));
        item->setData(0, DokumentListDelegate::VorhandenRole, row.vorhanden);
        items.append(item);
    }
    // The tree takes ownership of the items here, and clear() deletes them later.
    ListView_Dokumente->addTopLevelItems(items);
    Label_Dokumente_Titel->setText(DokumenteTitle(int(rows.size())));
    // The new rows come in unselected, so this switches the document buttons off until a row is
    // chosen.
    updateButtons();
}

int TFrame_Projekt_Details::IndexOfDokument(const QString &aDokumentID) const
{
    return PayloadRow(ListView_Dokumente, &TDokumentData::DokumentID, aDokumentID);
}

void TFrame_Projekt_Details::SelectDokument(const QString &aDokumentID)
{
    SelectPayloadRow(ListView_Dokumente, &TDokumentData::DokumentID, aDokumentID);
}

// Callers take an empty result to mean that no document is selected.
QString TFrame_Projekt_Details::GetSelectedDokumentID() const
{
    return SelectedPayloadID(ListView_Dokumente, &TDokumentData::DokumentID);
}

// Reads the path from the visible cell, not from the payload, so the item text must stay the full
// path; shortening for display belongs in the delegate. Empty without a selection.
QString TFrame_Projekt_Details::selectedDatei() const
{
    const QList<QTreeWidgetItem *> selected = ListView_Dokumente->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(DokumentListDelegate::DateiColumn);
}

// An empty ID stands for a new document, as TB_Dokument_NewClick passes it. A cancelled dialog
// leaves the list and its selection alone.
void TFrame_Projekt_Details::EditDokument(const QString &aDokumentID)
{
    TDLG_Dokument Dlg(this, aDokumentID, FProjektID);
    if (platform().execDialog(Dlg) != QDialog::Accepted)
        return;
    // The ID comes from the dialog, because a new document had none when the dialog opened.
    const QString saved = Dlg.GetDokumentID();
    // Started by a click, this reload is outside the overview's guard and needs its own. It
    // replaces the rows, so the selection has to be restored afterwards by ID.
    RunGuarded([this] { LadeDokumente(); });
    SelectDokument(saved);
    updateButtons();
}

// Removes the record without asking and without touching the list; question, error message and
// reload are up to TB_Dokument_DeleteClick.
bool TFrame_Projekt_Details::DeleteDokument(const QString &aDokumentID)
{
    return DeleteDokumentRecord(aDokumentID);
}

// Asks for the file's existence at the moment of opening instead of relying on the flag stored
// when the list was loaded. A path of blanks counts as none and ends without a message, while a
// missing file is reported.
void TFrame_Projekt_Details::OpenDokument()
{
    if (GetSelectedDokumentID().isEmpty())
        return;
    const QString datei = selectedDatei();
    if (datei.trimmed().isEmpty())
        return;
    if (DokumentFileExists(datei))
        platform().openFile(datei);
    else
        platform().messageDlg(sNotFound, mtError, mbOK);
}

void TFrame_Projekt_Details::TB_Dokument_NewClick()
{
    EditDokument(QString());
}

void TFrame_Projekt_Details::TB_Dokument_EditClick()
{
    const QString dokumentID = GetSelectedDokumentID();
    if (!dokumentID.isEmpty())
        EditDokument(dokumentID);
}

void TFrame_Projekt_Details::TB_Dokument_DeleteClick()
{
    const QString dokumentID = GetSelectedDokumentID();
    if (dokumentID.isEmpty())
        return;
    // An answer other than Yes, such as closing the box, keeps the document.
    if (platform().messageDlg(sDeleteQuestion, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    if (!DeleteDokument(dokumentID)) {
        platform().messageDlg(QStringLiteral("Das Dokument konnte nicht gelöscht werden!"), mtError, mbOK);
        // Without a reload the rows and the selection stay, so the user can try again.
        return;
    }
    RunGuarded([this] { LadeDokumente(); });
    updateButtons();
}

void TFrame_Projekt_Details::TB_Dokument_OpenClick()
{
    OpenDokument();
}

// Looks at the folder, not the file, so it can still open the directory of a document whose file
// is gone. A missing folder ends without a message.
void TFrame_Projekt_Details::TB_Dokument_ExploreClick()
{
    if (GetSelectedDokumentID().isEmpty() || selectedDatei().trimmed().isEmpty())
        return;
    const QString folder = DokumentFolder(selectedDatei());
    if (DokumentFolderExists(folder))
        platform().exploreFolder(folder);
}

void TFrame_Projekt_Details::ListView_DokumenteDblClick()
{
    OpenDokument();
}

// Returns true for a key it has used and false for others. Keys reach it even when the matching
// button is disabled, so the methods called here have to check the selection themselves.
bool TFrame_Projekt_Details::ListView_DokumenteKeyDown(int aKey)
{
    switch (aKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OpenDokument();
        return true;
    case Qt::Key_Delete:
        TB_Dokument_DeleteClick();
        return true;
    default:
        return false;
    }
}

// "Neu" is left out on purpose of the loop, since it needs no selection. Relies on the list and
// the four buttons having been built.
void TFrame_Projekt_Details::updateButtons()
{
    const bool selected = !ListView_Dokumente->selectedItems().isEmpty();
    for (BRVToolButton *button : {TB_Dokument_Edit, TB_Dokument_Delete, TB_Dokument_Open, TB_Dokument_Explore}) {
        if (button->isEnabled() != selected)
            button->setEnabled(selected);
    }
}
