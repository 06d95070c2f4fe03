#include "projects/ui/Unit_Frame_Projekte.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/ListInputFilter.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "platform/Platform.h"
#include "projects/ProjektRecords.h"
#include "projects/ProjektTree.h"
#include "projects/ui/Unit_Frame_Aufgabe_Details.h"
#include "projects/ui/Unit_Frame_Projekt_Details.h"
#include "ui/ProjectChoices.h"

#include <QComboBox>
#include <QEvent>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString sSplitterSection = QStringLiteral("SPLITTER");
const QString sSplitterKey = QStringLiteral("Projekte");
constexpr int TreeMinWidth = 200;

} // namespace

TFrame_Projekte::TFrame_Projekte(QWidget *AOwner)
    : FrameBase(AOwner)
{
    setObjectName(QStringLiteral("Frame_Projekte"));
    HouseLook::applyWindowLook(this);
    resize(896, 581);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolBar();
    column->addWidget(BRVToolBar_Projekte);
    buildPopupMenus();

    Splitter_Projekte = new QSplitter(Qt::Horizontal, this);
    Splitter_Projekte->setObjectName(QStringLiteral("Splitter_Projekte"));
    Splitter_Projekte->setHandleWidth(4);
    Splitter_Projekte->setOpaqueResize(true);
    Splitter_Projekte->setChildrenCollapsible(false);
    Splitter_Projekte->addWidget(buildTreePanel());
    Panel_Tree->setMinimumWidth(TreeMinWidth);
    Panel_Frame = new QWidget(Splitter_Projekte);
    Panel_Frame->setObjectName(QStringLiteral("Panel_Frame"));
    Panel_Frame->setMinimumWidth(TreeMinWidth);
    auto *frameLayout = new QVBoxLayout(Panel_Frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    Splitter_Projekte->addWidget(Panel_Frame);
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
    connect(ComboBox_Bereich, &QComboBox::activated, this, &TFrame_Projekte::ComboBox_BereichClick);
    connect(TreeView_Projekte, &QTreeWidget::itemSelectionChanged, this, &TFrame_Projekte::TreeView_ProjekteChange);
    connect(TreeView_Projekte, &QWidget::customContextMenuRequested, this,
            &TFrame_Projekte::TreeView_ProjekteContextMenu);
    connect(Splitter_Projekte, &QSplitter::splitterMoved, this, &TFrame_Projekte::Splitter_ProjekteMoved);
    ListInputFilter::install(TreeView_Projekte, [this](int aKey) { return TreeView_ProjekteKeyDown(aKey); });

    LoadSplitterWidth();
    FChangeLocked = true;
    RunGuarded([this] {
        LadeBereiche();
        SelectBereich(LastBereichID);
        LadeProjekte();
    });
    FChangeLocked = false;
    if (!LastAufgabeID.isEmpty())
        SelectAufgabe(LastAufgabeID);
    else if (!LastProjektID.isEmpty())
        SelectProjekt(LastProjektID);
}

TFrame_Projekte::~TFrame_Projekte()
{
    TreeView_Projekte->removeEventFilter(this);
    Panel_Bereiche->removeEventFilter(this);
    SaveSplitterWidth();
    // The details page goes first, so that clearing the tree loads nothing.
    const QSignalBlocker block(TreeView_Projekte);
    FreeDetailsFrame();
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

void TFrame_Projekte::LadeBereiche()
{
    ClearBereiche();
    const QSignalBlocker block(ComboBox_Bereich);
    ComboBox_Bereich->addItem(QStringLiteral("Alle Bereiche"), QVariant::fromValue(TBereichData {}));
    try {
        for (const BereichChoice &bereich : LoadBereichChoices())
            ComboBox_Bereich->addItem(bereich.Bezeichnung, QVariant::fromValue(bereich.Data));
    } catch (...) {
        ComboBox_Bereich->setCurrentIndex(0);
        throw;
    }
    ComboBox_Bereich->setCurrentIndex(0);
}

void TFrame_Projekte::SelectBereich(const QString &aBereichID)
{
    const QSignalBlocker block(ComboBox_Bereich);
    ProjectChoices::selectChoice(ComboBox_Bereich, aBereichID);
}

QString TFrame_Projekte::GetSelectedBereichID() const
{
    return ProjectChoices::selectedChoice(ComboBox_Bereich);
}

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
    const QString aufgabeID = GetSelectedAufgabeID();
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
    FreeDetailsFrame();
}

// --- tree ---------------------------------------------------------------------

void TFrame_Projekte::ClearTree()
{
    // The payloads live in the rows and go with them.
    TreeView_Projekte->clear();
}

void TFrame_Projekte::LadeProjekte()
{
    ClearTree();
    showProjektCount();
    const TBusyCursor busy;
    const QList<ProjektNode> nodes = LoadProjektTree(GetSelectedBereichID());
    QList<QTreeWidgetItem *> items;
    items.reserve(nodes.size());
    for (const ProjektNode &node : nodes) {
        auto *projekt = new QTreeWidgetItem(QStringList(node.Projekt.Bezeichnung));
        projekt->setData(0, Qt::UserRole, QVariant::fromValue(node.Projekt.Data));
        for (const AufgabeRow &row : node.Aufgaben) {
            auto *aufgabe = new QTreeWidgetItem(projekt, QStringList(row.Bezeichnung));
            aufgabe->setData(0, Qt::UserRole, QVariant::fromValue(row.Data));
        }
        items.append(projekt);
    }
    TreeView_Projekte->addTopLevelItems(items);
    showProjektCount();
}

void TFrame_Projekte::showProjektCount()
{
    VGradPanel_Projekte_Status->setCaption(ProjektCountText(TreeView_Projekte->topLevelItemCount()));
}

QTreeWidgetItem *TFrame_Projekte::FindProjektNode(const QString &aProjektID) const
{
    for (int i = 0; i < TreeView_Projekte->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = TreeView_Projekte->topLevelItem(i);
        const QVariant payload = item->data(0, Qt::UserRole);
        if (payload.canConvert<TProjektData>() && payload.value<TProjektData>().ProjektID == aProjektID)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem *TFrame_Projekte::selectedItem() const
{
    const QList<QTreeWidgetItem *> selected = TreeView_Projekte->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void TFrame_Projekte::selectItem(QTreeWidgetItem *item)
{
    if (QTreeWidgetItem *parent = item->parent())
        parent->setExpanded(true);
    TreeView_Projekte->setCurrentItem(item);
    TreeView_Projekte->scrollToItem(item);
}

void TFrame_Projekte::SelectProjekt(const QString &aProjektID)
{
    if (QTreeWidgetItem *item = FindProjektNode(aProjektID))
        selectItem(item);
}

void TFrame_Projekte::SelectAufgabe(const QString &aAufgabeID)
{
    for (int p = 0; p < TreeView_Projekte->topLevelItemCount(); ++p) {
        QTreeWidgetItem *projekt = TreeView_Projekte->topLevelItem(p);
        for (int t = 0; t < projekt->childCount(); ++t) {
            const QVariant payload = projekt->child(t)->data(0, Qt::UserRole);
            if (payload.canConvert<TAufgabeData>() && payload.value<TAufgabeData>().AufgabeID == aAufgabeID) {
                selectItem(projekt->child(t));
                return;
            }
        }
    }
}

QString TFrame_Projekte::GetSelectedProjektID() const
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item || item->parent())
        return {};
    const QVariant payload = item->data(0, Qt::UserRole);
    return payload.canConvert<TProjektData>() ? payload.value<TProjektData>().ProjektID : QString();
}

QString TFrame_Projekte::GetSelectedAufgabeID() const
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item || !item->parent())
        return {};
    const QVariant payload = item->data(0, Qt::UserRole);
    return payload.canConvert<TAufgabeData>() ? payload.value<TAufgabeData>().AufgabeID : QString();
}

