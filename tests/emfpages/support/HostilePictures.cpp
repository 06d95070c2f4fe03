/*
 * Each function builds one metafile in memory with a local EmfBuilder and returns its bytes, so no
 * state passes from one picture to the next. A builder is fed records in playing order: drawing
 * state such as transform, brush and pen goes in before the shapes that depend on it, and finish()
 * ends the picture. Sizes and counts come from the caller or are fixed near the edge of 32-bit
 * range, while the page frame stays 2100 by 2970 units. Several pictures add a plain green square
 * after the demanding part, which shows whether playback got that far.
 */
#include "HostilePictures.h"

#include "EmfBuilder.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace hostile {

namespace {

// Bounds for the records that carry a bounding rectangle: the A4 page in tenths of a millimetre,
// whatever the shape itself covers.
U_RECTL pageRect()
{
    return U_RECTL {0, 0, 2100, 2970};
}

} // namespace

std::vector<uint8_t> hatchedGiantEllipse()
{
    // With a transparent background mode the gaps between the hatch lines stay unpainted, so only
    // the lines mark the inside of the ellipse.
    EmfBuilder emf(210, 297);
    emf.add(U_EMRSETBKMODE_set(U_TRANSPARENT));
    emf.select(emf.hatchBrush(0x0000CC, U_HS_DIAGCROSS)).selectStock(U_NULL_PEN);
    // Logical (0, 0)-(2000, 2000) becomes a radius of 1e9 units, centred 1e9 left of x = 1050.
    emf.add(U_EMRSETWORLDTRANSFORM_set(xform_set(1e6f, 0, 0, 1e6f, -2e9f + 1050, -1e9f + 1500)));
    // Floats near 2e9 lie 128 apart, so the x offset is stored as -1999998976. The right edge
    // therefore lands at 2000 * 1e6 - 1999998976 = 1024 units, close to the nominal 1050.
    emf.ellipse(0, 0, 2000, 2000);
    return emf.finish();
}

std::vector<uint8_t> farReachingShapes()
{
    EmfBuilder emf(210, 297);
    emf.select(emf.solidBrush(0x00CC00)).selectStock(U_NULL_PEN).rectangle(-1'500'000'000, -1'500'000'000, 600, 600);
    emf.select(emf.pen(U_PS_SOLID | U_PS_GEOMETRIC | U_PS_ENDCAP_FLAT, 30, 0x0000CC));
    // The ends lie symmetrically about (350, 1500), so that point is on the line. Each coordinate
    // fits in 32 bits, but the x distance between the ends is 3,000,000,000, which does not fit a
    // signed 32-bit integer.
    const U_POINTL ends[2] = {{350 - 1'500'000'000, 1500 + 750'000'000}, {350 + 1'500'000'000, 1500 - 750'000'000}};
    emf.add(U_EMRPOLYLINE_set(pageRect(), 2, ends));
    return emf.finish();
}

