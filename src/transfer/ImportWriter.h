#pragma once

#include "transfer/ImportModel.h"

#include <QSqlDatabase>

#include <functional>

// What an import created, or would create.
struct ImportOutcome {
    bool cancelled = false;
    int entriesAdded = 0;
    int bereiche = 0;
    int projekte = 0;
    int aufgaben = 0;
    int personen = 0;
};

// Called while writing with the entries handled so far and their number;
// returning false cancels the import, which then writes nothing.
using ImportProgress = std::function<bool(qsizetype done, qsizetype total)>;

// Writes the settled entries of data (SettleEntries) in one transaction:
// areas, projects, tasks and client persons that no row matches by name are
// created under new keys, entries whose source id was imported before are
// left out, and each new entry's source id goes into Importquellen. A
// database error or a cancel rolls everything back. An own export into an
// empty database is restored whole instead, keys included (RestoreAllData).
ImportOutcome WriteImport(QSqlDatabase connection, const ImportData &data, const ImportProgress &progress = {});

// One record of the preview: an area, project, task or person of the file
// and whether the import creates it or uses the row of that name.
struct PreviewRecord {
    QString table; // "Bereich", "Projekt", "Aufgabe", "Person"
    QString name; // a task as "Projekt / Aufgabe"
    bool created = false;
};

struct ImportPreview {
    ImportKind kind = ImportKind::Unknown;
    QString mapping; // ImportMappingText
    std::vector<PreviewRecord> records;
    int newEntries = 0;
    int knownEntries = 0; // imported before: left out
    QDateTime first;
    QDateTime last;
    std::vector<SkippedEntry> skipped;
};

// What WriteImport would do with data, found the same way, writing nothing.
ImportPreview BuildImportPreview(QSqlDatabase connection, const ImportData &data);
