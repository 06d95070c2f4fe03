// WmfPlayer: drawing, text and bitmap records.
#include "WmfPlayer.h"

#include "DibImage.h"
#include "Errors.h"
#include "FontLibrary.h"
#include "PictureBudget.h"
#include "RecordReader.h"

namespace emfpages {

namespace {

// Either of these bits means that EXTTEXTOUT carries a rectangle ahead of its characters.
constexpr uint16_t EtoOpaque = 0x2, EtoClipped = 0x4;
constexpr int16_t DibPalColors = 1;

int16_t word(const RecordReader &r, size_t index)
{
    return r.at<int16_t>(6 + 2 * index);
}

// Rectangles and arcs list bottom, right, top, left from the first word on.
RectD boxFromWords(const RecordReader &r, size_t bottomIndex)
{
    return {double(word(r, bottomIndex + 3)), double(word(r, bottomIndex + 2)), double(word(r, bottomIndex + 1)),
            double(word(r, bottomIndex))};
}

std::vector<PointD> pointsAt(PictureBudget &budget, const RecordReader &r, size_t offset, size_t count)
{
    // Called for its range check alone. It and the budget charge come before the vector is
    // allocated, so a record's claimed count is tested before memory is spent on it.
    r.span(offset, count * 4);
    budget.chargeListedPoints(count);
    std::vector<PointD> points(count);
    for (size_t i = 0; i < count; ++i)
        points[i] = {double(r.at<int16_t>(offset + 4 * i)), double(r.at<int16_t>(offset + 4 * i + 2))};
    return points;
}

} // namespace

bool WmfPlayer::dispatchShape(uint16_t function, const RecordReader &r)
{
    switch (function) {
    case 0x0213:
        m_renderer.lineTo({double(word(r, 1)), double(word(r, 0))});
        break; // LINETO
    case 0x041B:
        m_renderer.rectangle(boxFromWords(r, 0));
        break; // RECTANGLE
    case 0x0418:
        m_renderer.ellipse(boxFromWords(r, 0));
        break; // ELLIPSE
    case 0x061C:
        // The corner's height and width take the first two words, which moves the box to word 2.
        m_renderer.roundRect(boxFromWords(r, 2), word(r, 1), word(r, 0));
        break; // ROUNDRECT
    case 0x0817:
    case 0x081A:
    case 0x0830: { // ARC, PIE, CHORD
        const ArcKind kind = function == 0x0817 ? ArcKind::Arc : function == 0x081A ? ArcKind::Pie : ArcKind::Chord;
        // The end point comes first in the record, then the start point, then the box from word 4
        // on, each with y ahead of x.
        m_renderer.arc(boxFromWords(r, 4), {double(word(r, 3)), double(word(r, 2))},
                       {double(word(r, 1)), double(word(r, 0))}, kind);
        break;
    }
    case 0x0324:
    case 0x0325: { // POLYGON, POLYLINE
        // Counts are unsigned: 40000 points would read as -25536 without the cast.
        const auto count = static_cast<uint16_t>(word(r, 0));
        const std::vector<PointD> points = pointsAt(m_renderer.budget(), r, 8, count);
        function == 0x0324 ? m_renderer.polyPolygon({points}) : m_renderer.polyline(points);
        break;
    }
    case 0x0538:
        polyPolygon(r);
        break; // POLYPOLYGON
    case 0x041F: // SETPIXEL
        m_renderer.setPixel({double(word(r, 3)), double(word(r, 2))}, r.at<uint32_t>(6) & 0xFFFFFF);
        break;
    case 0x061D: { // PATBLT
        // Words 0 and 1 hold the raster operation, followed by height, width, y and x.
        const double x = word(r, 5), y = word(r, 4);
        m_renderer.patternFill({x, y, x + word(r, 3), y + word(r, 2)}, r.at<uint32_t>(6));
        break;
    }
    default:
        return false;
    }
    return true;
}

// The record lists the point counts of its polygons first and then their points without gaps. With
// counts 3 and 4, the counts take bytes 8 to 11, the first polygon starts at 12 and the second at
// 12 + 3 * 4 = 24. The parts go to the renderer in one call, since the fill mode applies to them
// together: an inner polygon can be a hole.
void WmfPlayer::polyPolygon(const RecordReader &r)
{
    const auto polygons = static_cast<uint16_t>(word(r, 0));
    r.span(8, static_cast<size_t>(polygons) * 2);
    size_t offset = 8 + static_cast<size_t>(polygons) * 2;
    std::vector<std::vector<PointD>> parts;
    for (size_t i = 0; i < polygons; ++i) {
        const auto count = static_cast<uint16_t>(r.at<int16_t>(8 + 2 * i));
        parts.push_back(pointsAt(m_renderer.budget(), r, offset, count));
        offset += static_cast<size_t>(count) * 4;
    }
    m_renderer.polyPolygon(parts);
}

bool WmfPlayer::dispatchOutput(uint16_t function, const RecordReader &r)
{
    switch (function) {
    case 0x0521:
        textOut(r);
        break; // TEXTOUT
    case 0x0A32:
        extTextOut(r);
        break; // EXTTEXTOUT
    // STRETCHDIB, DIBSTRETCHBLT, DIBBITBLT and SETDIBTODEV, in this order.
    case 0x0F43:
    case 0x0B41:
    case 0x0940:
    case 0x0D33:
        bitmapRecord(function, r);
        break;
    default:
        return false; // escapes, palettes, regions and the like
    }
    return true;
}

void WmfPlayer::textOut(const RecordReader &r)
{
    const auto length = static_cast<uint16_t>(word(r, 0));
    const uint8_t *chars = r.span(8, length);
    // The characters are padded to a whole word, and the position follows them. Five characters
    // from byte 8 on take 6 bytes, so y is at 14 and x at 16.
    const size_t after = 8 + ((static_cast<size_t>(length) + 1) & ~size_t(1));
    const PointD reference {double(r.at<int16_t>(after + 2)), double(r.at<int16_t>(after))};
    std::u16string text;
    for (size_t i = 0; i < length; ++i)
        text += FontLibrary::fromWinAnsi(chars[i]);
    m_renderer.drawText(reference, text, {}, 0, std::nullopt);
}

void WmfPlayer::extTextOut(const RecordReader &r)
{
    const PointD reference {double(word(r, 1)), double(word(r, 0))};
    const auto length = static_cast<uint16_t>(word(r, 2));
    const auto options = static_cast<uint16_t>(word(r, 3));
    size_t offset = 14;
    std::optional<RectD> rect;
    // Without one of these options the record has no rectangle and the characters start at byte
    // 14; with it they start at 22.
    if (options & (EtoOpaque | EtoClipped)) {
        rect = RectD {double(r.at<int16_t>(14)), double(r.at<int16_t>(16)), double(r.at<int16_t>(18)),
                      double(r.at<int16_t>(20))};
        offset += 8;
    }
    const uint8_t *chars = r.span(offset, length);
    std::u16string text;
    for (size_t i = 0; i < length; ++i)
        text += FontLibrary::fromWinAnsi(chars[i]);
    offset += (static_cast<size_t>(length) + 1) & ~size_t(1);
    std::vector<double> advances;
    // The advances are optional. If the record is too short for one per character, none is read
    // and the text is drawn with an empty list.
    if (r.has(offset, static_cast<size_t>(length) * 2))
        for (size_t i = 0; i < length; ++i)
            advances.push_back(r.at<int16_t>(offset + 2 * i));
    m_renderer.drawText(reference, text, advances, options, rect);
}

// Reads the four bitmap records with one set of indices. Source words come first, then the
// destination's height, width, y and x, then the DIB. In STRETCHDIB first is 3, so the source is
// in words 3 to 6, the destination in 7 to 10, and the DIB starts at byte 6 + 2 * 11 = 28.
void WmfPlayer::bitmapRecord(uint16_t function, const RecordReader &r)
{
    // Word layout after the raster operation (and the colour usage of STRETCHDIB/SETDIBTODEV).
    const bool stretch = function == 0x0F43 || function == 0x0B41;
    const bool withUsage = function == 0x0F43 || function == 0x0D33;
    const size_t first = withUsage ? 3 : 2; // SETDIBTODEV: usage, scan count and start scan, no operation
    const size_t sourceWords = stretch ? 4 : 2;
    const size_t wordsBeforeDib = first + sourceWords + 4;
    // The function's high byte gives the number of parameter words in the form without a bitmap,
    // and the record head adds three. DIBBITBLT, 0x0940, is such a record when it is 9 + 3 = 12
    // words long. A reserved word after the source position moves the destination up by one index.
    if (function != 0x0D33 && r.size() / 2 == static_cast<size_t>(function >> 8) + 3u) {
        // The bitmap-less forms paint the brush through the raster operation.
        const double x = word(r, wordsBeforeDib), y = word(r, wordsBeforeDib - 1);
        const double w = word(r, wordsBeforeDib - 2), h = word(r, wordsBeforeDib - 3);
        m_renderer.patternFill({x, y, x + w, y + h}, r.at<uint32_t>(6));
        return;
    }
    const size_t dibAt = 6 + 2 * wordsBeforeDib;
    const size_t usageWord = function == 0x0D33 ? 0 : 2;
    const bool paletteIndices = withUsage && word(r, usageWord) == DibPalColors;
    auto image
        = DibImage::decodePacked(r.span(dibAt, 0), r.size() - dibAt, {false, paletteIndices, &m_renderer.budget()});
    // A picture that cannot be decoded is left out, and play() goes on with the next record.
    if (!image)
        return;
    const double destX = word(r, wordsBeforeDib - 1), destY = word(r, wordsBeforeDib - 2);
    double destW = 0, destH = 0, srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    if (stretch) {
        destW = word(r, wordsBeforeDib - 3), destH = word(r, wordsBeforeDib - 4);
        srcX = word(r, first + 3), srcY = word(r, first + 2), srcW = word(r, first + 1), srcH = word(r, first);
    } else {
        // These records have a single size, used for source and destination alike.
        destW = srcW = word(r, wordsBeforeDib - 3), destH = srcH = word(r, wordsBeforeDib - 4);
        srcX = word(r, first + 1), srcY = word(r, first);
    }
    // In a bottom-up picture the source row counts from the lower edge, while the crop starts from
    // the top: with height 100, srcY 10 and srcH 20 it begins at row 100 - 10 - 20 = 70.
    const double sourceTop = image->bottomUp && function != 0x0940 ? image->height - srcY - srcH : srcY;
    image->crop(int64_t(srcX), int64_t(sourceTop), int64_t(srcW), int64_t(srcH));
    m_renderer.drawBitmap({destX, destY, destX + destW, destY + destH}, *image);
}

} // namespace emfpages
