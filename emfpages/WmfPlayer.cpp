/*
 * Walks the records of a placeable metafile in order and turns each one into a change of drawing
 * state or a call on the renderer. The header sets the mapping and the first size of the object
 * table before a record is read. Each record then goes through the dispatchers for mapping, state,
 * objects, shapes and output until one claims it. Mapping, colours, modes and the selected pen,
 * brush and font live in the renderer's device context, so a record affects what is drawn after
 * it. Created objects wait in a table of slots, and later records name them by slot number.
 */
#include "WmfPlayer.h"

#include "DibImage.h"
#include "Errors.h"
#include "PdfDocument.h"
#include "RecordReader.h"

#include <uwmf.h>

#include <cmath>

namespace emfpages {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
// Ceiling of the object table: with this many slots taken, addObject throws instead of letting
// creation records grow the table without end.
constexpr size_t kMaxObjects = 65535;

DeviceMetrics screenMetrics()
{
    DeviceMetrics metrics;
    // A box 96 pixels wide becomes 96 * 0.75 = 72 points, one inch on the page.
    metrics.deviceToSurface = Affine::scaling(0.75, 0.75); // 96 device pixels per inch
    return metrics;
}

// WMF parameters are 16-bit words after the 6-byte record head, often in reverse order.
int16_t word(const RecordReader &r, size_t index)
{
    return r.at<int16_t>(6 + 2 * index);
}

// yIndex is the word holding y; x is in the word after it. Words 20, 10 give the point {10, 20}.
PointD pointFromWords(const RecordReader &r, size_t yIndex)
{
    return {double(word(r, yIndex + 1)), double(word(r, yIndex))};
}

} // namespace

// Only the pointer is kept, not a copy of the bytes, so the buffer has to stay alive until play()
// has returned.
WmfPlayer::WmfPlayer(PdfDocument &document, const uint8_t *data, size_t size)
    : m_document(document)
    , m_data(data)
    , m_size(size)
    , m_renderer(document, screenMetrics())
{ }

bool WmfPlayer::recognizes(const uint8_t *data, size_t size)
{
    // The size is tested before the key is read, so a null or short buffer gives false without a
    // read. Only the key is compared; the rest of the header is left to play().
    return data != nullptr && size >= kPlaceableSize && RecordReader(data, size).at<uint32_t>(0) == kPlaceableKey;
}

// Maps the header's bounding box to device pixels. A box 2880 units wide at 1440 units per inch
// gets a viewport of 2880 * 96 / 1440 = 192 pixels, which the renderer's device scale turns into
// 144 points.
void WmfPlayer::setUpMapping()
{
    RecordReader header(m_data, m_size);
    const double left = header.at<int16_t>(6), top = header.at<int16_t>(8);
    const double right = header.at<int16_t>(10), bottom = header.at<int16_t>(12);
    double unitsPerInch = header.at<uint16_t>(14);
    // The value is a divisor below, so zero is replaced by 1440 units per inch, which makes a unit
    // a twip.
    if (unitsPerInch <= 0)
        unitsPerInch = 1440;
    DeviceContext &dc = m_renderer.dc();
    dc.mapMode = gdi::MapAnisotropic;
    dc.windowOrg = {left, top};
    // The mapping divides by the window extent, so a box without width or height gets an extent of
    // 1 on that axis.
    dc.windowExt = {right - left != 0 ? right - left : 1, bottom - top != 0 ? bottom - top : 1};
    dc.viewportOrg = {0, 0};
    dc.viewportExt = {dc.windowExt.x * 96 / unitsPerInch, dc.windowExt.y * 96 / unitsPerInch};
}

void WmfPlayer::play()
{
    const char *base = reinterpret_cast<const char *>(m_data);
    const char *limit = base + m_size;
    U_WMRPLACEABLE placeable {};
    U_WMRHEADER header {};
    // The size returned covers the placeable header and the standard header after it, so it is
    // also the offset of the first record.
    const int headerSize = wmfheader_get(base, limit, &placeable, &header);
    if (headerSize <= 0 || static_cast<size_t>(headerSize) > m_size)
        throw BadMetafileError("bad metafile header");
    setUpMapping();
    // The slots start out empty, and the creation records fill them from the lowest one up.
    m_objects.resize(std::min<size_t>(header.nObjects, kMaxObjects));
    size_t offset = static_cast<size_t>(headerSize);
    while (offset < m_size) {
        const size_t size = U_WMRRECSAFE_get(base + offset, limit);
        // A size below 6 could not hold the size and function fields, and a size of 0 would keep
        // the loop at the same offset for ever. The upper limit is compared by subtraction, which
        // cannot wrap because offset is below m_size here.
        if (size < 6 || size > m_size - offset)
            throw BadMetafileError("record size does not fit the metafile");
        const RecordReader record(m_data + offset, size);
        const uint16_t function = record.at<uint16_t>(4);
        // This is the one regular way out. Running off the end of the data throws, even though the
        // records before it have already been drawn.
        if (function == 0)
            return; // META_EOF
        // A dispatcher returns false for a function it does not know, which hands the record to
        // the next one. The last result is dropped, so an unknown record is skipped and not
        // treated as damage.
        if (!dispatchMapping(function, record) && !dispatchState(function, record) && !dispatchObject(function, record)
            && !dispatchShape(function, record))
            dispatchOutput(function, record);
        offset += size;
    }
    throw BadMetafileError("metafile ends without its end record");
}

