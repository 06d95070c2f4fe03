/*
 * Builds small enhanced metafiles record by record through libUEMF and returns them as bytes. The
 * constructor opens a track on a temporary file and appends the header; the drawing methods each
 * make a record and hand it to add(), which appends it to the track and frees it. Brushes, pens
 * and fonts are entered in a handle table shared by the whole picture, and take effect only once
 * their handle is passed to select(). finish() must come last: it closes the picture, lets libUEMF
 * write the file and reads it back. Failures in libUEMF surface as exceptions, so calls can be
 * chained without checks.
 */
#include "EmfBuilder.h"

#include <uemf.h>
#include <uemf_utf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace {

// Takes 0xRRGGBB, the reverse of a COLORREF's numeric order, where red is the lowest byte.
U_COLORREF colour(uint32_t rgb)
{
    return colorref3_set((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The corners are kept as given and not sorted, so rect(0, 0, -1, -1) serves as the empty
// rectangle in the text records.
U_RECTL rect(int left, int top, int right, int bottom)
{
    U_RECTL r;
    r.left = left, r.top = top, r.right = right, r.bottom = bottom;
    return r;
}

// Pixel rows of the quadrant pattern, bottom row first, packed at bitCount bits per pixel.
std::vector<char> quadrantPixels(int size, int bitCount)
{
    const uint32_t colours[4] = {EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Green, EmfBuilder::Yellow};
    // Bitmap rows are padded to a multiple of 32 bits: 8 pixels at 24 bits take 24 bytes, at 1 bit
    // they take 4 instead of 1.
    const int stride = ((size * bitCount + 31) / 32) * 4;
    std::vector<char> bits(static_cast<size_t>(stride) * size, 0);
    for (int row = 0; row < size; ++row) {
        const int y = size - 1 - row; // bottom-up
        for (int x = 0; x < size; ++x) {
            // Quadrants are numbered 0 and 1 along the top, 2 and 3 along the bottom. At 1 bit the
            // mask is 1, which folds the bottom onto the top and leaves two colours, left and
            // right; at 4 bits and above it changes nothing.
            const int index = ((y < size / 2 ? 0 : 2) + (x < size / 2 ? 0 : 1)) & ((1 << std::min(bitCount, 8)) - 1);
            auto *line = reinterpret_cast<uint8_t *>(bits.data()) + static_cast<size_t>(row) * stride;
            const uint32_t c = colours[index];
            if (bitCount <= 8) {
                const int bit = x * bitCount;
                // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 0 is
                // shifted by 4 and x = 1 by 0, so both share byte 0; the OR relies on the buffer
                // starting out as zeros.
                line[bit / 8] |= static_cast<uint8_t>(index << (8 - bitCount - bit % 8));
            } else {
                const int bytes = bitCount / 8;
                // Direct colours are stored blue, green, red; at 32 bits the fourth byte stays 0.
                line[x * bytes] = c & 0xFF, line[x * bytes + 1] = (c >> 8) & 0xFF,
                         line[x * bytes + 2] = (c >> 16) & 0xFF;
            }
        }
    }
    return bits;
}

} // namespace

EmfBuilder::EmfBuilder(int widthMm, int heightMm)
    : m_widthMm(widthMm)
    , m_heightMm(heightMm)
{
    // mkstemp writes the chosen name into this array, so it has to be a writable local copy. The
    // descriptor is closed at once because libUEMF opens the file by name.
    char pattern[] = "/tmp/emfbuilder-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        throw std::runtime_error("no temporary file");
    close(fd);
    m_path = pattern;
    if (emf_start(m_path.c_str(), 4096, 4096, &m_track) != 0 || emf_htable_create(64, 64, &m_handles) != 0)
        throw std::runtime_error("libUEMF could not start a metafile");
    // The device has 10 pixels per millimetre. The header wants the bounds in pixels and the frame
    // in hundredths of a millimetre, so a width of 100 mm gives 1000 and 10000.
    U_SIZEL device {widthMm * 10, heightMm * 10};
    U_SIZEL millimetres {widthMm, heightMm};
    add(U_EMRHEADER_set(rect(0, 0, widthMm * 10, heightMm * 10), rect(0, 0, widthMm * 100, heightMm * 100), nullptr, 0,
                        nullptr, device, millimetres, 0));
}

// Also cleans up when finish() was not reached or threw. After a successful finish() the track is
// already gone, and the handle table and the temporary file remain to be removed.
EmfBuilder::~EmfBuilder()
{
    if (m_track != nullptr)
        emf_free(&m_track);
    if (m_handles != nullptr)
        emf_htable_free(&m_handles);
    if (!m_path.empty())
        std::remove(m_path.c_str());
}

// Takes ownership of the record: the final 1 tells libUEMF to free it once copied, so it must come
// from malloc and must not be touched afterwards. A null record, the sign that a libUEMF
// constructor failed, throws here, which spares the callers their own check.
EmfBuilder &EmfBuilder::add(char *record)
{
    if (record == nullptr || emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), m_track, 1) != 0)
        throw std::runtime_error("libUEMF could not append a record");
    return *this;
}

