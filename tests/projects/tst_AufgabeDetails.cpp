/*
 * Checks what the task details page shows, from single entries and their durations to sums, date
 * lines and deletion, by calling the functions behind it directly. Each test writes texts into a
 * fixture database, loads them back through those functions and compares the finished display
 * texts. Two paths for reading rows are held against each other, and the task's sum is held
 * against the project's evaluation. Rounding is passed as 0 for none, 1 for half hours and 2 for
 * full hours.
 */
#include "DetailsFixture.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "data/RowReader.h"
#include "evaluation/EvaluationQuery.h"
#include "projects/AufgabeDetails.h"

#include <QTest>

#include <memory>

namespace {

// Joins each entry into one text with bars between the fields, in the order loaded, so a single
// comparison covers order, number and contents. Rounding is off.
QStringList shownRows(const QString &aufgabeID)
{
    QStringList shown;
    for (const ErfassungRow &row : LoadErfassungRows(aufgabeID, 0))
        shown << QStringList {row.ErfassungID, row.Start, row.ende, row.Pause, row.zeit, row.Taetigkeiten}.join('|');
    return shown;
}

// The rows as read off the driver's handle; the plain query path, used when
// the driver brings its own SQLite, must show the very same.
QStringList shownRowsBothWays(const QString &aufgabeID)
{
    // Without direct reading there is just the one path, and nothing to compare.
    if (!RowReader::direct())
        return shownRows(aufgabeID);
    const QStringList direct = shownRows(aufgabeID);
    // The switch outlives this call, so it is put back on both ways out. If it stayed off after an
    // exception, later tests would read by the plain path unnoticed.
    RowReader::setDirect(false);
    QStringList plain;
    try {
        plain = shownRows(aufgabeID);
    } catch (...) {
        RowReader::setDirect(true);
        throw;
    }
    RowReader::setDirect(true);
    // The extra first line makes the caller's comparison fail and puts the rows of the plain path
    // into its message.
    return plain == direct ? direct : QStringList {QStringLiteral("plain path differs:")} + plain;
}

} // namespace

// The texts, rows and sums of the task details page, without a window.
class TestAufgabeDetails : public QObject
{
    Q_OBJECT
    std::unique_ptr<DetailsFixture> f;

private Q_SLOTS:
    // QtTest runs init and cleanup around each data row as well, so every row can use the key
    // ZE000001 again.
    void init() { f = std::make_unique<DetailsFixture>(); }
    void cleanup() { f.reset(); }

