#pragma once

#include "transfer/CsvText.h"
#include "transfer/ImportModel.h"

// The CSV exports of two web trackers, from the columns their documentation
// names (English or German headers). Their times are local times of the
// exporting user and are taken as local times here.
//
// Toggl Track's detailed report: Client → client person, Project → project,
// Task → task, Description and Tags → activities; "Start date"/"Start time"
// to "End date"/"End time".
bool IsTogglHeader(const CsvTable &table);
ImportData ReadToggl(const CsvTable &table);

// Kimai's timesheet export: Customer → client person, Project → project,
// Activity → task, Description and Tags → activities; "Date" with "From" and
// "To" (a time of day, or a date and time; a "To" before "From" ends the next day).
bool IsKimaiHeader(const CsvTable &table);
ImportData ReadKimai(const CsvTable &table);
