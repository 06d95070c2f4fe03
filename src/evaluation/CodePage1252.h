#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page of the files we hand to spreadsheet programs: Windows-1252,
// one byte per character; a character it cannot hold becomes "?".
QByteArray ToWindows1252(const QString &text);
