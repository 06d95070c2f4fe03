#include "TestRegistry.h"
#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

// The font configuration read ahead on a second thread: the toolkit's fonts
// work on it, and the thread ends with its owner however it was waited for.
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
    }
};

TEMPULIN_TEST(TestFontWarmUp)
#include "tst_FontWarmUp.moc"
