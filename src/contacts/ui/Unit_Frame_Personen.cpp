/*
 * Builds the persons page, with a toolbar, a title, the list and a status line, and runs the
 * create, edit and delete actions on it. LadePersonen turns the loaded rows into list items that
 * carry their record as payload, and the lookup and selection methods work on that payload.
 * Toolbar clicks, double clicks and keys end in the same handlers, which change the data through
 * the dialog or DeletePerson and then reload the list. A reload replaces every item, so a person
 * is carried across it by key.
 */
#include "contacts/ui/Unit_Frame_Personen.h"

#include "common/Unit_Var.h"
#include "contacts/PersonRecords.h"
#include "contacts/PersonTexts.h"
#include "contacts/ui/Unit_DLG_Person.h"
#include "controls/BRVGraphics.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/BRVDsgListView.h"
#include "controls/lists/ListInputFilter.h"
#include "controls/lists/ListPayloads.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "data/TDatabaseError.h"
#include "platform/Platform.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString sDeleteQuestion = QStringLiteral(
    "Bitte beachten Sie, dass gelöschte Personen auch in anderen Bereichen nicht mehr zur Verfügung stehen! "
    "Das kann zugewiesene Auftraggeber oder Auftragnehmer betreffen.\r\n\r\n"
    "Sind Sie sicher, dass die gewählte Person entfernt werden soll?");

} // namespace

