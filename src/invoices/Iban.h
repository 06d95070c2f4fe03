#pragma once

#include <QString>

namespace Iban {

// The IBAN without blanks, in capitals.
QString normalized(const QString &text);

// True when the IBAN has a country code, two check digits and 11 to 30 letters
// or digits, and its check digits hold (ISO 13616: the number mod 97 is 1).
bool valid(const QString &text);

// In groups of four for printing: "DE89 3704 0044 0532 0130 00".
QString grouped(const QString &text);

} // namespace Iban
