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

QByteArray ToWindows1252(const QString &text)
{
    bool failed = false;
    QByteArray whole = encode(text, &failed);
    if (!failed)
        return whole;
    // The encoder writes a substitute byte for what it cannot hold; go character
    // by character (a surrogate pair is one character) and put "?" there instead.
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QByteArray one = encode(QStringView(text).mid(at, length), &failed);
        result += failed || one.size() != 1 ? QByteArray("?") : one;
        at += length;
    }
    return result;
}
