#include "AppFixture.h"
#include "TestRegistry.h"
#include "app/TileMenuEntries.h"
#include "app/Unit_Tempulin.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/BRVTileMenu.h"
#include "controls/VistaQuadButton.h"
#include "data/MainConnection.h"
#include "tracking/Tracker.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

// A page that records what the main window hands it.
class FakeFrame final : public FrameBase
{
public:
    FakeFrame(FrameClass aClass, QWidget *owner)
        : FrameBase(owner)
        , builtFor(aClass)
    { }
    void OnKeyClicked(TFrameKeyTyp aKeyTyp) override { keys.append(aKeyTyp); }
    void showElapsedTime(const QString &aText) override { elapsed = aText; }
    void reloadBereiche() override { ++bereicheReloads; }

    const FrameClass builtFor;
    QList<TFrameKeyTyp> keys;
    QString elapsed;
    int bereicheReloads = 0;
};

FrameBase *makeFake(FrameClass aClass, QWidget *owner)
{
    return new FakeFrame(aClass, owner);
}

FakeFrame *activeFake(const TForm_Tempulin &w)
{
    return static_cast<FakeFrame *>(w.activeFrame());
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void createSetsUpWindowTimerAndState()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Tempulin (64-bit) ")));
        QCOMPARE(w.minimumSize(), QSize(800, 700));
        QVERIFY(TrackingTimer && TrackingTimer->isActive());
        QCOMPARE(TrackingTimer->interval(), 1000);
        QCOMPARE(TrackingState, tsStopped);
        QVERIFY(MainConnection().isOpen());
        QCOMPARE(RestoreChartView.Date_Vom.date(), QDate(QDate::currentDate().year(), 1, 1));
        QCOMPARE(RestoreChartView.PeriodMode, fpmCurrentYear);

        w.show();
        QTRY_VERIFY(w.activeFrame());
        QCOMPARE(activeFake(w)->builtFor, fcTracking);
        QCOMPARE(w.topBarText(), QStringLiteral("Tempulin"));
    }

    void shutdownWritesSettingsFreesTimerAndClosesTheDatabase()
    {
        AppFixture f;
        f.writeIni("[SPLITTER]\nProjekte=333\n");
        {
            TForm_Tempulin w(nullptr, makeFake);
            QVERIFY(w.FormCreate());
            RoundTime = 1;
        }
        QVERIFY(!TrackingTimer);
        QVERIFY(!MainConnection().isOpen());
        const IniFile ini(f.iniPath());
        QCOMPARE(ini.readInteger(QStringLiteral("SETTINGS"), QStringLiteral("RoundTime"), -1), 1);
        QCOMPARE(ini.readBool(QStringLiteral("WINDOW"), QStringLiteral("Maximized"), true), false);
        QCOMPARE(ini.readInteger(QStringLiteral("SPLITTER"), QStringLiteral("Projekte"), 0), 333);
    }

    void showFrameKeepsTheSamePageAndReportsFailures()
    {
        AppFixture f;
        bool fail = false;
        TForm_Tempulin w(nullptr, [&fail](FrameClass c, QWidget *o) -> FrameBase * {
            if (fail)
                throw std::runtime_error("broken");
            return makeFake(c, o);
        });
        QVERIFY(w.FormCreate());
        w.ShowFrame(fcTracking);
        FrameBase *first = w.activeFrame();
        w.ShowFrame(fcTracking);
        QCOMPARE(w.activeFrame(), first);
        w.ShowFrame(fcPersonen);
        QCOMPARE(w.topBarText(), QStringLiteral("Beteiligte Personen"));
        fail = true;
        w.ShowFrame(fcProjekte);
        QVERIFY(!w.activeFrame());
        QCOMPARE(f.platform.lastMessage().text, QStringLiteral("Seite konnte nicht geladen werden!"));
        QCOMPARE(f.platform.lastMessage().kind, QStringLiteral("showMessage"));
    }

    void aPageThisVersionLacksLeavesTheCurrentOne()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, [](FrameClass c, QWidget *o) -> FrameBase * {
            return c == fcProjekte ? nullptr : makeFake(c, o);
        });
        QVERIFY(w.FormCreate());
        w.ShowFrame(fcPersonen);
        FrameBase *persons = w.activeFrame();
        w.ShowFrame(fcProjekte);
        QCOMPARE(w.activeFrame(), persons);
        QCOMPARE(w.topBarText(), QStringLiteral("Beteiligte Personen"));
        QVERIFY(f.platform.messages().isEmpty());
    }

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
    // tracking there, and the tracking page is built anew on the stopped state.
    void timeAwayAskedAtTheTick()
    {
        AppFixture f;
        const QDateTime t0(QDate(2024, 3, 1), QTime(8, 0, 0));
        f.platform.setNow(t0);
        QStringList shown;
        f.platform.dialogHandler = [&shown](QDialog &aDialog) {
            shown << aDialog.objectName();
            if (auto *stop = aDialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Stop")))
                stop->Click();
            return aDialog.result();
        };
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
        QVERIFY(before.isNull());
        QVERIFY(w.activeFrame());
        QCOMPARE(activeFake(w)->builtFor, fcTracking);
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

    void keyTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("command");
        const QList<std::pair<int, TFrameKeyTyp>> ctrlKeys = {
            {Qt::Key_N, fkNew},  {Qt::Key_H, fkAdd},  {Qt::Key_B, fkEdit},  {Qt::Key_C, fkCopy}, {Qt::Key_U, fkRename},
            {Qt::Key_S, fkSave}, {Qt::Key_O, fkOpen}, {Qt::Key_D, fkPrint}, {Qt::Key_A, fkView}};
        for (const auto &[key, command] : ctrlKeys)
            QTest::addRow("ctrl+%s", qPrintable(QKeySequence(key).toString())) << key << true << int(command);
        QTest::newRow("N without ctrl") << int(Qt::Key_N) << false << int(fkNone);
        QTest::newRow("enter") << int(Qt::Key_Return) << false << int(fkEnter);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << false << int(fkEnter);
        QTest::newRow("delete") << int(Qt::Key_Delete) << false << int(fkDelete);
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << int(fkEscape);
        QTest::newRow("ctrl+enter") << int(Qt::Key_Return) << true << int(fkNone);
        QTest::newRow("ctrl+delete") << int(Qt::Key_Delete) << true << int(fkNone);
        QTest::newRow("ctrl+escape") << int(Qt::Key_Escape) << true << int(fkNone);
        QTest::newRow("ctrl+X") << int(Qt::Key_X) << true << int(fkNone);
    }
    void keyTable()
    {
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(int, command);
        QCOMPARE(int(TForm_Tempulin::frameKeyOf(key, ctrl ? Qt::ControlModifier : Qt::NoModifier)), command);
    }

    void keysReachThePageButNotTheEvaluation()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.activeFrame());
        QApplication::setActiveWindow(&w);
        w.ShowFrame(fcPersonen);
        w.activeFrame()->setFocusPolicy(Qt::StrongFocus);
        w.activeFrame()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.activeFrame());
        QTest::keyClick(w.activeFrame(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(w.activeFrame(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(activeFake(w)->keys, QList<TFrameKeyTyp> {fkNew});
        w.ShowFrame(fcAuswertung);
        w.activeFrame()->setFocusPolicy(Qt::StrongFocus);
        w.activeFrame()->setFocus();
        QTest::keyClick(w.activeFrame(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(activeFake(w)->keys.isEmpty());
    }

    void tileMenuOpensClosesAndNavigates()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.activeFrame());
        QVERIFY(!w.tileMenu()->isVisible()); // hidden at the first activation
        QCOMPARE(MainTileMenu, w.tileMenu());
        QCOMPARE(w.tileMenu()->itemCount(), 16);

        auto *topBar = w.findChild<QWidget *>(QStringLiteral("VGradPanel_Home"));
        QVERIFY(w.tileMenu()->Images().isEmpty()); // the start leaves the pictures to the first opening
        MainTileMenu->ShowMenu();
        QTRY_VERIFY(w.tileMenu()->isVisible());
        QCOMPARE(w.tileMenu()->Images().size(), 13);
        QVERIFY(!topBar->isVisible());

        QApplication::setActiveWindow(&w);
        w.activeFrame()->setFocusPolicy(Qt::StrongFocus);
        w.activeFrame()->setFocus();
        QTest::keyClick(w.activeFrame(), Qt::Key_Escape);
        QTRY_VERIFY(!w.tileMenu()->isVisible());
        QVERIFY(topBar->isVisible());
        QVERIFY(activeFake(w)->keys.isEmpty()); // Esc only closed the menu
        QTest::keyClick(w.activeFrame(), Qt::Key_Escape);
        QCOMPARE(activeFake(w)->keys, QList<TFrameKeyTyp> {fkEscape});

        Q_EMIT w.tileMenu()->OnItemClick(1);
        QCOMPARE(activeFake(w)->builtFor, fcPersonen);
        Q_EMIT w.tileMenu()->OnItemClick(9);
        QCOMPARE(f.platform.count(QStringLiteral("showHelp")), 1);
        QCOMPARE(f.platform.calls.last().type, 1000);
        // The page beneath may filter by an area the areas dialog changed.
        Q_EMIT w.tileMenu()->OnItemClick(tmeBereiche);
        QCOMPARE(activeFake(w)->bereicheReloads, 1);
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

    void shutdownFreesThePageBeforeWritingTheSettings()
    {
        AppFixture f;
        {
            TForm_Tempulin w; // the program's own pages
            QVERIFY(w.FormCreate());
            w.show();
            QTRY_VERIFY(w.activeFrame());
            QVERIFY(ShowWelcome);
        }
        QCOMPARE(IniFile(f.iniPath()).readBool(QStringLiteral("PROGRAM"), QStringLiteral("Start"), true), false);
    }

    void aStartThatEndsEarlyLeavesTheSettingsFileAlone()
    {
        AppFixture f;
        QDir().mkpath(f.path(QStringLiteral("other")));
        QFile notADatabase(f.path(QStringLiteral("other/Tempulin.db")));
        QVERIFY(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write(QByteArray(4096, 'x'));
        notADatabase.close();
        const QByteArray settings = "[WINDOW]\r\nMaximized=1\r\n[DBPATH]\r\nDefault=0\r\nOther="
            + f.path(QStringLiteral("other")).toUtf8() + "\r\n";
        f.writeIni(settings);
        {
            TForm_Tempulin w(nullptr, makeFake);
            QVERIFY(!w.FormCreate());
        }
        QFile file(f.iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settings);
    }
};

TEMPULIN_TEST(TestMainWindow)
#include "tst_MainWindow.moc"