bool WmfPlayer::dispatchMapping(uint16_t function, const RecordReader &r)
{
    DeviceContext &dc = m_renderer.dc();
    // The product is formed in double before the division, so 16-bit factors neither overflow nor
    // round early: 200 scaled by 1/2 gives 100. A zero denominator leaves the extent as it was.
    auto scaled = [](double value, int16_t num, int16_t denom) { return denom == 0 ? value : value * num / denom; };
    switch (function) {
    case 0x020B:
        dc.windowOrg = pointFromWords(r, 0);
        break; // SETWINDOWORG
    case 0x020C: // SETWINDOWEXT
        // One zero extent rejects the whole record, and both axes keep their earlier values; a
        // zero would end up as a divisor in the mapping.
        if (word(r, 0) != 0 && word(r, 1) != 0)
            dc.windowExt = pointFromWords(r, 0);
        break;
    case 0x020D:
        dc.viewportOrg = pointFromWords(r, 0);
        break; // SETVIEWPORTORG
    case 0x020E: // SETVIEWPORTEXT
        if (word(r, 0) != 0 && word(r, 1) != 0)
            dc.viewportExt = pointFromWords(r, 0);
        break;
    case 0x020F:
        dc.windowOrg.x += word(r, 1), dc.windowOrg.y += word(r, 0);
        break; // OFFSETWINDOWORG
    case 0x0211:
        dc.viewportOrg.x += word(r, 1), dc.viewportOrg.y += word(r, 0);
        break; // OFFSETVIEWPORTORG
    case 0x0410: // SCALEWINDOWEXT
        dc.windowExt = {scaled(dc.windowExt.x, word(r, 3), word(r, 2)), scaled(dc.windowExt.y, word(r, 1), word(r, 0))};
        break;
    case 0x0412: // SCALEVIEWPORTEXT
        dc.viewportExt
            = {scaled(dc.viewportExt.x, word(r, 3), word(r, 2)), scaled(dc.viewportExt.y, word(r, 1), word(r, 0))};
        break;
    case 0x0103: // SETMAPMODE
        // The placeable header's mapping stays; only the scalable modes are followed.
        if (word(r, 0) == gdi::MapIsotropic || word(r, 0) == gdi::MapAnisotropic)
            dc.mapMode = word(r, 0);
        break;
    default:
        return false;
    }
    return true;
}

bool WmfPlayer::dispatchState(uint16_t function, const RecordReader &r)
{
    DeviceContext &dc = m_renderer.dc();
    switch (function) {
    case 0x0102:
        dc.backgroundMode = word(r, 0);
        break; // SETBKMODE
    case 0x0106:
        dc.polyFillMode = word(r, 0);
        break; // SETPOLYFILLMODE
    case 0x012E:
        dc.textAlign = static_cast<uint16_t>(word(r, 0));
        break; // SETTEXTALIGN
    case 0x0201:
        // A colour fills the low three bytes; the top byte carries flags and is cut off.
        dc.backgroundColor = r.at<uint32_t>(6) & 0xFFFFFF;
        break; // SETBKCOLOR
    case 0x0209:
        dc.textColor = r.at<uint32_t>(6) & 0xFFFFFF;
        break; // SETTEXTCOLOR
    case 0x001E:
        m_renderer.saveDC();
        break; // SAVEDC
    case 0x0127:
        // The word stays signed because RESTOREDC counts back from the newest saved state with
        // negative numbers, -1 being the last one saved.
        m_renderer.restoreDC(word(r, 0));
        break; // RESTOREDC
    case 0x0214:
        m_renderer.moveTo(pointFromWords(r, 0));
        break; // MOVETO
    case 0x0220:
        m_renderer.offsetClip(word(r, 1), word(r, 0));
        break; // OFFSETCLIPRGN
    case 0x0415:
    case 0x0416: { // EXCLUDE/INTERSECTCLIPRECT
        const RectD box {double(word(r, 3)), double(word(r, 2)), double(word(r, 1)), double(word(r, 0))};
        function == 0x0415 ? m_renderer.excludeClipRect(box) : m_renderer.intersectClipRect(box);
        break;
    }
    case 0x012C:
        m_renderer.setClipRegion({}, ClipCombine::Copy);
        break; // SELECTCLIPREGION
    default:
        return false;
    }
    return true;
}

