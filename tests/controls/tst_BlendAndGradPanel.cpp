/*
 * Drives a fading panel and a caption panel through their setters and checks sizes, signals, texts
 * and single pixels. The fade tests look at the outcome straight after BlendIn and BlendOut
 * without waiting, so they rely on both calls returning only when the fade is over. What happens
 * in between is caught by an event filter that collects opacities in a list owned by the test.
 * Panels made with new belong to their parent window and go with it.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/panels/BRVBlendPanel.h"
#include "controls/panels/VistaGradPanel.h"

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace ControlsTestSupport;

class TestBlendAndGradPanel : public QObject
{
    Q_OBJECT
    // Notes the panel's opacity each time it is painted during a fade.
    struct OpacityRecorder : QObject {
        // Held by reference, so the caller's list must outlive the recorder.
        QList<double> &seen;
        OpacityRecorder(QWidget *aWidget, QList<double> &aSeen)
            : seen(aSeen)
        {
            aWidget->installEventFilter(this);
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The cast holds because the filter is installed on a widget. Without an opacity
            // effect the pointer is null and the paint is not noted, so paints outside a fade
            // leave no entry.
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(static_cast<QWidget *>(watched)->graphicsEffect());
            if (event->type() == QEvent::Paint && effect)
                seen.append(effect->opacity());
            // Returning false passes the event on; true would swallow it and the panel would not
            // paint.
            return false;
        }
    };

private Q_SLOTS:
    // The limits 10 and 1000 are themselves allowed. A value outside is not clamped to the nearer
    // limit but replaced by 100, so 5 gives 100 and not 10.
    void blendTimeOutsideItsRangeFallsBack_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("5") << 5 << 100;
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("1000") << 1000 << 1000;
        QTest::newRow("1001") << 1001 << 100;
    }
    void blendTimeOutsideItsRangeFallsBack()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        TBRVBlendPanel panel;
        panel.setBlendTime(given);
        QCOMPARE(panel.BlendTime(), kept);
    }

    void blendInDrawsBeforeShowingAndFadesBothWays()
    {
        QWidget window;
        window.resize(500, 300);
        auto *panel = new TBRVBlendPanel(&window);
        panel->setBlendTime(10);
        panel->hide();
        window.show();
        QCOMPARE(panel->size(), QSize(500, 300));
        // Starts as true so that the check below also fails if OnBlendIn is never emitted.
        bool visibleDuringEvent = true;
        connect(panel, &TBRVBlendPanel::OnBlendIn, this, [&] { visibleDuringEvent = panel->isVisible(); });
        panel->BlendIn();
        QVERIFY(!visibleDuringEvent);
        QVERIFY(panel->isVisible());
        // The opacity effect is gone once the fade has ended.
        QVERIFY(!panel->graphicsEffect());
        QSignalSpy outs(panel, &TBRVBlendPanel::OnBlendOut);
        panel->BlendOut();
        QCOMPARE(outs.count(), 1);
        QVERIFY(panel->isHidden());
        // The panel is hidden by now and must still take its parent's new size.
        window.resize(640, 480);
        QCOMPARE(panel->size(), QSize(640, 480));
    }

    // The fade passes through partial opacities while the panel paints.
    void fadeShowsThePanelHalfTransparentOnTheWay()
    {
        QWidget window;
        window.resize(300, 200);
        auto *panel = new TBRVBlendPanel(&window);
        panel->setBlendTime(200);
        panel->hide();
        window.show();
        QList<double> seen;
        OpacityRecorder recorder(panel, seen);
        panel->BlendIn();
        QVERIFY(std::any_of(seen.begin(), seen.end(), [](double o) { return o > 0.0 && o < 1.0; }));
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        // Emptied between the fades, because rising values followed by falling ones would satisfy
        // neither order check. Equal neighbours are allowed in both.
        seen.clear();
        panel->BlendOut();
        QVERIFY(std::any_of(seen.begin(), seen.end(), [](double o) { return o > 0.0 && o < 1.0; }));
        QVERIFY(std::is_sorted(seen.begin(), seen.end(), std::greater<double>()));
    }

    void panelFollowsItsParentUntilToldNot()
    {
        QWidget first;
        first.resize(640, 480);
        QWidget second;
        second.resize(300, 200);
        first.show();
        second.show();
        auto *panel = new TBRVBlendPanel(&first);
        QCOMPARE(panel->size(), QSize(640, 480));
        first.resize(700, 500);
        QCOMPARE(panel->size(), QSize(700, 500));

        // setParent also hides the panel, so the sizes from here on are those of a hidden widget.
        panel->setParent(&second); // a new parent is followed from then on
        QCOMPARE(panel->size(), QSize(300, 200));
        first.resize(800, 600);
        QCOMPARE(panel->size(), QSize(300, 200));

        panel->setFollowParentSize(false);
        second.resize(320, 240);
        QCOMPARE(panel->size(), QSize(300, 200));
        QVERIFY(!panel->followParentSize());
    }

    // Week and time bring their own two leading spaces, the date brings none. That is why "time
    // only" starts with two spaces and the full text is the plain joining of its parts.
    void dateTextParts_data()
    {
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("week");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("date and time") << true << false << true << QStringLiteral("Montag, 07. März 2022  14:05 Uhr");
        QTest::newRow("all three") << true << true << true
                                   << QStringLiteral("Montag, 07. März 2022  (10. KW)  14:05 Uhr");
        QTest::newRow("time only") << false << false << true << QStringLiteral("  14:05 Uhr");
        QTest::newRow("none") << false << false << false << QString();
    }
    void dateTextParts()
    {
        QFETCH(bool, date);
        QFETCH(bool, week);
        QFETCH(bool, time);
        QFETCH(QString, text);
        TVistaGradPanel panel;
        panel.setShowDate(date);
        panel.setShowKW(week);
        panel.setShowTime(time);
        // 7 March 2022 is a Monday in ISO week 10. The 33 seconds must not appear in the text.
        QCOMPARE(panel.BuildDateText(QDateTime(QDate(2022, 3, 7), QTime(14, 5, 33))), text);
        // The refresh runs as long as at least one part is shown, and stands still in the "none"
        // row.
        QCOMPARE(panel.refreshRunning(), date || week || time);
    }

    void gradientRunsAfterItsOrientation()
    {
        TVistaGradPanel panel;
        panel.resize(200, 20);
        // An empty caption keeps text off the sampled pixels, which are the first and last columns
        // of the 200 pixel width.
        panel.setCaption(QString());
        panel.setGradOrientation(goRightToLeft);
        QCOMPARE(pixelAt(&panel, QPoint(0, 10)), QColor(0xB1, 0xD3, 0xFF));
        QCOMPARE(pixelAt(&panel, QPoint(199, 10)), QColor(0xDC, 0xEA, 0xFF));
    }

    void autoSizeFitsTheCaption()
    {
        TVistaGradPanel panel;
        panel.setCaption(QStringLiteral("Kein Projekt vorhanden"));
        panel.setAutoSize(true);
        const QFontMetrics metrics(panel.font());
        // The margins add 10 to the width and 4 to the height: a text of 150 by 16 pixels would
        // give a panel of 160 by 20.
        QCOMPARE(panel.size(), QSize(metrics.horizontalAdvance(panel.Caption()) + 10, metrics.height() + 4));
    }

    void headerBarLook()
    {
        TVistaGradPanel panel;
        panel.resize(300, 24);
        panel.setCaption(QString());
        panel.setGradStyle(gsDEFAULT);
        // Equal start and end colours make the gradient flat, so one sample stands for the whole
        // area. The line is looked for at y 23, the last row of a panel 24 pixels high.
        panel.StartColor = 0xF0F0F0;
        panel.EndColor = 0xF0F0F0;
        panel.LineColor = 0xD4D4D4;
        panel.ButtomLine = true;
        QCOMPARE(pixelAt(&panel, QPoint(150, 5)), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(pixelAt(&panel, QPoint(150, 23)), QColor(0xD4, 0xD4, 0xD4));
    }
};

TEMPULIN_TEST(TestBlendAndGradPanel)
#include "tst_BlendAndGradPanel.moc"
