#include "TextPainter.h"

#include "FontLibrary.h"
#include "PdfCanvas.h"
#include "PdfDocument.h"

#include <algorithm>
#include <cmath>

namespace emfpages {

namespace {

constexpr uint32_t EtoOpaque = 0x2, EtoClipped = 0x4;
constexpr double kDefaultEmPoints = 9;
// Text extraction takes a gap of about a tenth of the font size between glyphs for a word
// break; shifts within one string stay below it.
constexpr double kStringTolerance = 0.1;

double length(PointD v)
{
    return std::hypot(v.x, v.y);
}

PointD along(PointD origin, PointD direction, double distance)
{
    return {origin.x + direction.x * distance, origin.y + direction.y * distance};
}

} // namespace

void GdiRenderer::drawText(PointD reference, const std::u16string &text, const std::vector<double> &advances,
                           uint32_t options, const std::optional<RectD> &rect)
{
    if (m_pathOpen)
        return; // text outlines in paths are not followed
    TextPainter(*this).draw(reference, text, advances, options, rect);
}

std::vector<TextPainter::Character> TextPainter::encode(const std::u16string &text,
                                                        const std::vector<double> &advances) const
{
    FontLibrary &fonts = m_renderer.m_document.fonts();
    std::vector<Character> characters;
    characters.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Control characters keep their place (and advance) as blanks.
        const char16_t ch = text[i] < 0x20 ? u' ' : text[i];
        const std::optional<double> advance = i < advances.size() ? std::optional<double>(advances[i]) : std::nullopt;
        if (!characters.empty()) {
            Character &previous = characters.back();
            if (const char16_t composed = FontLibrary::composed(previous.shown, ch)) {
                previous.shown = composed;
                previous.code = fonts.encode(composed);
                if (advance)
                    previous.advance = previous.advance.value_or(0) + *advance;
                continue;
            }
        }
        FontLibrary::EncodedChar code = fonts.encode(ch);
        // Office suites give a ligature's whole width to its first character and 0 to the
        // others, and a combining mark 0 as well.
        const bool joins = !characters.empty() && advance && *advance == 0;
        characters.push_back({code.byte == '?' ? u'?' : ch, code, joins, advance});
    }
    return characters;
}

TextPainter::Layout TextPainter::layOut(HPDF_Font font, const std::vector<Character> &characters) const
{
    const DeviceContext &dc = m_renderer.m_dc;
    const Affine m = m_renderer.toSurface();
    Layout layout;
    const double fontAscent = HPDF_Font_GetAscent(font) / 1000.0;
    const double fontDescent = std::fabs(HPDF_Font_GetDescent(font) / 1000.0);
    const double scaleY = length(m.mapVector({0, 1}));
    const double scaleX = length(m.mapVector({1, 0}));
    double em = dc.font.height < 0 ? -dc.font.height : dc.font.height / std::max(0.5, fontAscent + fontDescent);
    layout.emSize = dc.font.height == 0 ? kDefaultEmPoints : em * scaleY;
    if (!std::isfinite(layout.emSize) || layout.emSize > 1e6)
        layout.emSize = 0;
    if (dc.font.width != 0 && layout.emSize > 0) {
        const double requested = std::fabs(dc.font.width) * scaleX;
        layout.widthScale
            = std::clamp(requested / (FontLibrary::averageCharWidth(dc.font.face) * layout.emSize), 0.1, 10.0);
    }
    layout.ascent = fontAscent * layout.emSize;
    layout.descent = fontDescent * layout.emSize;

    PointD x = m.mapVector({1, 0});
    const double xLength = length(x);
    x = xLength > 0 ? PointD {x.x / xLength, x.y / xLength} : PointD {1, 0};
    const double angle = dc.font.escapement / 10.0 * M_PI / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    layout.baselineDirection = {x.x * c + x.y * s, -x.x * s + x.y * c};
    layout.upDirection = {layout.baselineDirection.y, -layout.baselineDirection.x};

    const double advanceScale = dc.font.escapement == 0 ? scaleX : m.meanScale();
    const double emAlong = layout.emSize * layout.widthScale;
    double position = 0; // where the record's advances put the next cluster
    for (const Character &character : characters) {
        const double glyphAdvance = HPDF_Font_GetUnicodeWidth(font, character.shown) / 1000.0 * emAlong;
        const double offset = character.joinsPrevious && !layout.offsets.empty()
            ? layout.offsets.back() + layout.glyphAdvances.back()
            : position;
        layout.offsets.push_back(offset);
        layout.glyphAdvances.push_back(glyphAdvance);
        position = character.advance ? position + *character.advance * advanceScale : offset + glyphAdvance;
    }
    layout.width = position;
    return layout;
}

PointD TextPainter::baselineOrigin(PointD referenceOnSurface, const Layout &layout) const
{
    const uint32_t align = m_renderer.m_dc.textAlign;
    double shiftAlong = 0;
    if ((align & gdi::AlignCenter) == gdi::AlignCenter)
        shiftAlong = -layout.width / 2;
    else if (align & gdi::AlignRight)
        shiftAlong = -layout.width;
    double shiftUp = -layout.ascent; // top alignment
    if ((align & gdi::AlignBaseline) == gdi::AlignBaseline)
        shiftUp = 0;
    else if (align & gdi::AlignBottom)
        shiftUp = layout.descent;
    PointD origin = along(referenceOnSurface, layout.baselineDirection, shiftAlong);
    return along(origin, layout.upDirection, shiftUp);
}

