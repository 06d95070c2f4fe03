#pragma once

#include <QByteArray>
#include <QtEndian>

// Big-endian numbers of a font table, as its format stores them; 0 where the
// table ends before the number does.
inline bool FontTableHolds(const QByteArray &table, qsizetype offset, qsizetype bytes)
{
    return offset >= 0 && offset + bytes <= table.size();
}

inline quint32 FontTableRead16(const QByteArray &table, qsizetype offset)
{
    return FontTableHolds(table, offset, 2) ? qFromBigEndian<quint16>(table.constData() + offset) : 0;
}

inline quint32 FontTableRead32(const QByteArray &table, qsizetype offset)
{
    return FontTableHolds(table, offset, 4) ? qFromBigEndian<quint32>(table.constData() + offset) : 0;
}
