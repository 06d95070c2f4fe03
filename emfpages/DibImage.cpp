/*
 * Unpacks device-independent bitmaps into top-down RGB rows, with alpha on request. decode reads
 * the header into a Layout and then takes one of four paths: PNG streams go to decodePng, JPEG
 * streams are only referenced, run-length data is expanded to colour indices first, and plain rows
 * are decoded pixel by pixel. Sizes are checked and the budget is charged before pixel buffers are
 * allocated. decodePacked works out where the bits start in a single block and hands over to
 * decode, while meanColorRef and crop work on the finished image.
 */
#include "DibImage.h"

#include "PictureBudget.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace emfpages {

namespace {

uint32_t readU32(const uint8_t *p)
{
    // The top byte is widened to unsigned first, since the other bytes are shifted as int and a
    // value of 128 or more would run into the sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t readU16(const uint8_t *p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint16_t readBigU16(const uint8_t *p)
{
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

void charge(const DibDecodeOptions &options, int64_t pixels)
{
    if (options.budget != nullptr)
        options.budget->chargePixels(static_cast<uint64_t>(pixels));
}

// The pixel count an embedded JPEG stream states in its first start-of-frame segment (markers
// C0-CF except C4, C8 and CC): readers unpack it in full. -1 when there is none to be found.
int64_t jpegPixels(const uint8_t *bits, size_t size)
{
    // Starts behind the two-byte start-of-image marker.
    size_t at = 2;
    while (at + 4 <= size && bits[at] == 0xFF) {
        const uint8_t marker = bits[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2; // markers without a segment
            continue;
        }
        // The length counts its own two bytes but not the marker, so the next marker follows 2 +
        // length bytes on.
        const size_t length = readBigU16(bits + at + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Height sits 5 bytes and width 7 bytes after the start of the marker, so the segment
        // needs a length of at least 7 and 9 bytes must be present.
        if (frame && length >= 7 && at + 9 <= size)
            return static_cast<int64_t>(readBigU16(bits + at + 5)) * readBigU16(bits + at + 7);
        if (length < 2)
            return -1;
        at += 2 + length;
    }
    return -1;
}

constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3, BiJpeg = 4, BiPng = 5;

// What the header and colour table say about the stored pixels. The height keeps its sign,
// negative meaning top row first; palette entries are in red, green, blue order; the masks stay
// zero unless the bitmap uses bit fields.
struct Layout {
    int64_t width = 0, height = 0;
    int bitCount = 0;
    uint32_t compression = 0;
    bool topDown = false;
    size_t headerSize = 0;
    std::array<uint32_t, 3> masks {};
    std::vector<std::array<uint8_t, 3>> palette;
};

// Channel value scaled to 8 bits from a bit-field mask.
uint8_t maskedChannel(uint32_t pixel, uint32_t mask)
{
    // An empty mask has no lowest set bit to count to and would make the divisor below zero.
    if (mask == 0)
        return 0;
    // For mask 0x7C00 the shift is 10 and the maximum 31, so a field value of 16 becomes 16 * 255
    // / 31 = 131.
    const int shift = __builtin_ctz(mask);
    const uint32_t maximum = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

// Fills in the size, depth and compression. On success the header lies wholly within infoSize,
// which readColours relies on when it subtracts offsets from that size.
bool readHeader(const uint8_t *info, size_t infoSize, Layout &layout)
{
    if (infoSize < 12)
        return false;
    layout.headerSize = readU32(info);
    // The 12-byte header has 16-bit unsigned sizes and no compression field, so compression stays
    // BiRgb and such a bitmap cannot be top-down.
    if (layout.headerSize == 12) {
        layout.width = readU16(info + 4);
        layout.height = readU16(info + 6);
        layout.bitCount = readU16(info + 10);
        return true;
    }
    if (layout.headerSize < 40 || layout.headerSize > infoSize)
        return false;
    // The casts to a signed type keep a negative height negative once it is widened to 64 bits.
    layout.width = static_cast<int32_t>(readU32(info + 4));
    layout.height = static_cast<int32_t>(readU32(info + 8));
    layout.bitCount = readU16(info + 14);
    layout.compression = readU32(info + 16);
    return true;
}

// Reads the bit-field masks, then the palette behind them. Depths above 8 bits succeed with an
// empty palette.
bool readColours(const uint8_t *info, size_t infoSize, Layout &layout, bool indexPalette)
{
    size_t offset = layout.headerSize;
    const bool core = layout.headerSize == 12;
    if (layout.compression == BiBitfields) {
        // A header shorter than 52 bytes has the three masks behind it, which moves the palette on
        // by 12 bytes; a longer one contains them. Either way they are read from byte 40.
        if (layout.headerSize < 52) {
            if (offset + 12 > infoSize)
                return false;
            offset += 12;
        }
        const uint8_t *maskAt = info + 40;
        for (int i = 0; i < 3; ++i)
            layout.masks[i] = readU32(maskAt + 4 * i);
    }
    if (layout.bitCount > 8)
        return true;
    uint32_t count = core ? 0 : readU32(info + 32);
    // Zero stands for a full table, and a count above what the depth can index is cut to the same
    // size: 256 entries for 8 bits.
    if (count == 0 || count > (1u << layout.bitCount))
        count = 1u << layout.bitCount;
    const size_t entrySize = indexPalette ? 2 : (core ? 3 : 4);
    const size_t available = (infoSize - offset) / entrySize;
    // A table cut short by the record is accepted with the entries that fit; higher pixel values
    // are later clamped to the last one.
    count = static_cast<uint32_t>(std::min<size_t>(count, available));
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *entry = info + offset + i * entrySize;
        if (indexPalette) {
            // Indices into a logical palette we do not keep: show them as grey levels.
            const uint8_t level = static_cast<uint8_t>(readU16(entry) & 0xFF);
            layout.palette.push_back({level, level, level});
        } else {
            layout.palette.push_back({entry[2], entry[1], entry[0]});
        }
    }
    // At least one entry must exist, because the pixel lookups clamp to palette.size() - 1, which
    // would wrap around on an empty palette.
    return !layout.palette.empty();
}

void decodePixel(const Layout &layout, const uint8_t *row, int x, uint8_t *out)
{
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8: {
        const int bitsPerPixel = layout.bitCount;
        const int bitOffset = x * bitsPerPixel;
        // Leftmost pixels occupy the highest bits. At 4 bits, x = 3 gives bit offset 12, so byte 1
        // is shifted by 8 - 4 - 4 = 0 and its low half is the index.
        const int index = (row[bitOffset / 8] >> (8 - bitsPerPixel - bitOffset % 8)) & ((1 << bitsPerPixel) - 1);
        const auto &colour = layout.palette[std::min<size_t>(index, layout.palette.size() - 1)];
        std::memcpy(out, colour.data(), 3);
        break;
    }
    case 16: {
        const uint32_t pixel = readU16(row + 2 * x);
        // Without bit fields, 16-bit pixels hold five bits per channel with red on top.
        const auto masks
            = layout.compression == BiBitfields ? layout.masks : std::array<uint32_t, 3> {0x7C00, 0x03E0, 0x001F};
        for (int c = 0; c < 3; ++c)
            out[c] = maskedChannel(pixel, masks[c]);
        break;
    }
    case 24:
        out[0] = row[3 * x + 2], out[1] = row[3 * x + 1], out[2] = row[3 * x];
        break;
    case 32:
        if (layout.compression == BiBitfields) {
            for (int c = 0; c < 3; ++c)
                out[c] = maskedChannel(readU32(row + 4 * x), layout.masks[c]);
        } else {
            out[0] = row[4 * x + 2], out[1] = row[4 * x + 1], out[2] = row[4 * x];
        }
        break;
    }
}

// Writes one output row; y counts from the top, while row points at whichever stored row belongs
// there. When alpha is kept, colours are divided by it again: 64 at alpha 128 becomes 64 * 255 /
// 128 = 127, and the cap at 255 catches colours larger than their alpha. Alpha 0 and 255 leave the
// colour as it is.
void decodeRow(const Layout &layout, const uint8_t *row, DibImage &image, int y, bool wantAlpha)
{
    uint8_t *out = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
    for (int x = 0; x < image.width; ++x, out += 3) {
        decodePixel(layout, row, x, out);
        if (!wantAlpha || layout.bitCount != 32)
            continue;
        const uint8_t a = row[4 * x + 3];
        image.alpha[static_cast<size_t>(y) * image.width + x] = a;
        // Alpha-blended bitmaps carry premultiplied colours.
        if (a != 0 && a != 255)
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(std::min(255, out[c] * 255 / a));
    }
}

// Run-length encoded 4- and 8-bit rows, bottom row first, into colour indices; pixels the
// stream skips keep index 0.
bool expandRunLengths(const Layout &layout, const uint8_t *bits, size_t size, int width, int height,
                      std::vector<uint8_t> &indices)
{
    const bool four = layout.compression == BiRle4;
    indices.assign(static_cast<size_t>(width) * height, 0);
    int64_t x = 0, y = height - 1;
    // Pixels beyond the right edge are dropped but still advance x, so an overlong run neither
    // wraps into the next row nor writes outside the buffer.
    auto put = [&](uint8_t index) {
        if (x < width && y >= 0)
            indices[static_cast<size_t>(y) * width + x] = index;
        ++x;
    };
    size_t at = 0;
    while (at + 1 < size && y >= 0) {
        const uint8_t count = bits[at], value = bits[at + 1];
        at += 2;
        if (count > 0) {
            // A 4-bit run alternates between the two halves of its value byte, high half first.
            for (int i = 0; i < count; ++i)
                put(four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
        } else if (value == 0) {
            // Escape 0 ends the row; rows run upwards, so y falls.
            x = 0, --y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 1 >= size)
                return false;
            // Escape 2 jumps right and up by the next two bytes. y may drop below zero here, which
            // ends the loop.
            x += bits[at], y -= bits[at + 1];
            at += 2;
        } else {
            // Any other escape value is a count of literal pixels. Five 4-bit pixels take (5 + 1)
            // / 2 = 3 bytes, and the stream then moves on by 4 because literals are padded to an
            // even length.
            const size_t bytes = four ? (value + 1u) / 2 : value;
            if (at + bytes > size)
                return false;
            for (int i = 0; i < value; ++i)
                put(four ? (i % 2 == 0 ? bits[at + i / 2] >> 4 : bits[at + i / 2] & 0x0F) : bits[at + i]);
            at += (bytes + 1) & ~size_t(1);
        }
    }
    // A stream that stops without an end marker still counts as complete; only a cut-off jump or
    // literal block fails.
    return true;
}

std::optional<DibImage> decodeRunLengths(const Layout &layout, const uint8_t *bits, size_t size, DibImage image,
                                         const DibDecodeOptions &options)
{
    // Runs expand at most 255 pixels from two bytes: a larger bitmap cannot be this stream.
    if (bits == nullptr || static_cast<int64_t>(image.width) * image.height > static_cast<int64_t>(size) * 128 + 4096)
        return std::nullopt;
    // Charged before the index buffer, the first allocation that grows with the bitmap's size.
    charge(options, static_cast<int64_t>(image.width) * image.height);
    std::vector<uint8_t> indices;
    if (!expandRunLengths(layout, bits, size, image.width, image.height, indices))
        return std::nullopt;
    image.rgb.resize(indices.size() * 3);
    for (size_t i = 0; i < indices.size(); ++i)
        std::memcpy(image.rgb.data() + 3 * i,
                    layout.palette[std::min<size_t>(indices[i], layout.palette.size() - 1)].data(), 3);
    return image;
}

} // namespace

std::optional<DibImage> DibImage::decode(const uint8_t *bitmapInfo, size_t bitmapInfoSize, const uint8_t *bits,
                                         size_t bitsSize, DibDecodeOptions options)
{
    Layout layout;
    if (bitmapInfo == nullptr || !readHeader(bitmapInfo, bitmapInfoSize, layout))
        return std::nullopt;
    layout.topDown = layout.height < 0;
    // Negating in 64 bits keeps even the lowest 32-bit height representable.
    const int64_t height = layout.height < 0 ? -layout.height : layout.height;
    if (layout.width <= 0 || height <= 0 || layout.width * height > kMaxPixels)
        return std::nullopt;
    DibImage image;
    image.width = static_cast<int>(layout.width);
    image.height = static_cast<int>(height);
    image.bottomUp = !layout.topDown;
    // The PNG stream supplies its own size and alpha, so the image prepared above is not used.
    if (layout.compression == BiPng)
        return decodePng(bits, bitsSize, options);
    if (layout.compression == BiJpeg) {
        if (bits == nullptr || bitsSize == 0)
            return std::nullopt;
        image.encoding = Encoding::Jpeg;
        // The stream is not copied: the caller's bytes must stay valid as long as the image is
        // used. rgb stays empty, so meanColorRef answers grey and crop does nothing.
        image.encoded = bits;
        image.encodedSize = bitsSize;
        const int64_t stated = jpegPixels(bits, bitsSize);
        if (stated > kMaxPixels)
            return std::nullopt;
        // The larger claim counts. A header of 100 x 50 around a stream stating 200 x 100 is
        // charged 20000 pixels, and a stream without a stated size (-1) falls back to the header.
        charge(options, std::max(stated, layout.width * height));
        return image;
    }
    const int bitCount = layout.bitCount;
    const bool knownDepth
        = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    const bool runLengths
        = (layout.compression == BiRle8 && bitCount == 8) || (layout.compression == BiRle4 && bitCount == 4);
    if (!knownDepth || (layout.compression != BiRgb && layout.compression != BiBitfields && !runLengths))
        return std::nullopt;
    if (!readColours(bitmapInfo, bitmapInfoSize, layout, options.paletteIndices))
        return std::nullopt;
    if (runLengths) {
        // expandRunLengths fills from the bottom row up whatever the sign of the height, so the
        // flag is set to match.
        image.bottomUp = true;
        return decodeRunLengths(layout, bits, bitsSize, std::move(image), options);
    }
    // Stored rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, 16 bytes.
    const size_t stride = static_cast<size_t>((layout.width * bitCount + 31) / 32) * 4;
    if (bits == nullptr || stride * static_cast<size_t>(height) > bitsSize)
        return std::nullopt;
    charge(options, layout.width * height);
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    if (options.alpha && bitCount == 32)
        image.alpha.assign(static_cast<size_t>(image.width) * image.height, 255);
    for (int y = 0; y < image.height; ++y) {
        // Output is top-down, so bottom-up bitmaps are read from their last stored row backwards.
        const int sourceRow = layout.topDown ? y : image.height - 1 - y;
        decodeRow(layout, bits + stride * sourceRow, image, y, options.alpha);
    }
    return image;
}

// Computes where the colour table ends and treats the rest as bits. A 40-byte header with 8-bit
// pixels and a colour count of 0 puts them at 40 + 256 * 4 = 1064.
std::optional<DibImage> DibImage::decodePacked(const uint8_t *dib, size_t size, DibDecodeOptions options)
{
    Layout layout;
    if (dib == nullptr || !readHeader(dib, size, layout))
        return std::nullopt;
    size_t colours = 0;
    if (layout.bitCount <= 8) {
        const uint32_t used = layout.headerSize == 12 ? 0 : readU32(dib + 32);
        colours = (used == 0 || used > (1u << layout.bitCount)) ? (1u << layout.bitCount) : used;
    }
    const size_t entrySize = options.paletteIndices ? 2 : (layout.headerSize == 12 ? 3 : 4);
    size_t bitsAt = layout.headerSize + colours * entrySize;
    // Has to match readColours, which expects the masks between a short header and the palette.
    if (layout.compression == BiBitfields && layout.headerSize < 52)
        bitsAt += 12;
    if (bitsAt > size)
        return std::nullopt;
    return decode(dib, bitsAt, dib + bitsAt, size - bitsAt, options);
}

uint32_t DibImage::meanColorRef() const
{
    const size_t pixels = rgb.size() / 3;
    if (pixels == 0)
        return 0x808080;
    // 64-bit sums cannot overflow within kMaxPixels; each channel's mean is rounded down.
    uint64_t sum[3] = {0, 0, 0};
    for (size_t i = 0; i < rgb.size(); ++i)
        sum[i % 3] += rgb[i];
    return static_cast<uint32_t>(sum[0] / pixels | (sum[1] / pixels) << 8 | (sum[2] / pixels) << 16);
}

void DibImage::crop(int64_t x, int64_t y, int64_t w, int64_t h)
{
    if (encoding != Encoding::Raw)
        return;
    // The corner is clamped before the size so that width - x and height - y cannot go negative.
    // With width 100, x = 80 and w = 50 leave w = 20.
    x = std::clamp<int64_t>(x, 0, width);
    y = std::clamp<int64_t>(y, 0, height);
    w = std::clamp<int64_t>(w, 0, width - x);
    h = std::clamp<int64_t>(h, 0, height - y);
    if (x == 0 && y == 0 && w == width && h == height)
        return;
    // An empty part leaves an image of size 0 x 0 without samples.
    if (w == 0 || h == 0) {
        rgb.clear(), alpha.clear();
        width = height = 0;
        return;
    }
    std::vector<uint8_t> croppedRgb(static_cast<size_t>(w) * h * 3);
    // Stays empty when there was no alpha, so that emptiness keeps meaning "no alpha".
    std::vector<uint8_t> croppedAlpha(alpha.empty() ? 0 : static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        std::memcpy(croppedRgb.data() + static_cast<size_t>(row) * w * 3,
                    rgb.data() + (static_cast<size_t>(y + row) * width + x) * 3, static_cast<size_t>(w) * 3);
        if (!alpha.empty())
            std::memcpy(croppedAlpha.data() + static_cast<size_t>(row) * w,
                        alpha.data() + static_cast<size_t>(y + row) * width + x, static_cast<size_t>(w));
    }
    rgb = std::move(croppedRgb);
    alpha = std::move(croppedAlpha);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

} // namespace emfpages
