/*
 * Checks an untyped reply by its type, then by its range.
 */
#include "platform/IdleAnswer.h"

namespace {
// LL widens the product, 31,622,400,000, which a 32-bit int cannot hold.
constexpr qint64 OneYear = 366LL * 24 * 3600 * 1000;
}

std::optional<qint64> ReadIdleAnswer(const QVariant &answer)
{
    qint64 value = -1;
    switch (answer.typeId()) {
    case QMetaType::ULongLong:
        // Compared while unsigned; -1 fails the range check below.
        value = answer.toULongLong() > quint64(OneYear) ? -1 : qint64(answer.toULongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Int:
        value = answer.toLongLong();
        break;
    default:
        return std::nullopt;
    }
    if (value < 0 || value > OneYear)
        return std::nullopt;
    return value;
}
