#pragma once

#include <QString>

// Figures of the database as a whole, and its compaction.

struct DBCounts {
    QString Personen, Bereiche, Projekte, Aufgaben, Erfassungen;
};

// The row counts of the five main tables, as texts; empty when the query
// gives no row. Throws TDatabaseError.
DBCounts LoadDBCounts();

// The size of DatabaseFile as FormatByteSize writes it; empty when the file
// cannot be found.
QString GetDBFileSizeText();

// Runs VACUUM on the main connection. Throws TDatabaseError.
void VacuumDatabase();
