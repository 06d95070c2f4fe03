/*
 * Shows projects and their tasks in a tree beside a details page that follows the selection, with
 * a filter by area and a count line. LadeProjekte fills the tree for the area chosen in the combo
 * box; a change of selection reaches TreeView_ProjekteChange, and ShowDetailsFrame then reuses or
 * creates the page and loads it. FActiveFrame holds the one open page or null. FChangeLocked and
 * the signal blockers hold back reactions to changes made by the code itself. Selection and filter
 * are handed to the next instance through the Last...ID variables, the tree width through the ini
 * file.
 */
#include "projects/ui/Unit_Frame_Projekte.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/BRVGraphics.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/ListInputFilter.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "invoices/ui/InvoiceMenu.h"
#include "platform/Platform.h"
#include "projects/ProjektRecords.h"
#include "projects/ProjektTree.h"
#include "projects/ui/ProjektTreeDelegate.h"
#include "projects/ui/Unit_Frame_Aufgabe_Details.h"
#include "projects/ui/Unit_Frame_Projekt_Details.h"
#include "ui/ProjectChoices.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

// Loading and saving share this section and key; both have to use the same pair for the width to
// come back.
const QString sSplitterSection = QStringLiteral("SPLITTER");
const QString sSplitterKey = QStringLiteral("Projekte");
// Lower limit for both panes and for a width read from the ini file.
constexpr int TreeMinWidth = 200;

} // namespace

