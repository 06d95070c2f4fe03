/*
 * Tests the PostgreSQL store by acting through the program's own calls and then looking at the
 * server, often over a SideConnection that does not depend on the main connection. failureOf()
 * turns a failed connect into its message, and count() reads one number over whichever connection
 * it is given. The settings test needs only a temporary ini file; the others first ask
 * TestServer::active() and skip if there is no server. The last test runs two transactions in two
 * threads and has to keep their steps in a fixed order.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "TestServer.h"
#include "common/IniFile.h"
#include "data/MainConnection.h"
#include "data/SQLUtils.h"
#include "data/ServerConnection.h"
#include "data/StoreChoice.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// An empty result means that the connect succeeded, and the main connection is then left open.
// Callers look for a piece of text in the result, so an unexpected success fails their check too.
QString failureOf(const ServerStore &server, const QString &password = QString())
{
    try {
        OpenServerMainConnection(server, password);
    } catch (const TDatabaseError &error) {
        return error.Message();
    }
    return QString();
}

// A statement that fails or returns no row gives -1, so it cannot pass for a true count of 0,
// which several checks below expect.
int count(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// The server store itself: its settings, its schema on first connect and the
// messages of a connect that fails. The connecting parts need the test run's
// PostgreSQL server and skip without it.
class TestServerStore : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void settingsKeepTheFieldsAndNoPassword()
    {
        QTemporaryDir folder;
        IniFile ini(folder.filePath(QStringLiteral("Tempulin.ini")));
        // The ini file does not exist yet in the new folder, so this reads the default.
        QCOMPARE(StoreSettings::read(ini).kind, StoreKind::SQLite);
        StoreChoice choice {StoreKind::PostgreSQL, {"db.buero.lan", 5433, "zeiten", "anna", "verify-full", ""}};
        QVERIFY(StoreSettings::write(ini, choice));
        const StoreChoice back = StoreSettings::read(ini);
        QCOMPARE(back.kind, StoreKind::PostgreSQL);
        QCOMPARE((QStringList {back.server.host, back.server.name, back.server.user, back.server.sslMode}),
                 (QStringList {"db.buero.lan", "zeiten", "anna", "verify-full"}));
        QCOMPARE(back.server.port, 5433);
        QFile file(ini.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lower case catches every spelling of the key. None of the values written above contains
        // "pass", so a hit could only come from a password entry.
        QVERIFY(!file.readAll().toLower().contains("pass"));
        QVERIFY(StoreSettings::problems(choice.server).isEmpty());
        // Host, database and user are empty as well, yet only three problems are expected: empty
        // fields are allowed.
        choice.server = {"", 0, "", "", "sicher", "a b"};
        QCOMPARE(StoreSettings::problems(choice.server).size(), 3); // service name, port, TLS mode
    }

    void schemaOnFirstConnect()
    {
        if (!TestServer::active())
            QSKIP("Needs the test run's PostgreSQL server.");
        QSqlDatabase db = MainConnection();
        // PostgreSQL folds unquoted names to lower case, so the catalog lists Personen as
        // personen. The sum below follows the order of the names in the list and comes to 51
        // columns.
        QCOMPARE(count(db,
                       "SELECT COUNT(*) FROM information_schema.columns WHERE table_schema = 'public' AND "
                       "table_name IN ('personen', 'bereiche', 'projekte', 'dokumente', 'aufgaben', "
                       "'erfassungen')"),
                 18 + 4 + 10 + 4 + 7 + 8);
        // All eight columns of Erfassungen are text, those for dates and times included.
        QCOMPARE(count(db,
                       "SELECT COUNT(*) FROM information_schema.columns WHERE table_name = 'erfassungen' AND "
                       "data_type = 'text'"),
                 8);
        QCOMPARE(count(db,
                       "SELECT COUNT(*) FROM pg_indexes WHERE indexname IN ('erfassungen_von', "
                       "'erfassungen_aufgabe', 'erfassungen_lang')"),
                 3);
        // The row is written before the second connect, so finding it afterwards shows that
        // connecting again keeps the existing tables.
        FDb->exec(QStringLiteral("INSERT INTO Personen (Person_ID, Art) VALUES ('PN000001', 2)"));
        FDb->reopen();
        db = MainConnection();
        QCOMPARE(FDb->count(QStringLiteral("Personen")), 1);
        QCOMPARE(FDb->value(QStringLiteral("SELECT Version FROM Tempulin_Schema")), QStringLiteral("1"));
        // One row after two connects: the second did not add the version again.
        QCOMPARE(FDb->count(QStringLiteral("Tempulin_Schema")), 1);
    }

    void foreignTablesAreRefusedAndLeftAlone()
    {
        if (!TestServer::active())
            QSKIP("Needs the test run's PostgreSQL server.");
        const ServerStore other = TestServer::storeOf(QStringLiteral("fremd"));
        {
            // The inner block ends this connection's life before the connect under test begins.
            TestServer::SideConnection side(other.name);
            // Emptying the schema gives a known start, whatever the database held before.
            side.exec(QStringLiteral("DROP SCHEMA public CASCADE; CREATE SCHEMA public"));
            side.exec(QStringLiteral("CREATE TABLE Projekte (Projekt_ID TEXT PRIMARY KEY, Name TEXT)"));
        }
        const QString message = failureOf(other);
        // The message has to spell the name as the program does, although the server stores it as
        // projekte.
        QVERIFY2(message.contains(QStringLiteral("Tabelle \"Projekte\" mit anderen Spalten")), qPrintable(message));
        QVERIFY(!MainConnection().isOpen());
        TestServer::SideConnection side(other.name);
        // Only the table made above is there, so the refused connect added none of its own.
        // PostgreSQL has no built-in strftime, so the next count shows that no function was added
        // either.
        QCOMPARE(count(side.db(), "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'"), 1);
        QCOMPARE(count(side.db(), "SELECT COUNT(*) FROM pg_proc WHERE proname = 'strftime'"), 0);
    }

    // An empty text or port 0 keeps the working value of TestServer::store(), so each row departs
    // from it in one point only. Names ending in .invalid are reserved and never resolve.
    void failedConnectsSayWhatFailedAndCreateNothing_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown host") << "tempulin-nirgends.invalid" << 0 << ""
                                      << ""
                                      << "wurde nicht gefunden";
        QTest::newRow("nobody on the port") << "" << 1 << ""
                                            << ""
                                            << "antwortet nicht";
        QTest::newRow("wrong password") << "" << 0 << ""
                                        << "falsch"
                                        << "Benutzername und Passwort";
        QTest::newRow("no such database") << "" << 0 << "gibt_es_nicht"
                                          << ""
                                          << "Die Datenbank \"gibt_es_nicht\"";
    }
    void failedConnectsSayWhatFailedAndCreateNothing()
    {
        if (!TestServer::active())
            QSKIP("Needs the test run's PostgreSQL server.");
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, database);
        QFETCH(QString, password);
        QFETCH(QString, message);
        ServerStore server = TestServer::store();
        if (!host.isEmpty())
            server.host = host;
        if (port != 0)
            server.port = port;
        if (!database.isEmpty())
            server.name = database;
        const QString got = failureOf(server, password);
        QVERIFY2(got.contains(message), qPrintable(got));
        QVERIFY(!MainConnection().isOpen());
        // pg_database lists the databases of the whole server, so it can be asked from the
        // postgres database. The check matters most for the last row: a connect must not create
        // the database it misses.
        TestServer::SideConnection admin(QStringLiteral("postgres"));
        QCOMPARE(count(admin.db(), "SELECT COUNT(*) FROM pg_database WHERE datname = 'gibt_es_nicht'"), 0);
    }

    // Two seats draw a time entry's key at the same moment: the second waits
    // for the first one's insert and takes the next number, no clash.
    void secondSeatWaitsAndTakesTheNextKey()
    {
        if (!TestServer::active())
            QSKIP("Needs the test run's PostgreSQL server.");
        const QString database = TestServer::store().name;
        // The transaction has to begin before the key is drawn, because the second seat is to be
        // held up until this one commits.
        TTransaction first;
        const QString firstKey = GetNextID(MainConnection(), "ZE", "Erfassungen", "Erfassung_ID");
        QString secondKey, secondError;
        // The connection is opened inside the thread, since Qt allows a database connection to be
        // used only in the thread that created it. Errors are caught here and kept as text,
        // because an exception must not leave the thread function.
        std::unique_ptr<QThread> second(QThread::create([&] {
            try {
                TestServer::SideConnection seat(database, QStringLiteral("SecondSeat"));
                TTransaction transaction(seat.db());
                secondKey = GetNextID(seat.db(), "ZE", "Erfassungen", "Erfassung_ID");
                TQuery(seat.db(), QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID) VALUES (:ID)"))
                    .Bind(QStringLiteral("ID"), secondKey)
                    .Exec();
                transaction.Commit();
            } catch (const TDatabaseError &error) {
                secondError = error.Message();
            }
        }));
        second->start();
        TestServer::SideConnection watch(database, QStringLiteral("Watch"));
        // Polls until one advisory lock is being waited for. Only then is it certain that the
        // second seat has asked for its key, so the insert below really happens while it waits.
        QTRY_COMPARE(count(watch.db(), "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted"), 1);
        TQuery(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID) VALUES (:ID)"))
            .Bind(QStringLiteral("ID"), firstKey)
            .Exec();
        first.Commit();
        // Waits at most 30 seconds, so a second seat that stays blocked fails the test instead of
        // hanging it. secondKey and secondError are read only after the thread has ended, as it
        // writes both.
        QVERIFY(second->wait(30000));
        QVERIFY2(secondError.isEmpty(), qPrintable(secondError));
        // The table starts empty, so the first key is number 1; the second seat sees the committed
        // row and gets 2.
        QCOMPARE((QStringList {firstKey, secondKey}), (QStringList {"ZE000001", "ZE000002"}));
        QCOMPARE(FDb->count(QStringLiteral("Erfassungen")), 2);
    }
};

TEMPULIN_TEST(TestServerStore)
#include "tst_ServerStore.moc"
