/*
 * Checks the project and task deletes against a small filled database by comparing the keys that
 * remain. Before a test, init builds a new store and fills it with two projects; the test then
 * calls the delete and compares snapshot, one string of the keys in four tables, with a literal or
 * with an earlier snapshot. For the failure cases a second connection takes a lock on the same
 * file, and the delete must return false and change nothing until that connection is gone.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "data/CascadingDeletes.h"
#include "data/MainConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// A second connection to the same file, as another program would hold it.
class ForeignConnection final
{
public:
    // A busy timeout of 0 makes this connection give up at once on a locked file instead of
    // waiting. The connection has its own name, so the program's main connection stays registered
    // beside it.
    explicit ForeignConnection(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        db.open();
    }
    // The lock lasts as long as the object: ROLLBACK ends the transaction that exec began, and if
    // none is open its failure is ignored. The inner block destroys the QSqlDatabase copy first,
    // because removeDatabase needs a connection that nobody still refers to.
    ~ForeignConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            if (db.isOpen())
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(name(), false));
        const bool ok = query.exec(sql);
        // Reads the result to its end, so the SELECT has really touched the file. The shared lock
        // then stays, since the BEGIN before it keeps the transaction open.
        while (query.next()) { }
        return ok;
    }

private:
    static QString name() { return QStringLiteral("Foreign"); }
};

} // namespace

class TestCascadingDeletes : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Two projects: PR000001 with tasks AG000001..3 and ten entries spread over
    // them, plus a document; PR000002 with task AG000004 and two entries.
    void fillTwoProjects()
    {
        db->exec(
            QStringLiteral("INSERT INTO Projekte (Projekt_ID, PositionNr) VALUES ('PR000001', 1), ('PR000002', 2)"));
        db->exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr) VALUES "
                                "('AG000001', 'PR000001', 1), ('AG000002', 'PR000001', 2), "
                                "('AG000003', 'PR000001', 3), ('AG000004', 'PR000002', 4)"));
        // Entries 11 and 12 go to AG000004. For the rest, i % 3 + 1 deals them out in turn: 1, 4,
        // 7, 10 to AG000002, 2, 5, 8 to AG000003 and 3, 6, 9 to AG000001. The expected strings
        // below depend on this spread.
        for (int i = 1; i <= 12; ++i) {
            const QString task = i > 10 ? QStringLiteral("AG000004") : QStringLiteral("AG00000%1").arg(i % 3 + 1);
            db->exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID) VALUES ('ZE%1', '%2')")
                         .arg(i, 6, 10, QLatin1Char('0'))
                         .arg(task));
        }
        db->exec(QStringLiteral("INSERT INTO Dokumente (Dokument_ID, Projekt_ID) VALUES ('DM000001', 'PR000001')"));
    }

    // The keys left in each table, sorted; read in the test so that it runs
    // on either store.
    QString snapshot()
    {
        QString all;
        for (const char *sql :
             {"SELECT Projekt_ID FROM Projekte ORDER BY 1", "SELECT Aufgabe_ID FROM Aufgaben ORDER BY 1",
              "SELECT Erfassung_ID FROM Erfassungen ORDER BY 1", "SELECT Dokument_ID FROM Dokumente"}) {
            QSqlQuery query(MainConnection());
            QStringList keys;
            if (query.exec(QString::fromLatin1(sql))) {
                while (query.next())
                    keys << query.value(0).toString();
            }
            // A table without rows still adds its bar, so the four sections keep their places in
            // the string.
            all += keys.join(QLatin1Char(',')) + QLatin1Char('|');
        }
        return all;
    }

private Q_SLOTS:
    void init()
    {
        db = std::make_unique<TestDatabase>();
        fillTwoProjects();
    }
    void cleanup() { db.reset(); }

    void deleteProjectTakesTasksAndEntriesAndLeavesDocuments()
    {
        // DM000001 belongs to the deleted project and must still be listed afterwards.
        QVERIFY(DeleteProject(QStringLiteral("PR000001")));
        QCOMPARE(snapshot(), QStringLiteral("PR000002|AG000004|ZE000011,ZE000012|DM000001|"));
    }

    void deleteProjectWithoutTasks()
    {
        db->exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID) VALUES ('PR000003')"));
        // Not const, because replace below edits it in place: PR000003 sorts last, so cutting
        // ",PR000003" gives the expected rest.
        QString before = snapshot();
        QVERIFY(DeleteProject(QStringLiteral("PR000003")));
        QCOMPARE(snapshot(), before.replace(QStringLiteral(",PR000003"), QString()));
    }

    void deleteTaskLeavesItsProjectAndSiblings()
    {
        // AG000002 owns entries 1, 4, 7 and 10; exactly these are absent from the expected list.
        QVERIFY(DeleteTask(QStringLiteral("AG000002")));
        QCOMPARE(snapshot(),
                 QStringLiteral("PR000001,PR000002|AG000001,AG000003,AG000004|"
                                "ZE000002,ZE000003,ZE000005,ZE000006,ZE000008,ZE000009,ZE000011,ZE000012|DM000001|"));
    }

    void emptyKeyDoesNothing()
    {
        // This task has an empty key and an empty project, so a delete that ran with an empty key
        // would find a row and the snapshot would change.
        db->exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID) VALUES ('', '')"));
        const QString before = snapshot();
        QVERIFY(!DeleteProject(QString()));
        QVERIFY(!DeleteTask(QString()));
        QCOMPARE(snapshot(), before);
    }

    void aLockedFileLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<QString>("lock");
        // A reader lets the deletes run and makes the commit fail; a writer
        // makes the first delete fail.
        QTest::newRow("project, reader holds the file") << true << "BEGIN; SELECT * FROM Erfassungen";
        QTest::newRow("project, writer holds the file") << true << "BEGIN IMMEDIATE";
        QTest::newRow("task, reader holds the file") << false << "BEGIN; SELECT * FROM Erfassungen";
        QTest::newRow("task, writer holds the file") << false << "BEGIN IMMEDIATE";
    }
    void aLockedFileLeavesEverythingAsItWas()
    {
        if (TestDatabase::onServer())
            QSKIP("A file held by another connection is a matter of the file store.");
        QFETCH(bool, project);
        QFETCH(QString, lock);
        const QString before = snapshot();
        {
            ForeignConnection other(db->file());
            // The SQLite driver runs one statement per call, so the text is split. BEGIN alone
            // takes no lock; the SELECT after it does.
            for (const QString &sql : lock.split(QStringLiteral("; ")))
                QVERIFY(other.exec(sql));
            QVERIFY(!(project ? DeleteProject(QStringLiteral("PR000001")) : DeleteTask(QStringLiteral("AG000001"))));
            // Compared while the lock is still held: both a reader and a BEGIN IMMEDIATE writer
            // let other connections read.
            QCOMPARE(snapshot(), before);
        }
        // Once the file is free, the connection is in a clean state and the delete works.
        QCOMPARE(snapshot(), before);
        QVERIFY(project ? DeleteProject(QStringLiteral("PR000001")) : DeleteTask(QStringLiteral("AG000001")));
        // Guards against a delete that reports success without removing anything.
        QVERIFY(snapshot() != before);
    }
};

TEMPULIN_TEST(TestCascadingDeletes)
#include "tst_CascadingDeletes.moc"
