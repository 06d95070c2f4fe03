/*
 * Does the integer arithmetic and text conversion for amounts, quantities and rates: typed text is
 * parsed into a scaled integer, products are rounded in one shared helper, and the display
 * functions split the integer back into whole and fraction.
 */
#include "invoices/Money.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {

qint64 powerOfTen(int exponent)
{
    qint64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// numerator / denominator, halves away from zero; denominator > 0.
qint64 roundedQuotient(qint64 numerator, qint64 denominator)
{
    // Doubling both sides adds the half without losing it for odd denominators: 5 / 10 gives (10 +
    // 10) / 20 = 1, 4 / 10 gives 18 / 20 = 0. The sign returns afterwards, so -5 / 10 is -1.
    const qint64 magnitude = (std::llabs(numerator) * 2 + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

QString withoutTrailingZeros(QString text)
{
    // Without a comma the zeros belong to the number itself: "10" must not become "1".
    if (!text.contains(QLatin1Char(',')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

} // namespace

namespace Money {

std::optional<qint64> parseScaled(const QString &text, int maxDecimals)
{
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    const qsizetype mark = digits.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    const QString whole = mark < 0 ? digits : digits.left(mark);
    const QString fraction = mark < 0 ? QString() : digits.mid(mark + 1);
    const auto onlyDigits = [](const QString &part) {
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    };
    // Refuses ",5" and "5," as well as a second mark, which lands in fraction and is no digit.
    // Twelve whole digits with four decimals stay below 10^16, well inside qint64.
    if (whole.isEmpty() || whole.size() > 12 || !onlyDigits(whole) || !onlyDigits(fraction)
        || fraction.size() > maxDecimals || (mark >= 0 && fraction.isEmpty()))
        return std::nullopt;
    // The fraction is filled up to maxDecimals: "45,5" with 2 gives 45 * 100 + 5 * 10 = 4550.
    const qint64 scaled = whole.toLongLong() * powerOfTen(maxDecimals)
        + (fraction.isEmpty() ? 0 : fraction.toLongLong() * powerOfTen(maxDecimals - int(fraction.size())));
    return negative ? -scaled : scaled;
}

qint64 lineNet(qint64 quantity, qint64 priceCents)
{
    return roundedQuotient(quantity * priceCents, QuantityOne);
}

qint64 taxOf(qint64 netCents, int rateBasisPoints)
{
    return roundedQuotient(netCents * rateBasisPoints, RateHundred);
}

QString plainText(qint64 value, int decimals, QChar mark)
{
    const qint64 scale = powerOfTen(decimals);
    const qint64 magnitude = std::llabs(value);
    QString text = QString::number(magnitude / scale);
    // The remainder needs its leading zeros back: 1205 with 2 decimals is 12 and 5, shown as
    // "12.05".
    if (decimals > 0)
        text += mark + QString::number(magnitude % scale).rightJustified(decimals, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + text : text;
}

QString shownCents(qint64 cents)
{
    QString whole = QString::number(std::llabs(cents) / 100);
    // Works from the right, so an inserted full stop doesn't shift the places still to come:
    // "1234567" gets one at 4, then at 1.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char('.'));
    const QString text = whole + QLatin1Char(',') + QString::number(std::llabs(cents) % 100).rightJustified(2, '0');
    return cents < 0 ? QLatin1Char('-') + text : text;
}

QString shownQuantity(qint64 quantity)
{
    return withoutTrailingZeros(plainText(quantity, QuantityDecimals, QLatin1Char(',')));
}

QString shownRate(int rateBasisPoints)
{
    return withoutTrailingZeros(plainText(rateBasisPoints, 2, QLatin1Char(',')));
}

} // namespace Money
