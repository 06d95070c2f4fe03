/*
 * Normalises, checks and groups IBANs; valid() and grouped() both start from normalized(), so
 * blanks and lower case in the input don't matter.
 */
#include "invoices/Iban.h"

namespace Iban {

QString normalized(const QString &text)
{
    QString iban = text.toUpper();
    iban.remove(QLatin1Char(' '));
    return iban;
}

bool valid(const QString &text)
{
    const QString iban = normalized(text);
    if (iban.size() < 15 || iban.size() > 34)
        return false;
    for (int i = 0; i < iban.size(); ++i) {
        const QChar c = iban.at(i);
        const bool letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if ((i < 2 && !letter) || (i >= 2 && i < 4 && !digit) || (!letter && !digit))
            return false;
    }
    // Country and check digits go to the end; letters count as 10..35.
    const QString moved = iban.mid(4) + iban.left(4);
    // The whole number is too long for an integer, so only the remainder is carried along. The
    // digits 3704 give 3, then 37, then 370 mod 97 = 79, then 794 mod 97 = 18. A letter stands for
    // two digits, hence the factor 100.
    int remainder = 0;
    for (const QChar c : moved) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        remainder = (value >= 10 ? remainder * 100 : remainder * 10) + value;
        remainder %= 97;
    }
    return remainder == 1;
}

QString grouped(const QString &text)
{
    const QString iban = normalized(text);
    QString out;
    for (int i = 0; i < iban.size(); i += 4)
        out += (i ? QStringLiteral(" ") : QString()) + iban.mid(i, 4);
    return out;
}

} // namespace Iban
