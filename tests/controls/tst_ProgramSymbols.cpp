#include "TestRegistry.h"
#include "controls/BRVGraphics.h"
#include "controls/ProgramSymbols.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

namespace {

// Opaque pixels of a picture: a symbol that resolved is more than a few dots.
int opaquePixels(const QImage &aImage)
{
    const QImage argb = aImage.convertToFormat(QImage::Format_ARGB32);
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
    void unknownNameIsTheOnlyLetter()
    {
        const QString unknown = QStringLiteral("tempulin-no-such-symbol");
        QVERIFY(ProgramSymbols::icon(unknown).isNull());
        QVERIFY(opaquePixels(BRVGraphics::themeImage(unknown, 24)) > 0);
        QVERIFY(QFile::exists(ProgramSymbols::ownPicturePath(QStringLiteral("tempulin"))));
    }

private:
    QStringList FSearchPaths;
    QString FTheme;
    QString FFallback;
};

TEMPULIN_TEST(TestProgramSymbols)
#include "tst_ProgramSymbols.moc"
