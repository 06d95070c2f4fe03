/*
 * Turns a number pattern into an invoice number and tests whether a pattern can be used. Both
 * functions find the parts in braces with the same expression, so they agree on what counts as a
 * placeholder.
 */
#include "invoices/InvoiceNumber.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &placeholder()
{
    static const QRegularExpression expression(QStringLiteral("\\{([^{}]*)\\}"));
    return expression;
}

// True for one or more N's and nothing else; an empty pair of braces does not count.
bool runningPart(const QString &part)
{
    return !part.isEmpty() && part.count(QLatin1Char('N')) == part.size();
}

} // namespace

namespace InvoiceNumber {

// Unknown parts are copied with their braces. The padding never cuts: 12345 in "{NNNN}" stays
// 12345.
QString format(const QString &pattern, int year, qint64 number)
{
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += pattern.mid(from, match.capturedStart() - from);
        const QString part = match.captured(1);
        if (part == QLatin1String("JJJJ"))
            out += QString::number(year).rightJustified(4, QLatin1Char('0'));
        else if (part == QLatin1String("JJ"))
            out += QString::number(year % 100).rightJustified(2, QLatin1Char('0'));
        else if (runningPart(part))
            out += QString::number(number).rightJustified(part.size(), QLatin1Char('0'));
        else
            out += match.captured(0);
        from = match.capturedEnd();
    }
    return out + pattern.mid(from);
}

bool patternValid(const QString &pattern)
{
    int running = 0;
    for (auto it = placeholder().globalMatch(pattern); it.hasNext();) {
        const QString part = it.next().captured(1);
        if (runningPart(part))
            ++running;
        else if (part != QLatin1String("JJJJ") && part != QLatin1String("JJ"))
            return false;
    }
    // Comparing the brace counts also rejects a stray brace that the expression passes over, as in
    // "{NNNN}}".
    return running == 1 && pattern.count(QLatin1Char('{')) == pattern.count(QLatin1Char('}'));
}

} // namespace InvoiceNumber
