/*
 * Checks colour values against their text in both directions, and against QColor. A value holds
 * red in its lowest byte and blue in its third, so 0x0000FF is red. Writing gives a name or "$"
 * with eight hex digits; reading takes further forms and refuses the rest.
 */
#include "TestRegistry.h"
#include "common/ColorText.h"

#include <QTest>

class TestColorText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writing_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("named red") << 0x0000FFu << "clRed";
        QTest::newRow("named sky blue") << 0xF0CAA6u << "clSkyBlue";
        QTest::newRow("default project colour") << 0xFF8000u << "$00FF8000";
        QTest::newRow("small value") << 0x00000Au << "$0000000A";
    }
    void writing()
    {
        QFETCH(uint, color);
        QFETCH(QString, text);
        QCOMPARE(ColorToText(color), text);
        QCOMPARE(TextToColor(text), std::optional<ColorValue>(color));
    }

    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("color"); // -1: does not convert
        QTest::newRow("name any case") << "CLNAVY" << 0x800000;
        QTest::newRow("decimal") << "255" << 0xFF;
        QTest::newRow("0x hex") << "0x8000" << 0x8000;
        QTest::newRow("system colour name") << "clBtnFace" << 0xF0F0F0;
        // As 32 bits this number is 0xFF00000F, and it must read as the same colour that clBtnFace
        // gives.
        QTest::newRow("system colour as number") << "-16777201" << 0xF0F0F0;
        QTest::newRow("word") << "blau" << -1;
        QTest::newRow("html form") << "#FF0000" << -1;
        QTest::newRow("blank") << " " << -1;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(int, color);
        const std::optional<ColorValue> read = TextToColor(text);
        QCOMPARE(read ? int(*read) : -1, color);
    }

    void qColorEdgesSwapTheBytes()
    {
        // 0xFF8000 splits into blue FF, green 80 and red 00, while QColor takes red first.
        QCOMPARE(ToQColor(0xFF8000), QColor(0x00, 0x80, 0xFF));
        QCOMPARE(FromQColor(QColor(0x10, 0x6E, 0xBE)), ColorValue(0xBE6E10));
    }
};

TEMPULIN_TEST(TestColorText)
#include "tst_ColorText.moc"
