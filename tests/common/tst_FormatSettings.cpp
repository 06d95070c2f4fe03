/*
 * Pins down how dates, times, numbers and money are read from and written as German text, and the
 * separate form used for storage. Each function with a "_data" partner runs once per row of that
 * table; the others check a few fixed cases. Readers return an empty optional for text they
 * refuse, so the tests compare whether there is a value before they look at it.
 */
#include "TestRegistry.h"
#include "common/FormatSettings.h"

#include <QTest>

using namespace FormatSettings;

class TestFormatSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseDate_data()
    {
        // A date typed without a year is expected in the current one, so that row cannot use a
        // fixed year.
        const int year = QDate::currentDate().year();
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected"); // invalid: must not parse
        QTest::newRow("full") << "05.03.2024" << QDate(2024, 3, 5);
        QTest::newRow("one digit day and month") << "5.3.2024" << QDate(2024, 3, 5);
        QTest::newRow("two-digit year") << "5.3.24" << QDate(2024, 3, 5);
        // With "24" read as 2024 and "80" as 1980, the change of century has to lie somewhere
        // between the two.
        QTest::newRow("two-digit year of last century") << "1.1.80" << QDate(1980, 1, 1);
        QTest::newRow("blanks everywhere") << " 5 . 3 . 2024 " << QDate(2024, 3, 5);
        QTest::newRow("trailing separator") << "05.03.2024." << QDate(2024, 3, 5);
        QTest::newRow("day and month only") << "24.12" << QDate(year, 12, 24);
        QTest::newRow("leap day") << "29.02.2024" << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << "29.02.2023" << QDate();
        QTest::newRow("month 13") << "01.13.2024" << QDate();
        // The stored form belongs to parseIsoDate(), which in turn refuses the form with full
        // stops.
        QTest::newRow("stored form") << "2024-03-05" << QDate();
        QTest::newRow("word") << "morgen" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("trailing junk") << "05.03.2024x" << QDate();
        QTest::newRow("five-digit year") << "05.03.20245" << QDate();
    }
    void parseDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // Inside this class the plain name would find the test slot, which hides the function, so
        // the namespace is written out.
        const std::optional<QDate> date = FormatSettings::parseDate(text);
        QCOMPARE(date.has_value(), expected.isValid());
        if (date)
            QCOMPARE(*date, expected);
    }

    void parseIsoDateAndTime()
    {
        QCOMPARE(FormatSettings::parseIsoDate(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
        QCOMPARE(FormatSettings::parseIsoDate(QStringLiteral("2024-3-5")), QDate(2024, 3, 5));
        QVERIFY(!FormatSettings::parseIsoDate(QStringLiteral("05.03.2024")));
        QCOMPARE(FormatSettings::parseTime(QStringLiteral("8:05")), QTime(8, 5));
        QCOMPARE(FormatSettings::parseTime(QStringLiteral(" 08 : 05 : 09 ")), QTime(8, 5, 9));
        // An hour alone counts as the full hour, but "08:" below is refused: a colon must be
        // followed by minutes.
        QCOMPARE(FormatSettings::parseTime(QStringLiteral("8")), QTime(8, 0));
        QVERIFY(!FormatSettings::parseTime(QStringLiteral("24:00")));
        QVERIFY(!FormatSettings::parseTime(QStringLiteral("08:60")));
        QVERIFY(!FormatSettings::parseTime(QStringLiteral("08:")));
    }

    void parseDateTime()
    {
        QCOMPARE(FormatSettings::parseDateTime(QStringLiteral("01.03.2024 08:00")),
                 QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        QCOMPARE(FormatSettings::parseDateTime(QStringLiteral("1.3.24  8:00")),
                 QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        // A date without a time means midnight.
        QCOMPARE(FormatSettings::parseDateTime(QStringLiteral("01.03.2024")),
                 QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        // A time without a date falls on the fixed day 30.12.1899, not on today.
        QCOMPARE(FormatSettings::parseDateTime(QStringLiteral("12:30")), QDateTime(QDate(1899, 12, 30), QTime(12, 30)));
        QVERIFY(!FormatSettings::parseDateTime(QStringLiteral("01.03.2024 25:00")));
        QVERIFY(!FormatSettings::parseDateTime(QStringLiteral("")));
    }

    void shownAndStoredForms()
    {
        const QDate date(2024, 3, 5);
        const QTime time(8, 5, 9);
        QCOMPARE(FormatSettings::shortDate(date), QStringLiteral("05.03.2024"));
        // The day has no leading zero here, unlike in the short form.
        QCOMPARE(FormatSettings::longDate(date), QStringLiteral("Dienstag, 5. März 2024"));
        QCOMPARE(FormatSettings::shortTime(time), QStringLiteral("08:05"));
        QCOMPARE(FormatSettings::longTime(time), QStringLiteral("08:05:09"));
        QCOMPARE(FormatSettings::shortDateTime(QDateTime(date, QTime(23, 59))), QStringLiteral("05.03.2024 23:59"));
        QCOMPARE(FormatSettings::storedDate(date), QStringLiteral("2024-03-05"));
        QCOMPARE(FormatSettings::storedTime(time), QStringLiteral("08:05:09"));
    }

    void formatFloat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // The product is exactly 352.625; a half goes away from zero, where rounding to even would
        // give 352,62.
        QTest::newRow("labour cost half-way") << 7.75 * 45.5 << 0 << 2 << "352,63";
        QTest::newRow("half-way below one") << 0.125 << 0 << 2 << "0,13";
        // The nearest double lies just below 2.675, so rounding the binary value would give 2,67.
        // The result has to follow the decimal number as written.
        QTest::newRow("half-way binary below") << 2.675 << 0 << 2 << "2,68";
        // Also stored slightly nearer to zero than written, and rounded away from zero on the
        // negative side.
        QTest::newRow("negative half-way") << -1.005 << 0 << 2 << "-1,01";
        QTest::newRow("carry into the whole part") << 999.995 << 0 << 2 << "1000,00";
        QTest::newRow("no thousands separator") << 1234567.5 << 0 << 2 << "1234567,50";
        // A result that rounds to zero loses its minus sign.
        QTest::newRow("negative rounding to zero") << -0.004 << 0 << 2 << "0,00";
        // The width counts the whole text: "45,50" has five characters, so three blanks fill it up
        // to eight. Width 0 adds none.
        QTest::newRow("width pads on the left") << 45.5 << 8 << 2 << "   45,50";
        // Without decimals the comma goes too, and the half again rounds away from zero, to 3
        // rather than to the even 2.
        QTest::newRow("no decimals") << 2.5 << 0 << 0 << "3";
        QTest::newRow("tiny") << 1e-7 << 0 << 2 << "0,00";
        // A value that is not finite gives an empty text.
        QTest::newRow("infinite") << qInf() << 0 << 2 << "";
    }
    void formatFloat()
    {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(FormatSettings::formatFloat(value, width, decimals), expected);
    }

    void formatMoney()
    {
        // Two decimals, one blank, then the currency, with no thousands separator.
        QCOMPARE(FormatSettings::formatMoney(1234.5, QStringLiteral("€")), QStringLiteral("1234,50 €"));
        QCOMPARE(FormatSettings::formatMoney(-3, QStringLiteral("€")), QStringLiteral("-3,00 €"));
        QCOMPARE(FormatSettings::formatMoney(0, QStringLiteral("CHF")), QStringLiteral("0,00 CHF"));
    }

    void parseDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // Not compared where ok is false; the 0.0 in those rows only fills the column.
        QTest::addColumn<double>("expected");
        QTest::newRow("comma") << "45,50" << true << 45.5;
        QTest::newRow("blanks and sign") << "  -3,25 " << true << -3.25;
        QTest::newRow("integer") << "42" << true << 42.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("trailing comma") << "5," << true << 5.0;
        QTest::newRow("exponent") << "1,5E2" << true << 150.0;
        // A full stop is refused, not skipped: skipping it would turn the "45.5" of the next row
        // into 455.
        QTest::newRow("group separator") << "1.234,50" << false << 0.0;
        QTest::newRow("full stop") << "45.5" << false << 0.0;
        QTest::newRow("two commas") << "1,234,5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("comma only") << "," << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("infinity word") << "inf" << false << 0.0;
    }
    void parseDecimal()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, expected);
        const std::optional<double> value = FormatSettings::parseDecimal(text);
        QCOMPARE(value.has_value(), ok);
        if (value)
            QCOMPARE(*value, expected);
    }
};

TEMPULIN_TEST(TestFormatSettings)
#include "tst_FormatSettings.moc"
