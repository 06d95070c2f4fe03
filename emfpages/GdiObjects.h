#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace emfpages {

// Values of the metafile formats' pen, brush and font definitions.
namespace gdi {
constexpr uint32_t PenStyleMask = 0x0F, PenEndCapMask = 0xF00, PenJoinMask = 0xF000;
constexpr uint32_t PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5,
                   PenInsideFrame = 6, PenUserStyle = 7, PenAlternate = 8;
constexpr uint32_t PenCapRound = 0x000, PenCapSquare = 0x100, PenCapFlat = 0x200;
constexpr uint32_t PenJoinRound = 0x0000, PenJoinBevel = 0x1000, PenJoinMiter = 0x2000;
constexpr uint32_t PenGeometric = 0x10000;
constexpr uint32_t BrushSolid = 0, BrushNull = 1, BrushHatched = 2, BrushPattern = 3, BrushDibPattern = 5,
                   BrushDibPatternPt = 6;
constexpr int BkTransparent = 1, BkOpaque = 2;
constexpr int FillAlternate = 1, FillWinding = 2;
constexpr uint32_t AlignUpdateCp = 1, AlignRight = 2, AlignCenter = 6, AlignBottom = 8, AlignBaseline = 24;
} // namespace gdi

struct Pen {
    uint32_t style = gdi::PenSolid;
    double width = 0; // logical units; 0 = one device pixel
    bool cosmetic = true; // width in device pixels, not logical units
    uint32_t color = 0;
    std::vector<double> userDash; // logical units, for PS_USERSTYLE

    uint32_t lineStyle() const { return style & gdi::PenStyleMask; }
    bool isNull() const { return lineStyle() == gdi::PenNull; }
};

struct Brush {
    uint32_t style = gdi::BrushSolid;
    uint32_t color = 0xFFFFFF;
    uint32_t hatch = 0;
    bool isNull() const { return style == gdi::BrushNull; }
};

struct Font {
    double height = -12; // logical units; negative = character height, positive = cell height
    double width = 0;
    double escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::u16string face = u"Arial";
};

// Objects without a drawing meaning here (palettes, regions, colour spaces) still take a slot.
struct Placeholder {
};

using GdiObject = std::variant<Placeholder, Pen, Brush, Font>;

// Stock objects by index (the low bits of handles with the top bit set).
std::optional<GdiObject> stockObject(uint32_t index);

} // namespace emfpages
