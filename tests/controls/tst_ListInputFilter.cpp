/*
 * Feeds keys and double clicks to a QListWidget that has a ListInputFilter installed. The filter
 * passes a key to its handler only for certain modifiers, and the handler's answer decides whether
 * the list still acts on it. The tests read both ends: what the handler saw and which row is
 * current afterwards.
 */
#include "TestRegistry.h"

#include "controls/lists/ListInputFilter.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

class TestListInputFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainKeysReachTheHandler_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("consumed"); // the handler says true
        QTest::newRow("no modifier") << int(Qt::NoModifier) << true << true;
        QTest::newRow("keypad") << int(Qt::KeypadModifier) << true << true;
        QTest::newRow("handler declines") << int(Qt::NoModifier) << true << false;
        // With Control or Shift the handler is bypassed, so seenKey stays 0 and the list itself
        // moves from row 0 to row 1.
        QTest::newRow("control") << int(Qt::ControlModifier) << false << false;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << false << false;
    }
    void plainKeysReachTheHandler()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, handled);
        QFETCH(bool, consumed);
        QListWidget list;
        list.addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        list.setCurrentRow(0);
        // 0 stands for "handler not called"; it can't be mistaken for Key_Down.
        int seenKey = 0;
        ListInputFilter::install(&list, [&](int aKey) {
            seenKey = aKey;
            return consumed;
        });
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendEvent(&list, &press);
        QCOMPARE(seenKey, handled ? int(Qt::Key_Down) : 0);
        // A consumed key never reaches the list; any other moves to the next row.
        QCOMPARE(list.currentRow(), consumed ? 0 : 1);
    }

    void doubleClicksOnTheRowsReachTheHandlerAndTravelOn()
    {
        QListWidget list;
        list.addItem(QStringLiteral("eins"));
        int clicks = 0;
        ListInputFilter::install(
            &list, [](int) { return false; }, [&] { ++clicks; });
        // An item view receives mouse events for its rows through its viewport, so the click goes
        // there, at the centre of the row. The later one goes to the list widget itself and must
        // leave the count at 1.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
        QCOMPARE(clicks, 1);
        QTest::mouseDClick(&list, Qt::LeftButton); // on the frame, not on the rows
        QCOMPARE(clicks, 1);
    }
};

TEMPULIN_TEST(TestListInputFilter)
#include "tst_ListInputFilter.moc"
