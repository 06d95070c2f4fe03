/*
 * Tests the time tracker without any window: starting, pausing, stopping, and restoring its state
 * from the settings file. Each call gets the current moment as an argument, so hours pass without
 * waiting. The state lives in global variables such as TrackingState and TrackingPause. A new run
 * of the program is played by clearing them with ResetProgramState, setting IniFilePath again and
 * calling Tracker::loadState, in that order.
 */
#include "TestRegistry.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "tracking/Tracker.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime T0(QDate(2024, 3, 1), QTime(8, 0, 0));

// Seconds counted from T0; a negative number gives a moment before the start.
QDateTime at(qint64 seconds)
{
    return T0.addSecs(seconds);
}

} // namespace

class TestTracker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The directory is shared by all tests of the class, so the file is removed each time;
    // otherwise a test could load the state left by the one before.
    void init()
    {
        ResetProgramState();
        QVERIFY(FDir.isValid());
        IniFilePath = FDir.filePath(QStringLiteral("Tempulin.ini"));
        QFile::remove(IniFilePath);
    }
    void cleanup() { ResetProgramState(); }

    void pauseIsMeasuredByTheClock()
    {
        // Start, 10 s work, 20 s pause, 5 s work: the clock reads 15 s, however
        // the ticks came in between.
        QVERIFY(Tracker::start(at(0)));
        QVERIFY(Tracker::pause(at(10)));
        // While paused, the clock shows the 10 s worked so far, and just the running pause grows.
        QCOMPARE(Tracker::elapsedText(at(13)), QStringLiteral("00:00:10")); // frozen while paused
        QCOMPARE(Tracker::pauseMilliseconds(at(13)), 3000);
        QVERIFY(Tracker::start(at(30)));
        QCOMPARE(Tracker::elapsedText(at(35)), QStringLiteral("00:00:15"));
        QCOMPARE(Tracker::elapsedSeconds(at(35)), 15);
        // Time worked never goes below zero, even when the clock is behind the start.
        QCOMPARE(Tracker::elapsedSeconds(at(-60)), 0); // the clock set back before the start
        QCOMPARE(TrackingStart, at(0));

        // A suspended machine: the pause of two hours is pause, not work.
        QVERIFY(Tracker::pause(at(40)));
        // Stopping out of a pause closes that pause first, so its two hours are added to the 20 s
        // from before.
        QVERIFY(Tracker::stop(at(40 + 7200)));
        QCOMPARE(TrackingState, tsStopped);
        QCOMPARE(TrackingPause, qint64(20 + 7200) * 1000);
        // Work ran from 0 to 10 and from 30 to 40: 7240 s in all less 7220 s of pause leaves 20 s.
        QCOMPARE(Tracker::elapsedText(at(40 + 7200)), QStringLiteral("00:00:20"));
    }

    // A call that does not fit the state returns false and changes nothing: a second start must
    // not move TrackingStart, nor a second pause the beginning of the pause.
    void transitionsThatDoNothing()
    {
        QVERIFY(!Tracker::pause(at(0)));
        QVERIFY(!Tracker::stop(at(0)));
        QVERIFY(Tracker::start(at(0)));
        QVERIFY(!Tracker::start(at(5)));
        QCOMPARE(TrackingStart, at(0));
        QVERIFY(Tracker::pause(at(5)));
        QVERIFY(!Tracker::pause(at(6)));
        QCOMPARE(TrackingPauseBegin, at(5));
    }

    // The pause begins at 100 and the clock then reads 50. The difference of -50 s counts as 0,
    // since a negative pause would lengthen the work.
    void clockSetBackDuringAPauseAddsNothing()
    {
        Tracker::start(at(0));
        Tracker::pause(at(100));
        QCOMPARE(Tracker::pauseMilliseconds(at(50)), 0);
        Tracker::start(at(50));
        QCOMPARE(TrackingPause, 0);
    }

    void resetAfterTheSaveDialogBeginsAfresh()
    {
        Tracker::start(at(0));
        Tracker::pause(at(10));
        Tracker::stop(at(20));
        // Sets the start to the given moment and clears the pause, but does not begin to track;
        // the start at 30 then counts from 30, not from 25.
        Tracker::reset(at(25));
        QCOMPARE(TrackingStart, at(25));
        QCOMPARE(TrackingPause, 0);
        Tracker::start(at(30));
        QCOMPARE(Tracker::elapsedText(at(30)), QStringLiteral("00:00:00"));
    }

    void stateSurvivesInTheSettingsFile_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    void stateSurvivesInTheSettingsFile()
    {
        QFETCH(bool, paused);
        // 60 s work and 30 s pause, then work again from 90 on. The paused row stops that work at
        // 120.
        Tracker::start(at(0));
        Tracker::pause(at(60));
        Tracker::start(at(90));
        if (paused)
            Tracker::pause(at(120));

        // A new run of the program, an hour later.
        ResetProgramState();
        IniFilePath = FDir.filePath(QStringLiteral("Tempulin.ini"));
        Tracker::loadState(at(3600));
        QCOMPARE(TrackingState, paused ? tsPaused : tsRunning);
        QCOMPARE(TrackingStart, at(0));
        // Running: 3600 - 30 = 3570 s, which is 00:59:30. Paused at 120: 120 - 30 = 90 s, however
        // long the program was closed.
        QCOMPARE(Tracker::elapsedText(at(3600)), paused ? QStringLiteral("00:01:30") : QStringLiteral("00:59:30"));
        // Time away is counted from the last resume on, also after a new run.
        QCOMPARE(TrackingLastChange, paused ? at(120) : at(90));

        // Discarding must also clear the file, or the next run would bring the tracking back.
        Tracker::discard(at(3601));
        ResetProgramState();
        IniFilePath = FDir.filePath(QStringLiteral("Tempulin.ini"));
        Tracker::loadState(at(3700));
        QCOMPARE(TrackingState, tsStopped);
    }

    // Stop keeps the period in the file while the save dialog is open; a run
    // that dies there offers it again, and only the closed dialog ends it.
    void aStoppedPeriodIsKeptUntilItsSaveDialogCloses()
    {
        // Paused from 60 until the stop at 100, which makes the pause of 40,000 ms expected below.
        Tracker::start(at(0));
        Tracker::pause(at(60));
        Tracker::stop(at(100));
        QVERIFY(Tracker::awaitsSaving());

        ResetProgramState();
        IniFilePath = FDir.filePath(QStringLiteral("Tempulin.ini"));
        Tracker::loadState(at(3600));
        QCOMPARE(TrackingState, tsStopped);
        QVERIFY(Tracker::awaitsSaving());
        QCOMPARE(TrackingStart, at(0));
        QCOMPARE(TrackingPause, 40'000);
        // The stop moment comes from the file; the hour until the reload is not added to the
        // period.
        QCOMPARE(TrackingStop, at(100));

        Tracker::reset(at(3700));
        QVERIFY(!Tracker::awaitsSaving());
        ResetProgramState();
        IniFilePath = FDir.filePath(QStringLiteral("Tempulin.ini"));
        Tracker::loadState(at(3800));
        QVERIFY(!Tracker::awaitsSaving());
        // With nothing left to restore, the start is set to the moment of loading.
        QCOMPARE(TrackingStart, at(3800));
    }

    // In these rows state 0 is a running tracking, 1 a paused and 2 a stopped one whose period
    // still waits to be saved. Every row breaks one rule, and the whole tracking is then dropped
    // instead of being repaired.
    void garbageStartsStoppedAndKeepsTheRest_data()
    {
        QTest::addColumn<QByteArray>("tracking");
        QTest::newRow("unreadable start") << QByteArray("State=0\r\nStart=gestern\r\nPause=0\r\n");
        QTest::newRow("state 7") << QByteArray("State=7\r\nStart=2024-03-01 08:00:00.000\r\nPause=0\r\n");
        QTest::newRow("negative pause") << QByteArray("State=0\r\nStart=2024-03-01 08:00:00.000\r\nPause=-5\r\n");
        // The pause is given in milliseconds: 999,999,999 ms are over eleven days, while just one
        // hour has passed since the start.
        QTest::newRow("pause longer than the tracking")
            << QByteArray("State=0\r\nStart=2024-03-01 08:00:00.000\r\nPause=999999999\r\n");
        QTest::newRow("start in the future") << QByteArray("State=0\r\nStart=2030-01-01 08:00:00.000\r\nPause=0\r\n");
        QTest::newRow("stop in the future")
            << QByteArray("State=2\r\nStart=2024-03-01 08:00:00.000\r\nPause=0\r\nStop=2030-01-01 08:00:00.000\r\n");
        QTest::newRow("state not a number") << QByteArray("State=x\r\nStart=2024-03-01 08:00:00.000\r\nPause=0\r\n");
        QTest::newRow("stopped without a stop moment")
            << QByteArray("State=2\r\nStart=2024-03-01 08:00:00.000\r\nPause=0\r\n");
        QTest::newRow("stop before the start")
            << QByteArray("State=2\r\nStart=2024-03-01 08:00:00.000\r\nPause=0\r\nStop=2024-03-01 07:00:00.000\r\n");
        // A pause of 60 s cannot fit into a period of 30 s.
        QTest::newRow("pause longer than the stopped period") << QByteArray(
            "State=2\r\nStart=2024-03-01 08:00:00.000\r\nPause=60000\r\nStop=2024-03-01 08:00:30.000\r\n");
    }
    void garbageStartsStoppedAndKeepsTheRest()
    {
        QFETCH(QByteArray, tracking);
        QFile file(IniFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The task key and the other section surround the bad values, so the test can see that
        // dropping the tracking leaves both in the file.
        file.write("[TRACKING]\r\nID=AG000003\r\n" + tracking + "[SETTINGS]\r\nRoundTime=2\r\n");
        file.close();
        Tracker::loadState(at(3600));
        QCOMPARE(TrackingState, tsStopped);
        QVERIFY(!Tracker::awaitsSaving());
        QCOMPARE(TrackingStart, at(3600));
        QCOMPARE(TrackingPause, 0);
        // Opened after loadState, so it reads the file as that call left it.
        const IniFile ini(IniFilePath);
        QCOMPARE(ini.readString(QStringLiteral("TRACKING"), QStringLiteral("ID"), {}), QStringLiteral("AG000003"));
        QCOMPARE(ini.readInteger(QStringLiteral("SETTINGS"), QStringLiteral("RoundTime"), 0), 2);
    }

    // Only the running pause is lost: the tracking stays, paused from now on.
    void anUnusablePauseBeginKeepsThePausedTracking_data()
    {
        QTest::addColumn<QByteArray>("pauseBegin");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("unreadable") << QByteArray("PauseBegin=gestern\r\n");
        QTest::newRow("before the start") << QByteArray("PauseBegin=2024-02-01 08:00:00.000\r\n");
        QTest::newRow("in the future") << QByteArray("PauseBegin=2030-01-01 08:00:00.000\r\n");
    }
    void anUnusablePauseBeginKeepsThePausedTracking()
    {
        QFETCH(QByteArray, pauseBegin);
        QFile file(IniFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The optional line is added at the end, so it still belongs to the TRACKING section. A
        // finished pause of 60 s is already stored.
        file.write("[TRACKING]\r\nState=1\r\nStart=2024-03-01 08:00:00.000\r\nPause=60000\r\n" + pauseBegin);
        file.close();
        Tracker::loadState(at(3600));
        QCOMPARE(TrackingState, tsPaused);
        QCOMPARE(TrackingStart, T0);
        QCOMPARE(TrackingPauseBegin, at(3600));
        // The pause now begins at 3600: 3600 - 60 = 3540 s of work, which is 00:59:00 and stays so
        // a minute later.
        QCOMPARE(Tracker::elapsedText(at(3660)), QStringLiteral("00:59:00"));
    }

private:
    // Lives as long as the test object, so the path stays valid across the simulated restarts.
    QTemporaryDir FDir;
};

TEMPULIN_TEST(TestTracker)
#include "tst_Tracker.moc"
