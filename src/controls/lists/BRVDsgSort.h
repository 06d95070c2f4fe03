#pragma once

#include "controls/lists/BRVDsgColors.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// How the designer list view compares two cells when it sorts a column.
namespace BRVDsgSort {

// Negative, zero or positive as aLeft sorts before, with or after aRight.
// Texts compare as a German reader orders them: letters before their case,
// umlauts beside their base letter, whatever the process's locale says.
int compare(TSortStyle style, const QString &aLeft, const QString &aRight);

// Reads a cell of a date-time column; the program hands in its own reading of
// dates and times so that a list sorts "01.01.60" where every other window
// places it.
using DateTimeReader = std::function<std::optional<QDateTime>(const QString &)>;
void setDateTimeReader(DateTimeReader reader);

// A date, time or date and time, as days since 30.12.1899 with the time as the
// fraction. Until a reader is handed in: "dd.MM.yyyy" (a two-digit year placed
// in the hundred years that begin fifty years ago, as the program reads it),
// "hh:mm[:ss]", or both.
std::optional<double> readDateTime(const QString &text);

} // namespace BRVDsgSort
