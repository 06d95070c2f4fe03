/*
 * Lists the areas in a window of its own and lets the user add, edit and remove them. Tool bar,
 * keys and double-click lead to the same click handlers, which read the selected row's key and
 * open the area dialog or delete the record. After a change the whole list is read again, so the
 * rows show what the database holds. Each row carries its data as a payload in column 0, through
 * which keys and rows are matched. The edit and delete buttons follow the selection.
 */
#include "projects/ui/Unit_DLG_Bereiche.h"

#include "controls/BRVGraphics.h"
#include "controls/HouseLook.h"
#include "controls/KeyPreview.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/BRVDsgListView.h"
#include "controls/lists/ListInputFilter.h"
#include "controls/lists/ListPayloads.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "data/TDatabaseError.h"
#include "platform/Platform.h"
#include "projects/BereichRecords.h"
#include "projects/ui/Unit_DLG_Bereich.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace {

const QString sDeleteQuestion
    = QStringLiteral("Bitte beachten Sie, dass gelöschte Bereiche in den Projekten nicht mehr zur Verfügung stehen!"
                     "\r\n\r\nSind Sie sicher, dass der gewählte Bereich entfernt werden soll?");

} // namespace

// Builds the window from top to bottom, then connects it and loads the rows.
TDLG_Bereiche::TDLG_Bereiche(QWidget *AOwner)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("DLG_Bereiche"));
    setWindowTitle(QStringLiteral("Bereiche"));
    setFixedSize(794, 471);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolBar();
    column->addWidget(BRVToolBar_Bereiche);
    buildList();
    // The stretch of 1 gives the list the height left over by the tool bar and the status line,
    // which are fixed at 44 and 21.
    column->addWidget(ListView_Bereiche, 1);
    VGradPanel_Bereiche_Status = new TVistaGradPanel(this);
    VGradPanel_Bereiche_Status->setObjectName(QStringLiteral("VGradPanel_Bereiche_Status"));
    VGradPanel_Bereiche_Status->setFixedHeight(21);
    VGradPanel_Bereiche_Status->setGradStyle(gsDEFAULT);
    VGradPanel_Bereiche_Status->StartColor = HouseLook::tcolor(HouseLook::WindowBack);
    VGradPanel_Bereiche_Status->EndColor = HouseLook::tcolor(HouseLook::WindowBack);
    VGradPanel_Bereiche_Status->LineColor = HouseLook::tcolor(HouseLook::Line);
    VGradPanel_Bereiche_Status->setFont(HouseLook::font(13), HouseLook::color(HouseLook::Text));
    VGradPanel_Bereiche_Status->setCaption(BereichCountText(0));
    column->addWidget(VGradPanel_Bereiche_Status);

    connect(TB_Bereich_New, &QToolButton::clicked, this, &TDLG_Bereiche::TB_Bereich_NewClick);
    connect(TB_Bereich_Edit, &QToolButton::clicked, this, &TDLG_Bereiche::TB_Bereich_EditClick);
    connect(TB_Bereich_Delete, &QToolButton::clicked, this, &TDLG_Bereiche::TB_Bereich_DeleteClick);
    connect(TB_Bereiche_Close, &QToolButton::clicked, this, &TDLG_Bereiche::TB_Bereiche_CloseClick);
    connect(ListView_Bereiche, &QTreeWidget::itemSelectionChanged, this, &TDLG_Bereiche::updateButtons);
    // The form sees the keys first: Escape closes it from wherever the focus is.
    new KeyPreview(this, [this](int aKey, Qt::KeyboardModifiers aModifiers) { return FormKeyDown(aKey, aModifiers); });
    // Has to be last: loading writes to the list and the status line and sets the buttons, so
    // these must all exist.
    FormCreate();
}

// The list and the status line are children of the dialog and still exist in this body; Qt deletes
// them afterwards in the base class, so clearing them here is possible.
TDLG_Bereiche::~TDLG_Bereiche()
{
    FormDestroy();
}

