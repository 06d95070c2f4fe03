#pragma once

#include "FontLibrary.h"
#include "GdiRenderer.h"

#include <hpdf.h>

#include <optional>
#include <string>
#include <vector>

namespace emfpages {

// Sets a text record's characters on the surface: face, size, escapement, alignment,
// per-character advances, opaque background and clipping rectangle.
class TextPainter final
{
public:
    explicit TextPainter(GdiRenderer &renderer)
        : m_renderer(renderer)
    { }

    void draw(PointD reference, const std::u16string &text, const std::vector<double> &advances, uint32_t options,
              const std::optional<RectD> &rect);

private:
    struct Layout {
        PointD baselineDirection; // unit vector on the surface
        PointD upDirection;
        double emSize = 0; // points
        double widthScale = 1; // a requested average character width narrows or widens glyphs
        double ascent = 0, descent = 0; // points, both positive
        std::vector<double> offsets; // start of each character along the baseline, points
        std::vector<double> glyphAdvances; // the font's own advance of each character, points
        double width = 0;
    };

    struct Character {
        char16_t shown; // what the glyph shows: the character, a blank or "?"
        FontLibrary::EncodedChar code;
        // Part of the previous character's cluster (a ligature, a base with its marks): set
        // at the font's own advance after it rather than where the record's advances say.
        bool joinsPrevious = false;
        std::optional<double> advance; // the record's, logical units; with those of marks composed into it
    };
    std::vector<Character> encode(const std::u16string &text, const std::vector<double> &advances) const;
    Layout layOut(HPDF_Font font, const std::vector<Character> &characters) const;
    PointD baselineOrigin(PointD referenceOnSurface, const Layout &layout) const;
    void fillBackground(PointD origin, const Layout &layout);
    void drawGlyphs(const std::vector<Character> &characters, PointD origin, const Layout &layout);
    void drawDecorations(PointD origin, const Layout &layout);

    GdiRenderer &m_renderer;
};

} // namespace emfpages
