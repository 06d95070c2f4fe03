// What the projects page does on its buttons, menus and keys: new, edit,
// delete, move, search and the project report.
#include "common/Unit_Var.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "data/CascadingDeletes.h"
#include "data/RunGuarded.h"
#include "evaluation/ui/Unit_DLG_Preview.h"
#include "platform/Platform.h"
#include "projects/ProjektReport.h"
#include "projects/ProjektTree.h"
#include "projects/SiblingMove.h"
#include "projects/ui/Unit_DLG_Aufgabe.h"
#include "projects/ui/Unit_DLG_Projekt.h"
#include "projects/ui/Unit_DLG_Suche.h"
#include "projects/ui/Unit_Frame_Projekte.h"

#include <QEvent>
#include <QTreeWidget>

namespace {

// Shown by the edit and delete handlers both when no row is selected and when the selected row
// carries no payload.
const QString sNothingSelected = QStringLiteral("Bitte wählen Sie ein Projekt oder eine Aufgabe!");
const QString sDeleteProjekt = QStringLiteral("Soll das gewählte Projekt entfernt werden?\r\n\r\n"
                                              "Alle Aufgaben und Tempulinen zu diesem Projekt werden ebenfalls "
                                              "gelöscht.");
const QString sDeleteAufgabe = QStringLiteral("Soll die gewählte Aufgabe entfernt werden?\r\n\r\n"
                                              "Alle Tempulinen zu dieser Aufgabe werden ebenfalls gelöscht.");

// The tree has two levels, and the level decides the payload type: a row without a parent holds
// TProjektData, a row below one holds TAufgabeData. Asking a QVariant for the wrong type raises no
// error but yields a default-constructed value, so the parent test must match what was stored.
int positionOf(const QTreeWidgetItem *item)
{
    const QVariant payload = item->data(0, Qt::UserRole);
    return item->parent() ? payload.value<TAufgabeData>().PositionNr : payload.value<TProjektData>().PositionNr;
}

QString keyOf(const QTreeWidgetItem *item)
{
    const QVariant payload = item->data(0, Qt::UserRole);
    return item->parent() ? payload.value<TAufgabeData>().AufgabeID : payload.value<TProjektData>().ProjektID;
}

// The QVariant hands out a copy of the struct, so the changed copy has to be written back with
// setData(); altering it alone would leave the row as it was.
void setPosition(QTreeWidgetItem *item, int positionNr)
{
    const QVariant payload = item->data(0, Qt::UserRole);
    if (item->parent()) {
        auto data = payload.value<TAufgabeData>();
        data.PositionNr = positionNr;
        item->setData(0, Qt::UserRole, QVariant::fromValue(data));
    } else {
        auto data = payload.value<TProjektData>();
        data.PositionNr = positionNr;
        item->setData(0, Qt::UserRole, QVariant::fromValue(data));
    }
}

} // namespace

void TFrame_Projekte::TB_Projekte_MenuClick()
{
    if (MainTileMenu)
        MainTileMenu->ShowMenu();
}

void TFrame_Projekte::TB_Projekt_NewClick()
{
    // The point (0, height) is the button's lower left corner, so the menu opens directly beneath
    // it.
    PopupMenu_Neu->popup(TB_Projekt_New->mapToGlobal(QPoint(0, TB_Projekt_New->height())));
}

void TFrame_Projekte::PopupMenu_NeuPopup()
{
    // A task needs a project to belong to, and a selected row of either level can supply one:
    // itself or its parent.
    MenuItem_AufgabeNeu->setEnabled(selectedItem() != nullptr);
}

void TFrame_Projekte::MenuItem_ProjektNeuClick()
{
    // An empty ID stands for a project that does not exist yet.
    EditProjekt(QString());
}

void TFrame_Projekte::MenuItem_AufgabeNeuClick()
{
    // The selected project's own ID comes first; when that is empty, the parent project of the
    // selected row is used, so a new task can also be started from a sibling task.
    const QString projektID = GetSelectedProjektID().isEmpty() ? GetParentProjektID() : GetSelectedProjektID();
    if (!projektID.isEmpty())
        EditAufgabe(projektID, QString());
}

