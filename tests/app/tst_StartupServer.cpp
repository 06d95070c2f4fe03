/*
 * Checks both halves of a start against a PostgreSQL server: settling the settings, then opening
 * the store they name. The server choice is written to the ini file between the two calls, which
 * is why they are made separately here. Password file and typed answer are set up before the open,
 * and an empty expected message stands for success. Each row begins with a cleared server and ends
 * by removing the main connection.
 */
#include "AppFixture.h"
#include "TestRegistry.h"
#include "TestServer.h"
#include "app/Unit_Startup.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/ServerConnection.h"
#include "data/StoreChoice.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <optional>

// A start whose settings file names the test run's database server: the
// program opens the server, makes no database file, and asks for the password
// only when libpq's password file has none.
class TestStartupServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before each data row. A skip here keeps the row's test body from running.
        if (!TestServer::active())
            QSKIP("Needs the test run's PostgreSQL server.");
        TestServer::clear();
    }

    void serverInTheSettingsIsOpened_data()
    {
        QTest::addColumn<bool>("passwordFile");
        // No value means the password prompt is cancelled, while a string is what the user types.
        // In the first row a prompt would therefore count as cancelled and fail the start.
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("password from ~/.pgpass") << true << std::optional<QString>() << QString();
        QTest::newRow("asked, cancelled")
            << false << std::optional<QString>() << "Ohne Passwort ist keine Anmeldung am Datenbankserver möglich.";
        QTest::newRow("asked, wrong") << false << std::optional<QString>(QStringLiteral("falsch"))
                                      << "Benutzername und Passwort";
    }
    void serverInTheSettingsIsOpened()
    {
        QFETCH(bool, passwordFile);
        QFETCH(std::optional<QString>, typed);
        QFETCH(QString, message);
        AppFixture f;
        WindowPlacement placement;
        QVERIFY(SettleFoldersAndSettings(QSize(1280, 1024), placement));
        IniFile ini(f.iniPath());
        QVERIFY(StoreSettings::write(ini, {StoreKind::PostgreSQL, TestServer::store()}));
        const QByteArray passwords = qgetenv("PGPASSFILE");
        // Restored by a guard because a failing check leaves the function early. The captured
        // array is declared before the guard and so outlives it.
        const auto restore = qScopeGuard([&passwords] { qputenv("PGPASSFILE", passwords); });
        // libpq reads PGPASSFILE in place of ~/.pgpass. Pointing it at a path that does not exist
        // leaves no stored password to find.
        if (!passwordFile)
            qputenv("PGPASSFILE", "/nonexistent/pgpass");
        f.platform.answerNextPassword(typed);

        QCOMPARE(OpenProgramDatabase(), message.isEmpty());
        QVERIFY(!QFile::exists(DatabaseFile));
        if (message.isEmpty()) {
            QVERIFY(MainConnectionIsServer());
            QVERIFY(f.platform.messages().isEmpty());
        } else {
            QVERIFY2(f.platform.lastMessage().text.contains(message), qPrintable(f.platform.lastMessage().text));
        }
        RemoveMainConnection();
    }
};

TEMPULIN_TEST(TestStartupServer)
#include "tst_StartupServer.moc"
