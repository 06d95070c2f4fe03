/*
 * Tests the search for stored time entries that overlap a given period, and the message built from
 * what was found. init fills a new database with readable and unreadable rows, and most checks
 * reduce the result of TimeOverlaps::find to its keys. Two periods that merely touch do not
 * overlap, and stored seconds are ignored, so a user is judged by the minutes shown. The result is
 * ordered by start and holds at most five entries.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TimeEntryFixtures.h"
#include "tracking/TimeOverlaps.h"

#include <QTest>

#include <memory>

namespace {

// Reads to the minute only; a text in another form would give an invalid QDateTime.
QDateTime at(const QString &aText)
{
    return QDateTime::fromString(aText, "yyyy-MM-dd HH:mm");
}

// Keeps the order of the result, so comparing the keys also checks the sorting.
QStringList keysOf(const std::vector<OverlappingEntry> &aEntries)
{
    QStringList keys;
    for (const OverlappingEntry &entry : aEntries)
        keys << entry.erfassungID;
    return keys;
}

// A day's work, a night across midnight, an entry of ten days and rows the
// program cannot read.
void storeEntries()
{
    storeErfassung({"ZE000001", "AG000001", "2024-03-01", "09:00:00", "2024-03-01", "11:00:00", "00:00:00", "a"});
    // Ends on the day after its start, so it must be found from either date.
    storeErfassung({"ZE000002", "AG000003", "2024-03-01", "22:00:00", "2024-03-02", "02:00:00", "00:00:00", "b"});
    storeErfassung({"ZE000003", "AG000002", "2024-04-01", "08:00:00", "2024-04-10", "18:00:00", "00:00:00", "c"});
    // This row and the next two have one unreadable field each: start time, start date, end date.
    // Their other fields point to 1 March, so a lenient reading would bring them into the results
    // for that day.
    storeErfassung({"ZE000004", "AG000001", "2024-03-01", "kaputt", "2024-03-01", "23:00:00", "00:00:00", "d"});
    storeErfassung({"ZE000005", "AG000001", "gestern", "09:00:00", "2024-03-01", "23:00:00", "00:00:00", "e"});
    storeErfassung({"ZE000006", "AG000001", "2024-03-01", "00:00:00", "2024-13-45", "23:00:00", "00:00:00", "f"});
    // Tracked to the second, shown as 08:00 - 10:00.
    storeErfassung({"ZE000008", "AG000001", "2024-03-05", "08:00:12", "2024-03-05", "10:00:37", "00:00:00", "h"});
    // An empty time, which SQLite's datetime() would read as midnight.
    storeErfassung({"ZE000009", "AG000001", "2024-03-06", "", "2024-03-06", "10:00:00", "00:00:00", "i"});
}

} // namespace

class TestTimeOverlaps : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private Q_SLOTS:
    void init()
    {
        // The database has to exist before the other two steps. Projects and tasks are seeded
        // because the message shows their names.
        db = std::make_unique<TestDatabase>();
        seedProjectsAndTasks(*db);
        storeEntries();
    }
    void cleanup() { db.reset(); }

    // ownID names the entry being edited and is empty for a new one. A stored entry counts when it
    // starts before the new end and ends after the new start.
    void findsOverlaps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("ownID");
        QTest::addColumn<QStringList>("found");
        // Both ends are exclusive: 09:00 is the new end and the stored start, which is no overlap.
        QTest::newRow("ends where a stored one starts") << "2024-03-01 08:00"
                                                        << "2024-03-01 09:00"
                                                        << "" << QStringList {};
        QTest::newRow("starts where a stored one ends") << "2024-03-01 11:00"
                                                        << "2024-03-01 12:00"
                                                        << "" << QStringList {};
        // The smallest overlap at minute precision: 10:59 lies before the stored end of 11:00.
        QTest::newRow("one minute into it") << "2024-03-01 10:59"
                                            << "2024-03-01 12:00"
                                            << "" << QStringList {"ZE000001"};
        // find is not told the task, so an overlap counts whichever task the new entry is for.
        QTest::newRow("inside, the same task or another") << "2024-03-01 10:00"
                                                          << "2024-03-01 10:30"
                                                          << "" << QStringList {"ZE000001"};
        // The second one starts at 22:00, an hour before the new end. The unreadable rows of that
        // day must stay out.
        QTest::newRow("around two, earliest first") << "2024-03-01 08:00"
                                                    << "2024-03-01 23:00"
                                                    << "" << QStringList {"ZE000001", "ZE000002"};
        QTest::newRow("after midnight into stored night work") << "2024-03-02 01:00"
                                                               << "2024-03-02 03:00"
                                                               << "" << QStringList {"ZE000002"};
        // Lies wholly inside 22:00 to 02:00, with both periods crossing midnight.
        QTest::newRow("new night work across midnight") << "2024-03-01 23:30"
                                                        << "2024-03-02 00:30"
                                                        << "" << QStringList {"ZE000002"};
        QTest::newRow("the day after stored night work") << "2024-03-02 02:00"
                                                         << "2024-03-02 08:00"
                                                         << "" << QStringList {};
        // Without ownID this period would meet the stored 09:00 to 11:00 of the very entry being
        // edited.
        QTest::newRow("the edited entry itself") << "2024-03-01 10:00"
                                                 << "2024-03-01 10:30"
                                                 << "ZE000001" << QStringList {};
        // The entry began on 1 April, six days earlier, so searching just the same day or the day
        // before would miss it.
        QTest::newRow("days into a long entry") << "2024-04-07 10:00"
                                                << "2024-04-07 11:00"
                                                << "" << QStringList {"ZE000003"};
        QTest::newRow("the day after a long entry") << "2024-04-11 10:00"
                                                    << "2024-04-11 11:00"
                                                    << "" << QStringList {};
        // The stored end is 10:00:37. Compared with its seconds it would collide with a start at
        // 10:00, though the user sees 10:00 as the end.
        QTest::newRow("from the minute a tracked one ends, seconds later") << "2024-03-05 10:00"
                                                                           << "2024-03-05 11:00"
                                                                           << "" << QStringList {};
        // 09:59 lies before the stored end even after its seconds are dropped, so this one does
        // count.
        QTest::newRow("a minute into a tracked one") << "2024-03-05 09:59"
                                                     << "2024-03-05 11:00"
                                                     << "" << QStringList {"ZE000008"};
        // Read as midnight, the empty start would make the row run from 00:00 to 10:00 and overlap
        // this period.
        QTest::newRow("before the end of a row with an empty start time") << "2024-03-06 08:00"
                                                                          << "2024-03-06 09:00"
                                                                          << "" << QStringList {};
    }
    void findsOverlaps()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, ownID);
        QFETCH(QStringList, found);
        QCOMPARE(keysOf(TimeOverlaps::find(at(start), at(end), ownID)), found);
    }

    // Seven half-hour entries start on the hour from 12:00 to 18:00, all inside the searched
    // period. The first five come back; those of 17:00 and 18:00 are cut off.
    void atMostFiveEarliestFirst()
    {
        for (int i = 0; i < 7; ++i) {
            const QString hour = QString::number(12 + i);
            // The number is padded to five digits, so i = 3 gives ZE100003.
            storeErfassung({QString("ZE1%1").arg(i, 5, 10, QChar('0')), "AG000001", "2024-03-03", hour + ":00:00",
                            "2024-03-03", hour + ":30:00", "00:00:00", "x"});
        }
        const auto found = TimeOverlaps::find(at("2024-03-03 11:00"), at("2024-03-03 23:00"), {});
        // The outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(keysOf(found), (QStringList {"ZE100000", "ZE100001", "ZE100002", "ZE100003", "ZE100004"}));
    }

    void messageNamesDateTimesProjectAndTask()
    {
        // Its task has no project name to show, which leaves the place before the colon empty. It
        // starts between the two other entries, so it must be listed second despite its higher
        // key.
        storeErfassung({"ZE000007", "AG000004", "2024-03-01", "10:15:00", "2024-03-01", "10:45:00", "00:00:00", "g"});
        const auto found = TimeOverlaps::find(at("2024-03-01 10:00"), at("2024-03-01 23:30"), {});
        // The end carries its own date only when it falls on another day, as in the last line.
        QCOMPARE(TimeOverlaps::message(found),
                 QString("Der Zeitraum überschneidet sich mit:\n\n"
                         "01.03.2024 09:00 - 11:00  Website : Entwurf\n"
                         "01.03.2024 10:15 - 10:45   : Verwaist\n"
                         "01.03.2024 22:00 - 02.03.2024 02:00  Buchhaltung : Belege"));
    }
};

TEMPULIN_TEST(TestTimeOverlaps)
#include "tst_TimeOverlaps.moc"