void TFrame_Projekte::EditProjekt(const QString &aProjektID)
{
    TDLG_Projekt Dlg(this, aProjektID);
    const bool saved = platform().execDialog(Dlg) == QDialog::Accepted;
    // "Neu" in the dialog stores an area at once, also when the project is not saved.
    reloadBereiche();
    if (!saved)
        return;
    // For a new project aProjektID is empty, so the ID has to be taken from the dialog. The row is
    // then looked up by that ID, and only after the reload, because a new project has no row
    // before it.
    const QString projektID = Dlg.GetProjektID();
    RunGuarded([this] { LadeProjekte(); });
    SelectProjekt(projektID);
}

void TFrame_Projekte::EditAufgabe(const QString &aProjektID, const QString &aAufgabeID)
{
    TDLG_Aufgabe Dlg(this, aProjektID, aAufgabeID);
    // A cancelled dialog leaves the tree untouched, without a reload.
    if (platform().execDialog(Dlg) != QDialog::Accepted)
        return;
    const QString saved = Dlg.GetAufgabeID();
    RunGuarded([this] { LadeProjekte(); });
    SelectAufgabe(saved);
}

void TFrame_Projekte::TB_Projekt_EditClick()
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item || !item->data(0, Qt::UserRole).isValid()) {
        platform().messageDlg(sNothingSelected, mtInformation, mbOK);
        return;
    }
    if (!item->parent()) {
        EditProjekt(GetSelectedProjektID());
        return;
    }
    const QString projektID = GetParentProjektID();
    const QString aufgabeID = GetSelectedAufgabeID();
    // Both IDs are required here, since EditAufgabe() with an empty task ID would open the dialog
    // for a new task instead of the selected one.
    if (!projektID.isEmpty() && !aufgabeID.isEmpty())
        EditAufgabe(projektID, aufgabeID);
}

void TFrame_Projekte::TB_Projekt_DeleteClick()
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item || !item->data(0, Qt::UserRole).isValid()) {
        platform().messageDlg(sNothingSelected, mtInformation, mbOK);
        return;
    }
    deleteSelected();
}

