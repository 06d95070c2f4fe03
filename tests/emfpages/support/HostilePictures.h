#pragma once

#include <uemf.h>

#include <cstdint>
#include <vector>

// Pictures that ask for far more work or memory than their size suggests, made with libUEMF on
// an A4 frame (device units of a tenth of a millimetre). Shared by the tests and the fuzzer's seeds.
namespace hostile {

// A diagonally hatched ellipse scaled up a million times by the world transform; its right
// edge crosses the page near 105 mm, so the page's left part is hatched and its right part not.
std::vector<uint8_t> hatchedGiantEllipse();
// Shapes reaching some 150 km off the page on all sides: a green square up to 60 mm from the
// top-left corner, and a blue line, 3 mm wide, through (35 mm, 150 mm) rising one in two.
std::vector<uint8_t> farReachingShapes();
// One green polygon of count points: the square from 10 to 60 mm.
std::vector<uint8_t> polygon(uint32_t count);
// A bitmap record whose header claims width × height pixels over a few bytes of bits; compression
// BI_RGB, BI_RLE8 or BI_PNG (then the PNG stream makes the claim, the header says 8 × 8). Then
// a green square from 10 to 60 mm.
std::vector<uint8_t> claimingBitmap(int32_t width, int32_t height, uint32_t compression);
// A 2 × 2 PNG (red, blue over green, yellow) stretched over 10 to 60 mm; with damaged true,
// one byte of its header is changed so that the header's checksum no longer fits.
std::vector<uint8_t> pngBitmap(bool damaged);
// count nested saves of the drawing state, then a green square from 10 to 60 mm.
std::vector<uint8_t> nestedSaves(int count);
// A green square from 10 to 60 mm under a world transform set to xform, then changed by
// multiplying with multiplier.
std::vector<uint8_t> transformedRectangle(const U_XFORM &xform, const U_XFORM &multiplier);
// One gradient record of count rectangles as wide as the page.
std::vector<uint8_t> pageWideGradients(uint32_t count);
// A path bracket of count arcs, each a hundred turns round, then stroked.
std::vector<uint8_t> windingArcs(int count);

} // namespace hostile
