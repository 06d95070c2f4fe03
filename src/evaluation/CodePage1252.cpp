#include "evaluation/CodePage1252.h"

#include <QStringEncoder>

namespace {

QByteArray encode(QStringView text, bool *failed)
{
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(text);
    *failed = encoder.hasError() || !encoder.isValid();
    return bytes;
}

} // namespace

QByteArray ToWindows1252(const QString &aText)
{
    bool failed = false;
    QByteArray whole = encode(aText, &failed);
    if (!failed)
        return whole;
    // The encoder writes a substitute byte for what it cannot hold; go character
    // by character (a surrogate pair is one character) and put "?" there instead.
    QByteArray result;
    result.reserve(aText.size());
    for (qsizetype at = 0; at < aText.size();) {
        const qsizetype length = aText.at(at).isHighSurrogate() && at + 1 < aText.size() ? 2 : 1;
        const QByteArray one = encode(QStringView(aText).mid(at, length), &failed);
        result += failed || one.size() != 1 ? QByteArray("?") : one;
        at += length;
    }
    return result;
}
