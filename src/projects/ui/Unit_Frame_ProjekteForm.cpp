// The controls of the projects page: toolbar, tree panel with the area filter,
// details panel, status line and the two popup menus.
#include "controls/BRVGraphics.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "projects/ui/ProjektTreeDelegate.h"
#include "projects/ui/Unit_Frame_Projekte.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

// Has to run before buildPopupMenus(), which hands the menu designer created here to both menus;
// until then the pointer is null.
void TFrame_Projekte::buildToolBar()
{
    BRVMenuDesigner_Projekte = new TBRVMenuDesigner(this);
    BRVMenuDesigner_Projekte->setMenuDesign(mdMODERN);
    BRVToolBar_Projekte = new TBRVToolBar(this);
    BRVToolBar_Projekte->setObjectName(QStringLiteral("BRVToolBar_Projekte"));
    BRVToolBar_Projekte->setMenuDesigner(BRVMenuDesigner_Projekte);
    BRVToolBar_Projekte->setFixedHeight(44);
    BRVToolBar_Projekte->setShowCaptions(true);
    BRVToolBar_Projekte->setFont(HouseLook::toolBarFont());
    BRVToolBar_Projekte->setShowBottomLine(false);
    // The order of this list matters: the buttons below refer to their images by index, from 0 for
    // the menu to 5 for printing. An image inserted in the middle shifts the ones after it.
    BRVToolBar_Projekte->setImages({BRVGraphics::themeImage(QStringLiteral("application-menu"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-new"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-edit"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("edit-delete"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("edit-find"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-print"), 24)});
    // Adds one button and gives it an object name equal to its member's name. The name is read as
    // Latin-1, so it should stay plain ASCII.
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
    // Adds one entry with its object name and returns the action, so the members can be enabled or
    // disabled later when a menu opens.
    const auto item = [](TBRVPopupMenu *menu, const char *name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    PopupMenu_Neu = new TBRVPopupMenu(this);
    PopupMenu_Neu->setObjectName(QStringLiteral("PopupMenu_Neu"));
    PopupMenu_Neu->setMenuDesigner(BRVMenuDesigner_Projekte);
    // The & marks the letter that picks the entry by keyboard. The letters must differ within one
    // menu: P and A here, B, O, U and L in the tree menu.
    MenuItem_ProjektNeu = item(PopupMenu_Neu, "MenuItem_ProjektNeu", QStringLiteral("Neues &Projekt erstellen"));
    MenuItem_AufgabeNeu = item(PopupMenu_Neu, "MenuItem_AufgabeNeu", QStringLiteral("Neue &Aufgabe hinzufügen"));

    PopupMenu_Tree = new TBRVPopupMenu(this);
    PopupMenu_Tree->setObjectName(QStringLiteral("PopupMenu_Tree"));
    PopupMenu_Tree->setMenuDesigner(BRVMenuDesigner_Projekte);
    MenuItem_Tree_Edit = item(PopupMenu_Tree, "MenuItem_Tree_Edit", QStringLiteral("&Bearbeiten"));
    PopupMenu_Tree->addSeparator();
    // The move entries are created enabled; PopupMenu_TreePopup() sets them according to the
    // selected row's place among its siblings.
    MenuItem_Tree_Up = item(PopupMenu_Tree, "MenuItem_Tree_Up", QStringLiteral("Nach &oben verschieben"));
    MenuItem_Tree_Down = item(PopupMenu_Tree, "MenuItem_Tree_Down", QStringLiteral("Nach &unten verschieben"));
    PopupMenu_Tree->addSeparator();
    MenuItem_Tree_Delete = item(PopupMenu_Tree, "MenuItem_Tree_Delete", QStringLiteral("&Löschen"));
}

// Stacks title, tree and area filter from top to bottom and returns the panel for the caller to
// place. Title and filter have fixed heights of 24 and 60, and the tree takes the rest: a panel
// 600 high leaves 516, of which the tree gets 514 inside its margin.
QWidget *TFrame_Projekte::buildTreePanel()
{
    Panel_Tree = new QWidget(this);
    Panel_Tree->setObjectName(QStringLiteral("Panel_Tree"));
    // This colour shows through the one pixel margin around the tree and so forms its border line;
    // the tree's own frame is switched off.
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
    // Without Qt's branch arrows a project is opened by a double click or through ToggleExpand().
    TreeView_Projekte->setRootIsDecorated(false);
    TreeView_Projekte->setItemsExpandable(true);
    TreeView_Projekte->setExpandsOnDoubleClick(true);
    // Every row is drawn whole from its left edge, so an indent would never show.
    TreeView_Projekte->setIndentation(0);
    // With uniform heights Qt would apply one row's height to all rows; leaving this off lets the
    // delegate give rows different heights.
    TreeView_Projekte->setUniformRowHeights(false);
    // The page's actions work on one selected row at a time, which this mode guarantees.
    TreeView_Projekte->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView_Projekte->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are changed through the dialogs, so no key or double click may start Qt's in-place
    // editor.
    TreeView_Projekte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy the tree emits a signal with the click position instead of handling the
    // menu itself; TreeView_ProjekteContextMenu() takes such a position and opens the menu.
    TreeView_Projekte->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView_Projekte->setItemDelegate(new ProjektTreeDelegate(TreeView_Projekte));
    // The rows are drawn on the viewport, so the background is set there and not on the tree
    // widget.
    HouseLook::paintBackground(TreeView_Projekte->viewport(), HouseLook::White);
    auto *margin = new QVBoxLayout;
    margin->setContentsMargins(1, 1, 1, 1);
    margin->addWidget(TreeView_Projekte);
    column->addLayout(margin, 1);

    Panel_Bereiche = new QWidget(Panel_Tree);
    Panel_Bereiche->setObjectName(QStringLiteral("Panel_Bereiche"));
    Panel_Bereiche->setFixedHeight(60);
    HouseLook::paintBackground(Panel_Bereiche, HouseLook::WindowBack);
    ComboBox_Bereich = new QComboBox(Panel_Bereiche);
    ComboBox_Bereich->setObjectName(QStringLiteral("ComboBox_Bereich"));
    // The panel has no layout: label and box are placed by hand, and the box gets its width from
    // Panel_BereicheResize().
    ComboBox_Bereich->move(12, 26);
    FormParts::buddyLabel(Panel_Bereiche, QStringLiteral("Label_Bereich"), QStringLiteral("Bereich:"), {14, 8},
                          ComboBox_Bereich);
    // Installed after the box exists, because a resize caught by eventFilter() leads straight to
    // ComboBox_Bereich. Without the filter the box would not follow the panel's width.
    Panel_Bereiche->installEventFilter(this);
    column->addWidget(Panel_Bereiche);
    return Panel_Tree;
}

void TFrame_Projekte::buildStatusPanel()
{
    VGradPanel_Projekte_Status = new TVistaGradPanel(this);
    VGradPanel_Projekte_Status->setObjectName(QStringLiteral("VGradPanel_Projekte_Status"));
    HouseLook::flatBand(VGradPanel_Projekte_Status, 21, 13);
}

void TFrame_Projekte::Panel_BereicheResize()
{
    // The 24 is the left offset of 12 plus an equal gap on the right: a panel 300 wide gives a box
    // of 276, from 12 to 288. Below a width of 24 the result is held at 0 instead of turning
    // negative.
    ComboBox_Bereich->resize(qMax(0, Panel_Bereiche->width() - 24), ComboBox_Bereich->sizeHint().height());
}
