#include "AppFixture.h"
#include "TestRegistry.h"
#include "app/IniFile.h"
#include "app/Unit_Tempulin.h"
#include "app/Unit_Var.h"
#include "controls/BRVTileMenu.h"
#include "data/MainConnection.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// A page that records what the main window hands it.
class FakeFrame final : public TFrameBase
{
public:
    FakeFrame(TFrameClass aClass, QWidget *owner)
        : TFrameBase(owner)
        , FClass(aClass)
    {
    }
    TFrameClass FrameClass() const override { return FClass; }
    void OnKeyClicked(TFrameKeyTyp aKeyTyp) override { keys.append(aKeyTyp); }
    void ShowElapsedTime(const QString &aText) override { elapsed = aText; }

    QList<TFrameKeyTyp> keys;
    QString elapsed;

private:
    TFrameClass FClass;
};

TFrameBase *makeFake(TFrameClass aClass, QWidget *owner)
{
    return new FakeFrame(aClass, owner);
}

FakeFrame *activeFake(const TForm_Tempulin &w)
{
    return static_cast<FakeFrame *>(w.ActiveFrame());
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
        QTRY_VERIFY(w.ActiveFrame());
        QCOMPARE(w.ActiveFrame()->FrameClass(), fcTracking);
        QCOMPARE(w.TopBarText(), QStringLiteral("Tempulin"));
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
        QCOMPARE(ini.ReadInteger(QStringLiteral("SETTINGS"), QStringLiteral("RoundTime"), -1), 1);
        QCOMPARE(ini.ReadBool(QStringLiteral("WINDOW"), QStringLiteral("Maximized"), true), false);
        QCOMPARE(ini.ReadInteger(QStringLiteral("SPLITTER"), QStringLiteral("Projekte"), 0), 333);
    }

    void showFrameKeepsTheSamePageAndReportsFailures()
    {
        AppFixture f;
        bool fail = false;
        TForm_Tempulin w(nullptr, [&fail](TFrameClass c, QWidget *o) -> TFrameBase * {
            if (fail)
                throw std::runtime_error("broken");
            return makeFake(c, o);
        });
        QVERIFY(w.FormCreate());
        w.ShowFrame(fcTracking);
        TFrameBase *first = w.ActiveFrame();
        w.ShowFrame(fcTracking);
        QCOMPARE(w.ActiveFrame(), first);
        w.ShowFrame(fcPersonen);
        QCOMPARE(w.TopBarText(), QStringLiteral("Beteiligte Personen"));
        fail = true;
        w.ShowFrame(fcProjekte);
        QVERIFY(!w.ActiveFrame());
        QCOMPARE(f.platform.lastMessage().text, QStringLiteral("Seite konnte nicht geladen werden!"));
        QCOMPARE(f.platform.lastMessage().kind, QStringLiteral("showMessage"));
    }

    void tickByStateAndPage()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        TrackingTimer->stop();

        w.ShowFrame(fcPersonen);
        w.TrackingTimerTick(); // stopped, another page: nothing changes
        QCOMPARE(w.TopBarText(), QStringLiteral("Beteiligte Personen"));

        TrackingState = tsRunning;
        TrackingStart = QDateTime::currentDateTime().addSecs(-(3600 + 2 * 60 + 3));
        w.TrackingTimerTick();
        QVERIFY2(w.TopBarText().startsWith(QStringLiteral("Tempulin: 01:02:0")), qPrintable(w.TopBarText()));

        TrackingState = tsPaused;
        w.TrackingTimerTick();
        w.TrackingTimerTick();
        QCOMPARE(TrackingPause, 2000);
        QCOMPARE(w.TopBarText(), QStringLiteral("Tempulin angehalten..."));

        w.ShowFrame(fcTracking); // a paused tracking shows its clock at once
        QVERIFY(activeFake(w)->elapsed.startsWith(QStringLiteral("01:02:0")));
        w.TrackingTimerTick();
        QCOMPARE(TrackingPause, 3000);
        QCOMPARE(w.TopBarText(), QStringLiteral("Tempulin"));

        TrackingState = tsRunning;
        activeFake(w)->elapsed.clear();
        w.TrackingTimerTick();
        QCOMPARE(w.TopBarText(), QStringLiteral("Tempulin"));
        QVERIFY(!activeFake(w)->elapsed.isEmpty());
    }

    void keyTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("command");
        const QList<std::pair<int, TFrameKeyTyp>> ctrlKeys = {
            {Qt::Key_N, fkNew}, {Qt::Key_H, fkAdd}, {Qt::Key_B, fkEdit}, {Qt::Key_C, fkCopy},
            {Qt::Key_U, fkRename}, {Qt::Key_S, fkSave}, {Qt::Key_O, fkOpen}, {Qt::Key_D, fkPrint},
            {Qt::Key_A, fkView}};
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
        QCOMPARE(int(TForm_Tempulin::FrameKeyOf(key, ctrl ? Qt::ControlModifier : Qt::NoModifier)), command);
    }

    void keysReachThePageButNotTheEvaluation()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.ActiveFrame());
        QApplication::setActiveWindow(&w);
        w.ShowFrame(fcPersonen);
        w.ActiveFrame()->setFocusPolicy(Qt::StrongFocus);
        w.ActiveFrame()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.ActiveFrame());
        QTest::keyClick(w.ActiveFrame(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(w.ActiveFrame(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(activeFake(w)->keys, QList<TFrameKeyTyp>{fkNew});
        w.ShowFrame(fcAuswertung);
        w.ActiveFrame()->setFocusPolicy(Qt::StrongFocus);
        w.ActiveFrame()->setFocus();
        QTest::keyClick(w.ActiveFrame(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(activeFake(w)->keys.isEmpty());
    }

    void tileMenuOpensClosesAndNavigates()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.ActiveFrame());
        QVERIFY(!w.TileMenu()->isVisible()); // hidden at the first activation
        QCOMPARE(MainTileMenu, w.TileMenu());
        QCOMPARE(w.TileMenu()->ItemCount(), 16);

        auto *topBar = w.findChild<QWidget *>(QStringLiteral("VGradPanel_Home"));
        QTest::mouseClick(topBar, Qt::LeftButton, {}, QPoint(300, 10));
        QTRY_VERIFY(w.TileMenu()->isVisible());
        QVERIFY(!topBar->isVisible());

        QApplication::setActiveWindow(&w);
        w.ActiveFrame()->setFocusPolicy(Qt::StrongFocus);
        w.ActiveFrame()->setFocus();
        QTest::keyClick(w.ActiveFrame(), Qt::Key_Escape);
        QTRY_VERIFY(!w.TileMenu()->isVisible());
        QVERIFY(topBar->isVisible());
        QVERIFY(activeFake(w)->keys.isEmpty()); // Esc only closed the menu
        QTest::keyClick(w.ActiveFrame(), Qt::Key_Escape);
        QCOMPARE(activeFake(w)->keys, QList<TFrameKeyTyp>{fkEscape});

        Q_EMIT w.TileMenu()->OnItemClick(1);
        QCOMPARE(w.ActiveFrame()->FrameClass(), fcPersonen);
        Q_EMIT w.TileMenu()->OnItemClick(9);
        QCOMPARE(f.platform.count(QStringLiteral("showHelp")), 1);
        QCOMPARE(f.platform.calls.last().type, 1000);
    }

    void closeAsksWhileATrackingRuns()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.ActiveFrame());
        w.ShowFrame(fcAuswertung);

        TrackingState = tsPaused;
        QVERIFY(!w.close()); // the scripted answer is "No"
        QCOMPARE(f.platform.lastMessage().text,
                 QStringLiteral("Sie haben eine Tempulin gestartet!\r\n\r\nMöchten Sie diese Tempulin verwerfen?"));
        QCOMPARE(f.platform.lastMessage().caption, QStringLiteral("Bestätigen"));
        QCOMPARE(w.ActiveFrame()->FrameClass(), fcTracking);

        f.platform.answerNextMessage(mrYes);
        QVERIFY(w.close());

        TrackingState = tsStopped;
        f.platform.clearCalls();
        w.show();
        QVERIFY(w.close());
        QVERIFY(f.platform.messages().isEmpty());
    }
};

TEMPULIN_TEST(TestMainWindow)
#include "tst_MainWindow.moc"
