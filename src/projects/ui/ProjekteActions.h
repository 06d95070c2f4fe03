#pragma once

#include <QString>

class ProjektTreeModel;
class TFrame_Projekte;

// What the projects page does on its buttons, menus and keys: new, edit,
// delete, search and the project report, on the rows of its tree. The page's
// handlers hand on to it.
class ProjekteActions final
{
public:
    ProjekteActions(TFrame_Projekte &page, ProjektTreeModel &tree);
    Q_DISABLE_COPY_MOVE(ProjekteActions)

    void showMainMenu();
    // A new task belongs to the selected project or the selected task's project.
    void newAufgabe();
    // The dialog for projektID (empty: a new project); the tree shows what was saved.
    void editProjekt(const QString &projektID);
    void editAufgabe(const QString &projektID, const QString &aufgabeID);
    void editSelected();
    // Asks, then deletes the selected row with all that hangs on it; true when it went.
    bool deleteSelected();
    void search();
    void printReport();

private:
    // Tells the user when no row with a payload is selected.
    bool rowSelected(const QString &nothingSelected) const;

    TFrame_Projekte &FPage;
    ProjektTreeModel &FTree;
};
