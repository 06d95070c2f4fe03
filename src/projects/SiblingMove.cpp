#include "projects/SiblingMove.h"

#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <algorithm>

namespace {

// The shown order with no position used twice, each kept where it already
// rises above the one before.
QList<int> risingPositions(const QList<SiblingPosition> &aSiblings)
{
    QList<int> positions;
    positions.reserve(aSiblings.size());
    for (const SiblingPosition &sibling : aSiblings)
        positions.append(positions.isEmpty() ? sibling.PositionNr : std::max(sibling.PositionNr, positions.last() + 1));
    return positions;
}

void writePosition(const PositionTable &aTable, const QString &aKey, int aPositionNr)
{
    TQuery query(QStringLiteral("UPDATE ") + aTable.Table + QStringLiteral(" SET PositionNr = :PositionNr WHERE ")
                 + aTable.KeyColumn + QStringLiteral(" = :Key"));
    query.Bind(QStringLiteral("PositionNr"), aPositionNr).Bind(QStringLiteral("Key"), aKey).Exec();
    if (query.rowsAffected() != 1)
        throw TDatabaseError(QStringLiteral("Der Datensatz %1 ist nicht mehr vorhanden.").arg(aKey));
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

QList<int> MoveSibling(const PositionTable &aTable, const QList<SiblingPosition> &aSiblings, int aFrom, int aTo)
{
    Q_ASSERT(aFrom >= 0 && aFrom < aSiblings.size() && aTo >= 0 && aTo < aSiblings.size());
    // Where the positions already rise in the shown order, swapping two of them
    // is enough; otherwise (equal numbers, or unreadable ones read as 0 behind
    // readable ones) only a renumbering makes the move last past a reload.
    QList<int> positions = risingPositions(aSiblings);
    std::swap(positions[aFrom], positions[aTo]);

    TTransaction transaction;
    // The neighbour first, then the moved row, then whatever the renumbering changed.
    writePosition(aTable, aSiblings.at(aTo).Key, positions.at(aTo));
    writePosition(aTable, aSiblings.at(aFrom).Key, positions.at(aFrom));
    for (qsizetype i = 0; i < aSiblings.size(); ++i) {
        if (i != aFrom && i != aTo && positions.at(i) != aSiblings.at(i).PositionNr)
            writePosition(aTable, aSiblings.at(i).Key, positions.at(i));
    }
    transaction.Commit();
    return positions;
}
