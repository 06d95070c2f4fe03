#pragma once

#include <QByteArray>
#include <QtEndian>

// Big-endian numbers of a font table, as its format stores them; 0 where the
// table ends before the number does.
inline bool FontTableHolds(const QByteArray &aTable, qsizetype aOffset, qsizetype aBytes)
{
    return aOffset >= 0 && aOffset + aBytes <= aTable.size();
}

inline quint32 FontTableRead16(const QByteArray &aTable, qsizetype aOffset)
{
    return FontTableHolds(aTable, aOffset, 2) ? qFromBigEndian<quint16>(aTable.constData() + aOffset) : 0;
}

inline quint32 FontTableRead32(const QByteArray &aTable, qsizetype aOffset)
{
    return FontTableHolds(aTable, aOffset, 4) ? qFromBigEndian<quint32>(aTable.constData() + aOffset) : 0;
}
