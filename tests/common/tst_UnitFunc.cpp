/*
 * Pins down the text helpers of Unit_Func: dates and times, decimal numbers, a maps address and
 * file sizes. Most checks are tables of input and expected text, with German output such as
 * 05.03.2024 and 45,50. Unreadable input mostly has to give an empty text, while NormalizeDateText
 * reports failure through its return value and leaves its output alone. The tests share no state;
 * the one that needs a file makes it in a temporary directory.
 */
#include "TestRegistry.h"
#include "common/Unit_Func.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestUnitFunc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedTextsToDisplay()
    {
        QCOMPARE(DateTextToDisplay(QStringLiteral("2024-03-05")), QStringLiteral("05.03.2024"));
        QCOMPARE(DateTextToDisplay(QString()), QString());
        // Stored dates need two-digit months and days, and stored times need their seconds;
        // shorter forms give an empty text.
        QCOMPARE(DateTextToDisplay(QStringLiteral("2024-3-5")), QString());
        QCOMPARE(TimeTextToDisplay(QStringLiteral("08:05:00")), QStringLiteral("08:05"));
        QCOMPARE(TimeTextToDisplay(QStringLiteral("08:05")), QString());
    }

    void normalizeDateText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stored form") << "2024-03-05" << true << "05.03.2024";
        QTest::newRow("shown form") << "05.03.2024" << true << "05.03.2024";
        // A two-digit year lands in this century: 24 becomes 2024, and day and month are padded to
        // two digits.
        QTest::newRow("short shown form") << "5.3.24" << true << "05.03.2024";
        QTest::newRow("word") << "Ostern" << false << "unverändert";
        // The form is right but February 2024 has 29 days, so the calendar must be checked as well
        // as the pattern.
        QTest::newRow("impossible day") << "2024-02-30" << false << "unverändert";
    }
    void normalizeDateText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        // The preset text shows whether a failed call wrote to its output: the failing rows expect
        // to find it again.
        QString output = QStringLiteral("unverändert");
        QCOMPARE(NormalizeDateText(text, output), ok);
        QCOMPARE(output, expected);
    }

    void numberTexts_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b"); // empty: FormatNumberText of a alone
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full stop with blanks") << " 45.5 "
                                               << "" << -1 << "45,50";
        QTest::newRow("comma") << "45,5"
                               << "" << -1 << "45,50";
        QTest::newRow("letters") << "abc"
                                 << "" << -1 << "";
        // Comma and full stop each work as the decimal sign, but a text holding both is
        // unreadable.
        QTest::newRow("group and decimal") << "1.234,50"
                                           << "" << -1 << "";
        // 7.75 * 45.5 is 352.625, exactly halfway between two cents, so this row also fixes that
        // halves round up to 352,63.
        QTest::newRow("labour cost") << "7,75"
                                     << "45,50" << int(coMultiply) << "352,63";
        QTest::newRow("labour cost with full stops") << "7.75"
                                                     << "45.50" << int(coMultiply) << "352,63";
        QTest::newRow("add") << "1,25"
                             << "2" << int(coAdd) << "3,25";
        QTest::newRow("subtract") << "1"
                                  << "2,5" << int(coSubtract) << "-1,50";
        QTest::newRow("divide") << "10"
                                << "4" << int(coDivide) << "2,50";
        // 9 is none of the four operations, and the sum 1 + 2 = 3 shows that such a number falls
        // back to adding.
        QTest::newRow("unknown operation adds") << "1"
                                                << "2" << 9 << "3,00";
        // Division by zero gives an empty text, just like an unreadable operand, and not an
        // infinity sign or an exception.
        QTest::newRow("divide by zero") << "1"
                                        << "0" << int(coDivide) << "";
        QTest::newRow("one unreadable") << "1"
                                        << "x" << int(coAdd) << "";
    }
    void numberTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, operation);
        QFETCH(QString, expected);
        // An operation of -1 marks the rows that format a alone; b is then ignored.
        const QString result = operation < 0 ? FormatNumberText(a, 0, 2) : CalcNumberTexts(a, b, operation, 0, 2);
        QCOMPARE(result, expected);
        // QCOMPARE treats a null QString and an empty one as equal, so this separate check is
        // needed to insist on empty but not null.
        QVERIFY(!result.isNull());
    }

    void mapsUrlEncodesTheWholeQuery()
    {
        const QString url = GetMapsURL(QStringLiteral("12345 Musterstadt"), QStringLiteral("Am Markt 1"));
        QVERIFY(url.startsWith(QStringLiteral("https://")));
        // Blanks become %20, while the comma joining town and street stays as it is.
        QVERIFY(url.endsWith(QStringLiteral("q=12345%20Musterstadt,Am%20Markt%201")));
        // Left as they are, & and # would end the query value early and + could be read as a
        // blank. The ö is encoded as its two UTF-8 bytes, C3 B6.
        const QString odd = GetMapsURL(QStringLiteral("Köln"), QStringLiteral("A&B #3?x=1+2"));
        QVERIFY2(odd.endsWith(QStringLiteral("q=K%C3%B6ln,A%26B%20%233%3Fx%3D1%2B2")), qPrintable(odd));
    }

    void byteSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0 Byte";
        QTest::newRow("900") << qint64(900) << "900 Byte";
        QTest::newRow("1023") << qint64(1023) << "1023 Byte";
        QTest::newRow("1024") << qint64(1024) << "1.00 KB";
        QTest::newRow("1536") << qint64(1536) << "1.50 KB";
        // The unit is chosen before rounding: 1048575 is below 1048576, so it stays in KB, and
        // 1023.999 rounds to 1024.00.
        QTest::newRow("just below a MB") << qint64(1048575) << "1024.00 KB";
        QTest::newRow("5 MB") << qint64(5242880) << "5.00 MB";
        QTest::newRow("1 GB") << qint64(1073741824) << "1.00 GB";
        // The qint64 factor makes the product 64 bits wide; 5 * 1073741824 doesn't fit in an int.
        // Adding 536870912, half a GB, gives 5.50.
        QTest::newRow("beyond 4 GB") << qint64(5) * 1073741824 + 536870912 << "5.50 GB";
    }
    void byteSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(FormatByteSize(bytes), expected);
    }

    void fileSizeText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.bin"));
        // The file doesn't exist yet; this and the directory below both give an empty text, not a
        // size of zero.
        QCOMPARE(GetFileSizeText(path), QString());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1536, 'x'));
        // Closing writes out buffered bytes, so the size on disk is the full 1536, or 1.5 * 1024.
        f.close();
        QCOMPARE(GetFileSizeText(path), QStringLiteral("1.50 KB"));
        QCOMPARE(GetFileSizeText(dir.path()), QString());
    }
};

TEMPULIN_TEST(TestUnitFunc)
#include "tst_UnitFunc.moc"
