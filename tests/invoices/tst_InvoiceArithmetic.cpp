/*
 * Pins down the integer arithmetic and text forms that invoices rest on: totals and tax, parsing
 * and showing of amounts, IBAN checks and invoice numbers. Quantities are held in ten-thousandths,
 * money in cents and rates in hundredths of a percent, so 27500, 8000 and 1900 mean 2.75 units at
 * 80.00 with 19 %. Qt Test runs totals once for each row that totals_data adds, while the other
 * tests list their cases inline.
 */
#include "TestRegistry.h"
#include "invoices/Iban.h"
#include "invoices/InvoiceDraft.h"
#include "invoices/InvoiceNumber.h"
#include "invoices/InvoiceTotals.h"
#include "invoices/Money.h"

#include <QTest>

using Lines = std::vector<InvoiceLine>;
// Test columns and QFETCH carry values through Qt's meta-type system. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Lines)

namespace {

InvoiceLine line(qint64 quantity, qint64 priceCents, int rate)
{
    return {QStringLiteral("x"), quantity, QStringLiteral("HUR"), priceCents, rate};
}

} // namespace

class TestInvoiceArithmetic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totals_data()
    {
        // Each row must stream its values in this order and with exactly these types, hence the
        // qint64 around plain numbers.
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<qint64>("net");
        QTest::addColumn<qint64>("tax");
        QTest::addColumn<qint64>("gross");
        const Lines two19 = {line(27500, 8000, 1900), line(10000, 4999, 1900)};
        // 220.00 + 49.99 = 269.99 net; 19 % of that is 51.2981, rounded to 51.30.
        QTest::newRow("19 %: 2,75 h x 80,00 and 1 x 49,99") << two19 << qint64(26999) << qint64(5130) << qint64(32129);
        QTest::newRow("7 %") << Lines {line(27500, 8000, 700), line(10000, 4999, 700)} << qint64(26999) << qint64(1890)
                             << qint64(28889);
        QTest::newRow("0 %: Kleinunternehmer and reverse charge")
            << Lines {line(27500, 8000, 0), line(10000, 4999, 0)} << qint64(26999) << qint64(0) << qint64(26999);
        QTest::newRow("line of half a cent rounds up")
            << Lines {line(5000, 1, 0)} << qint64(1) << qint64(0) << qint64(1);
        // Half of 1.00 is 50 cents, and 19 % of that is 9.5 cents, which becomes 10.
        QTest::newRow("tax of half a cent rounds up: 0,50 at 19 %")
            << Lines {line(5000, 100, 1900)} << qint64(50) << qint64(10) << qint64(60);
        QTest::newRow("0,3333 h x 10,00 is 3,33")
            << Lines {line(3333, 1000, 1900)} << qint64(333) << qint64(63) << qint64(396);
        // Tax per line would give 100 x 0,63 = 63,00; once on the sum it is 63,27.
        QTest::newRow("many lines: tax once on the sum")
            << Lines(100, line(3333, 1000, 1900)) << qint64(33300) << qint64(6327) << qint64(39627);
        // At 19 % the net is 10005 + 4 = 10009 with 1901.71 tax, so 1902. At 7 % the second line's
        // 1.5 cents round to 2 first, giving 1052 with 73.64 tax, so 74.
        QTest::newRow("two rates, each taxed on its own sum")
            << Lines {line(10000, 10005, 1900), line(10000, 1050, 700), line(20000, 2, 1900), line(15000, 1, 700)}
            << qint64(10005 + 1050 + 4 + 2) << qint64(1902 + 74) << qint64(11061 + 1976);
        QTest::newRow("no lines") << Lines {} << qint64(0) << qint64(0) << qint64(0);
    }
    void totals()
    {
        QFETCH(Lines, lines);
        QFETCH(qint64, net);
        QFETCH(qint64, tax);
        QFETCH(qint64, gross);
        const InvoiceTotals totals = ComputeInvoiceTotals(lines);
        QCOMPARE(totals.netCents, net);
        QCOMPARE(totals.taxCents, tax);
        QCOMPARE(totals.grossCents, gross);
        // The groups must add up to the totals exactly, with no cent lost between them.
        qint64 groupNets = 0, groupTaxes = 0;
        for (const VatGroup &group : totals.groups)
            groupNets += group.netCents, groupTaxes += group.taxCents;
        QCOMPARE(groupNets, net);
        QCOMPARE(groupTaxes, tax);
    }

    void parsingAndTexts()
    {
        // The second argument is the number of decimals kept: "45,5" is filled up to 4550. Comma
        // and point both serve as decimal sign, and outer spaces are ignored.
        QCOMPARE(Money::parseScaled(" 45,5 ", 2), std::optional<qint64>(4550));
        QCOMPARE(Money::parseScaled("45.50", 2), std::optional<qint64>(4550));
        QCOMPARE(Money::parseScaled("-0,3333", 4), std::optional<qint64>(-3333));
        // Refused rather than guessed at: too many decimals, thousands separators, a missing digit
        // on either side of the comma, exponents and a space after the sign.
        for (const char *bad : {"", "abc", "4,555", "1.000,00", "12,", ",5", "1e3", "- 1"})
            QVERIFY2(!Money::parseScaled(QString::fromLatin1(bad), 2), bad);
        QCOMPARE(Money::shownCents(123456789), QStringLiteral("1.234.567,89"));
        QCOMPARE(Money::shownCents(-5), QStringLiteral("-0,05"));
        QCOMPARE(Money::plainText(32129, 2), QStringLiteral("321.29"));
        QCOMPARE(Money::shownQuantity(27500), QStringLiteral("2,75"));
        QCOMPARE(Money::shownQuantity(10000), QStringLiteral("1"));
        QCOMPARE(Money::shownRate(550), QStringLiteral("5,5"));
        // 7 h 10 min is 7.16667 hours and one minute 0.016667, both rounded to the nearest
        // ten-thousandth.
        QCOMPARE(HoursQuantity(7, 10), qint64(71667));
        QCOMPARE(HoursQuantity(0, 1), qint64(167));
    }

    void iban()
    {
        QVERIFY(Iban::valid("DE89 3704 0044 0532 0130 00"));
        QVERIFY(Iban::valid("de89370400440532013000"));
        QVERIFY(Iban::valid("GB82 WEST 1234 5698 7654 32"));
        QVERIFY(!Iban::valid("DE88 3704 0044 0532 0130 00")); // check digits
        QVERIFY(!Iban::valid("DE89 3704 0044 0532 0130 01")); // one digit changed
        // The remaining cases fail on form: too short, digits in place of the country letters, and
        // hyphens, which are not skipped as spaces are.
        QVERIFY(!Iban::valid("DE89 3704"));
        QVERIFY(!Iban::valid("1289 3704 0044 0532 0130 00"));
        QVERIFY(!Iban::valid("DE89-3704-0044-0532-0130-00"));
        QCOMPARE(Iban::grouped("de89370400440532013000"), QStringLiteral("DE89 3704 0044 0532 0130 00"));
    }

    void numberPattern()
    {
        QCOMPARE(InvoiceNumber::format("RE-{JJJJ}-{NNNN}", 2026, 7), QStringLiteral("RE-2026-0007"));
        // The count of N is a minimum width: 7 is padded to 0007, but 12345 keeps all its digits.
        QCOMPARE(InvoiceNumber::format("RE-{JJJJ}-{NNNN}", 2026, 12345), QStringLiteral("RE-2026-12345"));
        QCOMPARE(InvoiceNumber::format("{JJ}/{NNN}", 2031, 5), QStringLiteral("31/005"));
        QCOMPARE(InvoiceNumber::format("R{N}", 2026, 42), QStringLiteral("R42"));
        QVERIFY(InvoiceNumber::patternValid("RE-{JJJJ}-{NNNN}"));
        // A pattern needs exactly one counter and may hold no unknown placeholder.
        QVERIFY(!InvoiceNumber::patternValid("RE-{JJJJ}"));
        QVERIFY(!InvoiceNumber::patternValid("RE-{NN}-{NN}"));
        QVERIFY(!InvoiceNumber::patternValid("RE-{MM}-{NNNN}"));
    }
};

TEMPULIN_TEST(TestInvoiceArithmetic)
#include "tst_InvoiceArithmetic.moc"
