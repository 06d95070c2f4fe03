/*
 * Runs the program's startup on the folders that AppFixture supplies and checks what it leaves
 * behind. The startup cases arrange files or ini text where needed, call startUp(), then look at
 * the messages recorded by the fixture's platform, the files on disk and globals such as
 * DatabaseFile, CurrencySymbol and DBPathOther. The "MainConnection" database is shared state too,
 * so a case that starts twice or hashes the database file closes it first. Two cases stand apart:
 * one loads Qt's translations, the other calls ResolveDataFolder directly with fixed paths.
 */
#include "AppFixture.h"
#include "FileFaults.h"
#include "TestRegistry.h"
#include "app/QtTranslations.h"
#include "app/Unit_Startup.h"
#include "common/Unit_Settings.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {
// Gives an empty array when the file cannot be opened, which differs from the 32-byte hash of a
// file that exists but is empty.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The ORDER BY makes the result independent of the order in which tables were created, so callers
// can compare it with an alphabetical list.
QStringList tablesOf(const QString &connection)
{
    QStringList names;
    QSqlQuery q(QSqlDatabase::database(connection));
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// The && stops at the first failure: when the folders cannot be settled, the database is not
// opened at all. The placement is needed only as an output argument and is dropped.
bool startUp()
{
    WindowPlacement placement;
    return SettleFoldersAndSettings(QSize(1280, 1024), placement) && OpenProgramDatabase();
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt's own buttons and edit menus speak German once its translations are loaded.
    void qtOwnTextsAreGerman_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("cancel button") << "Cancel"
                                       << "Abbrechen";
        QTest::newRow("save button") << "Save"
                                     << "Speichern";
        QTest::newRow("edit menu: undo") << "Undo"
                                         << "Rückgängig";
        QTest::newRow("edit menu: cut") << "Cut"
                                        << "Ausschneiden";
    }
    void qtOwnTextsAreGerman()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        // Must come before the button box and the line edit are built, because their texts are
        // looked up when the widgets and the menu are created.
        QTranslator *translator = InstallQtTranslations(*QCoreApplication::instance());
        QVERIFY2(translator, "qtbase_de.qm not found: is qt6-translations-l10n installed?");
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QLineEdit edit;
        // The caller owns this menu. It is declared after the line edit, so it is destroyed before
        // it.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList shown;
        // Shown without their access-key marks and shortcut columns.
        for (QAbstractButton *button : buttons.buttons())
            shown << button->text().remove(QLatin1Char('&'));
        // An action text such as "&Rückgängig\tCtrl+Z" is cut at the tab to "&Rückgängig" and then
        // loses the "&", giving "Rückgängig". Separators add empty strings, which match neither
        // column.
        for (const QAction *action : menu->actions())
            shown << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        // The texts are already copied into the list, so the translator can go before the checks.
        // A failing check returns from the function at once and would otherwise leave German texts
        // installed for later tests.
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QVERIFY2(shown.contains(german), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY(!shown.contains(english));
    }

    void dataFolderResolution_data()
    {
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("folder");
        // The flag wins over the path: "/srv/x" would be usable, but it is ignored while the
        // default is chosen.
        QTest::newRow("default") << true << "/srv/x"
                                 << "/home/u/Dokumente/Tempulin/";
        QTest::newRow("other gets a separator") << false << "/srv/daten"
                                                << "/srv/daten/";
        QTest::newRow("other keeps its separator") << false << "/srv/daten/"
                                                   << "/srv/daten/";
        // Two spaces, not a zero-length string: a value of blanks alone counts as empty too.
        QTest::newRow("empty other falls back") << false << "  "
                                                << "/home/u/Dokumente/Tempulin/";
        QTest::newRow("relative other falls back") << false << "daten"
                                                   << "/home/u/Dokumente/Tempulin/";
        QTest::newRow("drive letter falls back") << false << "D:\\Daten"
                                                 << "/home/u/Dokumente/Tempulin/";
        QTest::newRow("share path falls back") << false << "\\\\server\\share\\Tempulin"
                                               << "/home/u/Dokumente/Tempulin/";
    }
    void dataFolderResolution()
    {
        QFETCH(bool, isDefault);
        QFETCH(QString, other);
        QFETCH(QString, folder);
        QCOMPARE(ResolveDataFolder(isDefault, other, QStringLiteral("/home/u/Dokumente/Tempulin/")), folder);
    }

    void firstStartCreatesTheDatabaseAndSecondChangesNothing()
    {
        AppFixture f;
        QVERIFY(startUp());
        QCOMPARE(DatabaseFile, f.defaultDatabase());
        QCOMPARE(IniFilePath, f.iniPath());
        QCOMPARE(tablesOf(QStringLiteral("MainConnection")),
                 (QStringList {"Aufgaben", "Bereiche", "Dokumente", "Erfassungen", "Personen", "Projekte"}));
        // Closed before hashing, so that the bytes are read when this connection no longer holds
        // the file. The same is done after the second start, which makes the two hashes
        // comparable.
        CloseMainConnection();
        const QByteArray before = fileHash(f.defaultDatabase());
        QVERIFY(startUp());
        CloseMainConnection();
        QCOMPARE(fileHash(f.defaultDatabase()), before);
        QVERIFY(f.platform.messages().isEmpty());
    }

    void missingHelpIsReportedAndStartGoesOn()
    {
        AppFixture f;
        QDir(f.platform.program + QStringLiteral("help")).removeRecursively();
        QVERIFY(startUp());
        QCOMPARE(f.platform.lastMessage().text, QStringLiteral("Die Hilfedatei wurde nicht gefunden!"));
        QCOMPARE(f.platform.lastMessage().caption, QStringLiteral("Fehler"));
    }

    // A folder that cannot be made ends the start before anything is written;
    // settings that cannot be saved are reported once, and the program runs
    // on with what the file held.
    void folderFailuresAtStart_data()
    {
        QTest::addColumn<QString>("blocked"); // a file where a folder must go
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::newRow("settings") << "config/Tempulin"
                                  << "" << false << "Verzeichnis für Einstellungen konnte nicht angelegt werden!";
        QTest::newRow("documents") << "docs/Tempulin"
                                   << "" << false << "Verzeichnis für Programmdaten konnte nicht angelegt werden!";
        // The message column stays empty in the read-only rows because the expected text contains
        // the fixture's ini path, which is known only inside the test.
        QTest::newRow("read-only settings folder") << ""
                                                   << "config/Tempulin" << true << "";
        QTest::newRow("read-only settings file") << ""
                                                 << "config/Tempulin/Tempulin.ini" << true << "";
    }
    void folderFailuresAtStart()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, readOnly);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        AppFixture f;
        const QByteArray settings = "[SETTINGS]\r\nCurrency=CHF\r\n";
        // Each row fills either blocked or readOnly. A read-only row needs its settings file in
        // place before the path is locked below. A blocked row gets no settings file.
        if (blocked.isEmpty()) {
            f.writeIni(settings);
            message = SettingsNotWritableText(f.iniPath());
        } else {
            // Only the parent is created: for "config/Tempulin" that is "config". The last part
            // then becomes an ordinary file, so no folder of that name can be made.
            QDir().mkpath(QFileInfo(f.path(blocked)).absolutePath());
            QFile file(f.path(blocked));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Filled only in rows that name a read-only path. It lives to the end of the function and,
        // being declared after the fixture, is destroyed before it.
        std::optional<ReadOnlyPath> locked;
        if (!readOnly.isEmpty() && !locked.emplace(f.path(readOnly)).ok())
            QSKIP("This machine cannot make a path read-only for this user.");

        QCOMPARE(startUp(), starts);
        // Comparing the whole list proves that exactly one message was shown, not merely that the
        // last one fits.
        QCOMPARE(f.platform.messageTexts(), QStringList {message});
        if (!starts) {
            QVERIFY(!QFile::exists(f.iniPath()));
            return;
        }
        QCOMPARE(f.platform.lastMessage().caption, QStringLiteral("Warnung"));
        // The value comes from the file written above, so reading the settings worked although
        // saving them did not.
        QCOMPARE(CurrencySymbol, QStringLiteral("CHF"));
        QVERIFY(QSqlDatabase::database(QStringLiteral("MainConnection")).isOpen());
        // The run's own writes fail quietly: the user was told once.
        CurrencySymbol = QStringLiteral("$");
        // "$" differs from the stored "CHF", so a write that got through would show up in the byte
        // comparison below.
        WriteSettings(WindowPlacement {});
        QCOMPARE(f.platform.messages().size(), 1);
        QFile file(f.iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settings);
        // The listing also shows that the failed save left no second visible file, such as a
        // half-written copy, beside the settings.
        QCOMPARE(QDir(f.path(QStringLiteral("config/Tempulin"))).entryList(QDir::Files),
                 QStringList {QStringLiteral("Tempulin.ini")});
    }

    void otherDataFolderIsCreatedOrReported()
    {
        AppFixture f;
        // Default=0 selects the Other path. It is given without a trailing separator, yet the
        // database must land at "net/daten/Tempulin.db".
        f.writeIni(("[DBPATH]\nDefault=0\nOther=" + f.path(QStringLiteral("net/daten"))).toUtf8());
        QVERIFY(startUp());
        QCOMPARE(DatabaseFile, f.path(QStringLiteral("net/daten/Tempulin.db")));
        QVERIFY(QFile::exists(DatabaseFile));
        CloseMainConnection();

        // An ordinary file stands where the parent of "daten" would have to be, so the folder
        // cannot be created. The expected text says "für die Programmdaten", unlike the message
        // for the default folder, which tells the two failures apart.
        QFile blocker(f.path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.writeIni(("[DBPATH]\nDefault=0\nOther=" + f.path(QStringLiteral("blocker/daten/"))).toUtf8());
        QVERIFY(!startUp());
        QCOMPARE(f.platform.lastMessage().text,
                 QStringLiteral("Verzeichnis für die Programmdaten konnte nicht angelegt werden!"));
    }

    // Such a value would put the database in whatever folder the program was
    // started from; the default folder is used and the value is kept as read.
    void foreignDataFolderMeansTheDefault_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("relative") << "daten";
        // On Unix a backslash is an ordinary character in a file name, so this value and the share
        // path would both act as names relative to the current folder.
        QTest::newRow("drive letter") << "D:\\Daten";
        QTest::newRow("share") << "\\\\server\\share\\Tempulin";
    }
    void foreignDataFolderMeansTheDefault()
    {
        QFETCH(QString, other);
        AppFixture f;
        f.writeIni(("[DBPATH]\nDefault=0\nOther=" + other).toUtf8());
        // An empty folder becomes the current one, so anything created through a relative path
        // would land there and be found by the listing at the end.
        QDir().mkpath(f.path(QStringLiteral("start")));
        const QString saved = QDir::currentPath();
        QDir::setCurrent(f.path(QStringLiteral("start")));
        // The result is kept and checked only after the old current folder is back, because a
        // failing QVERIFY returns at once and would leave later tests in the wrong folder.
        const bool started = startUp();
        QDir::setCurrent(saved);
        QVERIFY(started);
        CloseMainConnection();
        QCOMPARE(DatabaseFile, f.defaultDatabase());
        QCOMPARE(DBPathOther, other);
        QCOMPARE(QDir(f.path(QStringLiteral("start"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void notADatabaseEndsTheStartAndStaysUntouched()
    {
        AppFixture f;
        QDir().mkpath(f.path(QStringLiteral("docs/Tempulin")));
        QFile file(f.defaultDatabase());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content must not be empty: SQLite accepts a zero-length file as a new database,
        // whereas 4096 bytes of "x" lack its file header and are refused.
        file.write(QByteArray(4096, 'x'));
        file.close();
        const QByteArray before = fileHash(f.defaultDatabase());
        QVERIFY(!startUp());
        const RecordedCall shown = f.platform.lastMessage();
        QCOMPARE(shown.kind, QStringLiteral("showMessage"));
        QVERIFY2(shown.text.contains(QStringLiteral("not a database")), qPrintable(shown.text));
        // Needed even though the start failed: the connection may still exist, and the file is to
        // be hashed without it.
        CloseMainConnection();
        QCOMPARE(fileHash(f.defaultDatabase()), before);
    }
};

TEMPULIN_TEST(TestStartup)
#include "tst_Startup.moc"