uint32_t EmfBuilder::solidBrush(uint32_t rgb)
{
    uint32_t handle = 0;
    add(createbrushindirect_set(&handle, m_handles, logbrush_set(U_BS_SOLID, colour(rgb), 0)));
    return handle;
}

uint32_t EmfBuilder::hatchBrush(uint32_t rgb, uint32_t hatch)
{
    uint32_t handle = 0;
    add(createbrushindirect_set(&handle, m_handles, logbrush_set(U_BS_HATCHED, colour(rgb), hatch)));
    return handle;
}

// A pen record stores its width as a point of which only x counts; width 0 gives the thinnest
// line, one pixel.
uint32_t EmfBuilder::pen(uint32_t style, int width, uint32_t rgb)
{
    uint32_t handle = 0;
    U_POINT widthPoint {width, 0};
    add(createpen_set(&handle, m_handles, logpen_set(style, widthPoint, colour(rgb))));
    return handle;
}

// A negative height asks for the size of the characters themselves, a positive one for the height
// of the line cell. The escapement is in tenths of a degree, 450 being 45 degrees, and also serves
// as the orientation, so the letters turn along with the baseline.
uint32_t EmfBuilder::font(const std::string &face, int height, int weight, bool italic, int escapement, int width)
{
    uint16_t *faceName = U_Utf8ToUtf16le(face.c_str(), 0, nullptr);
    U_LOGFONT logFont = logfont_set(height, width, escapement, escapement, weight, italic ? 1 : 0, 0, 0, U_ANSI_CHARSET,
                                    U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                                    U_DEFAULT_PITCH | U_FF_DONTCARE, faceName);
    // The name was copied into the font structure, so the converted string can go before the
    // record is made.
    std::free(faceName);
    uint32_t handle = 0;
    add(extcreatefontindirectw_set(&handle, m_handles, reinterpret_cast<const char *>(&logFont), nullptr));
    return handle;
}

// The handle must come from this builder, as it is looked up in its own table.
EmfBuilder &EmfBuilder::select(uint32_t handle)
{
    return add(selectobject_set(handle, m_handles));
}

// The flag in the top bit marks a predefined object, so its index cannot be mistaken for a handle
// from the table.
EmfBuilder &EmfBuilder::selectStock(uint32_t index)
{
    return add(selectobject_set(U_STOCK_OBJECT | index, m_handles));
}

EmfBuilder &EmfBuilder::rectangle(int left, int top, int right, int bottom)
{
    return add(U_EMRRECTANGLE_set(rect(left, top, right, bottom)));
}

EmfBuilder &EmfBuilder::ellipse(int left, int top, int right, int bottom)
{
    return add(U_EMRELLIPSE_set(rect(left, top, right, bottom)));
}

EmfBuilder &EmfBuilder::textColor(uint32_t rgb)
{
    return add(U_EMRSETTEXTCOLOR_set(colour(rgb)));
}

EmfBuilder &EmfBuilder::transparentText()
{
    return add(U_EMRSETBKMODE_set(U_TRANSPARENT));
}