// Expects a selected row: the item is dereferenced without a test, so callers check the selection
// first, as TB_Projekt_DeleteClick() does.
void TFrame_Projekte::deleteSelected()
{
    QTreeWidgetItem *item = selectedItem();
    const bool projekt = item->parent() == nullptr;
    const QString key = projekt ? GetSelectedProjektID() : GetSelectedAufgabeID();
    if (key.isEmpty())
        return;
    if (platform().messageDlg(projekt ? sDeleteProjekt : sDeleteAufgabe, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The stored data goes first and the row only after that succeeded, so a failed delete leaves
    // the row in the tree.
    if (!(projekt ? DeleteProject(key) : DeleteTask(key))) {
        platform().messageDlg(projekt ? QStringLiteral("Fehler beim Löschen des Projekts!")
                                      : QStringLiteral("Fehler beim Löschen der Aufgabe!"),
                              mtError, mbOK);
        return;
    }
    // The row goes with its task rows and payloads; the selection moves on and
    // the details follow it.
    delete item;
    showProjektCount();
}

void TFrame_Projekte::PopupMenu_TreePopup()
{
    QTreeWidgetItem *item = selectedItem();
    const QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    // Without a selection, index -1 and 0 siblings stand in. Up needs a row above and Down a row
    // below: with 3 siblings, index 2 gives 2 + 1 < 3, which is false, so Down is disabled.
    const int index = !item ? -1 : parent ? parent->indexOfChild(item) : TreeView_Projekte->indexOfTopLevelItem(item);
    const int siblings = !item ? 0 : parent ? parent->childCount() : TreeView_Projekte->topLevelItemCount();
    MenuItem_Tree_Edit->setEnabled(item != nullptr);
    MenuItem_Tree_Delete->setEnabled(item != nullptr);
    MenuItem_Tree_Up->setEnabled(item && index > 0);
    MenuItem_Tree_Down->setEnabled(item && index + 1 < siblings);
}

void TFrame_Projekte::TreeView_ProjekteContextMenu(const QPoint &aPos)
{
    // A right click on a row that is not selected selects it first.
    if (QTreeWidgetItem *hit = TreeView_Projekte->itemAt(aPos); hit && !hit->isSelected())
        TreeView_Projekte->setCurrentItem(hit);
    // aPos is in viewport coordinates, as itemAt() expects, so it is mapped through the viewport
    // and not through the tree widget. A click on empty space keeps the selection and still opens
    // the menu.
    PopupMenu_Tree->popup(TreeView_Projekte->viewport()->mapToGlobal(aPos));
}

// Works in a fixed order: check the target, store the new positions, then update payloads and
// rows. Tasks move only within their project, projects only among the top-level rows.
void TFrame_Projekte::moveSelected(int step)
{
    QTreeWidgetItem *item = selectedItem();
    if (!item)
        return;
    QTreeWidgetItem *parent = item->parent();
    const int count = parent ? parent->childCount() : TreeView_Projekte->topLevelItemCount();
    const auto sibling = [&](int i) { return parent ? parent->child(i) : TreeView_Projekte->topLevelItem(i); };
    const int from = parent ? parent->indexOfChild(item) : TreeView_Projekte->indexOfTopLevelItem(item);
    // With 3 siblings, moving index 2 down gives 3 and moving index 0 up gives -1; both fall
    // outside the range and the call ends without a change.
    const int to = from + step;
    if (to < 0 || to >= count || !item->data(0, Qt::UserRole).isValid()
        || !sibling(to)->data(0, Qt::UserRole).isValid())
        return;

    QList<SiblingPosition> siblings;
    siblings.reserve(count);
    // The list is built in display order, so entry i belongs to row i; from and to index this same
    // list.
    for (int i = 0; i < count; ++i)
        siblings.append({keyOf(sibling(i)), positionOf(sibling(i))});
    QList<int> positions;
    const PositionTable table = parent ? AufgabePositions() : ProjektPositions();
    // If storing fails, the function returns before any payload or row has changed, so the tree
    // keeps its old order.
    if (!RunGuarded([&] { positions = MoveSibling(table, siblings, from, to); }))
        return;

    // Committed: now the payloads and the rows follow.
    for (int i = 0; i < count; ++i)
        setPosition(sibling(i), positions.at(i));
    // Taking out the current row makes the tree choose another one for a moment. The blocked
    // signals keep that interim selection from reaching the handlers; setCurrentItem() below
    // restores the moved row.
    const QSignalBlocker block(TreeView_Projekte);
    const bool expanded = item->isExpanded();
    if (parent) {
        // The row is taken out before the insert, so the target needs no correction: moving A in
        // A, B, C from 0 to 1 leaves B, C, and inserting at 1 gives B, A, C.
        parent->insertChild(to, parent->takeChild(from));
    } else {
        TreeView_Projekte->insertTopLevelItem(to, TreeView_Projekte->takeTopLevelItem(from));
        // The expanded state belongs to the view and is lost when the row is taken out. It can be
        // set again only once the row is back in the tree.
        item->setExpanded(expanded);
    }
    TreeView_Projekte->setCurrentItem(item);
    TreeView_Projekte->scrollToItem(item);
}

void TFrame_Projekte::ToggleExpand()
{
    QTreeWidgetItem *item = selectedItem();
    // Only project rows have children to show, so a selected task row is ignored.
    if (item && !item->parent())
        item->setExpanded(!item->isExpanded());
}

void TFrame_Projekte::TB_Projekt_SucheClick()
{
    TDLG_Suche Dlg(this, TreeView_Projekte);
    platform().execDialog(Dlg);
}

void TFrame_Projekte::TB_Projekt_PrintClick()
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item || !item->data(0, Qt::UserRole).isValid()) {
        platform().messageDlg(QStringLiteral("Bitte wählen Sie ein Projekt!"), mtInformation, mbOK);
        return;
    }
    // The report covers a whole project, so a selected task stands for the project above it.
    const QString projektID = item->parent() ? GetParentProjektID() : GetSelectedProjektID();
    if (projektID.isEmpty())
        return;
    QStringList lines;
    if (!RunGuarded([&] { lines = ProjektReportLines(projektID, CurrencySymbol); }))
        return;
    TDLG_Preview Dlg(this, GetProjektTitle(), lines);
    platform().execDialog(Dlg);
}

// Returns true for a key that was handled here and false for one left to the caller. Return and
// the keypad's Enter are separate key codes in Qt. Delete takes the button's path and so asks for
// confirmation too.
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
    // The filter only watches the area panel's resizing and still hands the event to the base
    // class, so the panel gets its normal handling as well.
    if (watched == Panel_Bereiche && event->type() == QEvent::Resize)
        Panel_BereicheResize();
    return FrameBase::eventFilter(watched, event);
}
