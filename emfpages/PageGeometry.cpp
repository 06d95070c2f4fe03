/*
 * Sets a page's width and height from a size code or the caller's own numbers, and swaps them to
 * suit an orientation.
 */
#include "PageGeometry.h"

#include <array>
#include <utility>

namespace emfpages {

namespace {

struct SizeEntry {
    int width;
    int height;
};

// Index = size code; code 0 takes width and height from the call.
constexpr std::array<SizeEntry, 20> kPageSizes {{
    {0, 0},     {612, 792},  {595, 842}, {842, 1190}, {612, 1008}, {516, 728},  {459, 649},
    {595, 792}, {728, 1031}, {419, 595}, {612, 936},  {522, 756},  {728, 1031}, {499, 708},
    {323, 459}, {312, 623},  {279, 540}, {279, 639},  {297, 684},  {324, 747},
}};

} // namespace

void PageGeometry::applySizeCode(int code, int32_t userWidth, int32_t userHeight)
{
    sizeCode = code;
    if (code == 0) {
        width = userWidth;
        height = userHeight;
    } else if (code < static_cast<int>(kPageSizes.size())) {
        // A code of 20 or more is recorded in sizeCode but leaves width and height as they were.
        width = kPageSizes[code].width;
        height = kPageSizes[code].height;
    }
}

void PageGeometry::applyOrientation(int newOrientation)
{
    orientation = newOrientation;
    // Orientation 0 wants the page upright, 1 wants it wide: 595 x 842 becomes 842 x 595 under 1
    // and stays under 0. Other values are only stored.
    const bool swap = (newOrientation == 0 && width > height) || (newOrientation == 1 && height > width);
    if (swap)
        std::swap(width, height);
}

} // namespace emfpages
