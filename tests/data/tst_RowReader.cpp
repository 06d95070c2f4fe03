/*
 * Compares RowReader with TQuery value by value and checks how it binds, finds columns and reports
 * errors. The reader has two paths, one on the driver's own SQLite handle and a plain one, chosen
 * by a static switch that connecting sets; tests with a "direct" column run on both. The tests
 * also use the SQLite library directly, to confirm that the driver runs on the linked copy and
 * that memory statistics were turned off before it was initialised.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "data/RowReader.h"
#include "data/SqliteLibrary.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"

#include <QSqlDatabase>
#include <QTest>

#include <sqlite3.h>

#include <memory>

// The reader for long lists must read every value as TQuery does, so that a
// list read either way shows the same texts.
class TestRowReader : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private Q_SLOTS:
    void init() { db = std::make_unique<TestDatabase>(); }
    void cleanup() { db.reset(); }

    void readsEveryStorageClassAsTQuery_data()
    {
        QTest::addColumn<QString>("expression");
        // Whether ascii(0) should offer the value: it does for text of ASCII characters, the empty
        // text included, and gives null for NULL, numbers, blobs and text with other bytes.
        QTest::addColumn<bool>("ascii");
        QTest::newRow("null") << "NULL" << false;
        QTest::newRow("empty") << "''" << true;
        QTest::newRow("ascii") << "'2024-03-05'" << true;
        QTest::newRow("umlauts and euro") << "'Größe € „x“'" << false;
        // The bytes are A, FF and B; FF cannot occur in UTF-8, so both readers must replace it in
        // the same way.
        QTest::newRow("invalid UTF-8 text") << "CAST(x'41FF42' AS TEXT)" << false;
        // C3 A4 is the UTF-8 form of "ä", here stored as a blob and not as text.
        QTest::newRow("blob") << "x'C3A4'" << false;
        QTest::newRow("invalid UTF-8 blob") << "x'FF41'" << false;
        QTest::newRow("integer") << "-42" << false;
        // This is 2^53 + 1, which a double cannot hold; a detour through floating point would end
        // in 992.
        QTest::newRow("large integer") << "9007199254740993" << false;
        QTest::newRow("real") << "0.1" << false;
        // Larger than a 64-bit integer, so it shows how both write the exponent.
        QTest::newRow("large real") << "1e20" << false;
    }
    void readsEveryStorageClassAsTQuery()
    {
        QFETCH(QString, expression);
        QFETCH(bool, ascii);
        const QString sql = QStringLiteral("SELECT %1 AS v").arg(expression);
        TQuery query(sql);
        query.Exec();
        QVERIFY(query.Next());
        RowReader reader(sql);
        QVERIFY(reader.next());
        const QString text = reader.text(0);
        QCOMPARE(text, query.AsText(QStringLiteral("v")));
        // Needed beside the comparison above, which treats null and empty as equal: a NULL value
        // must read as a non-null empty text.
        QCOMPARE(text.isNull(), false);
        QCOMPARE(!reader.ascii(0).isNull(), ascii);
        if (ascii)
            QCOMPARE(QString(reader.ascii(0)), text);
        QVERIFY(!reader.next());
    }

    // This build's driver runs on the library the program links: the connect
    // lets the reader use the handle. A closed connection offers no handle.
    void theConnectChecksTheDriversLibrary()
    {
        QVERIFY(DriverUsesLinkedSqlite(MainConnection()));
        QVERIFY(RowReader::direct());
        // Switched off by hand so that the check after reopen proves that connecting sets it
        // again.
        RowReader::setDirect(false);
        db->reopen();
        QVERIFY(RowReader::direct());
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Other"));
            // Added but not opened yet, so there is no handle and the library check must say no.
            // The block ends before removeDatabase, so that no copy of the connection is left.
            QVERIFY(!DriverHandle(other));
            QVERIFY(!DriverUsesLinkedSqlite(other));
            other.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(other.open());
            QVERIFY(DriverUsesLinkedSqlite(other));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("Other"));
    }

    // The library is set up before the first connection: it keeps no memory
    // statistics, whose lock every allocation of a long sum would pay.
    void theLibraryKeepsNoMemoryStatistics()
    {
        // The aggregate makes SQLite allocate memory, so the zero below means that nothing is
        // counted, not that nothing was used.
        TQuery query(QStringLiteral("SELECT group_concat(x) FROM (SELECT 'abc' AS x UNION ALL SELECT 'def')"));
        query.Exec();
        QVERIFY(query.Next());
        QCOMPARE(sqlite3_memory_used(), sqlite3_int64(0));
        // SQLite refuses this setting once it is initialised, so it has to be made before the
        // first connection.
        QCOMPARE(sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1), SQLITE_MISUSE);
    }

    // The plain path, taken when the driver brings its own SQLite, binds and
    // refuses names as the handle's reader does.
    void bindsByNameAndANullStringAsEmpty_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("handle") << true;
        QTest::newRow("plain") << false;
    }
    void bindsByNameAndANullStringAsEmpty()
    {
        QFETCH(bool, direct);
        // The switch is shared by all readers and reset by connecting, so it is set here, after
        // init has opened the database.
        RowReader::setDirect(direct);
        db->exec(QStringLiteral("INSERT INTO Bereiche (Bereich_ID, Bezeichnung) VALUES ('BR1', ''), ('BR2', NULL), "
                                "('BR3', 'Süd')"));
        const auto keysOf = [](const QString &aBezeichnung) {
            RowReader reader(QStringLiteral("SELECT Bereich_ID FROM Bereiche WHERE Bezeichnung = :B ORDER BY 1"));
            reader.bind(QStringLiteral("B"), aBezeichnung);
            QStringList keys;
            while (reader.next())
                keys << reader.text(0);
            return keys;
        };
        // A null QString is bound as empty text and finds BR1. Bound as NULL it would find no row,
        // as a comparison with NULL is never true; BR2 stays out for the same reason.
        QCOMPARE(keysOf(QString()), QStringList {QStringLiteral("BR1")});
        QCOMPARE(keysOf(QStringLiteral("Süd")), QStringList {QStringLiteral("BR3")});
        // The value is bound as text, and SQLite does not take the text '1' as equal to the number
        // 1 here, so there is no row.
        RowReader reader(QStringLiteral("SELECT 1 WHERE :B = 1"));
        reader.bind(QStringLiteral(":B"), QStringLiteral("1"));
        QVERIFY(!reader.next());
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, reader.bind(QStringLiteral("C"), QString()));
    }

    // Pages that read "SELECT *" find their columns by name, either path.
    void findsColumnsByName_data() { bindsByNameAndANullStringAsEmpty_data(); }
    void findsColumnsByName()
    {
        QFETCH(bool, direct);
        RowReader::setDirect(direct);
        db->exec(QStringLiteral("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung) VALUES ('BR1', 7, 'Süd')"));
        // The alias repeats a column name in other case behind the table's columns; the lookup
        // ignores case and must return the first match, index 2.
        RowReader reader(QStringLiteral("SELECT *, Bezeichnung AS bezeichnung FROM Bereiche"));
        const int bezeichnung = reader.column(QStringLiteral("Bezeichnung"));
        QCOMPARE(bezeichnung, 2);
        QCOMPARE(reader.column(QStringLiteral("bereich_id")), 0);
        // Names are resolved before the first row is read, and an unknown one throws instead of
        // giving an index.
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, reader.column(QStringLiteral("Nirgends")));
        QVERIFY(reader.next());
        QCOMPARE(reader.text(bezeichnung), QStringLiteral("Süd"));
        QCOMPARE(reader.text(reader.column(QStringLiteral("PositionNr"))), QStringLiteral("7"));
        QVERIFY(!reader.next());
    }

    void errorsCarrySQLitesMessage()
    {
        try {
            // The constructor itself must throw, as no row is asked for.
            RowReader reader(QStringLiteral("SELECT * FROM Nirgends"));
            QFAIL("a missing table must throw");
        } catch (const TDatabaseError &error) {
            QVERIFY2(error.Message().contains(QStringLiteral("no such table: Nirgends")), qPrintable(error.Message()));
        }
        // A failing step is an error, not the end of the rows.
        RowReader reader(QStringLiteral("SELECT abs(-9223372036854775807 - 1)"));
        try {
            // The argument is the smallest 64-bit integer, which has no positive counterpart. The
            // statement is accepted by the constructor and fails only when the row is computed.
            reader.next();
            QFAIL("a failing step must throw");
        } catch (const TDatabaseError &error) {
            QVERIFY2(error.Message().contains(QStringLiteral("integer overflow")), qPrintable(error.Message()));
        }
    }
};

TEMPULIN_TEST(TestRowReader)
#include "tst_RowReader.moc"
