#include "PdfNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace emfpages {

// A double's 53 significant bits times 1000 (10 bits) fit in the 64 of long double, so the
// product below is exact and rounding it rounds the value itself, as a decimal conversion
// does; the general conversion costs several times as much and pages carry many numbers.
static_assert(std::numeric_limits<long double>::digits >= 64, "thousandths need an exact product");

void appendPdfNumber(std::string &out, double value)
{
    if (!std::isfinite(value))
        value = 0;
    // Beyond this no viewer shows anything; it also keeps numbers within PDF's real range.
    value = std::clamp(value, -1.0e7, 1.0e7);
    const long double exact = static_cast<long double>(value) * 1000;
    auto thousandths = static_cast<int64_t>(exact); // towards zero, then down to the floor
    if (static_cast<long double>(thousandths) > exact)
        --thousandths;
    const long double fraction = exact - static_cast<long double>(thousandths); // exact as well
    if (fraction > 0.5L || (fraction == 0.5L && (thousandths & 1) != 0))
        ++thousandths;
    if (thousandths == 0) {
        out += '0';
        return;
    }
    char buffer[24];
    char *end = buffer + sizeof buffer;
    char *at = end;
    uint64_t magnitude = thousandths < 0 ? uint64_t(-thousandths) : uint64_t(thousandths);
    unsigned decimals = magnitude % 1000;
    magnitude /= 1000;
    if (decimals != 0) {
        int digits = 3;
        while (decimals % 10 == 0)
            decimals /= 10, --digits;
        for (int i = 0; i < digits; ++i, decimals /= 10)
            *--at = static_cast<char>('0' + decimals % 10);
        *--at = '.';
    }
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (thousandths < 0)
        *--at = '-';
    out.append(at, end);
}

} // namespace emfpages