// Builds the controls, connects them, then loads. The order matters in several places, because
// later steps use pointers that earlier ones set.
TFrame_Projekte::TFrame_Projekte(QWidget *AOwner)
    : FrameBase(AOwner)
{
    setObjectName(QStringLiteral("Frame_Projekte"));
    HouseLook::applyWindowLook(this);
    resize(896, 581);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Has to come before buildPopupMenus, which gives both menus the designer created here.
    buildToolBar();
    column->addWidget(BRVToolBar_Projekte);
    buildPopupMenus();

    Splitter_Projekte = new QSplitter(Qt::Horizontal, this);
    Splitter_Projekte->setObjectName(QStringLiteral("Splitter_Projekte"));
    Splitter_Projekte->setHandleWidth(4);
    Splitter_Projekte->setOpaqueResize(true);
    Splitter_Projekte->setChildrenCollapsible(false);
    Splitter_Projekte->addWidget(buildTreePanel());
    // The model works on TreeView_Projekte, which buildTreePanel has just created, and the actions
    // in turn refer to the model, so the three steps can't be swapped.
    FTree = std::make_unique<ProjektTreeModel>(TreeView_Projekte);
    FActions = std::make_unique<ProjekteActions>(*this, *FTree);
    Panel_Tree->setMinimumWidth(TreeMinWidth);
    Panel_Frame = new QWidget(Splitter_Projekte);
    Panel_Frame->setObjectName(QStringLiteral("Panel_Frame"));
    Panel_Frame->setMinimumWidth(TreeMinWidth);
    auto *frameLayout = new QVBoxLayout(Panel_Frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    Splitter_Projekte->addWidget(Panel_Frame);
    // Extra window width goes to the details side; the tree, with its factor left at 0, keeps its
    // width.
    Splitter_Projekte->setStretchFactor(1, 1);
    column->addWidget(Splitter_Projekte, 1);

    buildStatusPanel();
    column->addWidget(VGradPanel_Projekte_Status);

    connect(TB_Projekte_Menu, &QToolButton::clicked, this, &TFrame_Projekte::TB_Projekte_MenuClick);
    connect(TB_Projekt_New, &QToolButton::clicked, this, &TFrame_Projekte::TB_Projekt_NewClick);
    connect(TB_Projekt_Edit, &QToolButton::clicked, this, &TFrame_Projekte::TB_Projekt_EditClick);
    connect(TB_Projekt_Delete, &QToolButton::clicked, this, &TFrame_Projekte::TB_Projekt_DeleteClick);
    connect(TB_Projekt_Suche, &QToolButton::clicked, this, &TFrame_Projekte::TB_Projekt_SucheClick);
    connect(TB_Projekt_Print, &QToolButton::clicked, this, &TFrame_Projekte::TB_Projekt_PrintClick);
    connect(PopupMenu_Neu, &QMenu::aboutToShow, this, &TFrame_Projekte::PopupMenu_NeuPopup);
    connect(MenuItem_ProjektNeu, &QAction::triggered, this, &TFrame_Projekte::MenuItem_ProjektNeuClick);
    connect(MenuItem_AufgabeNeu, &QAction::triggered, this, &TFrame_Projekte::MenuItem_AufgabeNeuClick);
    connect(PopupMenu_Tree, &QMenu::aboutToShow, this, &TFrame_Projekte::PopupMenu_TreePopup);
    connect(MenuItem_Tree_Edit, &QAction::triggered, this, &TFrame_Projekte::TB_Projekt_EditClick);
    connect(MenuItem_Tree_Up, &QAction::triggered, this, &TFrame_Projekte::MenuItem_Tree_UpClick);
    connect(MenuItem_Tree_Down, &QAction::triggered, this, &TFrame_Projekte::MenuItem_Tree_DownClick);
    connect(MenuItem_Tree_Delete, &QAction::triggered, this, &TFrame_Projekte::TB_Projekt_DeleteClick);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so setting the filter
    // in code does not reload the tree through this connection.
    connect(ComboBox_Bereich, &QComboBox::activated, this, &TFrame_Projekte::ComboBox_BereichClick);
    connect(TreeView_Projekte, &QTreeWidget::itemSelectionChanged, this, &TFrame_Projekte::TreeView_ProjekteChange);
    connect(TreeView_Projekte, &QWidget::customContextMenuRequested, this,
            &TFrame_Projekte::TreeView_ProjekteContextMenu);
    connect(Splitter_Projekte, &QSplitter::splitterMoved, this, &TFrame_Projekte::Splitter_ProjekteMoved);
    ListInputFilter::install(TreeView_Projekte, [this](int aKey) { return TreeView_ProjekteKeyDown(aKey); });

    LoadSplitterWidth();
    // While this is set, ComboBox_BereichClick returns at once, so filling the filter can't start
    // a second load of the tree.
    FChangeLocked = true;
    RunGuarded([this] {
        LadeBereiche();
        // The remembered area has to be chosen before LadeProjekte, which reads the filter from
        // the combo box.
        SelectBereich(LastBereichID);
        LadeProjekte();
    });
    FChangeLocked = false;
    // The task is the more exact of the two, so the project counts only when no task was
    // remembered. Selecting a row sends itemSelectionChanged, which brings up the details page;
    // that is why this comes after the tree is filled.
    if (!LastAufgabeID.isEmpty())
        SelectAufgabe(LastAufgabeID);
    else if (!LastProjektID.isEmpty())
        SelectProjekt(LastProjektID);
}

// Takes the page down in a fixed order: filters off, width saved, details page freed, IDs
// remembered, then the clears. The child widgets are still alive during this body, since QWidget
// deletes them afterwards.
TFrame_Projekte::~TFrame_Projekte()
{
    TreeView_Projekte->removeEventFilter(this);
    Panel_Bereiche->removeEventFilter(this);
    SaveSplitterWidth();
    // The details page goes first, so that clearing the tree loads nothing.
    const QSignalBlocker block(TreeView_Projekte);
    FreeDetailsFrame();
    // The IDs are read before ClearBereiche and ClearTree, which leave nothing selected to read.
    // The constructor of the next instance picks them up.
    LastProjektID = GetSelectedProjektID();
    LastAufgabeID = GetSelectedAufgabeID();
    LastBereichID = GetSelectedBereichID();
    ClearBereiche();
    ClearTree();
}

// --- area filter --------------------------------------------------------------

void TFrame_Projekte::ClearBereiche()
{
    const QSignalBlocker block(ComboBox_Bereich);
    ComboBox_Bereich->clear();
}

// Refills the filter; the entry for no filter comes first and carries default data, so index 0
// stands for it. Leaves the choice on that entry, and callers restore the former one with
// SelectBereich.
void TFrame_Projekte::LadeBereiche()
{
    ClearBereiche();
    const QSignalBlocker block(ComboBox_Bereich);
    ComboBox_Bereich->addItem(QStringLiteral("Alle Bereiche"), QVariant::fromValue(TBereichData {}));
    try {
        for (const BereichChoice &bereich : LoadBereichChoices())
            ComboBox_Bereich->addItem(bereich.Bezeichnung, QVariant::fromValue(bereich.Data));
    } catch (...) {
        // The list stays usable with "Alle Bereiche" chosen, and the error goes on to the caller's
        // guard. In the constructor this also skips SelectBereich and LadeProjekte, which stand in
        // the same guarded block.
        ComboBox_Bereich->setCurrentIndex(0);
        throw;
    }
    ComboBox_Bereich->setCurrentIndex(0);
}

// Changes the filter without touching the tree; callers that need other projects have to load
// them.
void TFrame_Projekte::SelectBereich(const QString &aBereichID)
{
    const QSignalBlocker block(ComboBox_Bereich);
    ProjectChoices::selectChoice(ComboBox_Bereich, aBereichID);
}

QString TFrame_Projekte::GetSelectedBereichID() const
{
    return ProjectChoices::selectedChoice(ComboBox_Bereich);
}

// Rereads the areas and keeps the chosen one if it still exists. Comparing the ID before and after
// tells whether it does: if both are equal, the tree still fits the filter and is not loaded
// again.
void TFrame_Projekte::reloadBereiche()
{
    const QString chosen = GetSelectedBereichID();
    RunGuarded([this, &chosen] {
        LadeBereiche();
        SelectBereich(chosen);
    });
    if (GetSelectedBereichID() == chosen)
        return;
    // The filtered area was deleted: its projects now belong to no area.
    const QString projektID = GetSelectedProjektID();
    // Both IDs have to be read before the reload below, which throws the rows and with them the
    // selection away.
    const QString aufgabeID = GetSelectedAufgabeID();
    // Does what a choice by the user would do: loads the tree for the filter now set and drops the
    // details page. The row selected before is then looked up by its ID.
    ComboBox_BereichClick();
    if (!aufgabeID.isEmpty())
        SelectAufgabe(aufgabeID);
    else if (!projektID.isEmpty())
        SelectProjekt(projektID);
}

void TFrame_Projekte::ComboBox_BereichClick()
{
    if (FChangeLocked)
        return;
    RunGuarded([this] { LadeProjekte(); });
    // The page belongs to a row of the former tree, so it goes once that tree has been replaced.
    FreeDetailsFrame();
}

// --- tree ---------------------------------------------------------------------

void TFrame_Projekte::ClearTree()
{
    FTree->clear();
}

// Fills the tree for the chosen area. Errors are thrown, so callers wrap this in RunGuarded.
void TFrame_Projekte::LadeProjekte()
{
    ClearTree();
    // The count is set once for the empty tree and again after filling; if the load throws in
    // between, the status line agrees with the empty tree.
    showProjektCount();
    const TBusyCursor busy;
    FTree->fill(LoadProjektTree(GetSelectedBereichID()));
    showProjektCount();
}

void TFrame_Projekte::showProjektCount()
{
    VGradPanel_Projekte_Status->setCaption(ProjektCountText(FTree->projektCount()));
}

// --- details ------------------------------------------------------------------

void TFrame_Projekte::TreeView_ProjekteChange()
{
    // Without a selection, for example after the tree was cleared, there is nothing to show and
    // the page is freed.
    const QTreeWidgetItem *item = FTree->selected();
    if (!item) {
        FreeDetailsFrame();
        return;
    }
    // A row without a payload has no ID to load, so the current page stays as it is.
    if (!item->data(0, Qt::UserRole).isValid())
        return;
    // Rows at the top level are projects, rows below them are tasks.
    ShowDetailsFrame(item->parent() == nullptr);
}

// A page of the right kind is kept and just loaded again, so going from one task to another builds
// no new widgets; going from a task to a project replaces the page. With no page open,
// qobject_cast gives null for the null pointer and kept is false.
void TFrame_Projekte::ShowDetailsFrame(bool aProjekt)
{
    const bool kept = aProjekt ? qobject_cast<TFrame_Projekt_Details *>(FActiveFrame) != nullptr
                               : qobject_cast<TFrame_Aufgabe_Details *>(FActiveFrame) != nullptr;
    if (!kept) {
        // Frees the old page before the new one is built, which leaves FActiveFrame null if the
        // constructor throws. The layout thus holds one page at a time.
        FreeDetailsFrame();
        try {
            FActiveFrame = aProjekt ? static_cast<QWidget *>(new TFrame_Projekt_Details(Panel_Frame))
                                    : static_cast<QWidget *>(new TFrame_Aufgabe_Details(Panel_Frame));
        } catch (const std::exception &) {
            platform().showMessage(QStringLiteral("Frame konnte nicht erzeugt werden!"));
            return;
        }
        Panel_Frame->layout()->addWidget(FActiveFrame);
        FActiveFrame->show();
        FActiveFrame->raise();
    }
    if (auto *projekt = qobject_cast<TFrame_Projekt_Details *>(FActiveFrame)) {
        const QString projektID = GetSelectedProjektID();
        RunGuarded([projekt, projektID] {
            // This has to come first: it stores the project ID that LadeDokumente reads. The page
            // throws its database errors and leaves the guard to this caller.
            projekt->LadeProjektDetails(projektID);
            projekt->LadeDokumente();
        });
    } else if (auto *aufgabe = qobject_cast<TFrame_Aufgabe_Details *>(FActiveFrame)) {
        const QString aufgabeID = GetSelectedAufgabeID();
        RunGuarded([aufgabe, aufgabeID] {
            // The same order as for a project: LadeErfassungen refills the entries of the task
            // that this call has made the shown one.
            aufgabe->LadeAufgabeDetails(aufgabeID);
            aufgabe->LadeErfassungen();
        });
    }
}

// Deletes the page at once, so its destructor runs here; the project page saves its panel height
// there. Setting the pointer to null makes a second call harmless and tells ShowDetailsFrame that
// no page is open.
void TFrame_Projekte::FreeDetailsFrame()
{
    delete FActiveFrame;
    FActiveFrame = nullptr;
}

// --- splitter -----------------------------------------------------------------

void TFrame_Projekte::LoadSplitterWidth()
{
    // Uses 300 when the ini file has no entry and raises smaller stored values to the minimum, so
    // 120 becomes 200.
    FTreeWidth = qMax(TreeMinWidth, IniFile(IniFilePath).readInteger(sSplitterSection, sSplitterKey, 300));
    // The details side gets the rest less the 4 pixels of the splitter handle: at a width of 896
    // and a tree of 300 that is 896 - 300 - 4 = 592.
    Splitter_Projekte->setSizes({FTreeWidth, qMax(TreeMinWidth, width() - FTreeWidth - 4)});
}

void TFrame_Projekte::SaveSplitterWidth()
{
    // Without an ini path nothing is written. The saved value is the one loaded or last dragged,
    // not the current pane size, so a narrow window does not alter it.
    if (!IniFilePath.isEmpty())
        IniFile(IniFilePath).writeInteger(sSplitterSection, sSplitterKey, FTreeWidth);
}

void TFrame_Projekte::Splitter_ProjekteMoved()
{
    // Runs when the handle is moved, not when the window is resized. If the splitter returns no
    // sizes, the former width is kept.
    FTreeWidth = Splitter_Projekte->sizes().value(0, FTreeWidth);
}

// --- buttons, menus and keys ---------------------------------------------------

void TFrame_Projekte::TB_Projekt_NewClick()
{
    // Opens the menu at the lower left corner of the button. The popup's aboutToShow then sets the
    // state of its entries.
    PopupMenu_Neu->popup(TB_Projekt_New->mapToGlobal(QPoint(0, TB_Projekt_New->height())));
}

void TFrame_Projekte::PopupMenu_NeuPopup()
{
    // A new task needs a selected row to belong to. Checking this on opening saves keeping the
    // entry up to date with each selection change.
    MenuItem_AufgabeNeu->setEnabled(FTree->selected() != nullptr);
}

void TFrame_Projekte::TB_Projekt_DeleteClick()
{
    if (FActions->deleteSelected())
        showProjektCount();
}

void TFrame_Projekte::PopupMenu_TreePopup()
{
    const bool selected = FTree->selected() != nullptr;
    MenuItem_Tree_Edit->setEnabled(selected);
    MenuItem_Tree_Delete->setEnabled(selected);
    // -1 asks about a step up and +1 about a step down, so an entry is grey when the selected row
    // can't go that way.
    MenuItem_Tree_Up->setEnabled(FTree->canMove(-1));
    MenuItem_Tree_Down->setEnabled(FTree->canMove(+1));
}

void TFrame_Projekte::TreeView_ProjekteContextMenu(const QPoint &aPos)
{
    // A right click on a row that is not selected selects it first.
    if (QTreeWidgetItem *hit = TreeView_Projekte->itemAt(aPos); hit && !hit->isSelected())
        TreeView_Projekte->setCurrentItem(hit);
    // The position is in viewport coordinates, hence the mapping through the viewport. The row was
    // selected before this call, so PopupMenu_TreePopup already sees it. A click on empty space
    // keeps the former selection, and the entries then apply to that row.
    PopupMenu_Tree->popup(TreeView_Projekte->viewport()->mapToGlobal(aPos));
}

// Returns true for a key it has used and false for others. Return, Enter and Delete take the same
// way as the tool bar buttons.
bool TFrame_Projekte::TreeView_ProjekteKeyDown(int aKey)
{
    switch (aKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TB_Projekt_EditClick();
        return true;
    case Qt::Key_Space:
        ToggleExpand();
        return true;
    case Qt::Key_Delete:
        TB_Projekt_DeleteClick();
        return true;
    default:
        return false;
    }
}

bool TFrame_Projekte::eventFilter(QObject *watched, QEvent *event)
{
    // The combo box is in no layout, so it has to follow the panel's width by hand. The event is
    // not used up here but passed on to the base class.
    if (watched == Panel_Bereiche && event->type() == QEvent::Resize)
        Panel_BereicheResize();
    return FrameBase::eventFilter(watched, event);
}

// --- controls -----------------------------------------------------------------

void TFrame_Projekte::buildToolBar()
{
    // Created first because the tool bar here and the popup menus later share this one designer.
    BRVMenuDesigner_Projekte = new TBRVMenuDesigner(this);
    BRVMenuDesigner_Projekte->setMenuDesign(mdMODERN);
    BRVToolBar_Projekte = new TBRVToolBar(this);
    BRVToolBar_Projekte->setObjectName(QStringLiteral("BRVToolBar_Projekte"));
    BRVToolBar_Projekte->setMenuDesigner(BRVMenuDesigner_Projekte);
    BRVToolBar_Projekte->setFixedHeight(44);
    BRVToolBar_Projekte->setShowCaptions(true);
    BRVToolBar_Projekte->setFont(HouseLook::toolBarFont());
    BRVToolBar_Projekte->setShowBottomLine(false);
    // The image number given to add() below is a position in this list: 0 is application-menu, 5
    // is document-print. Separators take no number.
    BRVToolBar_Projekte->setImages({BRVGraphics::themeImage(QStringLiteral("application-menu"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-new"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-edit"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("edit-delete"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("edit-find"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-print"), 24)});
    const auto add = [this](const char *name, const QString &caption, int image, const QString &hint) {
        BRVToolButton *button = BRVToolBar_Projekte->AddButton(caption, image, hint);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    TB_Projekte_Menu = add("TB_Projekte_Menu", QStringLiteral("  Menü  "), 0, QStringLiteral("Hauptmenü einblenden"));
    BRVToolBar_Projekte->AddSeparator();
    TB_Projekt_New
        = add("TB_Projekt_New", QStringLiteral("  Neu  "), 1, QStringLiteral("Projekt oder Aufgabe hinzufügen"));
    TB_Projekt_Edit
        = add("TB_Projekt_Edit", QStringLiteral(" Bearbeiten "), 2, QStringLiteral("Projekt oder Aufgabe bearbeiten"));
    TB_Projekt_Delete
        = add("TB_Projekt_Delete", QStringLiteral(" Löschen "), 3, QStringLiteral("Projekt oder Aufgabe entfernen"));
    BRVToolBar_Projekte->AddSeparator();
    TB_Projekt_Suche
        = add("TB_Projekt_Suche", QStringLiteral("  Suche  "), 4, QStringLiteral("Projekte und Aufgaben suchen"));
    BRVToolBar_Projekte->AddSeparator();
    TB_Projekt_Print
        = add("TB_Projekt_Print", QStringLiteral(" Drucken "), 5, QStringLiteral("Report zum Projekt drucken"));
}

void TFrame_Projekte::buildPopupMenus()
{
    const auto item = [](TBRVPopupMenu *menu, const char *name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    PopupMenu_Neu = new TBRVPopupMenu(this);
    PopupMenu_Neu->setObjectName(QStringLiteral("PopupMenu_Neu"));
    PopupMenu_Neu->setMenuDesigner(BRVMenuDesigner_Projekte);
    MenuItem_ProjektNeu = item(PopupMenu_Neu, "MenuItem_ProjektNeu", QStringLiteral("Neues &Projekt erstellen"));
    MenuItem_AufgabeNeu = item(PopupMenu_Neu, "MenuItem_AufgabeNeu", QStringLiteral("Neue &Aufgabe hinzufügen"));

    PopupMenu_Tree = new TBRVPopupMenu(this);
    PopupMenu_Tree->setObjectName(QStringLiteral("PopupMenu_Tree"));
    PopupMenu_Tree->setMenuDesigner(BRVMenuDesigner_Projekte);
    MenuItem_Tree_Edit = item(PopupMenu_Tree, "MenuItem_Tree_Edit", QStringLiteral("&Bearbeiten"));
    PopupMenu_Tree->addSeparator();
    MenuItem_Tree_Up = item(PopupMenu_Tree, "MenuItem_Tree_Up", QStringLiteral("Nach &oben verschieben"));
    MenuItem_Tree_Down = item(PopupMenu_Tree, "MenuItem_Tree_Down", QStringLiteral("Nach &unten verschieben"));
    PopupMenu_Tree->addSeparator();
    MenuItem_Tree_Delete = item(PopupMenu_Tree, "MenuItem_Tree_Delete", QStringLiteral("&Löschen"));
    // Passes a function and not an ID: the menus are built before the tree has been filled, so
    // there is no selected project yet.
    InvoiceMenu::addTo(*PopupMenu_Tree, this, [this] { return GetSelectedProjektID(); });
}

QWidget *TFrame_Projekte::buildTreePanel()
{
    Panel_Tree = new QWidget(this);
    Panel_Tree->setObjectName(QStringLiteral("Panel_Tree"));
    HouseLook::paintBackground(Panel_Tree, HouseLook::Divider);
    auto *column = new QVBoxLayout(Panel_Tree);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Label_Tree_Title = new QLabel(QStringLiteral(" Projekte"), Panel_Tree);
    Label_Tree_Title->setObjectName(QStringLiteral("Label_Tree_Title"));
    Label_Tree_Title->setFixedHeight(24);
    Label_Tree_Title->setFont(HouseLook::font(16));
    Label_Tree_Title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HouseLook::paintBackground(Label_Tree_Title, HouseLook::Accent, HouseLook::White);
    column->addWidget(Label_Tree_Title);

    TreeView_Projekte = new QTreeWidget(Panel_Tree);
    TreeView_Projekte->setObjectName(QStringLiteral("TreeView_Projekte"));
    TreeView_Projekte->setAccessibleName(QStringLiteral("Projekte"));
    TreeView_Projekte->setFont(HouseLook::font(13));
    TreeView_Projekte->setFrameShape(QFrame::NoFrame);
    TreeView_Projekte->setHeaderHidden(true);
    TreeView_Projekte->setColumnCount(1);
    // The tree draws no expand arrows for the projects; they open by double click or with the
    // space key.
    TreeView_Projekte->setRootIsDecorated(false);
    TreeView_Projekte->setItemsExpandable(true);
    TreeView_Projekte->setExpandsOnDoubleClick(true);
    // Every row is drawn whole from its left edge, so an indent would never show.
    TreeView_Projekte->setIndentation(0);
    // Rows may differ in height, so the tree has to ask for the height of each one.
    TreeView_Projekte->setUniformRowHeights(false);
    // The details page and the actions work on one row, which this mode ensures.
    TreeView_Projekte->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView_Projekte->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeView_Projekte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without this policy Qt does not send customContextMenuRequested and the tree's menu would
    // not open.
    TreeView_Projekte->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView_Projekte->setItemDelegate(new ProjektTreeDelegate(TreeView_Projekte));
    HouseLook::paintBackground(TreeView_Projekte->viewport(), HouseLook::White);
    auto *margin = new QVBoxLayout;
    // The margin of one pixel lets the divider colour of Panel_Tree show around the tree; it
    // replaces the frame switched off above.
    margin->setContentsMargins(1, 1, 1, 1);
    margin->addWidget(TreeView_Projekte);
    column->addLayout(margin, 1);

    Panel_Bereiche = new QWidget(Panel_Tree);
    Panel_Bereiche->setObjectName(QStringLiteral("Panel_Bereiche"));
    Panel_Bereiche->setFixedHeight(60);
    HouseLook::paintBackground(Panel_Bereiche, HouseLook::WindowBack);
    ComboBox_Bereich = new QComboBox(Panel_Bereiche);
    ComboBox_Bereich->setObjectName(QStringLiteral("ComboBox_Bereich"));
    // Sets just the position; the width comes from Panel_BereicheResize.
    ComboBox_Bereich->move(12, 26);
    FormParts::buddyLabel(Panel_Bereiche, QStringLiteral("Label_Bereich"), QStringLiteral("Bereich:"), {14, 8},
                          ComboBox_Bereich);
    // Leads the panel's resize events to eventFilter, which fits the combo box to the new width.
    // The destructor takes the filter off again.
    Panel_Bereiche->installEventFilter(this);
    column->addWidget(Panel_Bereiche);
    return Panel_Tree;
}

// Has to run before the first LadeProjekte, because showProjektCount writes into this panel.
void TFrame_Projekte::buildStatusPanel()
{
    VGradPanel_Projekte_Status = new TVistaGradPanel(this);
    VGradPanel_Projekte_Status->setObjectName(QStringLiteral("VGradPanel_Projekte_Status"));
    HouseLook::flatBand(VGradPanel_Projekte_Status, 21, 13);
}

void TFrame_Projekte::Panel_BereicheResize()
{
    // Leaves 12 pixels free on both sides, the left ones set by move(12, 26): a panel 200 wide
    // gives a box of 176. Below 24 the width stays at 0 instead of turning negative.
    ComboBox_Bereich->resize(qMax(0, Panel_Bereiche->width() - 24), ComboBox_Bereich->sizeHint().height());
}
