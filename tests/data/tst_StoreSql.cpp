/*
 * Evaluates single SQL expressions on the store in use and checks separately how statements are
 * rewritten for the server. The rows of the first test carry an expression and its expected text;
 * the test puts SELECT in front and compares what comes back. The second test compares strings
 * only and needs no server.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "data/SqlDialect.h"

#include <QTest>

// The SQL functions the program's statements use, with the results SQLite
// gives them; run on either store (TestDatabase), so the server's functions
// must give the same.
class TestStoreSql : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void functionsGiveSQLiteResults_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date and time as one") << "DATETIME('2024-03-05', '08:30:00')"
                                              << "2024-03-05 08:30:00";
        // Clocks in central Europe jump from 02:00 to 03:00 on this day. The time must come back
        // unchanged, so no time zone may be applied.
        QTest::newRow("hour skipped in spring") << "DATETIME('2024-03-31', '02:30:00')"
                                                << "2024-03-31 02:30:00";
        // From 23:00 to 04:00 are 5 hours by the clock, 18000 seconds. Counting the hour repeated
        // that night would give 21600.
        QTest::newRow("night across the autumn change")
            << "strftime('%s', DATETIME('2024-10-27', '04:00:00')) - strftime('%s', DATETIME('2024-10-26', "
               "'23:00:00'))"
            << "18000";
        QTest::newRow("night across the year's end")
            << "strftime('%s', DATETIME('2025-01-01', '01:00:00')) - strftime('%s', DATETIME('2024-12-31', "
               "'22:30:00'))"
            << "9000";
        QTest::newRow("seconds since 1970") << "strftime('%s', '2024-03-05 08:30:00')"
                                            << "1709627400";
        // SQLite puts a time without a date on 2000-01-01. The remainder drops the whole days and
        // leaves 3600 + 1800 + 15 = 5415.
        QTest::newRow("pause as seconds of a day") << "strftime('%s', '01:30:15') % (3600 * 24)"
                                                   << "5415";
        // SQLite gives NULL for text it cannot read as a time, which arrives here as an empty
        // string.
        QTest::newRow("empty pause") << "strftime('%s', '')"
                                     << "";
        QTest::newRow("words are no time") << "strftime('%s', 'gestern')"
                                           << "";
        QTest::newRow("empty date") << "DATETIME('', '08:00:00')"
                                    << "";
        QTest::newRow("next day in a leap year") << "date('2024-02-28', '+1 day')"
                                                 << "2024-02-29";
        QTest::newRow("next day at the year's end") << "date('2024-12-31', '+1 day')"
                                                    << "2025-01-01";
        // 6000 + 2400 = 8400 seconds, divided by 3600 as integers gives 2, not 2.33.
        QTest::newRow("integer division of sums")
            << "(SELECT sum(strftime('%s', p) % 86400) / 3600 FROM (SELECT '01:40:00' AS p UNION ALL SELECT "
               "'00:40:00') x)"
            << "2";
        // LTRIM takes its second argument as a set of characters, so EZ is removed as well as ZE.
        QTest::newRow("prefix trimmed as a set") << "LTRIM('EZ000050', 'ZE')"
                                                 << "000050";
    }
    void functionsGiveSQLiteResults()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QCOMPARE(FDb->value(QStringLiteral("SELECT ") + expression), expected);
    }

    void dialectLeavesTheFileStatementsAlone()
    {
        const QString nextID = QStringLiteral("SELECT MAX(CAST(LTRIM(Erfassung_ID,\"ZE\") AS INTEGER)) + 1 ID FROM "
                                              "Erfassungen");
        // PostgreSQL reads double quotes as a column name, so "ZE" becomes 'ZE'. The cast becomes
        // sqlite_integer because PostgreSQL's own raises an error on text that is no number.
        QCOMPARE(SqlDialect::forServer(nextID),
                 QStringLiteral("SELECT MAX(sqlite_integer(LTRIM(Erfassung_ID,'ZE'))) + 1 ID FROM Erfassungen"));
        // PostgreSQL refuses plain columns that are neither grouped nor aggregated, so they are
        // wrapped in MIN. p.Farbe also gets an alias, as the column would otherwise be called min.
        // The added ORDER BY fixes the order of the groups, which PostgreSQL leaves open.
        QCOMPARE(SqlDialect::forServer(QStringLiteral("SELECT\np.Bezeichnung AS Projekt,\np.Farbe,\n(sum(x)) AS "
                                                      "S\nFROM t\nGROUP BY p.Projekt_ID")),
                 QStringLiteral("SELECT\nMIN(p.Bezeichnung) AS Projekt,\nMIN(p.Farbe) AS Farbe,\n(sum(x)) AS S\nFROM "
                                "t\nGROUP BY p.Projekt_ID ORDER BY p.Projekt_ID"));
        // A default-constructed connection belongs to no server, so the statement passes through
        // unchanged.
        QCOMPARE(SqlDialect::statementFor(QSqlDatabase(), nextID), nextID);
    }
};

TEMPULIN_TEST(TestStoreSql)
#include "tst_StoreSql.moc"
