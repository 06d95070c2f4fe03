#pragma once

#include <QList>
#include <QString>

class QFontMetrics;

// The documents of a project as the project details page lists them, without
// any window. Queries bind their keys; database errors are thrown as
// TDatabaseError.

struct DokumentRow {
    QString DokumentID;
    QString Bezeichnung;
    QString Datei; // the stored path
    QString groesse; // "12.50 KB", or "-" without a file
    bool vorhanden = false; // a file exists at the stored path
};

// The project's documents in the order the table returns them.
QList<DokumentRow> LoadDokumentRows(const QString &projektID);

// True when a file exists at exactly that path. A relative path (a drive
// letter this system does not know) or one with characters no file name can
// hold never names a file here.
bool DokumentFileExists(const QString &path);
// The file name of a path: what follows its last "/" or "\\".
QString DokumentFileName(const QString &path);
// The folder part of a path, up to and including its last separator; "" when
// it has none.
QString DokumentFolder(const QString &path);
// True when folder is an absolute path of an existing folder.
bool DokumentFolderExists(const QString &folder);

// " Dokumente (n)".
QString DokumenteTitle(int count);

// The path shortened to width pixels by putting "..." for whole folders in
// its middle; the first part and the file name stay. When even that is too
// wide the end of the name is cut off.
QString ElidePathMiddle(const QString &path, const QFontMetrics &metrics, int width);

// Deletes the row in one transaction; false (and nothing changed) on a
// database failure. The file itself is never touched.
bool DeleteDokumentRecord(const QString &dokumentID);
