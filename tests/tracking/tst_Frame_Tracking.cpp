/*
 * Clicks through the tracking page and also steers the same tracker from outside it, then compares
 * labels, button states, the global tracking variables and the settings file. A scripted object
 * behind FDb supplies the clock, the answers to message boxes and the results of dialogs, so
 * nothing waits for real time or a user. Start, pause and stop change global state, and the page
 * has to follow whichever side caused the change. init sets the clock to T0 before each test, and
 * the expected times count from there.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/buttons/BRVToolButton.h"
#include "tracking/ui/TrackerControl.h"
#include "tracking/ui/Unit_DLG_Tracking.h"
#include "tracking/ui/Unit_Frame_Tracking.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime T0(QDate(2024, 3, 1), QTime(8, 0, 0));

// Copies taken while the save dialog is open. Once it has closed, TrackingStart has moved on and
// the pause and the stored stop moment are cleared, so the values could not be checked afterwards.
struct SeenByTheSaveDialog {
    QDateTime start;
    // A measured pause is not negative, so -1 tells a handler that did not run from a pause of 0.
    qint64 pause = -1;
    int calls = 0;
    QString storedStop; // what the settings file holds while the dialog is open
};

// Opens the settings file anew on each call and falls back to an empty text when the key is
// absent, which is how the test recognises a period that is over.
QString storedTracking(const QString &key)
{
    return IniFile(IniFilePath).readString(QStringLiteral("TRACKING"), key, QString());
}

} // namespace

class TestFrameTracking : public FreshDatabaseTest
{
    Q_OBJECT
private Q_SLOTS:
    // Takes the place of the base slot of the same name, so the base part has to be called by
    // hand. It comes first because the next line already uses FDb.
    void init()
    {
        FreshDatabaseTest::init();
        FDb->scripted().setNow(T0);
    }

    // The rows column holds SQL to run before the page is built. The title tells the two missing
    // cases apart, while both leave the buttons disabled.
    void titleAndButtonsFollowWhatCanBeTracked_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no project") << QStringList() << " Kein Projekt für die Tempulin vorhanden" << false;
        QTest::newRow("no task") << QStringList {sProject} << " Keine Aufgaben für die Tempulin vorhanden" << false;
        QTest::newRow("both") << QStringList {sProject, sTask} << " Tempulin" << true;
    }
    void titleAndButtonsFollowWhatCanBeTracked()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, title);
        QFETCH(bool, enabled);
        // The rows go in before the frame is built, so its constructor can already find them.
        for (const QString &row : rows)
            FDb->exec(row);
        TFrame_Tracking frame(nullptr);
        QCOMPARE(label(frame, "Label_Tracking_Title")->text(), title);
        const QColor band = label(frame, "Label_Tracking_Title")->palette().color(QPalette::Window);
        // Blue when tracking is possible, red when a project or task is missing.
        QCOMPARE(band, enabled ? QColor(0x10, 0x6E, 0xBE) : QColor(0xC0, 0x39, 0x2B));
        for (const char *name : {"TB_Tracking_Start", "TB_Tracking_Pause", "TB_Tracking_Stop"})
            QCOMPARE(button(frame, name)->isEnabled(), enabled);
        // click() on a disabled button does nothing in Qt, so without a project or task the
        // tracker must still be stopped afterwards.
        frame.findChild<BRVToolButton *>(QStringLiteral("TB_Tracking_Start"))->click();
        QCOMPARE(TrackingState, enabled ? tsRunning : tsStopped);
    }

    // Timeline from T0: 10 s work, 20 s pause, 5 s work. The stop falls on 08:00:35 and the pause
    // is 20,000 ms, which leaves 15 s of work.
    void aWholeTrackedPeriod()
    {
        FDb->exec(sProject);
        FDb->exec(sTask);
        SeenByTheSaveDialog seen;
        // Declared before the frame, so it is destroyed after it and the settings file keeps its
        // directory for the frame's whole life.
        const QTemporaryDir settings;
        IniFilePath = settings.filePath(QStringLiteral("Tempulin.ini"));
        // Runs in place of the modal dialog, when the stop is recorded but the period has not
        // ended yet. It answers Rejected, and the checks further down still expect the period to
        // be over.
        FDb->scripted().dialogHandler = [&seen](QDialog &dialog) {
            seen.calls += qobject_cast<TDLG_Tracking *>(&dialog) ? 1 : 0;
            seen.start = TrackingStart;
            seen.pause = TrackingPause;
            seen.storedStop = storedTracking(QStringLiteral("Stop"));
            return int(QDialog::Rejected);
        };
        TFrame_Tracking frame(nullptr);
        ShowWelcome = false;

        button(frame, "TB_Tracking_Start")->click();
        QCOMPARE(label(frame, "Label_TrackingInfo")->text(), QStringLiteral("Tempulin gestartet: 01.03.2024 08:00"));
        QVERIFY(button(frame, "TB_Tracking_Start")->isChecked());
        FDb->scripted().advance(10'000);
        button(frame, "TB_Tracking_Pause")->click();
        QCOMPARE(label(frame, "Label_TrackingInfo")->text(), QStringLiteral("Tempulin angehalten"));
        QVERIFY(button(frame, "TB_Tracking_Pause")->isChecked());
        QVERIFY(!button(frame, "TB_Tracking_Start")->isChecked());
        QCOMPARE(button(frame, "TB_Tracking_Start")->toolTip(), QStringLiteral("Tempulin fortsetzen"));
        FDb->scripted().advance(20'000);

        // "Nein" to the stop question: still paused, the pause goes on.
        button(frame, "TB_Tracking_Stop")->click();
        // No answer was queued for this question, and the unchanged paused state shows that it
        // counted as a refusal.
        QCOMPARE(FDb->scripted().lastMessage().text, QStringLiteral("Tempulin beenden?"));
        QCOMPARE(TrackingState, tsPaused);
        QVERIFY(!button(frame, "TB_Tracking_Stop")->isChecked());

        // Start doubles as resume: the label names the first start again, not the moment of
        // resuming.
        button(frame, "TB_Tracking_Start")->click();
        QCOMPARE(label(frame, "Label_TrackingInfo")->text(), QStringLiteral("Tempulin gestartet: 01.03.2024 08:00"));
        FDb->scripted().advance(5'000);
        // Queued before the click, because the question is asked and answered inside it.
        FDb->scripted().answerNextMessage(mrYes);
        button(frame, "TB_Tracking_Stop")->click();

        QCOMPARE(seen.calls, 1);
        QCOMPARE(seen.start, T0);
        QCOMPARE(seen.pause, 20'000);
        QCOMPARE(seen.storedStop, QStringLiteral("2024-03-01 08:00:35.000"));
        QCOMPARE(storedTracking(QStringLiteral("Stop")), QString()); // the closed dialog ended the period
        QCOMPARE(storedTracking(QStringLiteral("Start")), QString());
        QCOMPARE(TrackingState, tsStopped);
        QCOMPARE(label(frame, "Label_TrackingInfo")->text(), QStringLiteral("Tempulin beendet"));
        // After the dialog the start is set to the current clock: 10 + 20 + 5 s after T0.
        QCOMPARE(TrackingStart, T0.addSecs(35));
        QCOMPARE(TrackingPause, 0);
        for (const char *name : {"TB_Tracking_Start", "TB_Tracking_Pause", "TB_Tracking_Stop"})
            QVERIFY(!button(frame, name)->isChecked());
    }

    // The panel icon's menu and the session bus steer the same tracker: the
    // page shows what they did.
    void showsTheTrackerSteeredFromElsewhere()
    {
        FDb->exec(sProject);
        FDb->exec(sTask);
        TFrame_Tracking frame(nullptr);
        TrackerControl &control = TrackerControl::instance();
        // No button is clicked in this test; the frame has to pick up each change made through the
        // shared control object.
        QVERIFY(control.start());
        QVERIFY(button(frame, "TB_Tracking_Start")->isChecked());
        QCOMPARE(label(frame, "Label_TrackingInfo")->text(), QStringLiteral("Tempulin gestartet: 01.03.2024 08:00"));
        QVERIFY(control.pause());
        QVERIFY(button(frame, "TB_Tracking_Pause")->isChecked());
        QCOMPARE(button(frame, "TB_Tracking_Start")->toolTip(), QStringLiteral("Tempulin fortsetzen"));
        QVERIFY(!control.pause()); // only a running tracking pauses

        // With false the question is skipped, but a dialog is still executed once.
        QVERIFY(control.stop(&frame, false));
        QCOMPARE(FDb->scripted().count(QStringLiteral("execDialog")), 1);
        QVERIFY(FDb->scripted().messages().isEmpty()); // not asked
        QCOMPARE(label(frame, "Label_TrackingInfo")->text(), QStringLiteral("Tempulin beendet"));
        for (const char *name : {"TB_Tracking_Start", "TB_Tracking_Pause", "TB_Tracking_Stop"})
            QVERIFY(!button(frame, name)->isChecked());
        QVERIFY(!control.stop(&frame, true)); // nothing to stop, nothing asked
        QVERIFY(FDb->scripted().messages().isEmpty());
    }

    void welcomePanelUntilTheFirstPageCloses()
    {
        {
            // The inner block destroys the first frame at its end, and ShowWelcome is checked
            // after that.
            TFrame_Tracking frame(nullptr);
            frame.resize(984, 600);
            frame.show();
            // isVisible() also depends on the parents, so it can be true only after the frame
            // itself was shown.
            QVERIFY(frame.findChild<QWidget *>(QStringLiteral("Panel_Start"))->isVisible());
            QVERIFY(!frame.findChild<QWidget *>(QStringLiteral("Panel_Tracking"))->isVisible());
            const QWidget *panel = frame.findChild<QWidget *>(QStringLiteral("Panel_Start"));
            const QWidget *client = panel->parentWidget();
            // Half the client size less a fixed offset, in whole numbers: a client 984 wide would
            // put the panel at 492 - 250 = 242.
            QCOMPARE(panel->x(), client->width() / 2 - 250);
            QCOMPARE(panel->y(), client->height() / 2 - 150);
        }
        QVERIFY(!ShowWelcome);
        TFrame_Tracking frame(nullptr);
        frame.show();
        QVERIFY(frame.findChild<QWidget *>(QStringLiteral("Panel_Tracking"))->isVisible());
        QVERIFY(!frame.findChild<QWidget *>(QStringLiteral("Panel_Start"))); // never built
        QCOMPARE(label(frame, "Label_TrackingTime")->text(), QStringLiteral("00:00:00"));
    }

private:
    // The name must belong to a QLabel inside the frame: findChild returns null otherwise, and the
    // callers use the result at once.
    static QLabel *label(const QWidget &aFrame, const char *aName)
    {
        return aFrame.findChild<QLabel *>(QLatin1String(aName));
    }
    static BRVToolButton *button(const QWidget &aFrame, const char *aName)
    {
        return aFrame.findChild<BRVToolButton *>(QLatin1String(aName));
    }

    inline static const QString sProject = QStringLiteral(
        "INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) VALUES ('PR000001', 1, 'Website')");
    // Refers to PR000001, so the tests run sProject before it.
    inline static const QString sTask
        = QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) "
                         "VALUES ('AG000001', 'PR000001', 1, 'Entwurf')");
};

TEMPULIN_TEST(TestFrameTracking)
#include "tst_Frame_Tracking.moc"
