/*
 * Lists a project's documents, checks whether their files exist, takes stored paths apart,
 * shortens them for display and deletes rows. LoadDokumentRows reads each row and then asks the
 * file system about its path, so presence and size are those at loading time. The existence checks
 * share usablePath, which filters paths before the file system is asked. Loading lets database
 * errors through, whereas deleting turns them into false.
 */
#include "projects/DokumentList.h"

#include "common/Unit_Func.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {

const QString Ellipsis = QStringLiteral("...");

bool isSeparator(QChar aChar)
{
    return aChar == QLatin1Char('/') || aChar == QLatin1Char('\\');
}

// Paths stored on another system may hold either separator.
QChar separatorOf(const QString &path)
{
    // The separator that occurs last decides. In "C:\Docs\a.txt" the backslash is at 7 and the
    // slash gives -1, so the backslash wins; with neither, both are -1 and the slash is used.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = path.lastIndexOf(QLatin1Char('\\'));
    return backslash > slash ? QLatin1Char('\\') : QLatin1Char('/');
}

bool usablePath(const QString &path)
{
    // A relative path would be resolved against the current directory of the process and could
    // match an unrelated file there.
    return !path.trimmed().isEmpty() && !path.contains(QChar(0)) && QDir::isAbsolutePath(path);
}

} // namespace

QList<DokumentRow> LoadDokumentRows(const QString &projektID)
{
    TQuery query(QStringLiteral("SELECT * FROM Dokumente WHERE Projekt_ID = :ProjektID"));
    query.Bind(QStringLiteral("ProjektID"), projektID).Exec();
    QList<DokumentRow> rows;
    while (query.Next()) {
        DokumentRow row;
        row.DokumentID = query.AsText(QStringLiteral("Dokument_ID"));
        row.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
        row.Datei = query.AsText(QStringLiteral("Datei"));
        row.vorhanden = DokumentFileExists(row.Datei);
        // The size is asked for only when the file exists; an empty size text from either case
        // becomes "-".
        row.groesse = row.vorhanden ? GetFileSizeText(row.Datei) : QString();
        if (row.groesse.isEmpty())
            row.groesse = QStringLiteral("-");
        rows.append(row);
    }
    return rows;
}

bool DokumentFileExists(const QString &path)
{
    return usablePath(path) && QFileInfo(path).isFile();
}

QString DokumentFileName(const QString &path)
{
    // Folder and name always add up to the path: "/a/b.txt" has the folder "/a/" of 3 characters,
    // which leaves "b.txt". Without a separator the folder is empty and the whole path is the
    // name.
    return path.mid(DokumentFolder(path).size());
}

QString DokumentFolder(const QString &path)
{
    // For an empty path i starts at -1, so the loop is skipped.
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return path.left(i + 1);
    }
    return {};
}

bool DokumentFolderExists(const QString &folder)
{
    return usablePath(folder) && QFileInfo(folder).isDir();
}

QString DokumenteTitle(int count)
{
    return QStringLiteral(" Dokumente (%1)").arg(count);
}

QString ElidePathMiddle(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const QChar separator = separatorOf(path);
    const QStringList parts = path.split(separator);
    // First part (drive, or "" before a leading separator), folders, file name.
    if (parts.size() < 3)
        return metrics.elidedText(path, Qt::ElideRight, width);
    const QString head = parts.first() + separator + Ellipsis;
    // Folders go from the front of the middle, so that those next to the file stay longest.
    QString candidate;
    // Each round drops one more folder. "/home/me/docs/a.txt" splits into "", "home", "me", "docs"
    // and "a.txt", so the candidates are "/.../me/docs/a.txt", "/.../docs/a.txt" and "/.../a.txt".
    for (qsizetype keepFrom = 2; keepFrom < parts.size(); ++keepFrom) {
        candidate = head + separator + parts.mid(keepFrom).join(separator);
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    // With at least three parts the loop has run, so candidate holds its last and shortest form
    // here.
    return metrics.elidedText(candidate, Qt::ElideRight, width);
}

bool DeleteDokumentRecord(const QString &dokumentID)
{
    try {
        TTransaction transaction;
        TQuery query(QStringLiteral("DELETE FROM Dokumente WHERE Dokument_ID = :DokumentID"));
        query.Bind(QStringLiteral("DokumentID"), dokumentID).Exec();
        transaction.Commit();
        // Also reached when no row had the key, as the affected rows are not counted.
        return true;
    } catch (const TDatabaseError &) {
        return false;
    }
}