// The list, status panel and buttons must exist before the first load, because LadePersonen writes
// to all of them.
TFrame_Personen::TFrame_Personen(QWidget *AOwner)
    : FrameBase(AOwner)
{
    setObjectName(QStringLiteral("Frame_Personen"));
    HouseLook::applyWindowLook(this);
    resize(722, 564);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolBar();
    column->addWidget(BRVToolBar_Personen);

    Label1 = new QLabel(QStringLiteral(" Beteiligte Personen (Auftraggeber, Auftragnehmer)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFixedHeight(24);
    Label1->setFont(HouseLook::font(16));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HouseLook::paintBackground(Label1, HouseLook::Accent, HouseLook::White);
    column->addWidget(Label1);

    buildList();
    // The stretch of 1 gives the list the height left by the fixed parts: of 564 pixels, 44, 24
    // and 21 are taken and 475 remain.
    column->addWidget(ListView_Personen, 1);

    VGradPanel_Personen_Status = new TVistaGradPanel(this);
    VGradPanel_Personen_Status->setObjectName(QStringLiteral("VGradPanel_Personen_Status"));
    VGradPanel_Personen_Status->setFixedHeight(21);
    VGradPanel_Personen_Status->setGradStyle(gsDEFAULT);
    VGradPanel_Personen_Status->StartColor = HouseLook::tcolor(HouseLook::WindowBack);
    VGradPanel_Personen_Status->EndColor = HouseLook::tcolor(HouseLook::WindowBack);
    VGradPanel_Personen_Status->LineColor = HouseLook::tcolor(HouseLook::Line);
    VGradPanel_Personen_Status->setFont(HouseLook::font(13), HouseLook::color(HouseLook::Text));
    VGradPanel_Personen_Status->setCaption(PersonCountText(0));
    column->addWidget(VGradPanel_Personen_Status);

    connect(TB_Personen_Menu, &QToolButton::clicked, this, &TFrame_Personen::TB_Personen_MenuClick);
    connect(TB_Person_New, &QToolButton::clicked, this, &TFrame_Personen::TB_Person_NewClick);
    connect(TB_Person_Edit, &QToolButton::clicked, this, &TFrame_Personen::TB_Person_EditClick);
    connect(TB_Person_Delete, &QToolButton::clicked, this, &TFrame_Personen::TB_Person_DeleteClick);
    // Connected before the first load, so the edit and delete buttons follow the selection from
    // the start.
    connect(ListView_Personen, &QTreeWidget::itemSelectionChanged, this, &TFrame_Personen::updateButtons);

    // A database error while filling goes to the default error display; the
    // page then stands empty.
    RunGuarded([this] { LadePersonen(); });
    // LadePersonen ends with the same call but does not reach it when loading fails; this one
    // covers that case.
    updateButtons();
}

TFrame_Personen::~TFrame_Personen()
{
    ListView_Personen->viewport()->removeEventFilter(this);
    ListView_Personen->removeEventFilter(this);
    // Runs while the list and the status panel still exist; as child widgets they are deleted
    // later, by the base class destructor.
    ClearPersonen();
}

void TFrame_Personen::buildToolBar()
{
    BRVMenuDesigner_Personen = new TBRVMenuDesigner(this);
    BRVMenuDesigner_Personen->setMenuDesign(mdMODERN);
    BRVToolBar_Personen = new TBRVToolBar(this);
    BRVToolBar_Personen->setObjectName(QStringLiteral("BRVToolBar_Personen"));
    BRVToolBar_Personen->setMenuDesigner(BRVMenuDesigner_Personen);
    BRVToolBar_Personen->setFixedHeight(44);
    BRVToolBar_Personen->setShowCaptions(true);
    BRVToolBar_Personen->setFont(HouseLook::toolBarFont());
    BRVToolBar_Personen->setShowBottomLine(false);
    // The number given to AddButton is a position in this list: 0 menu, 1 new, 2 edit, 3 delete.
    // An image put in between shifts the ones after it.
    BRVToolBar_Personen->setImages({BRVGraphics::themeImage(QStringLiteral("application-menu"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("contact-new"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-edit"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("edit-delete"), 24)});
    TB_Personen_Menu
        = BRVToolBar_Personen->AddButton(QStringLiteral("  Menü  "), 0, QStringLiteral("Hauptmenü einblenden"));
    TB_Personen_Menu->setObjectName(QStringLiteral("TB_Personen_Menu"));
    BRVToolBar_Personen->AddSeparator();
    TB_Person_New = BRVToolBar_Personen->AddButton(QStringLiteral("  &Neu  "), 1, QStringLiteral("Neue Person"));
    TB_Person_New->setObjectName(QStringLiteral("TB_Person_New"));
    TB_Person_Edit
        = BRVToolBar_Personen->AddButton(QStringLiteral(" Bearbeiten "), 2, QStringLiteral("Persondaten bearbeiten"));
    TB_Person_Edit->setObjectName(QStringLiteral("TB_Person_Edit"));
    TB_Person_Delete
        = BRVToolBar_Personen->AddButton(QStringLiteral(" Löschen "), 3, QStringLiteral("Person entfernen"));
    TB_Person_Delete->setObjectName(QStringLiteral("TB_Person_Delete"));
}

void TFrame_Personen::buildList()
{
    ListView_Personen = new TBRVDsgListView(this);
    ListView_Personen->setObjectName(QStringLiteral("ListView_Personen"));
    ListView_Personen->setAccessibleName(QStringLiteral("Beteiligte Personen"));
    ListView_Personen->setFont(HouseLook::font(13));
    ListView_Personen->SelBold = false;
    ListView_Personen->setBorderColor(HouseLook::tcolor(HouseLook::Divider));
    ListView_Personen->setGridLines(true);
    ListView_Personen->setIndexDraw(true);
    ListView_Personen->SortStyle = sAlphaNum;
    ListView_Personen->setListViewStyle(dsWindows10);
    // LadePersonen supplies its texts in this column order and leaves the first one empty; a
    // column added or moved here must be changed there too.
    ListView_Personen->AddColumn(QString(), 30);
    ListView_Personen->AddColumn(QStringLiteral("Art"), 120);
    ListView_Personen->AddColumn(QStringLiteral("Firma"), 200);
    ListView_Personen->AddColumn(QStringLiteral("Name"), 160);
    ListView_Personen->AddColumn(QStringLiteral("Adresse"), 200);
    ListView_Personen->setColumnSort(-1);
    // The last column takes the remaining width.
    ListView_Personen->header()->setStretchLastSection(true);
    ListInputFilter::install(
        ListView_Personen, [this](int key) { return ListView_PersonenKeyDown(key); },
        [this] { ListView_PersonenDblClick(); });
}

// Empties the list and resets the count with it, so that the status line does not keep the number
// of removed rows.
void TFrame_Personen::ClearPersonen()
{
    // The payloads live in the rows and go with them.
    ListView_Personen->clear();
    VGradPanel_Personen_Status->setCaption(PersonCountText(0));
}

// Rebuilds the whole list and drops the selection. Database errors pass to the caller, which is
// why the calls in this class stand inside RunGuarded; by then the list is already cleared, so it
// stays empty with a count of zero.
void TFrame_Personen::LadePersonen()
{
    ClearPersonen();
    // A local object, so it ends with this method even when loading throws.
    const TBusyCursor busy;
    const QList<PersonRow> rows = LoadPersonRows();
    // Collected first and added in one call, which spares the view an update for every row. The
    // list owns the items once they are added.
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const PersonRow &row : rows) {
        auto *item = new QTreeWidgetItem({QString(), row.Art, row.Firma, row.Name, row.adresse});
        // Stored in column 0 so that a row can be traced back to its person without reading the
        // shown texts.
        item->setData(0, Qt::UserRole, QVariant::fromValue(row.Data));
        items.append(item);
    }
    ListView_Personen->addTopLevelItems(items);
    VGradPanel_Personen_Status->setCaption(PersonCountText(int(rows.size())));
    // The new rows start unselected, so this turns edit and delete off until a row is picked.
    updateButtons();
}

// The index holds until the next LadePersonen, which builds new rows.
int TFrame_Personen::IndexOfPerson(const QString &aPersonID) const
{
    return PayloadRow(ListView_Personen, &TPersonData::PersonID, aPersonID);
}

void TFrame_Personen::SelectPerson(const QString &aPersonID)
{
    SelectPayloadRow(ListView_Personen, &TPersonData::PersonID, aPersonID);
}

// The handlers read an empty result as no person selected and then do nothing.
QString TFrame_Personen::GetSelectedPersonID() const
{
    return SelectedPayloadID(ListView_Personen, &TPersonData::PersonID);
}

// Serves new and existing persons alike: an empty ID opens a blank form with kind 0. After a
// cancel the list and its selection stay untouched.
void TFrame_Personen::EditPerson(const QString &aPersonID)
{
    TDLG_Person Dlg(this, aPersonID, 0);
    if (platform().execDialog(Dlg) != QDialog::Accepted)
        return;
    // Asked from the dialog because aPersonID is empty for a new person, whose key is known only
    // after the save.
    const QString saved = Dlg.GetPersonID();
    RunGuarded([this] { LadePersonen(); });
    // The reload has removed the old selection; finding the row by key selects the edited or newly
    // created person again.
    SelectPerson(saved);
    updateButtons();
}

// False means the person was not deleted, whether DeletePersonRecord reports it or a database
// error is caught; a message is shown here for the error alone. Reloading the list is left to the
// caller.
bool TFrame_Personen::DeletePerson(const QString &aPersonID)
{
    try {
        return DeletePersonRecord(aPersonID);
    } catch (const TDatabaseError &error) {
        // The reason (a locked file) goes with the message; nothing was changed.
        platform().messageDlg(QStringLiteral("Die Person konnte nicht gelöscht werden!") + QStringLiteral("\r\n\r\n")
                                  + error.Message(),
                              mtError, mbOK);
        return false;
    }
}

// Starts a new person on fkNew, provided that the toolbar button is enabled; other key types are
// ignored.
void TFrame_Personen::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
    if (AKeyTyp == fkNew && TB_Person_New->isEnabled())
        TB_Person_NewClick();
}

void TFrame_Personen::TB_Personen_MenuClick()
{
    // The menu is reached through a shared pointer variable that may be null; the click then has
    // no effect.
    if (MainTileMenu)
        MainTileMenu->ShowMenu();
}

void TFrame_Personen::TB_Person_NewClick()
{
    EditPerson(QString());
}

void TFrame_Personen::TB_Person_EditClick()
{
    // Read at the moment of the click, so the row selected now is the one edited.
    const QString personID = GetSelectedPersonID();
    if (!personID.isEmpty())
        EditPerson(personID);
}

void TFrame_Personen::TB_Person_DeleteClick()
{
    // Fetched before the question and used after it, so the answer applies to the person that was
    // selected when the question was asked.
    const QString personID = GetSelectedPersonID();
    if (personID.isEmpty())
        return;
    // An answer other than Yes leaves the person in place.
    if (platform().messageDlg(sDeleteQuestion, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    if (!DeletePerson(personID))
        return;
    // Reached after a successful deletion alone. The reload removes the row and corrects the
    // count; no neighbouring row is selected in its place.
    RunGuarded([this] { LadePersonen(); });
    updateButtons();
}

// Goes through the toolbar handler, so a double click without a selected row does nothing.
void TFrame_Personen::ListView_PersonenDblClick()
{
    TB_Person_EditClick();
}

// Returns true for the keys it handles, even when no row is selected and nothing happens, and
// false for the others.
bool TFrame_Personen::ListView_PersonenKeyDown(int aKey)
{
    switch (aKey) {
    // Qt reports the main Return key and the keypad's Enter as different keys; both open the
    // dialog.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TB_Person_EditClick();
        return true;
    case Qt::Key_Delete:
        TB_Person_DeleteClick();
        return true;
    default:
        return false;
    }
}

// Editing and deleting need a selected row; the menu and new buttons do not and are left alone.
void TFrame_Personen::updateButtons()
{
    const bool selected = !ListView_Personen->selectedItems().isEmpty();
    for (BRVToolButton *button : {TB_Person_Edit, TB_Person_Delete}) {
        // Moving from one selected row to another changes nothing here, so setEnabled is called
        // just when the state really switches.
        if (button->isEnabled() != selected)
            button->setEnabled(selected);
    }
}
