/*
 * Counts how often a KeyPreview callback runs for synthetic key clicks. A single press must give a
 * single call although it can pass several nested widgets on its way up, and a press sent to
 * another top-level window must give none. Returning false from the callback leaves the key
 * unconsumed, so it can travel on.
 */
#include "TestRegistry.h"
#include "controls/KeyPreview.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class TestKeyPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A handler that loses the focus (a modal dialog came and went) must not
    // see the same key again when it travels on to the window.
    void eachKeyOnceAlsoWhenTheHandlerTakesTheFocus()
    {
        QWidget window;
        auto *inner = new QWidget(&window);
        auto *field = new QWidget(inner);
        field->setFocusPolicy(Qt::StrongFocus);
        int seen = 0;
        new KeyPreview(&window, [&](int aKey, Qt::KeyboardModifiers) {
            if (aKey == Qt::Key_N) {
                ++seen;
                field->clearFocus();
            }
            return false;
        });
        window.show();
        QApplication::setActiveWindow(&window);
        // The second round presses the same key again: it is a new press, so seen must go from 1
        // to 2.
        for (int round = 1; round <= 2; ++round) {
            field->setFocus();
            // Focus may arrive late after activation, so this runs the event loop until the field
            // has it.
            QTRY_COMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
            QCOMPARE(seen, round);
        }
    }

    void keysOfOtherWindowsAreNotSeen()
    {
        QWidget window;
        QWidget other;
        int seen = 0;
        new KeyPreview(&window, [&](int, Qt::KeyboardModifiers) { return ++seen > 0; });
        other.show();
        QTest::keyClick(&other, Qt::Key_Escape);
        QCOMPARE(seen, 0);
    }
};

TEMPULIN_TEST(TestKeyPreview)
#include "tst_KeyPreview.moc"
