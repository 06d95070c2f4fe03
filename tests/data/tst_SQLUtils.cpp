/*
 * Checks the helpers that hand out the next record key, the next position number and the number of
 * records. Each test starts with empty tables, inserts the rows its case needs and compares the
 * result. The key cases are a data table: nextID inserts the listed keys and asks for the key that
 * should follow.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "data/SQLUtils.h"
#include "data/TQuery.h"

#include <QTest>

#include <memory>

class TestSQLUtils : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Table and column names cannot be bound, so they are put into the text; the key itself is
    // bound. An empty list leaves the table empty.
    void insertKeys(const QString &table, const QString &keyColumn, const QStringList &keys)
    {
        for (const QString &key : keys)
            TQuery(QStringLiteral("INSERT INTO %1 (%2) VALUES (:K)").arg(table, keyColumn))
                .Bind(QStringLiteral("K"), key)
                .Exec();
    }

private Q_SLOTS:
    void init() { db = std::make_unique<TestDatabase>(); }
    void cleanup() { db.reset(); }

    void nextID_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        const QString ze = QStringLiteral("ZE"), erf = QStringLiteral("Erfassungen"),
                      id = QStringLiteral("Erfassung_ID");
        // Without any key the count starts at 1, padded to six digits.
        QTest::newRow("empty table") << ze << erf << id << QStringList {} << "ZE000001";
        QTest::newRow("numeric not textual maximum")
            << ze << erf << id << QStringList {"ZE000009", "ZE000010"} << "ZE000011";
        // Six digits are a minimum width: 999999 + 1 gives seven digits and is not cut.
        QTest::newRow("beyond six digits") << ze << erf << id << QStringList {"ZE999999"} << "ZE1000000";
        // The bare 000012 counts as 12, which beats 3, so the next key is 13 with the prefix put
        // back.
        QTest::newRow("key without prefix counts")
            << ze << erf << id << QStringList {"000012", "ZE000003"} << "ZE000013";
        // LTRIM removes any leading characters found in "ZE", in whatever order, so EZ000050 reads
        // as 50 and the next key is 51.
        QTest::newRow("prefix letters as a set") << ze << erf << id << QStringList {"EZ000050"} << "ZE000051";
        // LTRIM is case-sensitive: a lower-case key reads as 0 and does not raise the maximum.
        QTest::newRow("lower-case key") << ze << erf << id << QStringList {"ze000020", "ZE000002"} << "ZE000003";
        // The remaining rows run the same rule on the other tables, each with its own prefix and
        // key column.
        QTest::newRow("Personen") << "PN"
                                  << "Personen"
                                  << "Person_ID" << QStringList {"PN000004"} << "PN000005";
        QTest::newRow("Bereiche") << "BR"
                                  << "Bereiche"
                                  << "Bereich_ID" << QStringList {} << "BR000001";
        QTest::newRow("Projekte") << "PR"
                                  << "Projekte"
                                  << "Projekt_ID" << QStringList {"PR000001"} << "PR000002";
        QTest::newRow("Dokumente") << "DM"
                                   << "Dokumente"
                                   << "Dokument_ID" << QStringList {} << "DM000001";
        // The number grows by a digit inside the padding: 99 becomes 000100.
        QTest::newRow("Aufgaben") << "AG"
                                  << "Aufgaben"
                                  << "Aufgabe_ID" << QStringList {"AG000099"} << "AG000100";
    }
    void nextID()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, table);
        QFETCH(QString, keyColumn);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        insertKeys(table, keyColumn, keys);
        // The keys must be in the table before this call, which reads them through the main
        // connection.
        QCOMPARE(GetNextID(MainConnection(), prefix, table, keyColumn), expected);
    }

    void nextPositionNr()
    {
        QCOMPARE(GetNextPositionNr(QStringLiteral("Aufgaben")), 1);
        db->exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID) VALUES ('AG000001')")); // PositionNr NULL
        // A row without a position does not count, so the table still gives 1 as if it were empty.
        QCOMPARE(GetNextPositionNr(QStringLiteral("Aufgaben")), 1);
        db->exec(
            QStringLiteral("INSERT INTO Personen (Person_ID, PositionNr) VALUES ('PN1', 1), ('PN2', 7), ('PN3', 2)"));
        // The highest position, 7, decides: neither the number of rows, 3, nor the last inserted
        // position, 2, would lead to 8.
        QCOMPARE(GetNextPositionNr(QStringLiteral("Personen")), 8);
    }

    void recordCount()
    {
        // An empty table must count as 0.
        QCOMPARE(GetRecordCount(MainConnection(), QStringLiteral("Projekte")), 0);
        db->exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID) VALUES ('PR000001'), ('PR000002'), ('PR000003')"));
        QCOMPARE(GetRecordCount(MainConnection(), QStringLiteral("Projekte")), 3);
    }
};

TEMPULIN_TEST(TestSQLUtils)
#include "tst_SQLUtils.moc"
