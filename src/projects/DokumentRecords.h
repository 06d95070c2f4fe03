#pragma once

#include "data/RecordSaving.h"

#include <QString>
#include <QStringList>

#include <optional>

// One linked document: its name and the full path of the file, which stays
// where it is.
struct DokumentRecord {
    QString Bezeichnung;
    QString Datei;
};

// Database errors are thrown as TDatabaseError by every function here.

// The stored document, or nothing when there is no row of that key.
std::optional<DokumentRecord> LoadDokumentRecord(const QString &dokumentID);

// Inserts a new document (empty dokumentID) of project projektID with the
// next "DM" key, or updates name and path of the existing one (its project
// stays). A new document without a project is refused (NoProject) before
// anything is written: it would belong nowhere.
SaveResult SaveDokumentRecord(const QString &dokumentID, const QString &projektID, const DokumentRecord &dokument);

// The failed checks of a document before saving, in the order they are shown:
// no project (new documents only), a blank name, no file, a file that is gone.
QStringList CheckDokument(const QString &dokumentID, const QString &projektID, const DokumentRecord &dokument);

// "Folgende Angaben fehlen oder sind unvollständig:", an empty line, then each
// failed check on a line of its own.
QString DokumentCheckMessage(const QStringList &failed);