void TDLG_Bereiche::buildToolBar()
{
    BRVMenuDesigner_Bereiche = new TBRVMenuDesigner(this);
    BRVMenuDesigner_Bereiche->setMenuDesign(mdMODERN);
    BRVToolBar_Bereiche = new TBRVToolBar(this);
    BRVToolBar_Bereiche->setObjectName(QStringLiteral("BRVToolBar_Bereiche"));
    BRVToolBar_Bereiche->setMenuDesigner(BRVMenuDesigner_Bereiche);
    BRVToolBar_Bereiche->setFixedHeight(44);
    BRVToolBar_Bereiche->setShowCaptions(true);
    BRVToolBar_Bereiche->setFont(HouseLook::toolBarFont());
    BRVToolBar_Bereiche->setShowBottomLine(false);
    // The order counts: the numbers 0 to 3 given to AddButton below are positions in this list, so
    // 2 is the delete image. An image inserted in between shifts those after it.
    BRVToolBar_Bereiche->setImages({BRVGraphics::themeImage(QStringLiteral("list-add"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-edit"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("edit-delete"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("window-close"), 24)});
    TB_Bereich_New = BRVToolBar_Bereiche->AddButton(QStringLiteral("  &Neu  "), 0, QStringLiteral("Neuer Bereich"));
    TB_Bereich_New->setObjectName(QStringLiteral("TB_Bereich_New"));
    TB_Bereich_Edit
        = BRVToolBar_Bereiche->AddButton(QStringLiteral(" Bearbeiten "), 1, QStringLiteral("Bereichsdaten bearbeiten"));
    TB_Bereich_Edit->setObjectName(QStringLiteral("TB_Bereich_Edit"));
    TB_Bereich_Delete
        = BRVToolBar_Bereiche->AddButton(QStringLiteral(" Entfernen "), 2, QStringLiteral("Bereich löschen"));
    TB_Bereich_Delete->setObjectName(QStringLiteral("TB_Bereich_Delete"));
    BRVToolBar_Bereiche->AddSeparator();
    TB_Bereiche_Close
        = BRVToolBar_Bereiche->AddButton(QStringLiteral(" Beenden "), 3, QStringLiteral("Bereiche schließen"));
    TB_Bereiche_Close->setObjectName(QStringLiteral("TB_Bereiche_Close"));
}

void TDLG_Bereiche::buildList()
{
    ListView_Bereiche = new TBRVDsgListView(this);
    ListView_Bereiche->setObjectName(QStringLiteral("ListView_Bereiche"));
    ListView_Bereiche->setAccessibleName(QStringLiteral("Bereiche"));
    ListView_Bereiche->setFont(HouseLook::font(13));
    ListView_Bereiche->SelBold = false;
    ListView_Bereiche->setBorderColor(HouseLook::tcolor(HouseLook::Divider));
    ListView_Bereiche->setGridLines(true);
    ListView_Bereiche->setIndexDraw(true);
    ListView_Bereiche->SortStyle = sAlphaNum;
    ListView_Bereiche->setListViewStyle(dsWindows10);
    // The first column has no caption and no text; its item data holds the payload. LadeBereiche
    // fills the columns in this same order.
    ListView_Bereiche->AddColumn(QString(), 30);
    ListView_Bereiche->AddColumn(QStringLiteral("Bezeichnung"), 300);
    ListView_Bereiche->AddColumn(QStringLiteral("Beschreibung"), 400);
    // No column has the index -1, so the list opens unsorted, in the order in which the rows were
    // loaded.
    ListView_Bereiche->setColumnSort(-1);
    // The last column takes the remaining width.
    ListView_Bereiche->header()->setStretchLastSection(true);
    // The key handler returns true for keys it has dealt with; the double-click takes the same way
    // as the edit button.
    ListInputFilter::install(
        ListView_Bereiche, [this](int key) { return ListView_BereicheKeyDown(key); },
        [this] { ListView_BereicheDblClick(); });
}

// Runs the first load. If it fails, the window still opens, with an empty list and a count of 0.
void TDLG_Bereiche::FormCreate()
{
    RunGuarded([this] { LadeBereiche(); });
    // Needed after a failed load too, since an error leaves LadeBereiche before its own call to
    // updateButtons.
    updateButtons();
}

void TDLG_Bereiche::FormDestroy()
{
    ListView_Bereiche->viewport()->removeEventFilter(this);
    ListView_Bereiche->removeEventFilter(this);
    ClearBereiche();
}

// Empties the list and resets the count together, so that the status line does not speak of rows
// that are gone.
void TDLG_Bereiche::ClearBereiche()
{
    // The payloads live in the rows and go with them.
    ListView_Bereiche->clear();
    VGradPanel_Bereiche_Status->setCaption(BereichCountText(0));
}

// Replaces all rows with those in the database. It does not catch database errors, so the callers
// here wrap it in RunGuarded. The selection is lost with the old rows; whoever needs it must
// select again by key.
void TDLG_Bereiche::LadeBereiche()
{
    // Clearing comes before the query, so a failed load leaves an empty list rather than outdated
    // rows.
    ClearBereiche();
    // Lives until the method ends, also when the query throws, so the cursor is reset in either
    // case.
    const TBusyCursor busy;
    // The query is done before the first item is created, so an error in it leaves no items behind
    // without an owner.
    const QList<BereichRow> rows = LoadBereichRows();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const BereichRow &row : rows) {
        auto *item = new QTreeWidgetItem({QString(), row.Bezeichnung, row.Beschreibung});
        // The payload sits in column 0 under Qt::UserRole and goes with the item when the row is
        // deleted.
        item->setData(0, Qt::UserRole, QVariant::fromValue(row.Data));
        items.append(item);
    }
    // Adds the rows in one call; from here on the list owns the items.
    ListView_Bereiche->addTopLevelItems(items);
    VGradPanel_Bereiche_Status->setCaption(BereichCountText(int(rows.size())));
    updateButtons();
}

// Looks for the row whose payload has this key, so the result is a position in the present list
// and is out of date after the next load.
int TDLG_Bereiche::IndexOfBereich(const QString &aBereichID) const
{
    return PayloadRow(ListView_Bereiche, &TBereichData::BereichID, aBereichID);
}

void TDLG_Bereiche::SelectBereich(const QString &aBereichID)
{
    SelectPayloadRow(ListView_Bereiche, &TBereichData::BereichID, aBereichID);
}

// The handlers take an empty result to mean that no area is selected.
QString TDLG_Bereiche::GetSelectedBereichID() const
{
    return SelectedPayloadID(ListView_Bereiche, &TBereichData::BereichID);
}

// Opens the area dialog for the key, where an empty one creates a new area. Once it is accepted,
// the list is reloaded and the saved area selected.
void TDLG_Bereiche::EditBereich(const QString &aBereichID)
{
    TDLG_Bereich Dlg(this, aBereichID);
    if (platform().execDialog(Dlg) != QDialog::Accepted)
        return;
    // Read from the dialog and not from the parameter: a new area came in with an empty key and
    // has its real one after the save.
    const QString saved = Dlg.GetBereichID();
    RunGuarded([this] { LadeBereiche(); });
    // The reload has built new rows without a selection, so the area is looked up again by its
    // key.
    SelectBereich(saved);
    updateButtons();
}

// Deletes without asking; the question belongs to TB_Bereich_DeleteClick. The error is caught here
// and not by RunGuarded, so that the message can begin with what failed.
bool TDLG_Bereiche::DeleteBereich(const QString &aBereichID)
{
    try {
        return DeleteBereichRecord(aBereichID);
    } catch (const TDatabaseError &error) {
        // The reason (a locked file) goes with the message; nothing was changed.
        platform().messageDlg(QStringLiteral("Der Bereich konnte nicht gelöscht werden!") + QStringLiteral("\r\n\r\n")
                                  + error.Message(),
                              mtError, mbOK);
        return false;
    }
}

void TDLG_Bereiche::TB_Bereich_NewClick()
{
    EditBereich(QString());
}

void TDLG_Bereiche::TB_Bereich_EditClick()
{
    const QString bereichID = GetSelectedBereichID();
    // Enter and double-click get here without going through the button, so its disabled state is
    // no protection. Without this test an empty key would open the dialog for a new area.
    if (!bereichID.isEmpty())
        EditBereich(bereichID);
}

// Goes from selection to question to deletion to reload, and stops at the first step that does not
// succeed. The list is read again only after a deletion, so a refusal or an error keeps the rows
// and the selection.
void TDLG_Bereiche::TB_Bereich_DeleteClick()
{
    const QString bereichID = GetSelectedBereichID();
    // The Delete key arrives here even while the button is disabled, so the selection is tested
    // before the question is asked.
    if (bereichID.isEmpty())
        return;
    if (platform().messageDlg(sDeleteQuestion, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    if (!DeleteBereich(bereichID))
        return;
    RunGuarded([this] { LadeBereiche(); });
    updateButtons();
}

void TDLG_Bereiche::TB_Bereiche_CloseClick()
{
    reject();
}

void TDLG_Bereiche::ListView_BereicheDblClick()
{
    TB_Bereich_EditClick();
}

bool TDLG_Bereiche::FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers)
{
    // Escape counts without modifiers; with Shift held, for example, the key is passed on.
    if (aKey != Qt::Key_Escape || aModifiers != Qt::NoModifier)
        return false;
    TB_Bereiche_CloseClick();
    return true;
}

// Returns true for the keys it handles. Other keys, such as the arrows, give false.
bool TDLG_Bereiche::ListView_BereicheKeyDown(int aKey)
{
    switch (aKey) {
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so
    // both are listed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TB_Bereich_EditClick();
        return true;
    case Qt::Key_Delete:
        TB_Bereich_DeleteClick();
        return true;
    default:
        return false;
    }
}

// Edit and delete need a selected row, while new and close stay usable. It runs on each change of
// the selection and again after loads.
void TDLG_Bereiche::updateButtons()
{
    const bool selected = !ListView_Bereiche->selectedItems().isEmpty();
    for (BRVToolButton *button : {TB_Bereich_Edit, TB_Bereich_Delete}) {
        if (button->isEnabled() != selected)
            button->setEnabled(selected);
    }
}
