#pragma once
// Interim stand-ins until the format and duration modules land.
#include <QDateTime>
#include <QString>
inline void InstallFormatSettings() {}
inline QString FormatElapsedTime(const QDateTime &start, const QDateTime &current, qint64 pause)
{
    qint64 ms = start.msecsTo(current) - pause;
    ms = ((ms % 86400000) + 86400000) % 86400000;
    return QTime(0, 0).addMSecs(ms).toString(QStringLiteral("HH:mm:ss"));
}