QString TFrame_Projekte::GetParentProjektID() const
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item || !item->parent())
        return {};
    const QVariant payload = item->parent()->data(0, Qt::UserRole);
    return payload.canConvert<TProjektData>() ? payload.value<TProjektData>().ProjektID : QString();
}

QString TFrame_Projekte::GetProjektTitle() const
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item)
        return {};
    return (item->parent() ? item->parent() : item)->text(0);
}

// --- details ------------------------------------------------------------------

void TFrame_Projekte::TreeView_ProjekteChange()
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item) {
        FreeDetailsFrame();
        return;
    }
    if (!item->data(0, Qt::UserRole).isValid())
        return;
    ShowDetailsFrame(item->parent() == nullptr);
}

void TFrame_Projekte::ShowDetailsFrame(bool aProjekt)
{
    const bool kept = aProjekt ? qobject_cast<TFrame_Projekt_Details *>(FActiveFrame) != nullptr
                               : qobject_cast<TFrame_Aufgabe_Details *>(FActiveFrame) != nullptr;
    if (!kept) {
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
            projekt->LadeProjektDetails(projektID);
            projekt->LadeDokumente();
        });
    } else if (auto *aufgabe = qobject_cast<TFrame_Aufgabe_Details *>(FActiveFrame)) {
        const QString aufgabeID = GetSelectedAufgabeID();
        RunGuarded([aufgabe, aufgabeID] {
            aufgabe->LadeAufgabeDetails(aufgabeID);
            aufgabe->LadeErfassungen();
        });
    }
}

void TFrame_Projekte::FreeDetailsFrame()
{
    delete FActiveFrame;
    FActiveFrame = nullptr;
}

// --- splitter -----------------------------------------------------------------

void TFrame_Projekte::LoadSplitterWidth()
{
    FTreeWidth = qMax(TreeMinWidth, IniFile(IniFilePath).readInteger(sSplitterSection, sSplitterKey, 300));
    Splitter_Projekte->setSizes({FTreeWidth, qMax(TreeMinWidth, width() - FTreeWidth - 4)});
}

void TFrame_Projekte::SaveSplitterWidth()
{
    if (!IniFilePath.isEmpty())
        IniFile(IniFilePath).writeInteger(sSplitterSection, sSplitterKey, FTreeWidth);
}

void TFrame_Projekte::Splitter_ProjekteMoved()
{
    FTreeWidth = Splitter_Projekte->sizes().value(0, FTreeWidth);
}
