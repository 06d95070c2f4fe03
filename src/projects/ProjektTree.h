#pragma once

#include "common/SharedTypes.h"

#include <QList>
#include <QString>

// The rows of the projects overview's tree, read with one query for the
// projects and one for the tasks. Texts as stored; NULL reads as "".

struct ProjektRow {
    TProjektData Data;
    QString Bezeichnung;
};

struct AufgabeRow {
    TAufgabeData Data;
    QString Bezeichnung;
};

// One project with its tasks in the order of their positions.
struct ProjektNode {
    ProjektRow Projekt;
    QList<AufgabeRow> Aufgaben;
};

// The projects of the area bereichID (all projects, also those without an
// area, when it is empty) in the order of their positions, each with its
// tasks. Tasks without a project, or whose project is not listed, are left
// out. Database errors are thrown as TDatabaseError.
QList<ProjektNode> LoadProjektTree(const QString &bereichID);

// A stored position; 0 when the text is not an integer.
int PositionFromText(const QString &text);

// A task is done when its completion text reads as a date.
bool FertigFromText(const QString &text);

// "Keine Projekte vorhanden", "1 Projekt vorhanden", "3 Projekte vorhanden".
QString ProjektCountText(int count);
