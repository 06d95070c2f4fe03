#include "platform/IdleAnswer.h"

namespace {
constexpr qint64 OneYear = 366LL * 24 * 3600 * 1000;
}

std::optional<qint64> ReadIdleAnswer(const QVariant &aAnswer)
{
    qint64 value = -1;
    switch (aAnswer.typeId()) {
    case QMetaType::ULongLong:
        value = aAnswer.toULongLong() > quint64(OneYear) ? -1 : qint64(aAnswer.toULongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Int:
        value = aAnswer.toLongLong();
        break;
    default:
        return std::nullopt;
    }
    if (value < 0 || value > OneYear)
        return std::nullopt;
    return value;
}