bool WmfPlayer::dispatchObject(uint16_t function, const RecordReader &r)
{
    switch (function) {
    case 0x02FA:
        createPen(r);
        break; // CREATEPENINDIRECT
    case 0x02FC:
        createBrush(r);
        break; // CREATEBRUSHINDIRECT
    case 0x02FB:
        createFont(r);
        break; // CREATEFONTINDIRECT
    case 0x0142: { // DIBCREATEPATTERNBRUSH
        // Patterns are shown in their mean colour.
        const auto pattern = DibImage::decodePacked(r.span(10, 0), r.size() - 10, {false, false, &m_renderer.budget()});
        // A pattern that cannot be decoded still yields a brush, in mid-grey, so that the slot
        // numbers of later objects stay right.
        addObject(Brush {gdi::BrushSolid, pattern ? pattern->meanColorRef() : 0x808080u, 0});
        break;
    }
    case 0x01F9:
        addObject(Brush {gdi::BrushSolid, 0x808080, 0});
        break; // CREATEPATTERNBRUSH (device bitmap)
    case 0x00F7:
    case 0x06FF:
        // The object is never drawn with, but it must occupy a slot. After pen, palette and brush
        // the metafile selects the brush as number 2; without the placeholder it would sit in slot
        // 1.
        addObject(Placeholder {});
        break; // CREATEPALETTE, CREATEREGION
    case 0x012D:
        selectObject(static_cast<uint16_t>(word(r, 0)));
        break; // SELECTOBJECT
    case 0x01F0: { // DELETEOBJECT
        const auto index = static_cast<uint16_t>(word(r, 0));
        // The slot is emptied, not erased, so the other objects keep their numbers and the next
        // creation can reuse it.
        if (index < m_objects.size())
            m_objects[index].reset();
        break;
    }
    default:
        return false;
    }
    return true;
}

void WmfPlayer::addObject(GdiObject object)
{
    // A new object takes the lowest free slot of the table.
    for (auto &slot : m_objects) {
        if (!slot) {
            slot = std::move(object);
            return;
        }
    }
    if (m_objects.size() >= kMaxObjects)
        throw BadMetafileError("too many objects");
    m_objects.emplace_back(std::move(object));
}

// Puts the object into the device context by its type. An index outside the table or an empty slot
// changes nothing, and neither does a placeholder, which matches none of the three types.
void WmfPlayer::selectObject(uint16_t index)
{
    if (index >= m_objects.size() || !m_objects[index])
        return;
    DeviceContext &dc = m_renderer.dc();
    const GdiObject &object = *m_objects[index];
    if (auto *pen = std::get_if<Pen>(&object))
        dc.pen = *pen;
    else if (auto *brush = std::get_if<Brush>(&object))
        dc.brush = *brush;
    else if (auto *font = std::get_if<Font>(&object))
        dc.font = *font;
}

void WmfPlayer::createPen(const RecordReader &r)
{
    Pen pen;
    pen.style = static_cast<uint16_t>(word(r, 0));
    pen.width = word(r, 1);
    pen.cosmetic = pen.width <= 0;
    // The colour starts at byte 12 because the width is stored as a point: its second word, at
    // byte 10, is not used.
    pen.color = r.at<uint32_t>(12) & 0xFFFFFF;
    addObject(pen);
}

void WmfPlayer::createBrush(const RecordReader &r)
{
    Brush brush {static_cast<uint16_t>(word(r, 0)), r.at<uint32_t>(8) & 0xFFFFFF,
                 r.has(12, 2) ? static_cast<uint16_t>(r.at<int16_t>(12)) : 0u};
    // Other styles, patterns among them, have no picture in this record, so they are painted solid
    // in the record's colour.
    if (brush.style != gdi::BrushSolid && brush.style != gdi::BrushHatched && brush.style != gdi::BrushNull)
        brush.style = gdi::BrushSolid;
    addObject(brush);
}

void WmfPlayer::createFont(const RecordReader &r)
{
    Font font;
    font.height = word(r, 0);
    font.width = word(r, 1);
    font.escapement = word(r, 2);
    font.weight = word(r, 4);
    font.italic = r.at<uint8_t>(16) != 0;
    font.underline = r.at<uint8_t>(17) != 0;
    font.strikeOut = r.at<uint8_t>(18) != 0;
    font.face.clear();
    // The name ends at a zero byte, after 32 bytes or where the record ends, so a record cut short
    // behind the name is accepted.
    for (size_t i = 0; i < 32 && r.has(24 + i, 1); ++i) {
        const uint8_t ch = r.at<uint8_t>(24 + i);
        if (ch == 0)
            break;
        // Each byte becomes the code unit of the same value: 0xE4 gives U+00E4.
        font.face += static_cast<char16_t>(ch);
    }
    addObject(font);
}

} // namespace emfpages