EmfBuilder &EmfBuilder::text(int x, int y, const std::string &utf8, const std::vector<uint32_t> &advances,
                             uint32_t options)
{
    size_t length = 0;
    uint16_t *wide = U_Utf8ToUtf16le(utf8.c_str(), 0, &length);
    std::vector<uint32_t> dx = advances;
    // One advance per UTF-16 unit, or an x and y pair with U_ETO_PDY. A short list is filled up
    // with its last value, so {5, 7} for four characters becomes 5, 7, 7, 7; a long one is cut.
    // "Müller €" has 11 bytes in UTF-8 but needs 8 advances.
    dx.resize(length * (options & U_ETO_PDY ? 2 : 1), advances.empty() ? 0 : advances.back());
    U_POINTL reference {x, y};
    char *emrText
        = emrtext_set(reference, static_cast<U_NUM_STR>(length), 2, wide, options, rect(0, 0, -1, -1), dx.data());
    char *record
        = U_EMREXTTEXTOUTW_set(rect(0, 0, -1, -1), U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(emrText));
    if (advances.empty()) {
        // No spacing array: the characters keep the font's own advances.
        const uint32_t noOffset = 0;
        // The text description starts at byte 36 of the record and its offset to the spacing array
        // 36 bytes further on. This must happen before add(), which frees the record.
        std::memcpy(record + 72, &noOffset, 4);
    }
    add(record);
    std::free(emrText);
    std::free(wide);
    return *this;
}

// Derives the record from a single-string one by inserting a four-byte string count after the
// first 36 bytes, which both types share. A single record of 100 bytes becomes 104, with its bytes
// 36 to 99 moved to 40 to 103.
EmfBuilder &EmfBuilder::polyText(int x, int y, const std::string &utf8)
{
    size_t length = 0;
    uint16_t *wide = U_Utf8ToUtf16le(utf8.c_str(), 0, &length);
    std::vector<uint32_t> dx(length, 0);
    char *emrText = emrtext_set(U_POINTL {x, y}, static_cast<U_NUM_STR>(length), 2, wide, U_ETO_NONE,
                                rect(0, 0, -1, -1), dx.data());
    char *single
        = U_EMREXTTEXTOUTW_set(rect(0, 0, -1, -1), U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(emrText));
    std::free(emrText);
    std::free(wide);
    uint32_t size;
    std::memcpy(&size, single + 4, 4);
    // Allocated with calloc because add() hands the block to libUEMF, which releases it with free.
    char *poly = static_cast<char *>(std::calloc(size + 4, 1));
    std::memcpy(poly, single, 36);
    const uint32_t type = U_EMR_POLYTEXTOUTW, newSize = size + 4, strings = 1;
    std::memcpy(poly, &type, 4);
    std::memcpy(poly + 4, &newSize, 4);
    std::memcpy(poly + 36, &strings, 4);
    std::memcpy(poly + 40, single + 36, size - 36);
    // The string offset counts from the record's start, which grew by four bytes; no spacing
    // array, so the font's own advances apply.
    uint32_t offString, noOffset = 0;
    std::memcpy(&offString, poly + 40 + 12, 4);
    offString += 4;
    std::memcpy(poly + 40 + 12, &offString, 4);
    std::memcpy(poly + 40 + 36, &noOffset, 4);
    std::free(single);
    return add(poly);
}

EmfBuilder &EmfBuilder::quadrantBitmap(int x, int y, int width, int height, int bitCount)
{
    const int size = 8;
    std::vector<char> bits = quadrantPixels(size, bitCount);
    U_RGBQUAD palette[16] = {};
    const uint32_t colours[4] = {Red, Blue, Green, Yellow};
    for (int i = 0; i < 4; ++i)
        palette[i] = rgbquad_set((colours[i] >> 16) & 0xFF, (colours[i] >> 8) & 0xFF, colours[i] & 0xFF, 0);
    // Depths up to 8 bits carry just the colours the pattern uses: two at 1 bit, otherwise four.
    // Direct colours have no palette.
    const int paletteSize = bitCount == 1 ? 2 : (bitCount <= 8 ? 4 : 0);
    // 3780 pixels per metre is about 96 per inch. The pattern is always 8 × 8 pixels, and the
    // record stretches it to the requested width and height.
    U_BITMAPINFOHEADER header = bitmapinfoheader_set(size, size, 1, static_cast<uint16_t>(bitCount), U_BI_RGB,
                                                     static_cast<uint32_t>(bits.size()), 3780, 3780,
                                                     static_cast<U_NUM_RGBQUAD>(paletteSize), 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, paletteSize ? palette : nullptr);
    add(U_EMRSTRETCHDIBITS_set(rect(x, y, x + width, y + height), U_POINTL {x, y}, U_POINTL {width, height},
                               U_POINTL {0, 0}, U_POINTL {size, size}, U_DIB_RGB_COLORS, U_SRCCOPY, info,
                               static_cast<uint32_t>(bits.size()), bits.data()));
    // The record holds its own copy of the header and palette, so this one is still ours to free.
    std::free(info);
    return *this;
}

