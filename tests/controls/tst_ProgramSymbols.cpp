#include "TestRegistry.h"
#include "controls/BRVGraphics.h"
#include "controls/ProgramSymbols.h"
#include "controls/SymbolCache.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opaque pixels of a picture: a symbol that resolved is more than a few dots.
int opaquePixels(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}

} // namespace

class TestProgramSymbols : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A desktop whose own theme has none of the names: only the fallback theme and
    // the program's own pictures are left.
    void initTestCase()
    {
        FSearchPaths = QIcon::themeSearchPaths();
        FTheme = QIcon::themeName();
        FFallback = QIcon::fallbackThemeName();
        QIcon::setThemeSearchPaths(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons"), QStandardPaths::LocateDirectory));
        QIcon::setThemeName(QStringLiteral("tempulin-desktop-without-symbols"));
        ProgramSymbols::install();
    }
    void cleanupTestCase()
    {
        QIcon::setThemeSearchPaths(FSearchPaths);
        QIcon::setThemeName(FTheme);
        QIcon::setFallbackThemeName(FFallback);
    }

    // Every symbol name the program asks for: toolbars, tile menu, dialog bands,
    // picture buttons, the welcome panel and the program's own picture.
    void everySymbolResolves_data()
    {
        QTest::addColumn<QString>("name");
        const char *const names[] = {"application-exit",
                                     "application-menu",
                                     "chronometer",
                                     "configure",
                                     "contact-new",
                                     "document-edit",
                                     "document-export",
                                     "document-import",
                                     "document-new",
                                     "document-open",
                                     "document-print",
                                     "document-save",
                                     "edit-copy",
                                     "edit-delete",
                                     "edit-find",
                                     "folder",
                                     "folder-database",
                                     "folder-open",
                                     "help-about",
                                     "help-contents",
                                     "internet-web-browser",
                                     "list-add",
                                     "mail-message-new",
                                     "mark-location",
                                     "media-playback-pause",
                                     "media-playback-start",
                                     "media-playback-stop",
                                     "office-chart-pie",
                                     "run-build-clean",
                                     "security-high",
                                     "server-database",
                                     "system-users",
                                     "tag",
                                     "user-identity",
                                     "view-calendar-day",
                                     "view-financial-list",
                                     "view-list-details",
                                     "view-list-tree",
                                     "window-close",
                                     "zoom-fit-best",
                                     "zoom-fit-height",
                                     "zoom-fit-width",
                                     "zoom-in",
                                     "zoom-original",
                                     "zoom-out",
                                     "tempulin"};
        for (const char *name : names)
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everySymbolResolves()
    {
        QFETCH(QString, name);
        const QIcon icon = ProgramSymbols::icon(name);
        QVERIFY2(!icon.isNull(), "neither the fallback theme nor the program has this symbol");
        for (int size : {16, 24, 32, 48}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QVERIFY2(opaquePixels(image) > size, qPrintable(QStringLiteral("empty at %1 px").arg(size)));
        }
    }

    // What a name nobody has comes to: no icon, and the drawn initial as the last resort.
    // The name has no dash: a theme lookup drops a name's dash-separated tail
    // and would find the installed program's own "tempulin" icon instead.
    void unknownNameIsTheOnlyLetter()
    {
        const QString unknown = QStringLiteral("nosuchsymbolanywhere");
        QVERIFY(ProgramSymbols::icon(unknown).isNull());
        QVERIFY(opaquePixels(BRVGraphics::themeImage(unknown, 24)) > 0);
        QVERIFY(QFile::exists(ProgramSymbols::ownPicturePath(QStringLiteral("tempulin"))));
    }

    // Drawn symbols are kept for the next start, and only for the themes they
    // were drawn with.
    void drawnSymbolsAreKeptPerTheme()
    {
        // A folder of its own: other test programs draw symbols at the same time.
        const QTemporaryDir cache;
        const QString folder = cache.path() + QStringLiteral("/symbols");
        SymbolCache::setFolder(folder);
        const auto restore = qScopeGuard([] { SymbolCache::setFolder({}); });
        const QString name = QStringLiteral("media-playback-start");
        const QImage drawn = BRVGraphics::themeImage(name, 24);
        const QStringList kept = QDir(folder).entryList(QDir::Files);
        QCOMPARE(kept.size(), 1);
        const QImage again = BRVGraphics::themeImage(name, 24);
        QCOMPARE(again.size(), drawn.size());
        QCOMPARE(again.devicePixelRatio(), drawn.devicePixelRatio());
        QCOMPARE(again, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));

        // What the next start shows is what the cache holds...
        QFile entry(folder + QLatin1Char('/') + kept.first());
        QVERIFY(entry.open(QIODevice::ReadWrite));
        const quint32 red = 0xffff0000; // a pixel as the picture holds it in memory
        QVERIFY(entry.seek(entry.size() - 4 * 24 * 24));
        for (int i = 0; i < 24 * 24; ++i)
            entry.write(reinterpret_cast<const char *>(&red), sizeof(red));
        entry.close();
        QCOMPARE(BRVGraphics::themeImage(name, 24).pixelColor(0, 0), QColor(Qt::red));
        // ...until the desktop changes its theme; another size is another entry.
        QVERIFY(BRVGraphics::themeImage(name, 32).pixelColor(0, 0) != QColor(Qt::red));
        QIcon::setThemeName(QStringLiteral("tempulin-another-desktop"));
        QVERIFY(BRVGraphics::themeImage(name, 24).pixelColor(0, 0) != QColor(Qt::red));
        QIcon::setThemeName(QStringLiteral("tempulin-desktop-without-symbols"));
    }

private:
    QStringList FSearchPaths;
    QString FTheme;
    QString FFallback;
};

TEMPULIN_TEST(TestProgramSymbols)
#include "tst_ProgramSymbols.moc"
