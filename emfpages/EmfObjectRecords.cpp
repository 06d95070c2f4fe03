// EmfPlayer: object records, which create, select and delete pens, brushes and fonts.
#include "EmfPlayer.h"

#include "RecordReader.h"

#include <uemf.h>

namespace emfpages {

namespace {

// Handles with the top bit set name stock objects and bypass the table: 0x80000005 becomes stock
// object 5, while plain 5 is looked up in m_objects.
constexpr uint32_t kStockBit = 0x80000000;
// At 65536 entries the create records store nothing more, not even under a handle already in the
// table; a delete record makes room again.
constexpr size_t kMaxObjects = 1u << 16;

} // namespace

// Returns false for types outside this group, which sends play() on to the next dispatcher. A
// create record dropped because the table is full still counts as handled.
bool EmfPlayer::dispatchObject(uint32_t type, const RecordReader &r)
{
    switch (type) {
    case U_EMR_CREATEPEN:
        createPen(r);
        break;
    case U_EMR_EXTCREATEPEN:
        createExtPen(r);
        break;
    case U_EMR_CREATEBRUSHINDIRECT:
        createBrush(r);
        break;
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
        createPatternBrush(r, 16);
        break;
    case U_EMR_CREATEMONOBRUSH:
        createPatternBrush(r, 16);
        break;
    case U_EMR_EXTCREATEFONTINDIRECTW:
        createFont(r);
        break;
    case U_EMR_CREATEPALETTE:
    case U_EMR_CREATECOLORSPACE:
    case U_EMR_CREATECOLORSPACEW:
        // The placeholder replaces whatever the handle named before, so a later select of it finds
        // neither pen, brush nor font and leaves the device context alone.
        if (m_objects.size() < kMaxObjects)
            m_objects[r.at<uint32_t>(8)] = Placeholder {};
        break;
    case U_EMR_SELECTOBJECT:
        selectObject(r.at<uint32_t>(8));
        break;
    case U_EMR_DELETEOBJECT:
        m_objects.erase(r.at<uint32_t>(8));
        break;
    default:
        return false;
    }
    return true;
}

// The selection is a copy held in the device context, so deleting the object or reusing its handle
// afterwards does not change what is drawn.
void EmfPlayer::selectObject(uint32_t handle)
{
    std::optional<GdiObject> object;
    if (handle & kStockBit) {
        object = stockObject(handle & ~kStockBit);
    } else if (auto found = m_objects.find(handle); found != m_objects.end()) {
        object = found->second;
    }
    // An unknown handle keeps the current selection.
    if (!object)
        return;
    DeviceContext &dc = m_renderer.dc();
    if (auto *pen = std::get_if<Pen>(&*object))
        dc.pen = *pen;
    else if (auto *brush = std::get_if<Brush>(&*object))
        dc.brush = *brush;
    else if (auto *font = std::get_if<Font>(&*object))
        dc.font = *font;
}

void EmfPlayer::createPen(const RecordReader &r)
{
    const auto logPen = r.at<U_LOGPEN>(12);
    Pen pen;
    pen.style = logPen.lopnStyle & ~gdi::PenGeometric;
    pen.width = logPen.lopnWidth.x;
    // A plain pen is judged by its width: 0 or less makes it cosmetic, 3 does not. createExtPen
    // decides by the geometric bit in the style instead.
    pen.cosmetic = logPen.lopnWidth.x <= 0;
    // The mask drops the top byte of the colour word, so 0x02FF0000 is kept as 0xFF0000.
    pen.color = r.at<uint32_t>(12 + offsetof(U_LOGPEN, lopnColor)) & 0xFFFFFF;
    if (m_objects.size() < kMaxObjects)
        m_objects[r.at<uint32_t>(8)] = pen;
}

void EmfPlayer::createExtPen(const RecordReader &r)
{
    constexpr size_t elp = offsetof(U_EMREXTCREATEPEN, elp);
    Pen pen;
    pen.style = r.at<uint32_t>(elp + offsetof(U_EXTLOGPEN, elpPenStyle));
    pen.width = r.at<uint32_t>(elp + offsetof(U_EXTLOGPEN, elpWidth));
    pen.cosmetic = !(pen.style & gdi::PenGeometric);
    pen.color = r.at<uint32_t>(elp + offsetof(U_EXTLOGPEN, elpColor)) & 0xFFFFFF;
    // A null brush makes the whole pen invisible. The bits outside the line style mask are kept.
    if (r.at<uint32_t>(elp + offsetof(U_EXTLOGPEN, elpBrushStyle)) == gdi::BrushNull)
        pen.style = (pen.style & ~gdi::PenStyleMask) | gdi::PenNull;
    const uint32_t entries = r.at<uint32_t>(elp + offsetof(U_EXTLOGPEN, elpNumEntries));
    // Up to 64 dash entries are copied, four bytes apart. This bounds the loop against a count
    // taken straight from the record.
    if (pen.lineStyle() == gdi::PenUserStyle && entries <= 64) {
        for (uint32_t i = 0; i < entries; ++i)
            pen.userDash.push_back(r.at<uint32_t>(elp + offsetof(U_EXTLOGPEN, elpStyleEntry) + 4 * i));
    } else if (pen.lineStyle() == gdi::PenUserStyle) {
        // With more than 64 entries the line style bits are cleared, which leaves a solid line.
        pen.style &= ~gdi::PenStyleMask;
    }
    if (m_objects.size() < kMaxObjects)
        m_objects[r.at<uint32_t>(8)] = pen;
}

void EmfPlayer::createBrush(const RecordReader &r)
{
    const auto logBrush = r.at<U_LOGBRUSH>(12);
    Brush brush {logBrush.lbStyle, r.at<uint32_t>(12 + offsetof(U_LOGBRUSH, lbColor)) & 0xFFFFFF, logBrush.lbHatch};
    // Styles other than solid, hatched and null become solid in the recorded colour; lbHatch stays
    // in the brush but matters to hatched ones alone.
    if (brush.style != gdi::BrushSolid && brush.style != gdi::BrushHatched && brush.style != gdi::BrushNull)
        brush.style = gdi::BrushSolid;
    if (m_objects.size() < kMaxObjects)
        m_objects[r.at<uint32_t>(8)] = brush;
}

void EmfPlayer::createFont(const RecordReader &r)
{
    const auto logFont = r.at<U_LOGFONT>(12);
    Font font;
    font.height = logFont.lfHeight;
    font.width = logFont.lfWidth;
    font.escapement = logFont.lfEscapement;
    font.weight = logFont.lfWeight;
    font.italic = logFont.lfItalic != 0;
    font.underline = logFont.lfUnderline != 0;
    font.strikeOut = logFont.lfStrikeOut != 0;
    font.face.clear();
    // The name ends at the first zero or at the end of the fixed array, so a name that fills the
    // array needs no terminator.
    for (uint16_t ch : logFont.lfFaceName) {
        if (ch == 0)
            break;
        font.face += static_cast<char16_t>(ch);
    }
    if (m_objects.size() < kMaxObjects)
        m_objects[r.at<uint32_t>(8)] = font;
}

} // namespace emfpages
