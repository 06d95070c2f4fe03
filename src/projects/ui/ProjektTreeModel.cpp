/*
 * Builds and reads a two-level tree widget that is itself the only storage: keys and positions sit
 * in the Qt::UserRole payload of column 0, and having a parent marks a row as a task. Lookups walk
 * the rows and compare payload keys, and the getters for the selection return an empty string when
 * the selected row is of the other kind. Moving a row writes the stored positions first and
 * changes payloads and rows only after that succeeded.
 */
#include "projects/ui/ProjektTreeModel.h"

#include "data/RunGuarded.h"
#include "projects/ProjektRecords.h"
#include "projects/SiblingMove.h"

#include <QTreeWidget>

namespace {

// The parent decides which type is read, so the payload has to match the row's level; otherwise
// value() yields a default-constructed record.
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

// A QVariant hands out copies, so the record is read, changed and written back whole, which keeps
// its other fields.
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

ProjektTreeModel::ProjektTreeModel(QTreeWidget *tree)
    : FTree(tree)
{ }

void ProjektTreeModel::clear()
{
    FTree->clear();
}

// Adds to the rows already there, so a refill needs clear() first. The items are built outside the
// tree and handed over in one call; from then on the tree owns them, and each project owns its
// tasks.
void ProjektTreeModel::fill(const QList<ProjektNode> &nodes)
{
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
    FTree->addTopLevelItems(items);
}

int ProjektTreeModel::projektCount() const
{
    return FTree->topLevelItemCount();
}

QTreeWidgetItem *ProjektTreeModel::findProjekt(const QString &projektID) const
{
    for (int i = 0; i < FTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = FTree->topLevelItem(i);
        const QVariant payload = item->data(0, Qt::UserRole);
        if (payload.canConvert<TProjektData>() && payload.value<TProjektData>().ProjektID == projektID)
            return item;
    }
    return nullptr;
}

// With several rows selected, the first one the widget reports counts.
QTreeWidgetItem *ProjektTreeModel::selected() const
{
    const QList<QTreeWidgetItem *> selected = FTree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// The item must not be null. A task's project is opened first so that the row can be seen.
void ProjektTreeModel::select(QTreeWidgetItem *item)
{
    if (QTreeWidgetItem *parent = item->parent())
        parent->setExpanded(true);
    FTree->setCurrentItem(item);
    FTree->scrollToItem(item);
}

void ProjektTreeModel::selectProjekt(const QString &projektID)
{
    if (QTreeWidgetItem *item = findProjekt(projektID))
        select(item);
}

// Stops at the first match; an unknown key leaves the selection as it is.
void ProjektTreeModel::selectAufgabe(const QString &aufgabeID)
{
    for (int p = 0; p < FTree->topLevelItemCount(); ++p) {
        QTreeWidgetItem *projekt = FTree->topLevelItem(p);
        for (int t = 0; t < projekt->childCount(); ++t) {
            const QVariant payload = projekt->child(t)->data(0, Qt::UserRole);
            if (payload.canConvert<TAufgabeData>() && payload.value<TAufgabeData>().AufgabeID == aufgabeID) {
                select(projekt->child(t));
                return;
            }
        }
    }
}

// Empty for a task row too; parentProjektID() gives the project in that case.
QString ProjektTreeModel::selectedProjektID() const
{
    const QTreeWidgetItem *item = selected();
    if (!item || item->parent())
        return {};
    const QVariant payload = item->data(0, Qt::UserRole);
    return payload.canConvert<TProjektData>() ? payload.value<TProjektData>().ProjektID : QString();
}

QString ProjektTreeModel::selectedAufgabeID() const
{
    const QTreeWidgetItem *item = selected();
    if (!item || !item->parent())
        return {};
    const QVariant payload = item->data(0, Qt::UserRole);
    return payload.canConvert<TAufgabeData>() ? payload.value<TAufgabeData>().AufgabeID : QString();
}

QString ProjektTreeModel::parentProjektID() const
{
    const QTreeWidgetItem *item = selected();
    if (!item || !item->parent())
        return {};
    const QVariant payload = item->parent()->data(0, Qt::UserRole);
    return payload.canConvert<TProjektData>() ? payload.value<TProjektData>().ProjektID : QString();
}

QString ProjektTreeModel::projektTitle() const
{
    const QTreeWidgetItem *item = selected();
    if (!item)
        return {};
    return (item->parent() ? item->parent() : item)->text(0);
}

// With three siblings, index 2 and step 1 give 3, which is out of range; index 0 and step -1 give
// -1, likewise refused.
bool ProjektTreeModel::canMove(int step) const
{
    QTreeWidgetItem *item = selected();
    if (!item)
        return false;
    const QTreeWidgetItem *parent = item->parent();
    const int index = parent ? parent->indexOfChild(item) : FTree->indexOfTopLevelItem(item);
    const int siblings = parent ? parent->childCount() : FTree->topLevelItemCount();
    return index + step >= 0 && index + step < siblings;
}

void ProjektTreeModel::moveSelected(int step)
{
    QTreeWidgetItem *item = selected();
    if (!item)
        return;
    QTreeWidgetItem *parent = item->parent();
    const int count = parent ? parent->childCount() : FTree->topLevelItemCount();
    // Lets the code below treat tasks under a project and projects at the top level alike.
    const auto sibling = [&](int i) { return parent ? parent->child(i) : FTree->topLevelItem(i); };
    const int from = parent ? parent->indexOfChild(item) : FTree->indexOfTopLevelItem(item);
    const int to = from + step;
    // Both the moved row and the one at the target place need a payload; otherwise nothing
    // happens.
    if (to < 0 || to >= count || !item->data(0, Qt::UserRole).isValid()
        || !sibling(to)->data(0, Qt::UserRole).isValid())
        return;

    // Keys and positions are collected in the order shown, so from and to are also indexes into
    // this list.
    QList<SiblingPosition> siblings;
    siblings.reserve(count);
    for (int i = 0; i < count; ++i)
        siblings.append({keyOf(sibling(i)), positionOf(sibling(i))});
    QList<int> positions;
    const PositionTable table = parent ? AufgabePositions() : ProjektPositions();
    // If storing fails, the tree still shows the old order with the old positions.
    if (!RunGuarded([&] { positions = MoveSibling(table, siblings, from, to); }))
        return;

    // Committed: now the payloads and the rows follow.
    for (int i = 0; i < count; ++i)
        setPosition(sibling(i), positions.at(i));
    // Taking out the selected row shifts the selection for a moment. The block hides that from
    // listeners and also covers the setCurrentItem below.
    const QSignalBlocker block(FTree);
    // Read before the row is taken out, because the expanded state belongs to the view and is lost
    // with the removal.
    const bool expanded = item->isExpanded();
    if (parent) {
        // to is the final place in both directions. From A B C, moving 0 to 1 takes out A and
        // inserts it at 1 of B C, giving B A C; moving 2 to 1 gives A C B.
        parent->insertChild(to, parent->takeChild(from));
    } else {
        FTree->insertTopLevelItem(to, FTree->takeTopLevelItem(from));
        item->setExpanded(expanded);
    }
    FTree->setCurrentItem(item);
    FTree->scrollToItem(item);
}

void ProjektTreeModel::toggleExpand()
{
    QTreeWidgetItem *item = selected();
    // Task rows have no level below them and are left alone.
    if (item && !item->parent())
        item->setExpanded(!item->isExpanded());
}
