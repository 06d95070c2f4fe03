#pragma once

#include <QString>

#include <optional>

// Money in whole cents and quantities in ten-thousandths, as integers: an
// invoice's sums must come out the same on every machine and agree to the cent
// with what the receiver recomputes, which binary floating point cannot promise.
namespace Money {

inline constexpr int QuantityDecimals = 4;
inline constexpr qint64 QuantityOne = 10000; // 1 in ten-thousandths
inline constexpr qint64 RateHundred = 10000; // 100 % in basis points

// A typed decimal number with up to maxDecimals decimals, scaled by
// 10^maxDecimals: "45,5" and "45.50" with 2 give 4550. A comma or a full stop is
// the decimal mark; blanks around and a leading minus are allowed. Empty for
// anything else, and for more decimals than allowed.
std::optional<qint64> parseScaled(const QString &text, int maxDecimals);

// quantity (ten-thousandths) × price (cents), in cents, halves rounded away
// from zero ("half up" as German invoices round).
qint64 lineNet(qint64 quantity, qint64 priceCents);

// The tax of a sum of nets at rate (basis points: 1900 is 19 %), rounded as above.
qint64 taxOf(qint64 netCents, int rateBasisPoints);

// value / 10^decimals with exactly that many decimals and the given mark,
// without grouping: "1234.50" (XML), "1234,50".
QString plainText(qint64 value, int decimals, QChar mark = QLatin1Char('.'));

// Cents as an invoice shows them: "1.234,50" (full stops between thousands).
QString shownCents(qint64 cents);

// A quantity as shown: "7,75", "1", "0,3333" (no trailing zeros).
QString shownQuantity(qint64 quantity);

// Basis points as a shown rate: "19", "7", "0", "5,5".
QString shownRate(int rateBasisPoints);

} // namespace Money
