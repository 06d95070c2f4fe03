/*
 * Checks a push button and a check box from the outside, by the colours they paint and the signals
 * they send. Each test builds its own widgets, so nothing carries over from one to the next.
 * Inside a test the order counts: a state is set, read and then undone before the next, and the
 * counts of a signal spy run on from step to step. Controls that need a shown window or neighbours
 * are children of a local window, which deletes them at the end of the test.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"

#include <QSignalSpy>
#include <QTest>

using namespace ControlsTestSupport;

class TestQuadControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flatBlueLooks()
    {
        TVistaQuadButton button;
        button.setStyle(TVistaQuadButton::sFlatBlue);
        button.setRoundEdge(false);
        button.resize(100, 24);
        QCOMPARE(pixelAt(&button, QPoint(10, 5)), QColor(0x16, 0x63, 0xA7));
        enter(&button);
        QCOMPARE(pixelAt(&button, QPoint(10, 5)), QColor(0x2A, 0x8A, 0xD4));
        // The hover ends before the button is put down, so the next colour belongs to the down
        // state alone.
        leave(&button);
        button.setDowned(true);
        QCOMPARE(pixelAt(&button, QPoint(10, 5)), QColor(0x10, 0x4C, 0x7E));
        button.setDowned(false);
        button.setEnabled(false);
        QCOMPARE(pixelAt(&button, QPoint(10, 5)), QColor(0xC2, 0xC2, 0xC2));
        // Asked of the class, not of the button above: style and flag alone decide the caption
        // colour, and two styles differ slightly in their grey.
        QCOMPARE(TVistaQuadButton::captionColor(TVistaQuadButton::sFlatBlue, false), 0x808080u);
        QCOMPARE(TVistaQuadButton::captionColor(TVistaQuadButton::sWin10, false), 0x838383u);
    }

    void pressedStateReversesTheGradients()
    {
        TVistaQuadButton button;
        button.resize(100, 24);
        // The probes read the outermost rows, 0 and 23 of 24, where a frame would hide the
        // gradient.
        button.setShowFrame(false);
        button.setDowned(true);
        // sBLUE pressed: c4 at the top, c1 at the bottom.
        QCOMPARE(pixelAt(&button, QPoint(50, 0)), QColor(0xFA, 0xCC, 0x7D));
        QCOMPARE(pixelAt(&button, QPoint(50, 23)), QColor(0xFD, 0xD5, 0xAA));
    }

    void disabledButtonIgnoresClicksAndKeys()
    {
        QWidget window;
        auto *button = new TVistaQuadButton(&window);
        button->setDefault(true);
        button->setEnabled(false);
        QSignalSpy clicks(button, &TVistaQuadButton::OnClick);
        window.show();
        click(button, QPoint(10, 10));
        // Qt itself keeps mouse clicks from a disabled widget, so the direct call is what shows
        // that Click() heeds the disabled state too.
        button->Click();
        QCOMPARE(clicks.count(), 0);
    }

    void defaultAndCancelAnswerTheirKeys()
    {
        QWidget window;
        auto *both = new TVistaQuadButton(&window);
        auto *other = new TVistaQuadButton(&window);
        other->move(0, 40);
        both->setDefault(true);
        both->setCancel(true);
        QSignalSpy clicks(both, &TVistaQuadButton::OnClick);
        QSignalSpy otherClicks(other, &TVistaQuadButton::OnClick);
        window.show();
        window.activateWindow();
        // Key focus takes effect only in an active window, so the test waits for that before it
        // sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus sits on the button that is neither default nor cancel. Both keys arrive there
        // and must end up as clicks on the other one.
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Return);
        QTest::keyClick(other, Qt::Key_Escape);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(otherClicks.count(), 0);
        both->setDefault(false);
        both->setCancel(false);
        // With no default button left, Return clicks the focused button itself: its count goes
        // from 0 to 1 and the other stays at 2.
        QTest::keyClick(other, Qt::Key_Return);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(otherClicks.count(), 1);
    }

    void radioGroupOfAWindow()
    {
        QWidget window;
        QList<TVistaQuadCheckBox *> boxes;
        for (int i = 0; i < 3; ++i) {
            auto *box = new TVistaQuadCheckBox(&window);
            box->RadioCheck = true;
            box->setCaption(QStringLiteral("Wahl %1").arg(i));
            boxes << box;
        }
        auto *plain = new TVistaQuadCheckBox(&window);
        boxes.first()->setChecked(true);
        window.show();
        QStringList reports;
        for (TVistaQuadCheckBox *box : std::as_const(boxes))
            connect(box, &TVistaQuadCheckBox::OnChangeCheck, this, [&, box](TVistaQuadCheckBox *sender, bool checked) {
                // A report reads "box that sent the signal : box named as sender : new state",
                // with the state as 1 or 0.
                reports << QStringLiteral("%1:%2:%3").arg(boxes.indexOf(box)).arg(boxes.indexOf(sender)).arg(checked);
            });
        click(boxes.at(1));
        // One click on box 1 gives four reports. First each box of the group, the clicked one
        // included, reports 0 with box 1 as sender, then box 1 alone reports 1.
        QCOMPARE(reports, QStringList({"0:1:0", "1:1:0", "2:1:0", "1:1:1"}));
        QCOMPARE(boxes.at(0)->Checked(), false);
        QCOMPARE(boxes.at(1)->Checked(), true);
        QCOMPARE(boxes.at(2)->Checked(), false);
        // A second click does not clear a checked radio box.
        click(boxes.at(1));
        QCOMPARE(boxes.at(1)->Checked(), true);
        QCOMPARE(plain->Checked(), false);
    }

    void plainBoxTogglesOnClickAndSpace()
    {
        QWidget window;
        auto *box = new TVistaQuadCheckBox(&window);
        box->setStyle(TVistaQuadCheckBox::sFLATBLUE);
        box->setCaption(QStringLiteral("Genaue Übereinstimmung"));
        window.show();
        QSignalSpy changes(box, &TVistaQuadCheckBox::OnChangeCheck);
        click(box);
        QCOMPARE(box->Checked(), true);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->Checked(), false);
        QCOMPARE(changes.count(), 2);
        // The second argument of the second report is the new state, off again after Space.
        QCOMPARE(changes.at(1).at(1).toBool(), false);
        // Setting the state from code sends no signal, so the count stays at 2.
        box->setChecked(true);
        QCOMPARE(changes.count(), 2);
        // A checked flat blue box is a blue square with a white cross.
        QCOMPARE(pixelAt(box, QPoint(1, 7)), QColor(0x16, 0x63, 0xA7));
        QCOMPARE(pixelAt(box, QPoint(7, 7)), QColor(Qt::white));
    }

    void autosizedBoxFitsItsCaption()
    {
        TVistaQuadCheckBox box;
        box.resize(300, 40);
        box.setCaption(QStringLiteral("Abgeschlossen am"));
        // The caption alone decides the size, its text width plus 22 by 15, and replaces the
        // 300x40 set before.
        QCOMPARE(box.size(), QSize(QFontMetrics(box.font()).horizontalAdvance(box.Caption()) + 22, 15));
    }
};

TEMPULIN_TEST(TestQuadControls)
#include "tst_QuadControls.moc"
