/*
 * Builds the predefined pens, brushes and fonts that a metafile can select without creating them
 * first. The index picks one, and each call returns a fresh value, so a caller may change its
 * copy. An unknown index gives nullopt while the palette gives a Placeholder, so the two can be
 * told apart.
 */
#include "GdiObjects.h"

namespace emfpages {

std::optional<GdiObject> stockObject(uint32_t index)
{
    auto solid = [](uint32_t color) { return Brush {gdi::BrushSolid, color, 0}; };
    // Width and cosmetic keep their defaults, so these pens draw lines one device pixel wide.
    auto pen = [](uint32_t style, uint32_t color) {
        Pen p;
        p.style = style;
        p.color = color;
        return p;
    };
    Font systemFont;
    systemFont.height = 16;
    systemFont.weight = 700;
    Font guiFont;
    // Negative, so a character height; the 16 of the other two fonts is a cell height.
    guiFont.height = -11;
    guiFont.face = u"MS Shell Dlg";
    Font fixedFont;
    fixedFont.height = 16;
    fixedFont.face = u"Courier New";
    switch (index) {
    case 0:
        return solid(0xFFFFFF); // WHITE_BRUSH
    case 1:
        return solid(0xC0C0C0); // LTGRAY_BRUSH
    case 2:
        return solid(0x808080); // GRAY_BRUSH
    case 3:
        return solid(0x404040); // DKGRAY_BRUSH
    case 4:
        return solid(0x000000); // BLACK_BRUSH
    case 5:
        return Brush {gdi::BrushNull, 0, 0}; // NULL_BRUSH
    case 6:
        return pen(gdi::PenSolid, 0xFFFFFF); // WHITE_PEN
    case 7:
        return pen(gdi::PenSolid, 0x000000); // BLACK_PEN
    case 8:
        return pen(gdi::PenNull, 0x000000); // NULL_PEN
    case 10:
    case 11:
        return fixedFont; // OEM_FIXED_FONT, ANSI_FIXED_FONT
    case 12:
    case 13:
    case 14:
        return systemFont; // ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT
    case 15:
        return Placeholder {}; // DEFAULT_PALETTE
    case 16:
        return fixedFont; // SYSTEM_FIXED_FONT
    case 17:
        return guiFont; // DEFAULT_GUI_FONT
    case 18:
        return solid(0xFFFFFF); // DC_BRUSH
    case 19:
        return pen(gdi::PenSolid, 0x000000); // DC_PEN
    // Index 9 and everything from 20 up.
    default:
        return std::nullopt;
    }
}

} // namespace emfpages
