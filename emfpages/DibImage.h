#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace emfpages {

class PictureBudget;

struct DibDecodeOptions {
    bool alpha = false; // keep 32-bit pixels' alpha
    bool paletteIndices = false; // the colour table holds 16-bit palette indices
    PictureBudget *budget = nullptr; // charged with the pixels before they are unpacked
};

// A device-independent bitmap unpacked into top-down 8-bit RGB rows (plus alpha when asked
// for, or carried by an embedded PNG stream), or the embedded JPEG stream it carries.
struct DibImage {
    enum class Encoding { Raw, Jpeg };

    int width = 0;
    int height = 0;
    Encoding encoding = Encoding::Raw;
    bool bottomUp = true; // rows were stored bottom row first
    std::optional<uint32_t> transparentColor; // 0x00BBGGRR left out when drawn
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> alpha; // empty unless decoded with alpha
    const uint8_t *encoded = nullptr;
    size_t encodedSize = 0;

    // bitmapInfo/bits point into the metafile; sizes are what the record grants them.
    // Returns nothing for layouts that are inconsistent or not supported, for damaged PNG
    // streams, and for embedded streams that claim more pixels than a bitmap may have.
    static std::optional<DibImage> decode(const uint8_t *bitmapInfo, size_t bitmapInfoSize, const uint8_t *bits,
                                          size_t bitsSize, DibDecodeOptions options = {});
    // An embedded PNG stream, unpacked.
    static std::optional<DibImage> decodePng(const uint8_t *stream, size_t size, const DibDecodeOptions &options);
    // A bitmap info header directly followed by its colours and bits, as Windows metafiles hold it.
    static std::optional<DibImage> decodePacked(const uint8_t *dib, size_t size, DibDecodeOptions options = {});
    // The mean colour (0x00BBGGRR), standing in for a pattern brush; grey when undecoded.
    uint32_t meanColorRef() const;
    // Keeps the part x, y, w, h (top-down pixel coordinates), clamped to the image.
    void crop(int64_t x, int64_t y, int64_t w, int64_t h);

    static constexpr int64_t kMaxPixels = 40'000'000;
};

} // namespace emfpages
