#include "controls/SymbolCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace {

void addStamp(QCryptographicHash &hash, const QString &file)
{
    const QFileInfo info(file);
    hash.addData(file.toUtf8());
    hash.addData(QByteArray::number(info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1));
    hash.addData(QByteArray::number(info.exists() ? info.size() : -1));
}

// What the drawn picture depends on beside its name and size: the themes in
// use, the index and cache files of each in every folder Qt searches (a
// package update or a newly installed theme changes them), and the program
// itself, whose own pictures are built in.
QByteArray themeState()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QStringList themes {QIcon::themeName(), QIcon::fallbackThemeName()};
    for (const QString &theme : themes) {
        hash.addData(theme.toUtf8());
        hash.addData("\n");
        for (const QString &folder : QIcon::themeSearchPaths()) {
            addStamp(hash, folder + QLatin1Char('/') + theme + QStringLiteral("/index.theme"));
            addStamp(hash, folder + QLatin1Char('/') + theme + QStringLiteral("/icon-theme.cache"));
        }
    }
    addStamp(hash, QCoreApplication::applicationFilePath());
    return hash.result();
}

// Worked out again only when the themes or their folders are changed in the run.
const QByteArray &currentThemeState()
{
    static QStringList settings;
    static QByteArray state;
    const QStringList now = QStringList {QIcon::themeName(), QIcon::fallbackThemeName()} + QIcon::themeSearchPaths();
    if (state.isEmpty() || now != settings) {
        settings = now;
        state = themeState();
    }
    return state;
}

QString entryFile(const QString &name, int size, qreal ratio)
{
    const QByteArray &state = currentThemeState();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(state);
    hash.addData(name.toUtf8());
    hash.addData(QByteArray::number(size) + '@' + QByteArray::number(ratio));
    const QString folder = SymbolCache::folder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".symbol");
}

QString &chosenFolder()
{
    static QString folder;
    return folder;
}

} // namespace

// An entry holds the pixels as drawn, premultiplied ARGB row by row behind a
// short header: reading it needs no image format plugin, whose lookup alone
// cost more than drawing.
constexpr char Magic[8] = {'T', 'S', 'Y', 'M', 'B', 'O', 'L', '1'};

namespace SymbolCache {

QString folder()
{
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/Tempulin/symbols");
}

void setFolder(const QString &aFolder)
{
    chosenFolder() = aFolder;
}

QImage load(const QString &name, int aSize, qreal ratio)
{
    const QString file = entryFile(name, aSize, ratio);
    if (file.isEmpty())
        return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = in.readAll();
    const QSize pixels = QSize(aSize, aSize) * ratio;
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    if (pixels.isEmpty() || data.size() != qsizetype(sizeof(Magic)) + rowBytes * pixels.height()
        || !data.startsWith(QByteArray::fromRawData(Magic, sizeof(Magic))))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y)
        memcpy(image.scanLine(y), data.constData() + sizeof(Magic) + rowBytes * y, size_t(rowBytes));
    image.setDevicePixelRatio(ratio);
    return image;
}

void store(const QString &name, int aSize, qreal ratio, const QImage &image)
{
    const QString file = entryFile(name, aSize, ratio);
    if (file.isEmpty() || image.isNull() || image.size() != QSize(aSize, aSize) * ratio
        || !QDir().mkpath(QFileInfo(file).path()))
        return;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray data(Magic, sizeof(Magic));
    for (int y = 0; y < pixels.height(); ++y)
        data.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    // Written whole or not at all: another copy of the program may read it.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size())
        out.commit();
}

} // namespace SymbolCache
