/*
 * Carries out the commands of the projects page on the selected tree row: create, edit, delete,
 * search and print. Editing runs a modal dialog, reloads the page's tree after a save and selects
 * the record again by its key. Deleting asks the guard and then the user, removes the stored data
 * and only then the row. Commands that need a row go through rowSelected, which tells the user
 * when there is none.
 */
#include "projects/ui/ProjekteActions.h"

#include "common/Unit_Var.h"
#include "controls/menus/BRVTileMenu.h"
#include "data/CascadingDeletes.h"
#include "data/RunGuarded.h"
#include "evaluation/ui/Unit_DLG_Preview.h"
#include "invoices/BilledEntryGuard.h"
#include "platform/Platform.h"
#include "projects/ProjektReport.h"
#include "projects/ui/ProjektTreeModel.h"
#include "projects/ui/Unit_DLG_Aufgabe.h"
#include "projects/ui/Unit_DLG_Projekt.h"
#include "projects/ui/Unit_DLG_Suche.h"
#include "projects/ui/Unit_Frame_Projekte.h"

#include <QTreeWidget>

namespace {

const QString sNothingSelected = QStringLiteral("Bitte wählen Sie ein Projekt oder eine Aufgabe!");
const QString sDeleteProjekt = QStringLiteral("Soll das gewählte Projekt entfernt werden?\r\n\r\n"
                                              "Alle Aufgaben und Tempulinen zu diesem Projekt werden ebenfalls "
                                              "gelöscht.");
const QString sDeleteAufgabe = QStringLiteral("Soll die gewählte Aufgabe entfernt werden?\r\n\r\n"
                                              "Alle Tempulinen zu dieser Aufgabe werden ebenfalls gelöscht.");

} // namespace

// Page and tree model are used by reference and have to outlive this object.
ProjekteActions::ProjekteActions(TFrame_Projekte &page, ProjektTreeModel &tree)
    : FPage(page)
    , FTree(tree)
{ }

void ProjekteActions::showMainMenu()
{
    // The menu is a global pointer and may be null; then nothing opens.
    if (MainTileMenu)
        MainTileMenu->ShowMenu();
}

void ProjekteActions::newAufgabe()
{
    // With a task selected, the new task goes into that task's project. With nothing selected both
    // keys are empty and no dialog opens.
    const QString projektID = FTree.selectedProjektID().isEmpty() ? FTree.parentProjektID() : FTree.selectedProjektID();
    if (!projektID.isEmpty())
        editAufgabe(projektID, QString());
}

void ProjekteActions::editProjekt(const QString &projektID)
{
    TDLG_Projekt Dlg(&FPage, projektID);
    const bool saved = platform().execDialog(Dlg) == QDialog::Accepted;
    // "Neu" in the dialog stores an area at once, also when the project is not saved.
    FPage.reloadBereiche();
    if (!saved)
        return;
    // For a new project the argument was empty, so the key to select has to come from the dialog.
    const QString savedID = Dlg.GetProjektID();
    RunGuarded([this] { FPage.LadeProjekte(); });
    FTree.selectProjekt(savedID);
}

void ProjekteActions::editAufgabe(const QString &projektID, const QString &aufgabeID)
{
    TDLG_Aufgabe Dlg(&FPage, projektID, aufgabeID);
    if (platform().execDialog(Dlg) != QDialog::Accepted)
        return;
    const QString saved = Dlg.GetAufgabeID();
    // A failed reload does not end the method; selectAufgabe then searches the rows that are there
    // and does nothing if the key is missing.
    RunGuarded([this] { FPage.LadeProjekte(); });
    FTree.selectAufgabe(saved);
}

// Shows the message itself, so callers simply return on false. After true, selected() is not null
// and its row has a payload.
bool ProjekteActions::rowSelected(const QString &nothingSelected) const
{
    const QTreeWidgetItem *item = FTree.selected();
    if (item && item->data(0, Qt::UserRole).isValid())
        return true;
    platform().messageDlg(nothingSelected, mtInformation, mbOK);
    return false;
}

void ProjekteActions::editSelected()
{
    if (!rowSelected(sNothingSelected))
        return;
    if (!FTree.selected()->parent()) {
        editProjekt(FTree.selectedProjektID());
        return;
    }
    // Both keys are copied out before the dialog runs, as a save reloads the tree they were read
    // from.
    const QString projektID = FTree.parentProjektID();
    const QString aufgabeID = FTree.selectedAufgabeID();
    if (!projektID.isEmpty() && !aufgabeID.isEmpty())
        editAufgabe(projektID, aufgabeID);
}

bool ProjekteActions::deleteSelected()
{
    if (!rowSelected(sNothingSelected))
        return false;
    QTreeWidgetItem *item = FTree.selected();
    const bool projekt = item->parent() == nullptr;
    const QString key = projekt ? FTree.selectedProjektID() : FTree.selectedAufgabeID();
    // The guard comes before the question, so the user is not asked to confirm a deletion that
    // would be refused.
    if (key.isEmpty() || !(projekt ? ProjektMayGo(key) : AufgabeMayGo(key)))
        return false;
    if (platform().messageDlg(projekt ? sDeleteProjekt : sDeleteAufgabe, mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    // Storage goes first: if this fails, the row stays in the tree and the method returns false.
    if (!(projekt ? DeleteProject(key) : DeleteTask(key))) {
        platform().messageDlg(projekt ? QStringLiteral("Fehler beim Löschen des Projekts!")
                                      : QStringLiteral("Fehler beim Löschen der Aufgabe!"),
                              mtError, mbOK);
        return false;
    }
    // The row goes with its task rows and payloads; the selection moves on and
    // the details follow it.
    delete item;
    return true;
}

void ProjekteActions::search()
{
    // The dialog works on the tree widget directly, and its result is not used here.
    TDLG_Suche Dlg(&FPage, FTree.tree());
    platform().execDialog(Dlg);
}

void ProjekteActions::printReport()
{
    if (!rowSelected(QStringLiteral("Bitte wählen Sie ein Projekt!")))
        return;
    // A selected task stands for its project, so the report covers the project either way.
    const QString projektID = FTree.selected()->parent() ? FTree.parentProjektID() : FTree.selectedProjektID();
    if (projektID.isEmpty())
        return;
    QStringList lines;
    // The lines are complete before the preview is created; if collecting them fails, no preview
    // opens.
    if (!RunGuarded([&] { lines = ProjektReportLines(projektID, CurrencySymbol); }))
        return;
    // projektTitle() also gives the project's name when a task is selected, so the title matches
    // the report.
    TDLG_Preview Dlg(&FPage, FTree.projektTitle(), lines);
    platform().execDialog(Dlg);
}
