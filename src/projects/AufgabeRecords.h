#pragma once

#include "data/RecordSaving.h"

#include <QDate>
#include <QString>

#include <optional>

// One task as the task dialog edits it. A date that is not set is stored as
// NULL, never as "".
struct AufgabeRecord {
    QString ProjektID;
    QString Bezeichnung;
    QString Beschreibung; // line breaks as "\n"; stored as CR LF
    std::optional<QDate> Termin;
    std::optional<QDate> Fertig;
};

// Database errors are thrown as TDatabaseError by every function here.

// The stored task, or nothing when there is no row of that key. A date text
// that does not read as a date ("dd.mm.yyyy" or "yyyy-mm-dd") counts as none.
std::optional<AufgabeRecord> LoadAufgabeRecord(const QString &aufgabeID);

// Inserts a new task (empty aufgabeID) with the next "AG" key and position of
// the whole table, or updates the existing one; its position stays, also when
// it moves to another project. Dates are written as "yyyy-mm-dd".
SaveResult SaveAufgabeRecord(const QString &aufgabeID, const AufgabeRecord &aufgabe);
