#pragma once

#include "transfer/ImportModel.h"
#include "transfer/ImportWriter.h"

#include <QByteArray>
#include <QSqlDatabase>

// "Alle Daten exportieren": every row of the six tables as one JSON file
// (format "tempulin-export", version 1; README). Each value keeps its stored
// text, number or null; each time entry also carries "Beginn" and "Ende" as
// local date-times with their UTC offset, for other programs.
QByteArray ExportAllData(QSqlDatabase connection);

// The export read as an import: every time entry with its area, project,
// task and client by name, known by its Erfassung_ID. The content is kept
// for a restore into an empty database.
ImportData ReadTempulinExport(const QByteArray &content);

// Whether the six tables hold no row: an own export is then restored whole.
bool IsEmptyDatabase(QSqlDatabase connection);

// Writes every row of the export with its keys and values unchanged, in one
// transaction, and notes each time entry as imported; cancelling writes
// nothing. For an empty database only.
ImportOutcome RestoreAllData(QSqlDatabase connection, const QByteArray &content, const ImportProgress &progress);
