#pragma once

#include <QList>
#include <QString>

// The rows a sibling move writes to: the projects or the tasks.
struct PositionTable {
    QString Table; // "Projekte" or "Aufgaben", a program constant
    QString keyColumn; // "Projekt_ID" or "Aufgabe_ID"
};

PositionTable ProjektPositions();
PositionTable AufgabePositions();

// One row among its siblings, in the order the tree shows them.
struct SiblingPosition {
    QString key;
    int PositionNr = 0;
};

// Exchanges the places of the neighbours from and to (to = from ± 1) in
// one transaction. When the positions rise strictly in the order shown, the
// two positions are swapped. Otherwise (equal positions, 0 for unreadable
// numbers) a swap would not show or not last: the siblings are renumbered
// into strictly rising positions in the order shown (each kept where it
// already rises), and those two are swapped. Returns every sibling's position after the commit,
// in the order given; throws TDatabaseError, with nothing written, when a
// statement or the commit fails or a row is missing.
QList<int> MoveSibling(const PositionTable &table, const QList<SiblingPosition> &siblings, int from, int to);
