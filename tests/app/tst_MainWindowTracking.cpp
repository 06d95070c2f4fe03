// The main window while a tracking runs: its clock, a tracking the last run left, and closing during one.
#include "AppFixture.h"
#include "MainWindowFixtures.h"
#include "TestRegistry.h"
#include "app/TileMenuEntries.h"
#include "app/Unit_Tempulin.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/menus/BRVTileMenu.h"
#include "data/MainConnection.h"
#include "tracking/Tracker.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace MainWindowFixtures;

namespace {

// Notes every dialog's name in shown and answers a time-away question with
// "stop at its start"; every other dialog closes as it stands.
std::function<int(QDialog &)> answerStopRecording(QStringList &shown)
{
    return [&shown](QDialog &dialog) {
        shown << dialog.objectName();
        if (auto *stop = dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Stop")))
            stop->Click();
        return dialog.result();
    };
}

} // namespace

class TestMainWindowTracking : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void tickByStateAndPage()
    {
        AppFixture f;
        const QDateTime t0(QDate(2024, 3, 1), QTime(8, 0, 0));
        f.platform.setNow(t0);
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        TrackingTimer->stop();

        w.ShowFrame(fcPersonen);
        w.TrackingTimerTick(); // stopped, another page: nothing changes
        QCOMPARE(w.topBarText(), QStringLiteral("Beteiligte Personen"));

        Tracker::start(t0);
        f.platform.advance((3600 + 2 * 60 + 3) * 1000);
        w.TrackingTimerTick();
        QCOMPARE(w.topBarText(), QStringLiteral("Tempulin: 01:02:03"));

        Tracker::pause(f.platform.now());
        f.platform.advance(2500); // ticks late or missing: the pause is still counted in full
        w.TrackingTimerTick();
        QCOMPARE(w.topBarText(), QStringLiteral("Tempulin angehalten..."));
        QCOMPARE(Tracker::pauseMilliseconds(f.platform.now()), 2500);

        w.ShowFrame(fcTracking); // a paused tracking shows its clock at once
        QCOMPARE(activeFake(w)->elapsed, QStringLiteral("01:02:03"));
        f.platform.advance(60'000);
        w.TrackingTimerTick();
        QCOMPARE(activeFake(w)->elapsed, QStringLiteral("01:02:03"));
        QCOMPARE(w.topBarText(), QStringLiteral("Tempulin"));

        Tracker::start(f.platform.now());
        f.platform.advance(25LL * 3600 * 1000);
        w.TrackingTimerTick();
        QCOMPARE(w.topBarText(), QStringLiteral("Tempulin"));
        QCOMPARE(activeFake(w)->elapsed, QStringLiteral("26:02:03"));
    }

    // The machine slept two hours; the answer "stop at its start" ends the
    // tracking there, and the tracking page stays (it follows the stop as it
    // follows every change of the tracker).
    void timeAwayAskedAtTheTick()
    {
        AppFixture f;
        const QDateTime t0(QDate(2024, 3, 1), QTime(8, 0, 0));
        f.platform.setNow(t0);
        QStringList shown;
        f.platform.dialogHandler = answerStopRecording(shown);
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        TrackingTimer->stop();
        w.ShowFrame(fcTracking);
        Tracker::start(t0);
        f.platform.advance(1000);
        w.TrackingTimerTick();
        const QPointer<FrameBase> before = w.activeFrame();

        f.platform.setNow(f.platform.now().addSecs(2 * 3600));
        w.TrackingTimerTick();
        QCOMPARE(shown, (QStringList {"DLG_Absence", "DLG_Tracking"}));
        QCOMPARE(TrackingState, tsStopped);
        QVERIFY(before);
        QCOMPARE(w.activeFrame(), before.data());
    }

