// EmfPlayer: text, bitmap and region records.
#include "EmfPlayer.h"

#include "DibImage.h"
#include "Errors.h"
#include "FontLibrary.h"
#include "PictureBudget.h"
#include "RecordReader.h"

#include <uemf.h>

namespace emfpages {

namespace {

// Option bits of the text records. EtoNoRect and EtoPdy change the layout: the first leaves out
// the rectangle, the second stores a pair of distances per character. EtoSmallChars marks one-byte
// characters in small text records, and EtoGlyphIndex marks glyph numbers in place of characters.
constexpr uint32_t EtoNoRect = 0x100, EtoSmallChars = 0x200, EtoGlyphIndex = 0x10, EtoPdy = 0x2000;

// The bitmap a record carries, or nothing when it has none or one we cannot read.
std::optional<DibImage> recordBitmap(PictureBudget &budget, const RecordReader &r, uint32_t offBmi, uint32_t cbBmi,
                                     uint32_t offBits, uint32_t cbBits, uint32_t usage, bool wantAlpha = false)
{
    // Ranges outside the record yield nothing instead of an exception, so a damaged bitmap costs
    // its own output and not the rest of the picture. Callers that must tell a missing bitmap from
    // an unreadable one look at cbBmi themselves.
    if (cbBmi == 0 || !r.has(offBmi, cbBmi) || !r.has(offBits, cbBits))
        return std::nullopt;
    // Both offsets count from the start of the record.
    return DibImage::decode(r.data() + offBmi, cbBmi, r.data() + offBits, cbBits,
                            {wantAlpha, usage == U_DIB_PAL_COLORS, &budget});
}

} // namespace

std::vector<RectD> EmfPlayer::regionRects(const RecordReader &r, size_t regionOffset, uint32_t regionSize)
{
    // The size includes the region header, so it must cover at least that; otherwise the count
    // below would be read from outside the region and the subtraction after it would wrap.
    if (regionSize < sizeof(U_RGNDATAHEADER) || !r.has(regionOffset, regionSize))
        throw BadMetafileError("region outside its record");
    const uint32_t count = r.at<uint32_t>(regionOffset + offsetof(U_RGNDATAHEADER, nCount));
    // The count is widened before multiplying, because 0x10000000 * 16 would wrap to 0 in 32 bits
    // and pass. The test also bounds the reserve below: a 64-byte region with its 32-byte header
    // has room for two rectangles.
    if (static_cast<size_t>(count) * 16 > regionSize - sizeof(U_RGNDATAHEADER))
        throw BadMetafileError("region rectangles outside the region");
    std::vector<RectD> rects;
    rects.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        rects.push_back(rectAt(r, regionOffset + sizeof(U_RGNDATAHEADER) + 16 * i));
    return rects;
}

bool EmfPlayer::dispatchOutput(uint32_t type, const RecordReader &r)
{
    switch (type) {
    case U_EMR_EXTTEXTOUTW:
        text(r, true);
        break;
    case U_EMR_EXTTEXTOUTA:
        text(r, false);
        break;
    case U_EMR_POLYTEXTOUTW:
        polyText(r, true);
        break;
    case U_EMR_POLYTEXTOUTA:
        polyText(r, false);
        break;
    case U_EMR_SMALLTEXTOUT:
        smallText(r);
        break;
    case U_EMR_STRETCHDIBITS:
        stretchDib(r);
        break;
    case U_EMR_BITBLT:
        bitBlt(r, false);
        break;
    // These three records carry a source size of their own, hence the stretch flag. bitBlt() reads
    // the type again to tell them apart.
    case U_EMR_STRETCHBLT:
    case U_EMR_ALPHABLEND:
    case U_EMR_TRANSPARENTBLT:
        bitBlt(r, true);
        break;
    case U_EMR_MASKBLT:
        // Only the form without a mask bitmap, which copies like BITBLT; masked ones are left out.
        if (r.at<uint32_t>(offsetof(U_EMRMASKBLT, cbBmiMask)) == 0)
            bitBlt(r, false);
        break;
    case U_EMR_SETDIBITSTODEVICE:
        setDibToDevice(r);
        break;
    case U_EMR_FILLRGN:
        fillRegion(r);
        break;
    case U_EMR_PAINTRGN:
        // The region is painted with the brush selected at this moment; fillRegion() takes its
        // brush from a handle in the record instead.
        m_renderer.fillRegion(regionRects(r, 28, r.at<uint32_t>(24)), m_renderer.dc().brush);
        break;
    case U_EMR_GRADIENTFILL:
        gradientFill(r);
        break;
    default:
        return false; // comments (EMF+ included) and records without visible effect here
    }
    return true;
}

// The text description follows the type, size, bounds, graphics mode and two scale factors: 8 + 16
// + 4 + 8 = 36.
void EmfPlayer::text(const RecordReader &r, bool wide)
{
    textAt(r, 36, wide);
}

// The descriptions lie back to back from offset 40, and their length varies with the options, so
// textAt() has to report where the next one starts.
void EmfPlayer::polyText(const RecordReader &r, bool wide)
{
    const uint32_t strings = r.at<uint32_t>(36);
    size_t at = 40;
    for (uint32_t i = 0; i < strings; ++i)
        at = textAt(r, at, wide);
}

// The string and distance offsets inside the description count from the start of the record, not
// from emrtext. Each return gives the position after the description, even when nothing is drawn,
// because polyText() continues from there.
size_t EmfPlayer::textAt(const RecordReader &r, size_t emrtext, bool wide)
{
    const PointD reference {double(r.at<int32_t>(emrtext)), double(r.at<int32_t>(emrtext + 4))};
    const uint32_t count = r.at<uint32_t>(emrtext + 8);
    const uint32_t offString = r.at<uint32_t>(emrtext + 12);
    const uint32_t options = r.at<uint32_t>(emrtext + 16);
    std::optional<RectD> rect;
    size_t offDxAt = emrtext + 20;
    // The rectangle takes 16 bytes when present, so the distance offset sits at 36 from the
    // description's start with it and at 20 without.
    if (!(options & EtoNoRect)) {
        rect = rectAt(r, offDxAt);
        offDxAt += 16;
    }
    const uint32_t offDx = r.at<uint32_t>(offDxAt);
    if (options & EtoGlyphIndex || count == 0)
        return offDxAt + 4; // glyph indices name no characters
    // The byte length is computed in size_t, and the block is fetched before memory is reserved
    // for the text.
    const uint8_t *chars = r.span(offString, static_cast<size_t>(count) * (wide ? 2 : 1));
    std::u16string text;
    text.reserve(count);
    RecordReader string(chars, static_cast<size_t>(count) * (wide ? 2 : 1));
    for (uint32_t i = 0; i < count; ++i)
        text += wide ? static_cast<char16_t>(string.at<uint16_t>(2 * i)) : FontLibrary::fromWinAnsi(chars[i]);
    std::vector<double> advances;
    // With EtoPdy an entry is a horizontal and a vertical distance, of which the horizontal one is
    // kept. The third character's entry is then 16 bytes into the array instead of 8.
    const size_t stride = (options & EtoPdy) ? 8 : 4;
    // A missing array, or one that does not fit the record, leaves the advances empty; the text is
    // still drawn.
    if (offDx != 0 && r.has(offDx, count * stride)) {
        advances.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            advances.push_back(r.at<int32_t>(offDx + i * stride));
    }
    m_renderer.drawText(reference, text, advances, options, rect);
    return offDxAt + 4;
}

// Small text has no string offset. The characters directly follow the fixed fields, at 36 without
// a rectangle and at 52 with one.
void EmfPlayer::smallText(const RecordReader &r)
{
    const PointD reference {double(r.at<int32_t>(8)), double(r.at<int32_t>(12))};
    const uint32_t count = r.at<uint32_t>(16);
    const uint32_t options = r.at<uint32_t>(20);
    size_t at = 36;
    std::optional<RectD> rect;
    if (!(options & EtoNoRect)) {
        rect = rectAt(r, at);
        at += 16;
    }
    if (options & EtoGlyphIndex)
        return;
    const bool narrow = options & EtoSmallChars;
    std::u16string text;
    const uint8_t *chars = r.span(at, static_cast<size_t>(count) * (narrow ? 1 : 2));
    for (uint32_t i = 0; i < count; ++i)
        text += narrow ? FontLibrary::fromWinAnsi(chars[i]) : static_cast<char16_t>(r.at<uint16_t>(at + 2 * i));
    // This record type carries no character distances, so the advances are passed empty.
    m_renderer.drawText(reference, text, {}, options, rect);
}

void EmfPlayer::stretchDib(const RecordReader &r)
{
    const auto bitmap = r.at<U_EMRSTRETCHDIBITS>(0);
    auto image = recordBitmap(m_renderer.budget(), r, bitmap.offBmiSrc, bitmap.cbBmiSrc, bitmap.offBitsSrc,
                              bitmap.cbBitsSrc, bitmap.iUsageSrc);
    // The sums are formed in double, so a large position plus a large extent cannot overflow. A
    // negative extent puts right before left, or bottom before top.
    const RectD destination {double(bitmap.Dest.x), double(bitmap.Dest.y), double(bitmap.Dest.x) + bitmap.cDest.x,
                             double(bitmap.Dest.y) + bitmap.cDest.y};
    // A record without a bitmap is a fill by raster operation alone. One whose bitmap cannot be
    // read draws nothing, since a fill in its place would cover the area with the wrong content.
    if (!image) {
        if (bitmap.cbBmiSrc == 0)
            m_renderer.patternFill(destination, bitmap.dwRop);
        return;
    }
    // The source rectangle of a bottom-up bitmap counts its rows from the bottom.
    const int64_t sourceTop = image->bottomUp ? int64_t(image->height) - bitmap.Src.y - bitmap.cSrc.y : bitmap.Src.y;
    image->crop(bitmap.Src.x, sourceTop, bitmap.cSrc.x, bitmap.cSrc.y);
    m_renderer.drawBitmap(destination, *image);
}

// Serves several record types by reading their common leading fields as a plain blit. The
// stretching ones append a source size, which is read separately and only when stretch is set.
void EmfPlayer::bitBlt(const RecordReader &r, bool stretch)
{
    const auto bitmap = r.at<U_EMRBITBLT>(0);
    const RectD destination {double(bitmap.Dest.x), double(bitmap.Dest.y), double(bitmap.Dest.x) + bitmap.cDest.x,
                             double(bitmap.Dest.y) + bitmap.cDest.y};
    // Alpha blending keeps the bitmap's own alpha; its blend function sits where the others
    // keep their raster operation.
    const bool blend = r.at<uint32_t>(0) == U_EMR_ALPHABLEND;
    // The top byte holds the alpha format and the one below it the constant alpha: 0x01800000 asks
    // for the bitmap's own alpha together with a constant alpha of 0x80.
    const uint32_t blendFunction = bitmap.dwRop;
    if (blend && ((blendFunction >> 16) & 0xFF) == 0)
        return; // fully transparent
    const bool withAlpha = blend && ((blendFunction >> 24) & U_AC_SRC_ALPHA);
    auto image = recordBitmap(m_renderer.budget(), r, bitmap.offBmiSrc, bitmap.cbBmiSrc, bitmap.offBitsSrc,
                              bitmap.cbBitsSrc, bitmap.iUsageSrc, withAlpha);
    if (!image) {
        // A blend without a bitmap draws nothing, because its dwRop is a blend function and would
        // be misread as a raster operation.
        if (bitmap.cbBmiSrc == 0 && !blend)
            m_renderer.patternFill(destination, bitmap.dwRop);
        return;
    }
    // Without stretching the source has the same size as the destination.
    U_POINTL sourceSize = bitmap.cDest;
    if (stretch)
        sourceSize = r.at<U_POINTL>(offsetof(U_EMRSTRETCHBLT, cSrc));
    // The source y is used as it stands, without the bottom-up conversion in stretchDib() and
    // setDibToDevice().
    image->crop(bitmap.Src.x, bitmap.Src.y, sourceSize.x, sourceSize.y);
    // A transparent blit names its see-through colour where the others keep their raster operation.
    if (r.at<uint32_t>(0) == U_EMR_TRANSPARENTBLT)
        image->transparentColor = bitmap.dwRop & 0xFFFFFF;
    m_renderer.drawBitmap(destination, *image);
}

void EmfPlayer::setDibToDevice(const RecordReader &r)
{
    const auto bitmap = r.at<U_EMRSETDIBITSTODEVICE>(0);
    auto image = recordBitmap(m_renderer.budget(), r, bitmap.offBmiSrc, bitmap.cbBmiSrc, bitmap.offBitsSrc,
                              bitmap.cbBitsSrc, bitmap.iUsageSrc);
    if (!image)
        return;
    const int64_t sourceTop = image->bottomUp ? int64_t(image->height) - bitmap.Src.y - bitmap.cSrc.y : bitmap.Src.y;
    image->crop(bitmap.Src.x, sourceTop, bitmap.cSrc.x, bitmap.cSrc.y);
    // The record has no destination size, so the image supplies it. This must come after crop(),
    // so that the cropped part is measured and not the whole bitmap.
    const RectD destination {double(bitmap.Dest.x), double(bitmap.Dest.y), double(bitmap.Dest.x) + image->width,
                             double(bitmap.Dest.y) + image->height};
    m_renderer.drawBitmap(destination, *image);
}

void EmfPlayer::extSelectClipRegion(const RecordReader &r)
{
    const uint32_t regionSize = r.at<uint32_t>(8);
    const auto mode = static_cast<ClipCombine>(r.at<uint32_t>(12));
    // A size of zero means the record carries no region. It has to be handled first, since
    // regionRects() throws on anything smaller than a region header.
    if (regionSize == 0) {
        m_renderer.setClipRegion({}, mode);
        return;
    }
    m_renderer.setClipRegion(regionRects(r, 16, regionSize), mode);
}

// Finds the object as selectObject() does but leaves the selected brush alone.
void EmfPlayer::fillRegion(const RecordReader &r)
{
    const uint32_t regionSize = r.at<uint32_t>(24);
    const uint32_t handle = r.at<uint32_t>(28);
    std::optional<GdiObject> object;
    if (handle & 0x80000000)
        object = stockObject(handle & 0x7FFFFFFF);
    else if (auto found = m_objects.find(handle); found != m_objects.end())
        object = found->second;
    // An unknown handle, or one naming a pen or font, draws nothing, and the region is then not
    // read at all. The pointer refers to the local copy and is valid until the method returns.
    const Brush *brush = object ? std::get_if<Brush>(&*object) : nullptr;
    if (brush != nullptr)
        m_renderer.fillRegion(regionRects(r, 32, regionSize), *brush);
}

void EmfPlayer::gradientFill(const RecordReader &r)
{
    const uint32_t vertexCount = r.at<uint32_t>(24);
    const uint32_t shapeCount = r.at<uint32_t>(28);
    const uint32_t mode = r.at<uint32_t>(32);
    constexpr size_t vertexSize = sizeof(U_TRIVERTEX);
    // The shapes follow the vertices directly: with four vertices of 16 bytes they start at 36 +
    // 64 = 100.
    const size_t shapesAt = 36 + static_cast<size_t>(vertexCount) * vertexSize;
    // A triangle is three vertex indices, a rectangle two for opposite corners.
    const size_t shapeSize = mode == U_GRADIENT_FILL_TRIANGLE ? 12 : 8;
    // The results are not used; the calls check that both tables lie within the record before
    // drawing starts.
    r.span(36, shapesAt - 36);
    r.span(shapesAt, static_cast<size_t>(shapeCount) * shapeSize);
    auto vertex = [&](uint32_t index) {
        // Indices come from the record, and one past the table would read shape data as a vertex.
        if (index >= vertexCount)
            throw BadMetafileError("gradient vertex outside the record");
        const auto v = r.at<U_TRIVERTEX>(36 + index * vertexSize);
        // Channels have 16 bits, of which the high byte is kept, with red lowest: red 0xFF00,
        // green 0x8000 and blue 0 give 0x0080FF. The vertex alpha is not used.
        return GradientVertex {{double(v.x), double(v.y)},
                               uint32_t(v.Red >> 8) | uint32_t(v.Green >> 8) << 8 | uint32_t(v.Blue >> 8) << 16};
    };
    // Modes other than triangle are drawn as rectangles, and the last argument is true for the
    // vertical mode alone.
    for (uint32_t i = 0; i < shapeCount; ++i) {
        const size_t at = shapesAt + i * shapeSize;
        if (mode == U_GRADIENT_FILL_TRIANGLE)
            m_renderer.gradientTriangle(vertex(r.at<uint32_t>(at)), vertex(r.at<uint32_t>(at + 4)),
                                        vertex(r.at<uint32_t>(at + 8)));
        else
            m_renderer.gradientRectangle(vertex(r.at<uint32_t>(at)), vertex(r.at<uint32_t>(at + 4)),
                                         mode == U_GRADIENT_FILL_RECT_V);
    }
}

// From bmiFieldOffset on come four words: offset and size of the bitmap header, then offset and
// size of the pixels. The colour usage is at 12.
void EmfPlayer::createPatternBrush(const RecordReader &r, size_t bmiFieldOffset)
{
    // Patterns are shown in their mean colour.
    const auto image
        = recordBitmap(m_renderer.budget(), r, r.at<uint32_t>(bmiFieldOffset), r.at<uint32_t>(bmiFieldOffset + 4),
                       r.at<uint32_t>(bmiFieldOffset + 8), r.at<uint32_t>(bmiFieldOffset + 12), r.at<uint32_t>(12));
    // An unreadable pattern becomes mid-grey, so the handle still names a brush that can be
    // selected.
    const Brush brush {gdi::BrushSolid, image ? image->meanColorRef() : 0x808080u, 0};
    // The same limit as kMaxObjects in the other create methods, since they all fill one table.
    if (m_objects.size() < (1u << 16))
        m_objects[r.at<uint32_t>(8)] = brush;
}

} // namespace emfpages