void TextPainter::draw(PointD reference, const std::u16string &text, const std::vector<double> &advances,
                       uint32_t options, const std::optional<RectD> &rect)
{
    DeviceContext &dc = m_renderer.m_dc;
    PdfDocument &document = m_renderer.m_document;
    PdfCanvas &canvas = document.canvas();
    canvas.applyClip(dc.clip);
    const bool updateCurrent = dc.textAlign & gdi::AlignUpdateCp;
    if (updateCurrent)
        reference = dc.currentPosition;

    PathData rectPath;
    if (rect && (options & (EtoOpaque | EtoClipped))) {
        rectPath = m_renderer.logicalRect(*rect);
        rectPath.transform(m_renderer.toSurface());
    }
    if (!rectPath.empty() && (options & EtoOpaque))
        canvas.fill(rectPath, false, Rgb::fromColorRef(dc.backgroundColor));
    const std::vector<Character> characters = encode(text, advances);
    if (characters.empty())
        return;
    HPDF_Font font = document.fonts().font(dc.font.face, dc.font.weight >= 600, dc.font.italic);
    const Layout layout = layOut(font, characters);
    if (layout.emSize <= 0)
        return;
    const PointD origin = baselineOrigin(m_renderer.toSurface().map(reference), layout);
    const bool clipped = (options & EtoClipped) && !rectPath.empty();
    if (clipped)
        canvas.beginClippedGroup(rectPath, false);
    if (dc.backgroundMode == gdi::BkOpaque && !(options & EtoOpaque))
        fillBackground(origin, layout);
    drawGlyphs(characters, origin, layout);
    drawDecorations(origin, layout);
    if (clipped)
        canvas.endGroup();
    if (updateCurrent) {
        const double scale = m_renderer.toSurface().meanScale();
        if (scale > 0)
            dc.currentPosition.x += layout.width / scale;
    }
}

void TextPainter::fillBackground(PointD origin, const Layout &layout)
{
    PathData box;
    const PointD top = along(origin, layout.upDirection, layout.ascent);
    const PointD bottom = along(origin, layout.upDirection, -layout.descent);
    box.moveTo(top);
    box.lineTo(along(top, layout.baselineDirection, layout.width));
    box.lineTo(along(bottom, layout.baselineDirection, layout.width));
    box.lineTo(bottom);
    box.close();
    m_renderer.m_document.canvas().fill(box, false, Rgb::fromColorRef(m_renderer.m_dc.backgroundColor));
}

void TextPainter::drawGlyphs(const std::vector<Character> &characters, PointD origin, const Layout &layout)
{
    // One string per run of characters of one encoding whose places stay near the font's own
    // advances; the differences go into the string as shifts. A larger jump, which text
    // extraction reads as a word break anyway, starts a new string at its place.
    const Font &font = m_renderer.m_dc.font;
    FontLibrary &fonts = m_renderer.m_document.fonts();
    std::vector<PdfCanvas::TextRun> runs;
    const double em = layout.emSize;
    const double emAlong = em * layout.widthScale;
    double pen = 0; // where the viewer sets the next glyph of the current string
    int runEncoding = -1;
    for (size_t i = 0; i < characters.size(); ++i) {
        const double offset = layout.offsets[i];
        const int encoding = characters[i].code.encoding;
        if (runs.empty() || encoding != runEncoding || !(std::fabs(offset - pen) <= kStringTolerance * em)) {
            const PointD at = along(origin, layout.baselineDirection, offset);
            const PointD d = layout.baselineDirection, u = layout.upDirection;
            HPDF_Font runFont = fonts.font(font.face, font.weight >= 600, font.italic, static_cast<unsigned>(encoding));
            runs.push_back(
                {runFont, std::string(), Affine {d.x * emAlong, d.y * emAlong, u.x * em, u.y * em, at.x, at.y}, {}});
            pen = offset;
            runEncoding = encoding;
        } else if (emAlong > 0) {
            // In thousandths of the font size, as the string's shifts count; what rounding
            // leaves over is caught up at the next character.
            const int shift = static_cast<int>(std::lround((pen - offset) / emAlong * 1000));
            if (shift != 0) {
                runs.back().shifts.emplace_back(runs.back().bytes.size(), shift);
                pen -= shift / 1000.0 * emAlong;
            }
        }
        runs.back().bytes += static_cast<char>(characters[i].code.byte);
        pen += layout.glyphAdvances[i];
    }
    m_renderer.m_document.canvas().showText(runs, Rgb::fromColorRef(m_renderer.m_dc.textColor));
}

void TextPainter::drawDecorations(PointD origin, const Layout &layout)
{
    const Font &font = m_renderer.m_dc.font;
    if (!font.underline && !font.strikeOut)
        return;
    StrokeStyle style;
    style.width = layout.emSize * 0.06;
    style.color = Rgb::fromColorRef(m_renderer.m_dc.textColor);
    style.cap = 0;
    PathData lines;
    for (const double height : {font.underline ? -0.12 : NAN, font.strikeOut ? 0.28 : NAN}) {
        if (std::isnan(height))
            continue;
        const PointD start = along(origin, layout.upDirection, height * layout.emSize);
        lines.moveTo(start);
        lines.lineTo(along(start, layout.baselineDirection, layout.width));
    }
    m_renderer.m_document.canvas().stroke(lines, style);
}

} // namespace emfpages
