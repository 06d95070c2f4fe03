#include "projects/SiblingMove.h"

#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <algorithm>

namespace {

// The shown order with no position used twice, each kept where it already
// rises above the one before.
QList<int> risingPositions(const QList<SiblingPosition> &siblings)
{
    QList<int> positions;
    positions.reserve(siblings.size());
    for (const SiblingPosition &sibling : siblings)
        positions.append(positions.isEmpty() ? sibling.PositionNr : std::max(sibling.PositionNr, positions.last() + 1));
    return positions;
}

void writePosition(const PositionTable &table, const QString &key, int positionNr)
{
    TQuery query(QStringLiteral("UPDATE ") + table.Table + QStringLiteral(" SET PositionNr = :PositionNr WHERE ")
                 + table.keyColumn + QStringLiteral(" = :Key"));
    query.Bind(QStringLiteral("PositionNr"), positionNr).Bind(QStringLiteral("Key"), key).Exec();
    if (query.rowsAffected() != 1)
        throw TDatabaseError(QStringLiteral("Der Datensatz %1 ist nicht mehr vorhanden.").arg(key));
}

} // namespace

PositionTable ProjektPositions()
{
    return {QStringLiteral("Projekte"), QStringLiteral("Projekt_ID")};
}

PositionTable AufgabePositions()
{
    return {QStringLiteral("Aufgaben"), QStringLiteral("Aufgabe_ID")};
}

QList<int> MoveSibling(const PositionTable &table, const QList<SiblingPosition> &siblings, int from, int to)
{
    Q_ASSERT(from >= 0 && from < siblings.size() && to >= 0 && to < siblings.size());
    // Where the positions already rise in the shown order, swapping two of them
    // is enough; otherwise (equal numbers, or unreadable ones read as 0 behind
    // readable ones) only a renumbering makes the move last past a reload.
    QList<int> positions = risingPositions(siblings);
    std::swap(positions[from], positions[to]);

    TTransaction transaction;
    // The neighbour first, then the moved row, then whatever the renumbering changed.
    writePosition(table, siblings.at(to).key, positions.at(to));
    writePosition(table, siblings.at(from).key, positions.at(from));
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        if (i != from && i != to && positions.at(i) != siblings.at(i).PositionNr)
            writePosition(table, siblings.at(i).key, positions.at(i));
    }
    transaction.Commit();
    return positions;
}
