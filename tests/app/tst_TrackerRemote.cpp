#include "AppFixture.h"
#include "TestRegistry.h"
#include "app/TrackerRemote.h"
#include "app/Unit_Tempulin.h"
#include "common/Unit_Var.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/MainConnection.h"
#include "platform/RemoteTarget.h"
#include "tracking/Tracker.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QDateTime T0(QDate(2024, 3, 1), QTime(8, 0, 0));
const QString sAskStop = QStringLiteral("Tempulin beenden?");
const QString sCloseQuestion
    = QStringLiteral("Sie haben eine Tempulin gestartet!\r\n\r\nMöchten Sie diese Tempulin verwerfen?");

// A page that only takes what the main window hands it.
class QuietFrame final : public FrameBase
{
public:
    using FrameBase::FrameBase;
    void OnKeyClicked(TFrameKeyTyp) override { }
    void showElapsedTime(const QString &) override { }
};

FrameBase *makeQuiet(FrameClass, QWidget *owner)
{
    return new QuietFrame(owner);
}

// The program started on a scripted platform, with the projects and tasks a
// test asks for.
struct Program {
    explicit Program(bool aProject = true, bool aTask = true)
    {
        fixture.platform.setNow(T0);
        if (!window->FormCreate())
            return;
        QSqlQuery insert(MainConnection());
        if (aProject)
            insert.exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) "
                                       "VALUES ('PR000001', 1, 'Website')"));
        if (aTask)
            insert.exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) "
                                       "VALUES ('AG000001', 'PR000001', 1, 'Entwurf')"));
        window->show();
        // The panel and the bus come after the first page is painted.
        QTRY_VERIFY(fixture.platform.panelTarget);
    }

    ScriptedPlatform &platform() { return fixture.platform; }
    RemoteTarget *bus() { return fixture.platform.busTarget; }
    QString send(RemoteCommand aCommand, RemoteOrigin aOrigin = RemoteOrigin::Bus)
    {
        return window->remote()->command(aCommand, aOrigin);
    }
    int saveDialogs() const { return fixture.platform.count(QStringLiteral("execDialog")); }

    AppFixture fixture;
    std::unique_ptr<TForm_Tempulin> window = std::make_unique<TForm_Tempulin>(nullptr, makeQuiet);
};

} // namespace

