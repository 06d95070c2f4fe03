/*
 * Turns a typed or stored integer text into a 64-bit value by peeling off sign and base prefix
 * before Qt converts the digits.
 */
#include "common/IntegerText.h"

std::optional<qlonglong> ReadIntegerText(const QString &text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    // One sign only, and only in front of the "$" or "0x".
    if (t.isEmpty() || t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+'))
        return std::nullopt;
    bool ok = false;
    // The magnitude is converted without its sign: "-$1F" becomes "1F", 31, then -31. Magnitudes
    // above 9223372036854775807 give nothing.
    const qlonglong parsed = t.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    return negative ? -parsed : parsed;
}
