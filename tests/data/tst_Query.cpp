#include "TestDatabase.h"
#include "TestRegistry.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>
#include <stdexcept>

class TestQuery : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Writes one value to three columns and finds the row again by that value, so it is tested as
    // key and as content. Failures come back as marker texts such as "<no row>", which the
    // caller's comparison then shows. One name is bound with its colon and the others without, as
    // Bind takes both.
    QString storeAndReadBack(const QString &value)
    {
        TQuery(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bezeichnung, Beschreibung) "
                              "VALUES (:ID, :Bezeichnung, :Beschreibung)"))
            .Bind(QStringLiteral("ID"), value)
            .Bind(QStringLiteral("Bezeichnung"), value)
            .Bind(QStringLiteral(":Beschreibung"), value)
            .Exec();
        TQuery query(
            QStringLiteral("SELECT Projekt_ID, Bezeichnung, Beschreibung FROM Projekte WHERE Projekt_ID = :ID"));
        query.Bind(QStringLiteral("ID"), value).Exec();
        if (!query.Next())
            return QStringLiteral("<no row>");
        const QString read = query.AsText(QStringLiteral("Bezeichnung"));
        if (query.AsText(QStringLiteral("Projekt_ID")) != read || query.AsText(QStringLiteral("Beschreibung")) != read)
            return QStringLiteral("<columns differ>");
        return read;
    }

private Q_SLOTS:
    void init() { db = std::make_unique<TestDatabase>(); }
    void cleanup() { db.reset(); }

    void hostileValuesAreStoredVerbatim_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("drop table") << "'); DROP TABLE Projekte;--";
        QTest::newRow("quotes") << "O'Brien \"Der Schnelle\" `x`";
        QTest::newRow("semicolons") << "a;b;;c;";
        // Looks like placeholders of several styles; bound text must not be scanned for them a
        // second time.
        QTest::newRow("placeholder text") << ":ID :Bezeichnung ? ?1 @x $y";
        QTest::newRow("line breaks") << "Zeile 1\r\nZeile 2\r\n";
        QTest::newRow("umlauts and euro") << "Größe € „Zitat“ – ß";
        QTest::newRow("percent and backslash") << "100 % C:\\Daten\\x.db";
        // Here the key is an empty text as well, and the lookup must still find the row.
        QTest::newRow("empty") << "";
    }
    void hostileValuesAreStoredVerbatim()
    {
        QFETCH(QString, value);
        QCOMPARE(storeAndReadBack(value), value);
        QCOMPARE(db->count(QStringLiteral("Projekte")), 1);
        // Had a value been run as SQL, a table would be missing from the six.
        QCOMPARE(db->value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")),
                 QStringLiteral("6"));
    }

    void nullReadsAsEmptyAndANullStringIsStoredAsEmpty()
    {
        // A null QString and BindNull must end differently: the first as empty text, the second as
        // NULL. typeof shows which one was stored, which AsText cannot, since it gives an empty
        // text for both.
        TQuery(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, Termin) VALUES ('AG000001', :P, :T)"))
            .Bind(QStringLiteral("P"), QString())
            .BindNull(QStringLiteral("T"))
            .Exec();
        QCOMPARE(db->value(QStringLiteral("SELECT typeof(Projekt_ID) FROM Aufgaben")), QStringLiteral("text"));
        QCOMPARE(db->value(QStringLiteral("SELECT typeof(Termin) FROM Aufgaben")), QStringLiteral("null"));
        TQuery query(QStringLiteral("SELECT Termin, Fertig, Projekt_ID FROM Aufgaben"));
        query.Exec();
        QVERIFY(query.Next());
        QVERIFY(query.IsNull(QStringLiteral("Termin")));
        // QString compares null and empty as equal, so the comparison below would pass for either;
        // only isNull shows that AsText returned a non-null text.
        QVERIFY(!query.AsText(QStringLiteral("Termin")).isNull());
        QCOMPARE(query.AsText(QStringLiteral("Termin")), QString());
        QCOMPARE(query.AsText(QStringLiteral("Projekt_ID")), QString());
        QVERIFY(!query.Next());
    }

    void errorsCarrySQLitesMessage()
    {
        try {
            TQuery(QStringLiteral("SELECT * FROM Nirgends")).Exec();
            QFAIL("a missing table must throw");
        } catch (const TDatabaseError &error) {
            QVERIFY2(error.Message().contains(QStringLiteral("no such table: Nirgends")), qPrintable(error.Message()));
        }
        TQuery query(QStringLiteral("SELECT Projekt_ID FROM Projekte"));
        query.Exec();
        // The table has this column but the select list does not, and asking for it must throw
        // instead of reading as empty.
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, query.AsText(QStringLiteral("Bezeichnung")));
    }

    void transactionRollsBackUnlessCommitted()
    {
        const QString insert = QStringLiteral("INSERT INTO Bereiche (Bereich_ID) VALUES (:ID)");
        try {
            TTransaction transaction;
            TQuery(insert).Bind(QStringLiteral("ID"), QStringLiteral("BR000001")).Exec();
            // Leaves the block after the insert but before any Commit; the transaction object is
            // destroyed on the way to the catch, so the row is gone when counted.
            throw std::runtime_error("abgebrochen");
        } catch (const std::runtime_error &) { }
        QCOMPARE(db->count(QStringLiteral("Bereiche")), 0);
        {
            TTransaction transaction;
            TQuery(insert).Bind(QStringLiteral("ID"), QStringLiteral("BR000002")).Exec();
            // Without this call the end of the block would undo the insert, as above.
            transaction.Commit();
        }
        QCOMPARE(db->count(QStringLiteral("Bereiche")), 1);
    }

    void busyCursorIsRestoredAlsoOnFailure()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!RunGuarded([] {
            TBusyCursor busy;
            // A failed comparison returns from the lambda only. RunGuarded would then report a
            // completed action, and the outer check would fail too.
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // Throws while the busy cursor is alive, so its destructor has to restore the cursor
            // during unwinding.
            TQuery(QStringLiteral("DELETE FROM Nirgends")).Exec();
        }));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void runGuardedShowsTheErrorAndAbandonsTheAction()
    {
        bool reachedEnd = false;
        const bool completed = RunGuarded([&] {
            TQuery(QStringLiteral("INSERT INTO Nirgends VALUES (1)")).Exec();
            // Stays unreached because the statement before it throws; the flag proves that the
            // rest of the action is dropped.
            reachedEnd = true;
        });
        QVERIFY(!completed);
        QVERIFY(!reachedEnd);
        QCOMPARE(db->scripted().count(QStringLiteral("showMessage")), 1);
        QVERIFY(db->scripted().lastMessage().text.contains(QStringLiteral("no such table")));

        QVERIFY(!RunGuarded([] { throw std::runtime_error("Etwas ging schief"); }));
        QCOMPARE(db->scripted().lastMessage().text, QStringLiteral("Etwas ging schief"));
        // An exception that is not a std::exception must be caught as well.
        QVERIFY(!RunGuarded([] { throw 42; }));
        QVERIFY(RunGuarded([] {}));
        // One message each for the database error, the runtime_error and the thrown int; the empty
        // action adds none.
        QCOMPARE(db->scripted().count(QStringLiteral("showMessage")), 3);
    }
};

TEMPULIN_TEST(TestQuery)
#include "tst_Query.moc"