class TestTrackerRemote : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void busAndPanelFollowTheTracker()
    {
        Program program;
        ScriptedPlatform &platform = program.platform();
        QVERIFY(program.bus());
        QCOMPARE(platform.panelTarget, program.bus());
        QCOMPARE(program.bus()->snapshot().state, QStringLiteral("stopped"));
        QCOMPARE(platform.panelToolTip, QStringLiteral("Keine Tempulin"));

        program.window->ShowFrame(fcPersonen); // the clock then runs in the top bar
        QCOMPARE(program.send(RemoteCommand::Start), QString());
        QCOMPARE(TrackingState, tsRunning);
        platform.advance(90'000);
        program.window->TrackingTimerTick();
        QCOMPARE(platform.panelToolTip,
                 QStringLiteral("Tempulin läuft\n00:01:30\nTempulin gestartet: 01.03.2024 08:00"));
        QCOMPARE(program.window->topBarText(), QStringLiteral("Tempulin: 00:01:30"));

        QCOMPARE(program.send(RemoteCommand::Pause, RemoteOrigin::Panel), QString());
        platform.advance(30'000);
        program.window->TrackingTimerTick();
        QCOMPARE(platform.panelToolTip,
                 QStringLiteral("Tempulin angehalten\n00:01:30\nTempulin gestartet: 01.03.2024 08:00"));
        // The machine slept during the pause: the resume asks nothing, in the
        // call or at the next tick.
        platform.sleep(3600'000);
        QCOMPARE(program.send(RemoteCommand::Start), QString());
        program.window->TrackingTimerTick();
        QCOMPARE(program.saveDialogs(), 0);
        platform.advance(10'000);
        const TrackerSnapshot shown = program.bus()->snapshot();
        QCOMPARE(shown.state, QStringLiteral("running"));
        QCOMPARE(shown.started, T0); // the first start, not the resume
        QCOMPARE(shown.elapsedSeconds, 100); // net of the 30 s pause
        QVERIFY(!shown.icon.isNull());

        // Stop from the bus: no question, the call returns before the save
        // dialog opens, and the window comes up with it.
        program.window->hide();
        bool shownWithDialog = false;
        platform.dialogHandler = [&](QDialog &aDialog) {
            shownWithDialog = qobject_cast<TDLG_Tracking *>(&aDialog) && program.window->isVisible()
                && program.bus()->snapshot().state == QLatin1String("stopped");
            return int(QDialog::Rejected);
        };
        QCOMPARE(program.send(RemoteCommand::Stop), QString());
        QCOMPARE(program.saveDialogs(), 0);
        QTRY_COMPARE(program.saveDialogs(), 1);
        QVERIFY(shownWithDialog);
        QVERIFY(!platform.messageTexts().contains(sAskStop));
        QCOMPARE(platform.stateSignals, (QStringList {"running", "paused", "running", "stopped"}));
        QCOMPARE(program.bus()->snapshot().elapsedSeconds, 0);
        QVERIFY(!program.bus()->snapshot().started.isValid());

        // Neither the panel nor the bus may call a remote that went with the window.
        program.window.reset();
        QVERIFY(!platform.busTarget && !platform.panelTarget);
    }

    void startIsRefusedWithTheTrackersReason_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("task");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no project") << false << false << "Kein Projekt für die Tempulin vorhanden";
        QTest::newRow("no task") << true << false << "Keine Aufgaben für die Tempulin vorhanden";
    }
    void startIsRefusedWithTheTrackersReason()
    {
        QFETCH(bool, project);
        QFETCH(bool, task);
        QFETCH(QString, reason);
        Program program(project, task);
        QCOMPARE(program.send(RemoteCommand::Start), reason);
        QCOMPARE(program.send(RemoteCommand::Start, RemoteOrigin::Panel), reason);
        QVERIFY(!program.bus()->canTrack());
        QCOMPARE(TrackingState, tsStopped);
        QVERIFY(program.platform().stateSignals.isEmpty());
    }

    // A call that comes while a question or a dialog waits for the person
    // waits itself, in order, and runs once the window is closed.
    void commandsWaitForTheOpenModalWindow()
    {
        Program program;
        ScriptedPlatform &platform = program.platform();
        program.send(RemoteCommand::Start);
        platform.advance(60'000);

        // Start and Pause while the save dialog holds the stopped period: the
        // period keeps its start and stop, the new tracking begins afterwards.
        QStringList answers;
        int waiting = 0;
        QDateTime stopSeen;
        platform.dialogHandler = [&](QDialog &) {
            answers << program.send(RemoteCommand::Start) << program.send(RemoteCommand::Pause);
            waiting = program.window->remote()->waitingCommands();
            stopSeen = TrackingStop;
            platform.advance(5'000);
            return int(QDialog::Rejected);
        };
        program.send(RemoteCommand::Stop);
        QTRY_COMPARE(program.saveDialogs(), 1);
        QCOMPARE(answers, (QStringList {QString(), QString()}));
        QCOMPARE(waiting, 2);
        QCOMPARE(stopSeen, T0.addSecs(60));
        QCOMPARE(TrackingState, tsStopped);
        program.window->TrackingTimerTick();
        QCOMPARE(TrackingState, tsPaused);
        // Each acted at the moment it was sent, not when the dialog closed.
        QCOMPARE(TrackingStart, T0.addSecs(60));
        QCOMPARE(TrackingPauseBegin, T0.addSecs(60));
        QCOMPARE(program.window->remote()->waitingCommands(), 0);

        // The panel's Stop asks as the page's button does; a Stop from the bus
        // while that question is open does not open a second save dialog.
        platform.dialogHandler = nullptr;
        platform.whileMessageOpen = [&](const QString &) { program.send(RemoteCommand::Stop); };
        program.send(RemoteCommand::Stop, RemoteOrigin::Panel);
        QTRY_COMPARE(platform.count(QStringLiteral("messageDlg")), 1);
        QCOMPARE(platform.lastMessage().text, sAskStop);
        QCOMPARE(TrackingState, tsPaused); // "Nein"
        platform.whileMessageOpen = nullptr;
        program.window->TrackingTimerTick(); // the waiting Stop from the bus, without a question
        QTRY_COMPARE(program.saveDialogs(), 2);
        QCOMPARE(platform.count(QStringLiteral("messageDlg")), 1);
        QCOMPARE(TrackingState, tsStopped);
    }

    // Pause or Stop with nothing tracked is refused as a Start without
    // projects is; one behind a waiting Start is not.
    void pauseAndStopAreRefusedWhileStopped()
    {
        Program program;
        ScriptedPlatform &platform = program.platform();
        const QString reason = QStringLiteral("Keine Tempulin gestartet");
        QCOMPARE(program.send(RemoteCommand::Pause), reason);
        QCOMPARE(program.send(RemoteCommand::Stop), reason);
        QCOMPARE(program.send(RemoteCommand::Stop, RemoteOrigin::Panel), reason);
        QCOMPARE(program.saveDialogs(), 0);

        QStringList answers;
        platform.dialogHandler = [&](QDialog &) {
            answers << program.send(RemoteCommand::Start) << program.send(RemoteCommand::Pause);
            return int(QDialog::Rejected);
        };
        QDialog other;
        platform.execDialog(other);
        QCOMPARE(answers, (QStringList {QString(), QString()}));
        program.window->TrackingTimerTick();
        QCOMPARE(TrackingState, tsPaused);
        QVERIFY(platform.stateSignals.endsWith(QStringLiteral("paused")));
    }

    // Idle for 75 s with the question after a minute; a key is pressed, and a
    // shortcut pauses or stops at once or two seconds later. Every call
    // returns at once; the question comes first, and the command acts at the
    // moment it was sent.
    void aShortcutRightAfterTheReturnWaitsForTheQuestion_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("delay"); // seconds from the key press to the call
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result"); // the state and the clock, or where the save dialog ends
        QTest::addColumn<QStringList>("states"); // StateChanged
        const int pause = int(RemoteCommand::Pause);
        const int stop = int(RemoteCommand::Stop);
        QTest::newRow("Pause at once") << pause << 0 << "Button_Pause"
                                       << "paused 00:00:10" << QStringList {"running", "paused"};
        QTest::newRow("Pause 2 s later") << pause << 2 << "Button_Pause"
                                         << "paused 00:00:12" << QStringList {"running", "paused"};
        QTest::newRow("Stop at once") << stop << 0 << "Button_Pause"
                                      << "saved to 08:01:25, pause 75 s" << QStringList {"running", "stopped"};
        QTest::newRow("Stop 2 s later, stopped where the absence began")
            << stop << 2 << "Button_Stop"
            << "saved to 08:00:10, pause 0 s" << QStringList {"running", "stopped"};
    }
    void aShortcutRightAfterTheReturnWaitsForTheQuestion()
    {
        QFETCH(int, command);
        QFETCH(int, delay);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        QFETCH(QStringList, states);
        Program program;
        ScriptedPlatform &platform = program.platform();
        TrackingTimer->stop();
        AbsenceMinutes = 1;
        const auto tick = [&](qint64 idleSeconds) {
            platform.advance(1000);
            platform.idle = idleSeconds * 1000;
            program.window->TrackingTimerTick();
        };
        const auto send = [&] {
            const int before = program.saveDialogs();
            QCOMPARE(program.send(RemoteCommand(command)), QString());
            QCOMPARE(program.saveDialogs(), before); // nothing opened inside the call
        };
        QStringList questions;
        QString saved;
        int saveDialogs = 0;
        platform.dialogHandler = [&](QDialog &aDialog) {
            if (qobject_cast<TDLG_Tracking *>(&aDialog)) {
                ++saveDialogs;
                saved = QStringLiteral("saved to %1, pause %2 s")
                            .arg(TrackingStop.toString(QStringLiteral("HH:mm:ss")))
                            .arg(TrackingPause / 1000);
                return int(QDialog::Rejected);
            }
            questions << aDialog.findChild<QLabel *>(QStringLiteral("Label_Text"))->text();
            if (delay > 0) {
                platform.advance(1000);
                send();
            }
            aDialog.findChild<TVistaQuadButton *>(answer)->Click();
            return aDialog.result();
        };
        program.send(RemoteCommand::Start);
        for (int i = 0; i < 10; ++i)
            tick(0);
        for (int i = 1; i <= 75; ++i)
            tick(i);
        platform.idle = 0; // a key press at 08:01:25
        if (delay == 0) {
            send();
            QCoreApplication::processEvents(); // what the event loop runs before the next tick
        } else {
            tick(1); // the key was pressed a second ago
        }
        QVERIFY(questions.isEmpty() == (delay == 0));
        program.window->TrackingTimerTick();
        if (command == int(RemoteCommand::Stop))
            QTRY_VERIFY(!saved.isEmpty());
        QCOMPARE(program.window->remote()->waitingCommands(), 0);

        QCOMPARE(questions, QStringList {"Sie waren von 08:00 bis 08:01 nicht am Rechner."});
        QCOMPARE(TrackingState == tsStopped ? saved : QStringLiteral("paused ") + Tracker::elapsedText(platform.now()),
                 result);
        QCOMPARE(saveDialogs, command == int(RemoteCommand::Stop) ? 1 : 0);
        QCOMPARE(platform.stateSignals, states);
        if (TrackingState != tsStopped)
            return;
        QCOMPARE(platform.panelToolTip, QStringLiteral("Keine Tempulin"));
        program.send(RemoteCommand::Start);
        QCOMPARE(platform.stateSignals.last(), QStringLiteral("running"));
    }

    void closeHidesToThePanelWhileATrackingRuns_data()
    {
        QTest::addColumn<bool>("closeToTray");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<bool>("hides");
        QTest::addColumn<bool>("asks");
        QTest::newRow("set, panel, tracking") << true << true << true << true << false;
        QTest::newRow("set, no panel") << true << false << true << false << true;
        QTest::newRow("not set") << false << true << true << false << true;
        QTest::newRow("set, nothing tracked") << true << true << false << false << false;
    }
    void closeHidesToThePanelWhileATrackingRuns()
    {
        QFETCH(bool, closeToTray);
        QFETCH(bool, panel);
        QFETCH(bool, tracking);
        QFETCH(bool, hides);
        QFETCH(bool, asks);
        Program program;
        ScriptedPlatform &platform = program.platform();
        CloseToTray = closeToTray;
        platform.panelPresent = panel;
        if (tracking)
            program.send(RemoteCommand::Start);
        const QSignalSpy ends(program.window.get(), &TForm_Tempulin::OnProgramEnd);

        const bool closed = program.window->close(); // "Nein" to a question
        QCOMPARE(program.window->hiddenToTray(), hides);
        QCOMPARE(platform.messageTexts().contains(sCloseQuestion), asks);
        QCOMPARE(closed, !hides && !asks);
        QCOMPARE(ends.count(), closed ? 1 : 0);
        if (!hides)
            return;
        QVERIFY(program.window->isHidden());
        QCOMPARE(TrackingState, tsRunning);

        // "Beenden" in the panel's menu asks, also with the window hidden.
        program.send(RemoteCommand::Quit, RemoteOrigin::Panel);
        QCOMPARE(platform.lastMessage().text, sCloseQuestion);
        QVERIFY(program.window->isHidden());
        QCOMPARE(ends.count(), 0);

        // The panel goes away: the window comes back by itself.
        platform.panelPresent = false;
        program.window->TrackingTimerTick();
        QVERIFY(program.window->isVisible());
        QVERIFY(!program.window->hiddenToTray());

        platform.answerNextMessage(mrYes);
        program.send(RemoteCommand::Quit, RemoteOrigin::Panel);
        QCOMPARE(ends.count(), 1);
        QCOMPARE(TrackingState, tsStopped);
    }

    void aBusNameHeldElsewhereLeavesThePanelAndTheWindow()
    {
        AppFixture f;
        f.platform.sessionBusFree = false;
        TForm_Tempulin w(nullptr, makeQuiet);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(f.platform.panelTarget);
        QVERIFY(!f.platform.busTarget);
        QVERIFY(f.platform.messages().isEmpty());
        QVERIFY(w.close());
    }
};

TEMPULIN_TEST(TestTrackerRemote)
#include "tst_TrackerRemote.moc"
