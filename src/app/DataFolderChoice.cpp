#include "app/DataFolderChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

bool isWritableFolder(const QString &folder)
{
    // Permission bits do not tell about read-only mounts or access lists.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".Tempulin.XXXXXX")));
    return probe.open();
}

bool holdsForeignFile(const QString &folder)
{
    QFile database(QDir(folder).filePath(QStringLiteral("Tempulin.db")));
    if (!database.exists())
        return false;
    if (!database.open(QIODevice::ReadOnly))
        return true;
    const QByteArray header = database.read(16);
    // SQLite takes an empty file as an empty database.
    return !header.isEmpty() && header != QByteArray("SQLite format 3\0", 16);
}

} // namespace

QString UsableDataFolder(const QString &aText)
{
    const QString text = aText.trimmed();
    if (text.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(text).absoluteFilePath());
    if (!QFileInfo(folder).isDir() || !isWritableFolder(folder) || holdsForeignFile(folder))
        return {};
    return folder;
}
