#include "TestRegistry.h"
#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include <thread>

// The font configuration and the toolkit's font list read ahead on second
// threads: the toolkit's fonts work on them, and the threads end with their
// owners however they were waited for.
class TestFontWarmUp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toolkitFindsTheHouseFontAfterTheWait()
    {
        FontWarmUp fonts;
        fonts.wait();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Roboto")));
        QVERIFY(QFontMetrics(QFont(QStringLiteral("Roboto"), 10)).horizontalAdvance(QStringLiteral("Tempulin")) > 0);
    }
    // The list is filled on the thread while this one measures text: both go
    // through the toolkit's lock, and the list is whole afterwards.
    void fontListAheadBesideText()
    {
        FontWarmUp fonts;
        fonts.wait();
        {
            FontListAhead list(fonts);
            QVERIFY(QFontMetrics(QFont(QStringLiteral("Roboto"), 10)).horizontalAdvance(QStringLiteral("Tempulin"))
                    > 0);
        }
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Roboto")));
    }
    // What follows the list runs on the thread, with the fonts at hand.
    void drawsAfterTheList()
    {
        FontWarmUp fonts;
        int measured = 0;
        std::thread::id where;
        {
            FontListAhead list(fonts, [&] {
                where = std::this_thread::get_id();
                measured
                    = QFontMetrics(QFont(QStringLiteral("Roboto"), 10)).horizontalAdvance(QStringLiteral("Tempulin"));
            });
        }
        QVERIFY(measured > 0);
        QVERIFY(where != std::thread::id());
        QVERIFY(where != std::this_thread::get_id());
    }
    void endsWithItsOwner()
    {
        {
            FontWarmUp waitedTwice;
            waitedTwice.wait();
            waitedTwice.wait();
        }
        {
            FontWarmUp neverWaited;
        }
        {
            FontWarmUp fonts;
            FontListAhead list(fonts);
        }
    }
};

TEMPULIN_TEST(TestFontWarmUp)
#include "tst_FontWarmUp.moc"
