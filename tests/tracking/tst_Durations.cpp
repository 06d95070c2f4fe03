/*
 * Checks the arithmetic of durations with tables of input and expected text: time less pause,
 * rounding, and output as hours and minutes. ComputeNetTime() works on separate hours and minutes,
 * EntryDuration() on date and time texts, and FormatElapsedTime() on QDateTime values with
 * seconds. Each _data slot feeds the test of the same name, and the tests share no state. A
 * duration is not a time of day, so hours run on past 24 and past 99.
 */
#include "TestRegistry.h"
#include "tracking/Durations.h"

#include <QTest>

// The rounding mode is 0 for none, 1 for up to the next half hour and 2 for up to the next full
// hour. Rounding never goes down, and a value already on the step stays as it is.
class TestDurations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void netTime_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("ph");
        QTest::addColumn<int>("pm");
        QTest::addColumn<int>("roundTime");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("decimal");
        // 15 minus 30 minutes gives -15, so an hour is borrowed: 7 h and 45 min, or 7.75 as a
        // decimal.
        QTest::newRow("pause minutes borrow an hour") << 8 << 15 << 0 << 30 << 0 << "07 h 45 min" << 7.75;
        QTest::newRow("pause hours") << 8 << 0 << 1 << 0 << 0 << "07 h 00 min" << 7.0;
        // The borrowing also applies below zero: -20 minutes become -1 hour plus 40 minutes. The
        // text therefore reads "-01 h 40 min" and means -0.33 h, not -1.67 h.
        QTest::newRow("pause exceeds work") << 0 << 10 << 0 << 30 << 0 << "-01 h 40 min" << -1.0 + 40.0 / 60;
        QTest::newRow("unrounded odd minutes") << 7 << 5 << 0 << 0 << 0 << "07 h 05 min" << 7 + 5.0 / 60;
        QTest::newRow("half hour: 10 min up") << 7 << 10 << 0 << 0 << 1 << "07 h 30 min" << 7.5;
        QTest::newRow("half hour: 30 min stays") << 7 << 30 << 0 << 0 << 1 << "07 h 30 min" << 7.5;
        // One minute past the half hour already reaches the next hour, so rounding has to carry
        // into the hours and must not leave 60 in the minutes.
        QTest::newRow("half hour: 31 min up") << 7 << 31 << 0 << 0 << 1 << "08 h 00 min" << 8.0;
        QTest::newRow("half hour: 0 min stays") << 7 << 0 << 0 << 0 << 1 << "07 h 00 min" << 7.0;
        QTest::newRow("half hour: 59 min up") << 7 << 59 << 0 << 0 << 1 << "08 h 00 min" << 8.0;
        // 8:15 less 0:30 is 7:45, which then goes up to 8:00.
        QTest::newRow("half hour after pause") << 8 << 15 << 0 << 30 << 1 << "08 h 00 min" << 8.0;
        QTest::newRow("full hour: 1 min up") << 7 << 1 << 0 << 0 << 2 << "08 h 00 min" << 8.0;
        QTest::newRow("full hour: 0 min stays") << 7 << 0 << 0 << 0 << 2 << "07 h 00 min" << 7.0;
        QTest::newRow("full hour: 30 min up") << 7 << 30 << 0 << 0 << 2 << "08 h 00 min" << 8.0;
        QTest::newRow("three-digit hours") << 123 << 4 << 0 << 0 << 0 << "123 h 04 min" << 123 + 4.0 / 60;
    }
    void netTime()
    {
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(int, ph);
        QFETCH(int, pm);
        QFETCH(int, roundTime);
        QFETCH(QString, text);
        QFETCH(double, decimal);
        const NetTime net = ComputeNetTime(h, m, ph, pm, roundTime);
        QCOMPARE(net.displayText(), text);
        // For doubles QCOMPARE allows a tiny relative difference, which values such as 7 + 5.0 /
        // 60 need.
        QCOMPARE(net.Decimal(), decimal);
        // The invariant behind the negative row: the sign sits in the hours alone, and the minutes
        // stay between 0 and 59 in every case.
        QVERIFY(net.minutes >= 0 && net.minutes <= 59);
    }

    void entryDuration_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("pause");
        // The three columns hold the result of one and the same entry in modes 0, 1 and 2.
        QTest::addColumn<QString>("round0");
        QTest::addColumn<QString>("round1");
        QTest::addColumn<QString>("round2");
        // 4:10 less the pause of 0:30 leaves 3:40, and both the half hour and the full hour above
        // it are 4:00.
        QTest::newRow("with pause") << "01.03.2024 08:00"
                                    << "01.03.2024 12:10"
                                    << "00:30"
                                    << "03:40"
                                    << "04:00"
                                    << "04:00";
        QTest::newRow("without pause") << "01.03.2024 08:00"
                                       << "01.03.2024 10:20"
                                       << "00:00"
                                       << "02:20"
                                       << "02:30"
                                       << "03:00";
        // The dates take part in the subtraction. From the times alone, 22:00 to 02:00 would come
        // out negative.
        QTest::newRow("over midnight") << "01.03.2024 22:00"
                                       << "02.03.2024 02:00"
                                       << "00:00"
                                       << "04:00"
                                       << "04:00"
                                       << "04:00";
        // 26:15 must not wrap to 02:15, which is what formatting through a time of day would give.
        QTest::newRow("more than a day") << "01.03.2024 08:00"
                                         << "02.03.2024 10:15"
                                         << "00:00"
                                         << "26:15"
                                         << "26:30"
                                         << "27:00";
        QTest::newRow("forgotten tracking of 25 h") << "01.03.2024 08:00"
                                                    << "02.03.2024 09:00"
                                                    << "00:00"
                                                    << "25:00"
                                                    << "25:00"
                                                    << "25:00";
        QTest::newRow("exactly a day") << "01.03.2024 08:00"
                                       << "02.03.2024 08:00"
                                       << "00:00"
                                       << "24:00"
                                       << "24:00"
                                       << "24:00";
        // 26:00 less 1:30 is 24:30. That is already a half hour, so mode 1 leaves it alone and
        // mode 2 goes on to 25:00.
        QTest::newRow("over a day with pause") << "01.03.2024 08:00"
                                               << "02.03.2024 10:00"
                                               << "01:30"
                                               << "24:30"
                                               << "24:30"
                                               << "25:00";
        QTest::newRow("three-digit hours") << "01.03.2024 08:00"
                                           << "06.03.2024 08:05"
                                           << "00:00"
                                           << "120:05"
                                           << "120:30"
                                           << "121:00";
        // Four days are 96 hours, plus 3:59 gives 99:59. Rounding then adds a digit to the hours,
        // so the width of the text must not be fixed at two.
        QTest::newRow("99:59 rounded up") << "01.03.2024 00:00"
                                          << "05.03.2024 03:59"
                                          << "00:00"
                                          << "99:59"
                                          << "100:00"
                                          << "100:00";
        QTest::newRow("23 h 45 min") << "01.03.2024 00:00"
                                     << "01.03.2024 23:45"
                                     << "00:00"
                                     << "23:45"
                                     << "24:00"
                                     << "24:00";
        // The difference is taken from the clock readings. Where clocks go forward that night only
        // two hours really pass, but the entry still counts three.
        QTest::newRow("over the spring time change") << "31.03.2024 01:00"
                                                     << "31.03.2024 04:00"
                                                     << "00:00"
                                                     << "03:00"
                                                     << "03:00"
                                                     << "03:00";
        // Days, months and hours may lack the leading zero and the year may have two digits. 1:05
        // less 0:05 gives the 01:00 expected.
        QTest::newRow("lenient texts") << "1.3.24 8:00"
                                       << "1.3.24 9:05"
                                       << "0:05"
                                       << "01:00"
                                       << "01:00"
                                       << "01:00";
        // A start that cannot be read yields 00:00 in every mode, with no error that a caller
        // could tell from an entry of zero length.
        QTest::newRow("unreadable start") << "gestern"
                                          << "01.03.2024 10:20"
                                          << "00:00"
                                          << "00:00"
                                          << "00:00"
                                          << "00:00";
        QTest::newRow("unreadable pause") << "01.03.2024 08:00"
                                          << "01.03.2024 10:20"
                                          << ""
                                          << "00:00"
                                          << "00:00"
                                          << "00:00";
        // 10 minutes less 30 is written as a sign and an amount, -00:20, unlike the "-01 h 40 min"
        // form of ComputeNetTime(). It stays unrounded in all modes.
        QTest::newRow("pause longer than entry") << "01.03.2024 08:00"
                                                 << "01.03.2024 08:10"
                                                 << "00:30"
                                                 << "-00:20"
                                                 << "-00:20"
                                                 << "-00:20";
    }
    void entryDuration()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, pause);
        QFETCH(QString, round0);
        QFETCH(QString, round1);
        QFETCH(QString, round2);
        QCOMPARE(EntryDuration(start, end, pause, 0), round0);
        QCOMPARE(EntryDuration(start, end, pause, 1), round1);
        QCOMPARE(EntryDuration(start, end, pause, 2), round2);
    }

    void elapsedTime_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("current");
        // Counted in seconds: the row with 65 takes 1:05 off 3:05:07 and leaves 03:04:02.
        // TrackingPause in the dialog's tests holds milliseconds, so the two must not be mixed up.
        QTest::addColumn<qint64>("pause");
        QTest::addColumn<QString>("expected");
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0, 0));
        QTest::newRow("just started") << start << start << qint64(0) << "00:00:00";
        QTest::newRow("minus pause") << start << start.addSecs(3 * 3600 + 5 * 60 + 7) << qint64(65) << "03:04:02";
        QTest::newRow("59:59") << start << start.addSecs(59 * 60 + 59) << qint64(0) << "00:59:59";
        QTest::newRow("a whole day") << start << start.addSecs(24 * 3600) << qint64(0) << "24:00:00";
        QTest::newRow("25 hours stay 25") << start << start.addSecs(25 * 3600) << qint64(0) << "25:00:00";
        QTest::newRow("a hundred hours") << start << start.addSecs(100 * 3600 + 1) << qint64(0) << "100:00:01";
        // A current time before the start gives zero and not a negative text.
        QTest::newRow("clock set back") << start << start.addSecs(-10) << qint64(0) << "00:00:00";
        // A default QDateTime is invalid and stands for a tracking without a start, which also
        // shows as zero.
        QTest::newRow("no start") << QDateTime() << start << qint64(0) << "00:00:00";
        // Both times are explicitly local, so the result must follow the clock on the wall: 01:00
        // to 04:00 is three hours. Counting the seconds really elapsed would give two in a zone
        // that changes that night.
        const QDateTime beforeChange(QDate(2024, 3, 31), QTime(1, 0), Qt::LocalTime);
        const QDateTime afterChange(QDate(2024, 3, 31), QTime(4, 0), Qt::LocalTime);
        QTest::newRow("wall clock over the spring change") << beforeChange << afterChange << qint64(0) << "03:00:00";
    }
    void elapsedTime()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, current);
        QFETCH(qint64, pause);
        QFETCH(QString, expected);
        QCOMPARE(FormatElapsedTime(start, current, pause), expected);
    }
};

// The .moc include that follows is needed because this class, too, has Q_OBJECT inside a .cpp.
TEMPULIN_TEST(TestDurations)
#include "tst_Durations.moc"