    void entryDuration_data()
    {
        QTest::addColumn<QStringList>("stored"); // VonDatum, VonZeit, BisDatum, BisZeit, Pause
        QTest::addColumn<QStringList>("zeit"); // RoundTime 0, 1, 2
        // 08:00 to 12:10 is 4:10, less 0:30 of pause leaves 3:40. Half hours and full hours both
        // round that up to 4:00.
        QTest::newRow("pause") << QStringList {"2024-03-05", "08:00:00", "2024-03-05", "12:10:00", "00:30:00"}
                               << QStringList {"03:40", "04:00", "04:00"};
        // 2:20 becomes 2:30 or 3:00. Rounding goes up, since the nearest full hour would be 2:00.
        QTest::newRow("no pause") << QStringList {"2024-03-05", "08:00:00", "2024-03-05", "10:20:00", "00:00:00"}
                                  << QStringList {"02:20", "02:30", "03:00"};
        QTest::newRow("over midnight") << QStringList {"2024-03-05", "22:00:00", "2024-03-06", "01:15:00", "00:00:00"}
                                       << QStringList {"03:15", "03:30", "04:00"};
        // Hours run on past 24 instead of starting a new day, and a whole number of hours is left
        // alone by rounding.
        QTest::newRow("forgotten over night")
            << QStringList {"2024-03-05", "08:00:00", "2024-03-06", "09:00:00", "00:00:00"}
            << QStringList {"25:00", "25:00", "25:00"};
        // One unreadable part makes the whole duration zero, though the other parts are fine.
        QTest::newRow("unreadable date") << QStringList {"gestern", "08:00:00", "2024-03-05", "10:00:00", "00:00:00"}
                                         << QStringList {"00:00", "00:00", "00:00"};
        QTest::newRow("missing start time")
            << QStringList {"2024-03-05", "", "2024-03-05", "10:00:00", ""} << QStringList {"00:00", "00:00", "00:00"};
        QTest::newRow("short date") << QStringList {"2024-3-5", "08:00:00", "2024-03-05", "10:00:00", "00:00:00"}
                                    << QStringList {"00:00", "00:00", "00:00"};
        // 0:30 less 0:50 gives -0:20. Negative durations keep their sign and are not rounded in
        // any of the modes.
        QTest::newRow("pause longer") << QStringList {"2024-03-05", "08:00:00", "2024-03-05", "08:30:00", "00:50:00"}
                                      << QStringList {"-00:20", "-00:20", "-00:20"};
        QTest::newRow("start after end") << QStringList {"2024-03-05", "10:00:00", "2024-03-05", "09:00:00", "00:00:00"}
                                         << QStringList {"-01:00", "-01:00", "-01:00"};
        // 2024 has a 29 February, so 23:00 to 01:00 crosses one midnight and makes two hours. A
        // calendar without that day would fail here.
        QTest::newRow("leap day") << QStringList {"2024-02-29", "23:00:00", "2024-03-01", "01:00:00", "00:00:00"}
                                  << QStringList {"02:00", "02:00", "02:00"};
        // Five days are 120 hours, so the hours need three digits. The half hour stays in mode 1
        // and becomes 121:00 in mode 2.
        QTest::newRow("a hundred hours and more")
            << QStringList {"2024-03-01", "08:00:00", "2024-03-06", "08:30:00", "00:00:00"}
            << QStringList {"120:30", "120:30", "121:00"};
        // 2023 is no leap year, so the date has the right form but doesn't exist and counts as
        // unreadable.
        QTest::newRow("no such day") << QStringList {"2023-02-29", "08:00:00", "2023-03-01", "10:00:00", "00:00:00"}
                                     << QStringList {"00:00", "00:00", "00:00"};
        QTest::newRow("year zero") << QStringList {"0000-03-05", "08:00:00", "2024-03-05", "10:00:00", "00:00:00"}
                                   << QStringList {"00:00", "00:00", "00:00"};
        // 24:00:00 is not taken as midnight at the day's end; hours stop at 23.
        QTest::newRow("hour past the day")
            << QStringList {"2024-03-05", "08:00:00", "2024-03-05", "24:00:00", "00:00:00"}
            << QStringList {"00:00", "00:00", "00:00"};
        // A pause of 75 minutes is not carried over into 1:15. It is unreadable and zeroes the
        // duration like a bad date does.
        QTest::newRow("pause minutes past the hour")
            << QStringList {"2024-03-05", "08:00:00", "2024-03-05", "10:00:00", "00:75:00"}
            << QStringList {"00:00", "00:00", "00:00"};
    }
    void entryDuration()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, zeit);
        f->addEntry("ZE000001", "AG000001", stored[0], stored[1], stored[2], stored[3], stored[4]);
        // The entry is stored once and read three times, since rounding is applied on loading and
        // the stored times stay exact.
        for (int round = 0; round < 3; ++round) {
            const QList<ErfassungRow> rows = LoadErfassungRows("AG000001", round);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].zeit, zeit[round]);
        }
    }

    void rowsOldestFirstWithShownTexts()
    {
        // The keys run against the times, so sorting by key would fail. ZE000003 and ZE000002
        // share a day and are told apart by their start time, and ZE000004 belongs to another task
        // and must not appear.
        f->addEntry("ZE000001", "AG000001", "2024-03-06", "08:00:00", "2024-03-06", "09:00:00", "00:00:00", "spät");
        f->addEntry("ZE000002", "AG000001", "2024-03-05", "13:00:00", "2024-03-05", "14:00:00", "00:15:00",
                    "Entwurf\r\nLogo\r\nFarben");
        f->addEntry("ZE000003", "AG000001", "2024-03-05", "08:00:00", "2024-03-05", "09:30:00", "00:00:00", "");
        f->addEntry("ZE000004", "AG000002", "2024-03-01", "08:00:00", "2024-03-01", "09:00:00", "00:00:00");
        QCOMPARE(shownRowsBothWays("AG000001"),
                 (QStringList {"ZE000003|05.03.2024 08:00|05.03.2024 09:30|00:00|01:30|",
                               "ZE000002|05.03.2024 13:00|05.03.2024 14:00|00:15|00:45|Entwurf/Logo/Farben",
                               "ZE000001|06.03.2024 08:00|06.03.2024 09:00|00:00|01:00|spät"}));
    }

    // Stored texts that are NULL, too short or not ASCII show as the general
    // text forms make them, counted in characters.
    void oddStoredTexts_data()
    {
        QTest::addColumn<QStringList>("stored"); // VonDatum, VonZeit, BisDatum, BisZeit, Pause, Taetigkeiten
        QTest::addColumn<QStringList>("shown"); // Start, Ende, Pause, Zeit, Tätigkeiten
        // A missing time leaves the date with its separating blank, hence "05.03.2024 " with a
        // blank at the end.
        QTest::newRow("null parts") << QStringList {"2024-03-05", "NULL", "2024-03-05", "10:00:00", "NULL", "NULL"}
                                    << QStringList {"05.03.2024 ", "05.03.2024 10:00", "", "00:00", ""};
        // Only the first ten characters of a date and the first five of a time are shown, so what
        // follows does no harm. The pause still counts: 1:30 less 0:15 is 1:15.
        QTest::newRow("letters past the read places")
            << QStringList {"2024-03-05 ä", "08:00:00 ü", "2024-03-05", "09:30:00", "00:15:€", "ö"}
            << QStringList {"05.03.2024 08:00", "05.03.2024 09:30", "00:15", "01:15", "ö"};
        // The day is cut out by position, giving "ä5". Cutting by bytes would split the letter,
        // which takes two in UTF-8. The text is shown as it is, but the duration is zero.
        QTest::newRow("letter in a read place")
            << QStringList {"2024-03-ä5", "08:00:00", "2024-03-05", "09:30:00", "00:00:00", "x"}
            << QStringList {"ä5.03.2024 08:00", "05.03.2024 09:30", "00:00", "00:00", "x"};
        // Date and time of the start are both too short and come out empty, which leaves just the
        // blank between them. "09:30:" is long enough to be shown, "0:15" is not.
        QTest::newRow("short texts") << QStringList {"2024-3-5", "8:00", "2024-03-05", "09:30:", "0:15", ""}
                                     << QStringList {" ", "05.03.2024 09:30", "", "00:00", ""};
    }
    void oddStoredTexts()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        f->addEntry("ZE000001", "AG000001", stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]);
        // The entry was bound as text, so "NULL" is at first the four letters. This turns them
        // into a real NULL in each column.
        for (const char *column : {"VonDatum", "VonZeit", "BisDatum", "BisZeit", "Pause", "Taetigkeiten"})
            f->db().exec(QStringLiteral("UPDATE Erfassungen SET %1 = NULL WHERE %1 = 'NULL'").arg(column));
        QCOMPARE(shownRowsBothWays("AG000001"), QStringList {"ZE000001|" + shown.join('|')});
    }

    void activities_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three lines") << "a\r\nb\r\nc"
                                     << "a/b/c";
        QTest::newRow("bare line feeds") << "a\nb"
                                         << "a/b";
        // A break at the end adds no slash, whereas the empty line inside the next text keeps its
        // place as "a//b".
        QTest::newRow("trailing break") << "a\r\n"
                                        << "a";
        QTest::newRow("empty line inside") << "a\r\n\r\nb"
                                           << "a//b";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks kept, quotes not added") << " a \"x\"; b"
                                                       << " a \"x\"; b";
    }
    void activities()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(ActivitiesText(stored), shown);
    }

    void sums_data()
    {
        QTest::addColumn<int>("roundTime");
        QTest::addColumn<QStringList>("entries"); // von|bis|pause, all on 2024-03-05
        QTest::addColumn<QStringList>("sums");
        // The spans are 4:00 and 3:50, together 7:50, with two pauses of 0:30. That leaves 3:30
        // and 3:20 of work, 6:50 in all.
        const QStringList sevenFifty {"08:00:00|12:00:00|00:30:00", "13:00:00|16:50:00|00:30:00"};
        QTest::newRow("7h50 booked, 1h breaks")
            << 0 << sevenFifty
            << QStringList {"Erfasst: 07 h 50 min", "Pausen: 01 h 00 min", "Arbeitszeit: 06 h 50 min"};
        QTest::newRow("same, half hours")
            << 1 << sevenFifty
            << QStringList {"Erfasst: 07 h 50 min", "Pausen: 01 h 00 min", "Arbeitszeit: 07 h 00 min"};
        // The total is rounded, not the single entries: 6:50 becomes 7:00, while 3:30 and 3:20
        // rounded one by one would give 8:00. Booked time and pauses are left unrounded.
        QTest::newRow("same, full hours")
            << 2 << sevenFifty
            << QStringList {"Erfasst: 07 h 50 min", "Pausen: 01 h 00 min", "Arbeitszeit: 07 h 00 min"};
        // 5:10 less 0:55: the minutes fall short, so an hour is turned into 60 of them and 4:15
        // remains.
        QTest::newRow("minutes borrow an hour")
            << 0 << QStringList {"08:00:00|13:10:00|00:55:00"}
            << QStringList {"Erfasst: 05 h 10 min", "Pausen: 00 h 55 min", "Arbeitszeit: 04 h 15 min"};
        // A task without entries shows dashes, which sets it apart from one whose entries add up
        // to zero.
        QTest::newRow("no entries") << 0 << QStringList {} << QStringList {"Erfasst: -", "Pausen: -", "Arbeitszeit: -"};
    }
    void sums()
    {
        QFETCH(int, roundTime);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, sums);
        int key = 0;
        for (const QString &entry : entries) {
            const QStringList t = entry.split('|');
            // The number is padded with zeros to six digits, so the first entry gets ZE000001.
            f->addEntry(QStringLiteral("ZE%1").arg(++key, 6, 10, QLatin1Char('0')), "AG000001", "2024-03-05", t[0],
                        "2024-03-05", t[1], t[2]);
        }
        const AufgabeSummen s = LoadAufgabeSummen("AG000001", roundTime);
        QCOMPARE((QStringList {s.erfasst, s.pausen, s.arbeitszeit}), sums);
    }

    // Faulty rows must not change what the task adds up to: its sum is the
    // one the project's evaluation gives for the same entries.
    void faultyEntriesSumAsTheEvaluation()
    {
        // One good entry is mixed with an unreadable date, a pause longer than its entry, and an
        // end before the start with an empty pause.
        f->addEntry("ZE000001", "AG000001", "2024-03-05", "08:00:00", "2024-03-05", "12:10:00", "00:30:00");
        f->addEntry("ZE000002", "AG000001", "kaputt", "08:00:00", "2024-03-05", "09:00:00", "00:00:00");
        f->addEntry("ZE000003", "AG000001", "2024-03-06", "08:00:00", "2024-03-06", "08:30:00", "00:50:00");
        f->addEntry("ZE000004", "AG000001", "2024-03-07", "10:00:00", "2024-03-07", "09:00:00", "");
        for (int round = 0; round < 3; ++round) {
            // The evaluation takes its rounding from this global, the task's sum from its
            // argument, so both must be set alike. The project's other task has no entries, which
            // is why the two sums can be equal.
            RoundTime = round;
            QString arbeitszeit, rate, wage;
            QVERIFY(CalcProjectWage("PR000001", arbeitszeit, rate, wage));
            QCOMPARE(LoadAufgabeSummen("AG000001", round).arbeitszeit, "Arbeitszeit: " + arbeitszeit);
        }
        // Faulty entries remain in the list, where the user can find and correct them.
        QCOMPARE(LoadErfassungRows("AG000001", 0).size(), 4);
    }

    void dateLines_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("termin");
        QTest::addColumn<QString>("fertig");
        QTest::addColumn<bool>("placeholder");
        // Each stored text goes through both the due line and the done line. The flag says that
        // the line is a placeholder and no real date.
        QTest::newRow("stored date") << "2024-03-31"
                                     << "Fertigstellung bis 31.03.2024"
                                     << "Abgeschlossen am 31.03.2024" << false;
        QTest::newRow("shown date") << "5.3.2024"
                                    << "Fertigstellung bis 05.03.2024"
                                    << "Abgeschlossen am 05.03.2024" << false;
        QTest::newRow("empty") << ""
                               << "Keine Fertigstellung angegeben"
                               << "Noch nicht abgeschlossen" << true;
        QTest::newRow("garbage") << "bald"
                                 << "Keine Fertigstellung angegeben"
                                 << "Noch nicht abgeschlossen" << true;
        // The form is right but February has no 31st, so it is treated like no date and not moved
        // into March.
        QTest::newRow("impossible day") << "2024-02-31"
                                        << "Keine Fertigstellung angegeben"
                                        << "Noch nicht abgeschlossen" << true;
    }
    void dateLines()
    {
        QFETCH(QString, stored);
        QFETCH(QString, termin);
        QFETCH(QString, fertig);
        QFETCH(bool, placeholder);
        QCOMPARE(TerminLine(stored), (DetailLine {termin, placeholder}));
        QCOMPARE(FertigLine(stored), (DetailLine {fertig, placeholder}));
    }

    void taskQuery()
    {
        // The title joins the project's name and the task's name, so the query has to bring in the
        // project's row too.
        const std::optional<AufgabeDetails> task = LoadAufgabeDetails("AG000001");
        QVERIFY(task);
        QCOMPARE(AufgabeTitle(*task), "Website - Entwurf");
        QCOMPARE(task->Farbe, "clRed");
        // A key that looks like SQL is just a key.
        QVERIFY(!LoadAufgabeDetails("x' OR '1'='1"));
        // Blanks and tabs alone count as no description; around a real one they are cut off.
        QCOMPARE(BeschreibungLine(" \t "), (DetailLine {"Keine Beschreibung vorhanden", true}));
        QCOMPARE(BeschreibungLine("  Skizzen \n"), (DetailLine {"Skizzen", false}));
    }

    void deleteRemovesOneEntry()
    {
        f->addEntry("ZE000001", "AG000001", "2024-03-05", "08:00:00", "2024-03-05", "09:00:00", "00:00:00");
        f->addEntry("ZE000002", "AG000001", "2024-03-05", "10:00:00", "2024-03-05", "11:00:00", "00:00:00");
        QVERIFY(DeleteErfassungRecord("ZE000001"));
        QCOMPARE(f->db().value("SELECT group_concat(Erfassung_ID) FROM Erfassungen"), "ZE000002");
        // The trigger makes the database refuse the delete. The function must report that as
        // false, and the entry must still be there.
        f->db().exec("CREATE TRIGGER NoDelete BEFORE DELETE ON Erfassungen BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
        QVERIFY(!DeleteErfassungRecord("ZE000002"));
        QCOMPARE(f->db().count("Erfassungen"), 1);
    }
};

TEMPULIN_TEST(TestAufgabeDetails)
#include "tst_AufgabeDetails.moc"
