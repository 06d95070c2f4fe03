/*
 * Tests the rules a time entry must pass, the text form in which its fields are stored, and the
 * writing, changing and reading of rows in the table Erfassungen. Candidates are built as
 * TimeEntry values and handed to the functions of TimeEntrySave; the results are compared as
 * message lists, as field texts or as rows joined with a bar. These functions get no database
 * argument, so the TestDatabase made in init must be alive while they run. The last test covers
 * the project and task lists.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TimeEntryFixtures.h"
#include "data/TDatabaseError.h"
#include "tracking/TimeEntryLists.h"
#include "tracking/TimeEntrySave.h"

#include <QTest>

#include <memory>

// Lets a TimeEntry travel through QVariant as a column of test data. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TimeEntry)

namespace {

const QDate Day(2024, 3, 1);

// Builds an entry with a fixed pause of 5 min 37 s, which the rule checks do not complain about.
// The task has a default, so just the rows about a missing task pass an empty one.
TimeEntry entry(const QDate &startDate, const QTime &start, const QDate &endDate, const QTime &end,
                const QString &taetigkeiten, const QString &aufgabeID = "AG000001")
{
    return {aufgabeID, startDate, start, endDate, end, QTime(0, 5, 37), taetigkeiten};
}

// Turns the fields into text down to the millisecond, so that seconds or milliseconds which should
// have been dropped show up in a comparison. The task is left out.
QStringList entryTexts(const TimeEntry &entry)
{
    return {entry.startDate.toString("dd.MM.yyyy"), entry.startTime.toString("HH:mm:ss.zzz"),
            entry.endDate.toString("dd.MM.yyyy"),   entry.endTime.toString("HH:mm:ss.zzz"),
            entry.Pause.toString("HH:mm:ss.zzz"),   entry.Taetigkeiten};
}

} // namespace

class TestTimeEntrySave : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row, so every row starts on a database of its
    // own and keys are counted afresh.
    void init() { db = std::make_unique<TestDatabase>(); }
    void cleanup() { db.reset(); }

    // The failed column lists the expected messages in their fixed order: project, task, order of
    // times, text. An entry with several faults must report them together, not just the first.
    void checks_data()
    {
        QTest::addColumn<bool>("tracked"); // the save dialog's rules, else the time-entry dialog's
        QTest::addColumn<QString>("projektID");
        QTest::addColumn<TimeEntry>("candidate");
        QTest::addColumn<QStringList>("failed");
        const QString noProject = "Es wurde kein Projekt gewählt!", noTask = "Es wurde keine Aufgabe gewählt!",
                      order = "Start muss vor dem Ende liegen!", noText = "Es wurde keine Tätigkeit angegeben!";
        const TimeEntry fine = entry(Day, QTime(9, 0), Day, QTime(10, 0), "Besprechung");
        QTest::newRow("complete") << true << "PR000001" << fine << QStringList {};
        QTest::newRow("start a minute after the end")
            << true << "PR000001" << entry(Day, QTime(10, 0), Day, QTime(9, 59), "x") << QStringList {order};
        // Seconds count in the comparison: 10:00:01 to 10:00:00 is refused although both show the
        // same minute.
        QTest::newRow("start a second after the end")
            << false << "" << entry(Day, QTime(10, 0, 1), Day, QTime(10, 0), "x") << QStringList {order};
        // Equal moments pass, so an entry of length zero is allowed.
        QTest::newRow("start equal to end")
            << true << "PR000001" << entry(Day, QTime(10, 0), Day, QTime(10, 0), "x") << QStringList {};
        // Date and time are judged together: 00:30 is earlier on the clock than 22:15 but lies on
        // the next day.
        QTest::newRow("night work") << false << "" << entry(Day, QTime(22, 15), Day.addDays(1), QTime(0, 30), "x")
                                    << QStringList {};
        // The reverse case: 01:00 to 23:00 looks right by the clock alone, but the end is a day
        // before the start.
        QTest::newRow("later time on an earlier day")
            << false << "" << entry(Day.addDays(1), QTime(1, 0), Day, QTime(23, 0), "x") << QStringList {order};
        // A text of nothing but white space counts as missing, line breaks and tabs included.
        QTest::newRow("only blanks and line breaks")
            << false << "" << entry(Day, QTime(9, 0), Day, QTime(10, 0), " \r\n\t \r\n") << QStringList {noText};
        QTest::newRow("three at once") << true << "" << entry(Day, QTime(9, 0), Day, QTime(10, 0), "  ", "")
                                       << QStringList {noProject, noTask, noText};
        QTest::newRow("all four in order") << true << "" << entry(Day, QTime(11, 0), Day, QTime(10, 0), "", "")
                                           << QStringList {noProject, noTask, order, noText};
        // Same times, task and text as the row above, but by the other rules just two of the four
        // messages remain.
        QTest::newRow("by hand: no project or task asked for")
            << false << "" << entry(Day, QTime(11, 0), Day, QTime(10, 0), "", "") << QStringList {order, noText};
    }
    void checks()
    {
        QFETCH(bool, tracked);
        QFETCH(QString, projektID);
        QFETCH(TimeEntry, candidate);
        QFETCH(QStringList, failed);
        // checkTimeEntry takes no project, which is why the rows with false leave projektID empty.
        const QStringList found = tracked ? TimeEntrySave::checkTrackedEntry(projektID, candidate)
                                          : TimeEntrySave::checkTimeEntry(candidate);
        QCOMPARE(found, failed);
    }

    // The heading is followed by an empty line, then one message per line. Lines are parted by CR
    // LF and the last one has no break after it.
    void checkMessageLayout()
    {
        QCOMPARE(TimeEntrySave::checkMessage({"Es wurde kein Projekt gewählt!", "Es wurde keine Aufgabe gewählt!"}),
                 QStringLiteral("Folgende Angaben sind fehlerhaft:\r\n\r\nEs wurde kein Projekt gewählt!\r\n"
                                "Es wurde keine Aufgabe gewählt!"));
    }

    void storedMemoText_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("line feeds become CR LF") << "Entwurf\nLogo\n"
                                                 << "Entwurf\r\nLogo\r\n";
        // Replacing each line feed blindly would turn this into CR CR LF, so an existing pair must
        // be recognised.
        QTest::newRow("CR LF stays single") << "a\r\nb"
                                            << "a\r\nb";
        // The text is stored as typed: white space is ignored when checking for a missing text,
        // but not trimmed here.
        QTest::newRow("blanks and empty lines kept") << "  a \n\n b  "
                                                     << "  a \r\n\r\n b  ";
    }
    void storedMemoText()
    {
        QFETCH(QString, memo);
        QFETCH(QString, stored);
        QCOMPARE(TimeEntrySave::storedMemoText(memo), stored);
    }

    void insert_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("key");
        QTest::newRow("first entry") << QStringList {} << "ZE000001";
        // The new key follows the highest number, not the row count: two rows are stored, yet the
        // key is 11 and not 3. The pair also crosses from one digit to two.
        QTest::newRow("after ZE000009 and ZE000010") << QStringList {"ZE000009", "ZE000010"} << "ZE000011";
    }
    void insert()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, key);
        for (const QString &id : existing)
            storeErfassung({id, "AG000001", "2024-01-01", "08:00:00", "2024-01-01", "09:00:00", "00:00:00", "alt"});
        // Start and end differ in date and time, so swapped columns would be noticed. The blanks
        // around the text must survive the trip into the table.
        const TimeEntry night {"AG000003",       QDate(2024, 3, 1), QTime(22, 15, 7),   QDate(2024, 3, 2),
                               QTime(0, 30, 59), QTime(0, 5, 37),   " Entwurf\r\nLogo "};
        QCOMPARE(TimeEntrySave::insertErfassung(night), std::optional<QString>(key));
        // The new row is expected last, with seconds kept in all three times.
        QCOMPARE(erfassungRows().last(),
                 key + "|AG000003|2024-03-01|22:15:07|2024-03-02|00:30:59|00:05:37| Entwurf\r\nLogo ");
        QCOMPARE(db->count("Erfassungen"), existing.size() + 1);
    }

    // A failing insert has to reach the caller as TDatabaseError rather than as an empty result,
    // and must leave no row behind.
    void insertFailureWritesNothing()
    {
        failInserts(*db, "Datenträger voll");
        const TimeEntry any = entry(Day, QTime(9, 0), Day, QTime(10, 0), "x");
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, TimeEntrySave::insertErfassung(any));
        QCOMPARE(db->count("Erfassungen"), 0);
    }

    void update()
    {
        storeErfassung({"ZE000004", "AG000001", "2024-01-01", "08:00:00", "2024-01-01", "09:00:00", "00:00:00", "alt"});
        // A second row that must stay as it is, so an update without a proper key condition would
        // be caught.
        storeErfassung(
            {"ZE000005", "AG000001", "2024-01-02", "08:00:00", "2024-01-02", "09:00:00", "00:00:00", "bleibt"});
        const TimeEntry changed {"AG000002",        QDate(2024, 3, 1), QTime(8, 0), QDate(2024, 3, 1),
                                 QTime(16, 45, 30), QTime(0, 30),      "neu\r\n"};
        QVERIFY(TimeEntrySave::updateErfassung("ZE000004", changed));
        QCOMPARE(erfassungRows(),
                 QStringList({"ZE000004|AG000002|2024-03-01|08:00:00|2024-03-01|16:45:30|00:30:00|neu\r\n",
                              "ZE000005|AG000001|2024-01-02|08:00:00|2024-01-02|09:00:00|00:00:00|bleibt"}));
    }

    // An update that meets no row returns false, so the caller can tell that the entry is gone. It
    // must neither insert the row again nor touch the other one.
    void updateOfADeletedEntryFails()
    {
        storeErfassung({"ZE000004", "AG000001", "2024-01-01", "08:00:00", "2024-01-01", "09:00:00", "00:00:00", "weg"});
        storeErfassung({"ZE000005", "AG000001", "2024-01-02", "08:00:00", "2024-01-02", "09:00:00", "00:00:00", "x"});
        db->exec("DELETE FROM Erfassungen WHERE Erfassung_ID = 'ZE000004'");
        const TimeEntry changed = entry(Day, QTime(8, 0), Day, QTime(9, 0), "neu");
        QVERIFY(!TimeEntrySave::updateErfassung("ZE000004", changed));
        QCOMPARE(erfassungRows(), QStringList {"ZE000005|AG000001|2024-01-02|08:00:00|2024-01-02|09:00:00|00:00:00|x"});
    }

    void load_data()
    {
        QTest::addColumn<QStringList>("stored"); // VonDatum .. Taetigkeiten; empty: no such row
        QTest::addColumn<QStringList>("shown");
        // now: 15.12.2026 14:07:33.250
        QTest::newRow("no row: a new entry")
            << QStringList {}
            << QStringList {"15.12.2026", "14:07:33.000", "15.12.2026", "14:07:33.000", "00:00:00.000", ""};
        // Seconds are cut off, not rounded: 08:00:41 becomes 08:00 and the pause of 00:45:30
        // becomes 00:45.
        QTest::newRow("seconds dropped") << QStringList {"2024-03-05", "08:00:41", "2024-03-06",
                                                         "01:30:12",   "00:45:30", "a\r\nb"}
                                         << QStringList {"05.03.2024",   "08:00:00.000", "06.03.2024",
                                                         "01:30:00.000", "00:45:00.000", "a\r\nb"};
        // Dates stored as day.month.year are accepted as well, also without leading zeros:
        // 5.3.2024 is read as 05.03.2024.
        QTest::newRow("shown date form read too")
            << QStringList {"05.03.2024", "08:00:00", "5.3.2024", "09:00:00", "00:00:00", ""}
            << QStringList {"05.03.2024", "08:00:00.000", "05.03.2024", "09:00:00.000", "00:00:00.000", ""};
        // An unreadable field falls back to its own default while the text is kept. The current
        // time keeps its seconds here and loses just the milliseconds: 14:07:33.250 becomes
        // 14:07:33.000.
        QTest::newRow("unreadable: today, now, no pause")
            << QStringList {"kaputt", "xx:yy:zz", "", "25:00:00", "??", "t"}
            << QStringList {"15.12.2026", "14:07:33.000", "15.12.2026", "14:07:33.000", "00:00:00.000", "t"};
    }
    void load()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        // The data rows leave out key and task, which are put in front here. With no stored row
        // the empty key below asks for a new entry.
        if (!stored.isEmpty())
            storeErfassung(QStringList {"ZE000007", "AG000001"} + stored);
        // The current moment is passed in, so the expected defaults do not depend on the real
        // clock.
        const QDateTime now(QDate(2026, 12, 15), QTime(14, 7, 33, 250));
        QCOMPARE(entryTexts(TimeEntrySave::loadErfassung(stored.isEmpty() ? "" : "ZE000007", now)), shown);
    }

    void lists()
    {
        seedProjectsAndTasks(*db);
        // Joins key and name, so one comparison covers both and also the order of the list.
        const auto texts = [](const QList<ListEntry> &entries) {
            QStringList result;
            for (const ListEntry &e : entries)
                result << e.ID + ' ' + e.Bezeichnung;
            return result;
        };
        // Website stands before Buchhaltung, so the list is not sorted by name.
        QCOMPARE(texts(TimeEntryLists::projekte()), QStringList({"PR000001 Website", "PR000002 Buchhaltung"}));
        QCOMPARE(texts(TimeEntryLists::aufgaben("PR000001")), QStringList({"AG000001 Entwurf", "AG000002 Umsetzung"}));
        QCOMPARE(texts(TimeEntryLists::aufgaben("PR000002")), QStringList({"AG000003 Belege"}));
        QCOMPARE(TimeEntryLists::projektOfAufgabe("AG000003"), QStringLiteral("PR000002"));
        // An unknown task yields an empty project key, not an error.
        QCOMPARE(TimeEntryLists::projektOfAufgabe("AG000099"), QString());
    }
};

TEMPULIN_TEST(TestTimeEntrySave)
#include "tst_TimeEntrySave.moc"
