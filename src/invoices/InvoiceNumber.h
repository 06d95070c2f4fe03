#pragma once

#include <QString>

// Invoice numbers from a pattern: "{JJJJ}" is the year, "{JJ}" its last two
// digits, "{NNNN}" the running number with at least as many digits as N's
// (zero-padded); everything else is taken as it is. "RE-{JJJJ}-{NNNN}" with
// 2026 and 7 gives "RE-2026-0007".
namespace InvoiceNumber {

inline constexpr char DefaultPattern[] = "RE-{JJJJ}-{NNNN}";

QString format(const QString &pattern, int year, qint64 number);

// A pattern is usable when it holds one {N...} part and nothing in braces the
// format does not know.
bool patternValid(const QString &pattern);

} // namespace InvoiceNumber
