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
QChar separatorOf(const QString &aPath)
{
    const qsizetype slash = aPath.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = aPath.lastIndexOf(QLatin1Char('\\'));
    return backslash > slash ? QLatin1Char('\\') : QLatin1Char('/');
}

bool usablePath(const QString &aPath)
{
    return !aPath.trimmed().isEmpty() && !aPath.contains(QChar(0)) && QDir::isAbsolutePath(aPath);
}

} // namespace

QList<DokumentRow> LoadDokumentRows(const QString &aProjektID)
{
    TQuery query(QStringLiteral("SELECT * FROM Dokumente WHERE Projekt_ID = :ProjektID"));
    query.Bind(QStringLiteral("ProjektID"), aProjektID).Exec();
    QList<DokumentRow> rows;
    while (query.Next()) {
        DokumentRow row;
        row.DokumentID = query.AsText(QStringLiteral("Dokument_ID"));
        row.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
        row.Datei = query.AsText(QStringLiteral("Datei"));
        row.Vorhanden = DokumentFileExists(row.Datei);
        row.Groesse = row.Vorhanden ? GetFileSizeText(row.Datei) : QString();
        if (row.Groesse.isEmpty())
            row.Groesse = QStringLiteral("-");
        rows.append(row);
    }
    return rows;
}

bool DokumentFileExists(const QString &aPath)
{
    return usablePath(aPath) && QFileInfo(aPath).isFile();
}

QString DokumentFileName(const QString &aPath)
{
    return aPath.mid(DokumentFolder(aPath).size());
}

QString DokumentFolder(const QString &aPath)
{
    for (qsizetype i = aPath.size() - 1; i >= 0; --i) {
        if (isSeparator(aPath.at(i)))
            return aPath.left(i + 1);
    }
    return {};
}

bool DokumentFolderExists(const QString &aFolder)
{
    return usablePath(aFolder) && QFileInfo(aFolder).isDir();
}

QString DokumenteTitle(int aCount)
{
    return QStringLiteral(" Dokumente (%1)").arg(aCount);
}

QString ElidePathMiddle(const QString &aPath, const QFontMetrics &aMetrics, int aWidth)
{
    if (aMetrics.horizontalAdvance(aPath) <= aWidth)
        return aPath;
    const QChar separator = separatorOf(aPath);
    const QStringList parts = aPath.split(separator);
    // First part (drive, or "" before a leading separator), folders, file name.
    if (parts.size() < 3)
        return aMetrics.elidedText(aPath, Qt::ElideRight, aWidth);
    const QString head = parts.first() + separator + Ellipsis;
    // Folders go from the front of the middle, so that those next to the file stay longest.
    QString candidate;
    for (qsizetype keepFrom = 2; keepFrom < parts.size(); ++keepFrom) {
        candidate = head + separator + parts.mid(keepFrom).join(separator);
        if (aMetrics.horizontalAdvance(candidate) <= aWidth)
            return candidate;
    }
    return aMetrics.elidedText(candidate, Qt::ElideRight, aWidth);
}

bool DeleteDokumentRecord(const QString &aDokumentID)
{
    try {
        TTransaction transaction;
        TQuery query(QStringLiteral("DELETE FROM Dokumente WHERE Dokument_ID = :DokumentID"));
        query.Bind(QStringLiteral("DokumentID"), aDokumentID).Exec();
        transaction.Commit();
        return true;
    } catch (const TDatabaseError &) {
        return false;
    }
}
