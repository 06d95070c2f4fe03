#pragma once

#include "projects/ProjektTree.h"

#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The projects page's tree as a model of its rows: projects at the top level
// with their tasks below, each row carrying its payload (TProjektData or
// TAufgabeData); what is selected, finding and selecting rows by key, and
// moving a row among its siblings with the stored positions.
class ProjektTreeModel final
{
public:
    explicit ProjektTreeModel(QTreeWidget *tree);
    Q_DISABLE_COPY_MOVE(ProjektTreeModel)

    QTreeWidget *tree() const { return FTree; }

    // The payloads live in the rows and go with them.
    void clear();
    void fill(const QList<ProjektNode> &nodes);
    int projektCount() const;

    QTreeWidgetItem *findProjekt(const QString &projektID) const;
    QTreeWidgetItem *selected() const;
    void select(QTreeWidgetItem *item);
    void selectProjekt(const QString &projektID);
    void selectAufgabe(const QString &aufgabeID);

    QString selectedProjektID() const;
    QString selectedAufgabeID() const;
    QString parentProjektID() const;
    // The selected project's name, or the name of the selected task's project.
    QString projektTitle() const;

    // Whether the selected row has a sibling step places away (-1 up, +1 down).
    bool canMove(int step) const;
    // Moves the selected row one place among its siblings (-1 up, +1 down):
    // the stored positions first, then the payloads and the rows.
    void moveSelected(int step);
    // Opens or closes the selected project's tasks.
    void toggleExpand();

private:
    QTreeWidget *FTree;
};
