#pragma once

#include <string>

namespace emfpages {

// Appends a number of page content: rounded to thousandths (to the nearest, ties to even, as
// printf's "%.3f" rounds), without trailing zeros, within ±1e7; "0" for what is not a number.
void appendPdfNumber(std::string &out, double value);

} // namespace emfpages
