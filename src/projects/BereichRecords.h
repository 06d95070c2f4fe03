#pragma once

#include "common/SharedTypes.h"
#include "data/RecordSaving.h"

#include <QList>
#include <QString>

#include <optional>

// One area as the area dialog edits it.
struct BereichRecord {
    QString Bezeichnung;
    QString Beschreibung; // line breaks as "\n"; stored as CR LF
};

// One row of the area list.
struct BereichRow {
    TBereichData Data;
    QString Bezeichnung;
    QString Beschreibung; // as stored
};

// Database errors are thrown as TDatabaseError by every function here.

// The stored area, or nothing when there is no row of that key.
std::optional<BereichRecord> LoadBereichRecord(const QString &bereichID);

// Inserts a new area (empty bereichID) or updates the existing one.
SaveResult SaveBereichRecord(const QString &bereichID, const BereichRecord &bereich);

// Removes the area and empties the projects' references to it in one
// transaction; the projects stay. False, touching nothing, for an empty key.
bool DeleteBereichRecord(const QString &bereichID);

// Every area in the order of their positions.
QList<BereichRow> LoadBereichRows();

// "Kein Bereich vorhanden", "1 Bereich vorhanden", "3 Bereiche vorhanden".
QString BereichCountText(int count);