EmfBuilder &EmfBuilder::runLengthQuadrantBitmap(int x, int y, int width, int height)
{
    const int size = 8;
    std::vector<char> runs;
    for (int row = 0; row < size; ++row) { // bottom row first
        const char left = row < size / 2 ? 2 : 0;
        // Each row is two runs, four pixels of the left colour and four of the right, then the
        // pair 0, 0 that ends a line. The bottom row reads 4, 2, 4, 3, 0, 0; eight rows and the
        // end mark make 50 bytes.
        for (char part : {char(4), left, char(4), char(left + 1), char(0), char(0)})
            runs.push_back(part);
    }
    runs.push_back(0), runs.push_back(1); // end of bitmap
    U_RGBQUAD palette[4];
    const uint32_t colours[4] = {Red, Blue, Green, Yellow};
    for (int i = 0; i < 4; ++i)
        palette[i] = rgbquad_set((colours[i] >> 16) & 0xFF, (colours[i] >> 8) & 0xFF, colours[i] & 0xFF, 0);
    U_BITMAPINFOHEADER header
        = bitmapinfoheader_set(size, size, 1, 8, U_BI_RLE8, static_cast<uint32_t>(runs.size()), 3780, 3780, 4, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, palette);
    add(U_EMRSTRETCHDIBITS_set(rect(x, y, x + width, y + height), U_POINTL {x, y}, U_POINTL {width, height},
                               U_POINTL {0, 0}, U_POINTL {size, size}, U_DIB_RGB_COLORS, U_SRCCOPY, info,
                               static_cast<uint32_t>(runs.size()), runs.data()));
    std::free(info);
    return *this;
}

EmfBuilder &EmfBuilder::quadrantBitmapBlueTransparent(int x, int y, int width, int height)
{
    const int size = 8;
    std::vector<char> bits = quadrantPixels(size, 24);
    U_BITMAPINFOHEADER header
        = bitmapinfoheader_set(size, size, 1, 24, U_BI_RGB, static_cast<uint32_t>(bits.size()), 3780, 3780, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    // A COLORREF keeps blue in its third byte, unlike the 0xRRGGBB values used elsewhere here.
    // Only pixels of exactly this colour are left out.
    const uint32_t blueColorRef = 0x00FF0000;
    add(U_EMRTRANSPARENTBLT_set(rect(x, y, x + width, y + height), U_POINTL {x, y}, U_POINTL {width, height},
                                U_POINTL {0, 0}, U_POINTL {size, size}, xform_set(1, 0, 0, 1, 0, 0), colour(0),
                                U_DIB_RGB_COLORS, blueColorRef, info, static_cast<uint32_t>(bits.size()), bits.data()));
    std::free(info);
    return *this;
}

EmfBuilder &EmfBuilder::halfTransparentBitmap(int x, int y, int width, int height)
{
    const int size = 8;
    // The buffer starts as zeros, which with an alpha of 0 means fully transparent, so only the
    // left half needs to be filled.
    std::vector<char> bits(size * size * 4, 0);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size / 2; ++column) {
            char *pixel = bits.data() + (row * size + column) * 4;
            pixel[2] = static_cast<char>(0xFF), pixel[3] = static_cast<char>(0xFF); // premultiplied red, opaque
        }
    U_BITMAPINFOHEADER header
        = bitmapinfoheader_set(size, size, 1, 32, U_BI_RGB, static_cast<uint32_t>(bits.size()), 3780, 3780, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    // The constant alpha of 0xFF changes nothing, leaving each pixel's own alpha to decide.
    U_BLEND blend {0, 0, 0xFF, U_AC_SRC_ALPHA};
    add(U_EMRALPHABLEND_set(rect(x, y, x + width, y + height), U_POINTL {x, y}, U_POINTL {width, height},
                            U_POINTL {0, 0}, U_POINTL {size, size}, xform_set(1, 0, 0, 1, 0, 0), colour(0),
                            U_DIB_RGB_COLORS, blend, info, static_cast<uint32_t>(bits.size()), bits.data()));
    std::free(info);
    return *this;
}

// Call once, after the last record. emf_finish writes the file, so it can be read back only after
// that; the end record must already be in place.
std::vector<uint8_t> EmfBuilder::finish()
{
    add(U_EMREOF_set(0, nullptr, m_track));
    if (emf_finish(m_track, m_handles) != 0)
        throw std::runtime_error("libUEMF could not finish the metafile");
    emf_free(&m_track);
    std::ifstream file(m_path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
