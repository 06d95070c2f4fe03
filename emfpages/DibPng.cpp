// DibImage: PNG streams embedded in bitmap records, unpacked here rather than by the PDF
// writer, whose PNG reader ends the whole process on a damaged stream.
#include "DibImage.h"

#include "PictureBudget.h"

#include <png.h>

namespace emfpages {

namespace {

// Frees libpng's state on every way out; freeing twice is harmless.
struct PngReading {
    png_image png {};
    PngReading() { png.version = PNG_IMAGE_VERSION; }
    ~PngReading() { png_image_free(&png); }
};

} // namespace

std::optional<DibImage> DibImage::decodePng(const uint8_t *stream, size_t size, const DibDecodeOptions &options)
{
    PngReading reading;
    png_image &png = reading.png;
    if (stream == nullptr || !png_image_begin_read_from_memory(&png, stream, size))
        return std::nullopt;
    const int64_t pixels = static_cast<int64_t>(png.width) * png.height;
    if (pixels <= 0 || pixels > kMaxPixels)
        return std::nullopt;
    if (options.budget != nullptr)
        options.budget->chargePixels(static_cast<uint64_t>(pixels));
    const bool withAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<uint8_t> samples(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, samples.data(), 0, nullptr))
        return std::nullopt;
    DibImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.bottomUp = false;
    if (!withAlpha) {
        image.rgb = std::move(samples);
        return image;
    }
    image.rgb.resize(static_cast<size_t>(pixels) * 3);
    image.alpha.resize(static_cast<size_t>(pixels));
    for (size_t i = 0; i < static_cast<size_t>(pixels); ++i) {
        image.rgb[3 * i] = samples[4 * i], image.rgb[3 * i + 1] = samples[4 * i + 1];
        image.rgb[3 * i + 2] = samples[4 * i + 2], image.alpha[i] = samples[4 * i + 3];
    }
    return image;
}

} // namespace emfpages