    // The machine slept while paused, then Start on the tracking page: no
    // question, inside the click or after it. Away while running, then the
    // page's Pause: the question comes first, and its "Um … beenden" stops
    // the tracking through the page it leaves standing.
    void thePageOutlivesTheQuestionsItsButtonsBring()
    {
        AppFixture f;
        const QDateTime t0(QDate(2024, 3, 1), QTime(8, 0, 0));
        f.platform.setNow(t0);
        QStringList shown;
        f.platform.dialogHandler = answerStopRecording(shown);
        TForm_Tempulin w; // the program's own pages
        QVERIFY(w.FormCreate());
        TrackingTimer->stop();
        QSqlQuery insert(MainConnection());
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) "
                                           "VALUES ('PR000001', 1, 'Website')")));
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) "
                                           "VALUES ('AG000001', 'PR000001', 1, 'Entwurf')")));
        w.ShowFrame(fcTracking);
        const QPointer<FrameBase> page = w.activeFrame();
        auto *start = page->findChild<QToolButton *>(QStringLiteral("TB_Tracking_Start"));
        auto *pause = page->findChild<QToolButton *>(QStringLiteral("TB_Tracking_Pause"));
        start->click();
        f.platform.advance(40'000);
        w.TrackingTimerTick();
        pause->click();
        f.platform.sleep(3600'000);

        start->click();
        QVERIFY(shown.isEmpty());
        f.platform.advance(1000);
        w.TrackingTimerTick();
        QVERIFY(shown.isEmpty());
        QCOMPARE(TrackingState, tsRunning);

        f.platform.sleep(1800'000);
        pause->click();
        QCOMPARE(shown, (QStringList {"DLG_Absence", "DLG_Tracking"}));
        QCOMPARE(TrackingState, tsStopped);
        QVERIFY(page);
        QCOMPARE(w.activeFrame(), page.data());
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("Label_TrackingInfo"))->text(),
                 QStringLiteral("Tempulin beendet"));
    }

    void aTrackingGoesOnAfterACrash()
    {
        AppFixture f;
        const QDateTime t0(QDate(2024, 3, 1), QTime(8, 0, 0));
        f.writeIni("[TRACKING]\r\nState=0\r\nStart=2024-03-01 08:00:00.000\r\nPause=60000\r\n");
        f.platform.setNow(t0.addSecs(3600));
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        QCOMPARE(TrackingState, tsRunning);
        QCOMPARE(TrackingStart, t0);
        w.show();
        QTRY_VERIFY(w.activeFrame());
        QCOMPARE(activeFake(w)->elapsed, QStringLiteral("00:59:00"));
    }

    // A run that died while the save dialog was open: the next start offers
    // the period again with its own start, end and pause, and the closed
    // dialog ends it.
    void aPeriodStoppedInTheLastRunIsOfferedAgain()
    {
        AppFixture f;
        f.writeIni("[TRACKING]\r\nState=2\r\nStart=2024-03-01 08:00:00.000\r\nPause=60000\r\n"
                   "Stop=2024-03-01 09:30:00.000\r\n");
        f.platform.setNow(QDateTime(QDate(2024, 3, 2), QTime(7, 0)));
        QStringList offered;
        f.platform.dialogHandler = [&offered, &f](QDialog &aDialog) {
            if (!qobject_cast<TDLG_Tracking *>(&aDialog))
                return int(QDialog::Rejected);
            for (const char *name :
                 {"DatePicker_Start", "TimePicker_Start", "DatePicker_Ende", "TimePicker_Ende", "TimePicker_Pause"})
                offered << aDialog.findChild<QDateTimeEdit *>(QLatin1String(name))->text();
            offered << IniFile(f.iniPath()).readString(QStringLiteral("TRACKING"), QStringLiteral("Stop"), {});
            return int(QDialog::Rejected);
        };
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(!offered.isEmpty());
        QCOMPARE(offered,
                 (QStringList {"01.03.2024", "08:00", "01.03.2024", "09:30", "00:01", "2024-03-01 09:30:00.000"}));
        QVERIFY(!Tracker::awaitsSaving());
        QCOMPARE(IniFile(f.iniPath()).readString(QStringLiteral("TRACKING"), QStringLiteral("Stop"), {}), QString());
    }

    void closeAsksWhileATrackingRuns()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.activeFrame());
        w.ShowFrame(fcAuswertung);

        QWidget help; // any other window of the program, such as the help window
        help.show();
        const QSignalSpy ends(&w, &TForm_Tempulin::OnProgramEnd);

        Tracker::start(f.platform.now());
        Tracker::pause(f.platform.now());
        QVERIFY(!w.close()); // the scripted answer is "No"
        QVERIFY(help.isVisible());
        QCOMPARE(ends.count(), 0);
        QCOMPARE(f.platform.lastMessage().text,
                 QStringLiteral("Sie haben eine Tempulin gestartet!\r\n\r\nMöchten Sie diese Tempulin verwerfen?"));
        QCOMPARE(f.platform.lastMessage().caption, QStringLiteral("Bestätigen"));
        QCOMPARE(activeFake(w)->builtFor, fcTracking);

        f.platform.answerNextMessage(mrYes);
        QVERIFY(w.close());
        QVERIFY(!help.isVisible()); // the run ends with the main window
        QCOMPARE(ends.count(), 1);
        QCOMPARE(TrackingState, tsStopped); // "Ja" drops the tracking, also from the settings file
        QCOMPARE(IniFile(f.iniPath()).readInteger(QStringLiteral("TRACKING"), QStringLiteral("State"), -1), 2);

        f.platform.clearCalls();
        w.show();
        QVERIFY(w.close());
        QVERIFY(f.platform.messages().isEmpty());
    }

    // The data folder dialog asks the close question itself before it changes
    // anything; the window then ends without asking again.
    void dialogEndsTheProgramWithoutASecondQuestion()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.activeFrame());
        Tracker::start(f.platform.now());
        f.platform.dialogHandler = [](QDialog &aDialog) {
            aDialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_OK"))->Click();
            return aDialog.result();
        };

        QWidget help;
        help.show();
        Q_EMIT w.tileMenu()->OnItemClick(tmeDatenverzeichnis); // "Nein" to the close question
        QVERIFY(w.isVisible());
        QVERIFY(help.isVisible());
        QCOMPARE(TrackingState, tsRunning);

        f.platform.clearCalls();
        f.platform.answerNextMessage(mrYes);
        Q_EMIT w.tileMenu()->OnItemClick(tmeDatenverzeichnis);
        QVERIFY(!w.isVisible());
        QVERIFY(!help.isVisible());
        QCOMPARE(f.platform.count(QStringLiteral("messageDlg")), 2); // the question and the note
        QCOMPARE(TrackingState, tsStopped);
        QCOMPARE(IniFile(f.iniPath()).readInteger(QStringLiteral("TRACKING"), QStringLiteral("State"), -1), 2);
    }
};

TEMPULIN_TEST(TestMainWindowTracking)
#include "tst_MainWindowTracking.moc"
