#pragma once

#include "controls/BRVDsgColors.h"

#include <QString>

#include <optional>

// How the designer list view compares two cells when it sorts a column.
namespace BRVDsgSort {

// Negative, zero or positive as aLeft sorts before, with or after aRight.
int Compare(TSortStyle aStyle, const QString &aLeft, const QString &aRight);

// A date, time or date and time in the program's short forms ("dd.MM.yyyy",
// "hh:mm[:ss]"), as days since 30.12.1899 with the time as the fraction.
std::optional<double> ReadDateTime(const QString &aText);

} // namespace BRVDsgSort
