#pragma once

#include "common/SharedTypes.h"
#include "data/RecordSaving.h"

#include <QList>
#include <QString>

#include <optional>

// One area as the area dialog edits it.
struct TBereichRecord {
    QString Bezeichnung;
    QString Beschreibung; // line breaks as "\n"; stored as CR LF
};

// One row of the area list.
struct TBereichRow {
    TBereichData Data;
    QString Bezeichnung;
    QString Beschreibung; // as stored
};

// Database errors are thrown as TDatabaseError by every function here.

// The stored area, or nothing when there is no row of that key.
std::optional<TBereichRecord> LoadBereichRecord(const QString &aBereichID);

// Inserts a new area (empty aBereichID) or updates the existing one.
TSaveResult SaveBereichRecord(const QString &aBereichID, const TBereichRecord &aBereich);

// Removes the area and empties the projects' references to it in one
// transaction; the projects stay. False, touching nothing, for an empty key.
bool DeleteBereichRecord(const QString &aBereichID);

// Every area in the order of their positions.
QList<TBereichRow> LoadBereichRows();

// "Kein Bereich vorhanden", "1 Bereich vorhanden", "3 Bereiche vorhanden".
QString BereichCountText(int aCount);
