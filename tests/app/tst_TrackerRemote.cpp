#include "AppFixture.h"
#include "TestRegistry.h"
#include "app/TrackerRemote.h"
#include "app/Unit_Tempulin.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "platform/RemoteTarget.h"
#include "tracking/Tracker.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QDialog>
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
        program.send(RemoteCommand::Start);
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
        QCOMPARE(TrackingStart, T0.addSecs(65));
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