std::vector<uint8_t> polygon(uint32_t count)
{
    // Round the square from 10 to 60 mm, many points on each unit of its edges.
    std::vector<U_POINT16> points(count);
    for (uint32_t i = 0; i < count; ++i) {
        // Maps the index to a distance along the 2000-unit outline. Working in double keeps 2000 *
        // i from overflowing, and i < count keeps side at 3 or less. With count 4 the distances 0,
        // 500, 1000 and 1500 give the corners (100, 100), (600, 100), (600, 600) and (100, 600).
        const double along = 2000.0 * i / count; // 500 units per side
        const int side = static_cast<int>(along / 500), step = static_cast<int>(along) % 500;
        // step drops the fraction, so counts above 2000 repeat points instead of leaving the
        // integer grid.
        const int x = side == 0 ? 100 + step : side == 1 ? 600 : side == 2 ? 600 - step : 100;
        const int y = side == 0 ? 100 : side == 1 ? 100 + step : side == 2 ? 600 : 600 - step;
        points[i] = U_POINT16 {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
    EmfBuilder emf(210, 297);
    emf.select(emf.solidBrush(0x00CC00));
    emf.add(U_EMRPOLYGON16_set(pageRect(), count, points.data()));
    return emf.finish();
}

std::vector<uint8_t> claimingBitmap(int32_t width, int32_t height, uint32_t compression)
{
    std::vector<char> bits(64, 0);
    // The claim goes into the bitmap header unless the data is a PNG, where it moves into the
    // stream and these two are replaced below.
    int32_t headerWidth = width, headerHeight = height;
    if (compression == U_BI_PNG) {
        // Signature, chunk length 13 and chunk type fill 16 bytes, which puts the width at offset
        // 16 and the height at offset 20.
        const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        std::memcpy(bits.data(), png, sizeof png);
        // PNG stores integers with the high byte first: a width of 65536 becomes 0, 1, 0, 0. The
        // cast to unsigned gives a negative claim a well-defined shift.
        for (int i = 0; i < 4; ++i) {
            bits[16 + i] = static_cast<char>(static_cast<uint32_t>(width) >> (24 - 8 * i));
            bits[20 + i] = static_cast<char>(static_cast<uint32_t>(height) >> (24 - 8 * i));
        }
        bits[24] = 8, bits[25] = 2; // 8 bits per channel, RGB
        headerWidth = headerHeight = 8;
    }
    // A bitmap header announcing PNG data carries a bit count of 0, because the stream states its
    // own depth. RLE8 needs 8 bits and the two-entry palette below.
    const uint16_t bitCount = compression == U_BI_RLE8 ? 8 : (compression == U_BI_PNG ? 0 : 24);
    U_RGBQUAD palette[2] = {rgbquad_set(0, 0, 0, 0), rgbquad_set(0xFF, 0, 0, 0)};
    const U_BITMAPINFOHEADER header
        = bitmapinfoheader_set(headerWidth, headerHeight, 1, bitCount, compression, static_cast<uint32_t>(bits.size()),
                               3780, 3780, compression == U_BI_RLE8 ? 2 : 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, compression == U_BI_RLE8 ? palette : nullptr);
    EmfBuilder emf(210, 297);
    // The destination spans x 1200 to 1800, clear of the green square at 100 to 600, so neither
    // can hide the other.
    emf.add(U_EMRSTRETCHDIBITS_set(pageRect(), U_POINTL {1200, 100}, U_POINTL {600, 500}, U_POINTL {0, 0},
                                   U_POINTL {headerWidth, headerHeight}, U_DIB_RGB_COLORS, U_SRCCOPY, info,
                                   static_cast<uint32_t>(bits.size()), bits.data()));
    std::free(info);
    emf.select(emf.solidBrush(0x00CC00)).rectangle(100, 100, 600, 600);
    return emf.finish();
}

std::vector<uint8_t> pngBitmap(bool damaged)
{
    const uint8_t pixels[12] = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0xFF, 0};
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    png.width = png.height = 2;
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call has no buffer and only reports the size needed; the second writes into a
    // buffer of that size. A row stride of 0 means tightly packed rows, here 6 bytes each.
    png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr);
    std::vector<char> stream(size);
    png_image_write_to_memory(&png, stream.data(), &size, 0, pixels, 0, nullptr);
    // Flipping the lowest bit turns depth 8 into 9 while the stored checksum still belongs to the
    // old header.
    if (damaged)
        stream[24] ^= 1; // bit depth, inside the header's checksum
    const U_BITMAPINFOHEADER header
        = bitmapinfoheader_set(2, 2, 1, 0, U_BI_PNG, static_cast<uint32_t>(stream.size()), 3780, 3780, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    EmfBuilder emf(210, 297);
    emf.add(U_EMRSTRETCHDIBITS_set(pageRect(), U_POINTL {100, 100}, U_POINTL {500, 500}, U_POINTL {0, 0},
                                   U_POINTL {2, 2}, U_DIB_RGB_COLORS, U_SRCCOPY, info,
                                   static_cast<uint32_t>(stream.size()), stream.data()));
    std::free(info);
    return emf.finish();
}

std::vector<uint8_t> nestedSaves(int count)
{
    EmfBuilder emf(210, 297);
    // No restore follows, so all count levels are still open when the square is drawn and when the
    // file ends.
    for (int i = 0; i < count; ++i)
        emf.add(U_EMRSAVEDC_set());
    emf.select(emf.solidBrush(0x00CC00)).rectangle(100, 100, 600, 600);
    return emf.finish();
}

std::vector<uint8_t> transformedRectangle(const U_XFORM &xform, const U_XFORM &multiplier)
{
    EmfBuilder emf(210, 297);
    emf.add(U_EMRSETWORLDTRANSFORM_set(xform));
    // Left multiplication applies multiplier to a point before xform. If xform doubles and
    // multiplier shifts by 10, x = 100 becomes (100 + 10) * 2 = 220, not 210.
    emf.add(U_EMRMODIFYWORLDTRANSFORM_set(multiplier, U_MWT_LEFTMULTIPLY));
    emf.select(emf.solidBrush(0x00CC00)).selectStock(U_NULL_PEN).rectangle(100, 100, 600, 600);
    return emf.finish();
}

std::vector<uint8_t> pageWideGradients(uint32_t count)
{
    // Vertex colours have 16 bits per channel, so 0xFF00 is full strength: the fill runs from red
    // at the left to blue at the right.
    U_TRIVERTEX corners[2] = {{0, 0, 0xFF00, 0, 0, 0}, {2100, 2970, 0, 0, 0xFF00, 0}};
    // All rectangles share the same two corners, so each one adds just two indices to the record
    // but a whole page of painting.
    std::vector<uint32_t> rectangles; // corner indices, two per rectangle
    for (uint32_t i = 0; i < count; ++i)
        rectangles.push_back(0), rectangles.push_back(1);
    EmfBuilder emf(210, 297);
    emf.add(U_EMRGRADIENTFILL_set(pageRect(), 2, count, U_GRADIENT_FILL_RECT_H, corners, rectangles.data()));
    return emf.finish();
}

std::vector<uint8_t> windingArcs(int count)
{
    EmfBuilder emf(210, 297);
    emf.add(U_EMRBEGINPATH_set());
    emf.add(U_EMRMOVETOEX_set(U_POINTL {1000, 1500}));
    // A sweep of 36000 degrees is 100 turns, so count 10 gives 1000 turns. The first arc also adds
    // a line from the centre to its start at (1500, 1500); whole turns end there too, so later
    // arcs join without a visible line.
    for (int i = 0; i < count; ++i)
        emf.add(U_EMRANGLEARC_set(U_POINTL {1000, 1500}, 500, 0, 36000));
    emf.add(U_EMRENDPATH_set());
    emf.add(U_EMRSTROKEPATH_set(pageRect()));
    return emf.finish();
}

} // namespace hostile
