/*
 * Writes a page's drawing as PDF operators into its content stream, turning y-down surface
 * coordinates into PDF's y-up ones. Paths are first fitted to a box around the page, then charged
 * to the budget, assembled in a shared buffer and written in one go. Saved graphics states nest up
 * to three deep: the page's outer group, the applied clip stack, and one clipped group; they must
 * be closed from the inside out. Cached colours and line settings spare repeated operators and are
 * forgotten whenever a restore may have changed them. finish closes what is still open and has to
 * come last.
 */
#include "PdfCanvas.h"

#include "Errors.h"
#include "PdfNumber.h"

#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>

#include <algorithm>
#include <cmath>

namespace emfpages {

namespace {

// How far beyond the surface content may reach: the cut edges stay out of sight, and every
// coordinate stays within the ±32767 that PDF 1.3 readers are required to handle.
constexpr double kSaneMargin = 10000;

} // namespace

Rgb Rgb::fromColorRef(unsigned int colorRef)
{
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128/255 and blue 1.
    return {(colorRef & 0xFF) / 255.0, ((colorRef >> 8) & 0xFF) / 255.0, ((colorRef >> 16) & 0xFF) / 255.0};
}

// The clipper's box exceeds the surface by the margin on each side: for 595 x 842 it runs from
// -10000 to 10595 across and to 10842 down.
PdfCanvas::PdfCanvas(HPDF_Page page, double surfaceWidth, double surfaceHeight)
    : m_page(page)
    , m_width(surfaceWidth)
    , m_height(surfaceHeight)
    , m_clipper({-kSaneMargin, -kSaneMargin, surfaceWidth + kSaneMargin, surfaceHeight + kSaneMargin})
{
    // Outer group: the surface's own extent, kept for the whole page.
    std::string out = "q 0 0 ";
    appendNumber(out, m_width);
    out += ' ';
    appendNumber(out, m_height);
    out += " re W n\n";
    write(out);
}

void PdfCanvas::write(const std::string &text)
{
    // Goes straight to the content stream, past libHaru's drawing functions, so the library's own
    // record of the graphics state does not follow what is written here.
    auto *attr = static_cast<HPDF_PageAttr>(m_page->attr);
    if (HPDF_Stream_Write(attr->stream, reinterpret_cast<const HPDF_BYTE *>(text.data()),
                          static_cast<HPDF_UINT>(text.size()))
        != HPDF_OK)
        throw EmfPagesError(ResultCode::PdfError, "cannot write page content");
}

void PdfCanvas::appendNumber(std::string &out, double value) const
{
    appendPdfNumber(out, value);
}

void PdfCanvas::appendPoint(std::string &out, PointD p) const
{
    appendNumber(out, p.x);
    out += ' ';
    // With a height of 842, a point 100 below the top edge lands at y = 742.
    appendNumber(out, m_height - p.y);
    out += ' ';
}

void PdfCanvas::appendPath(std::string &out, const PathData &path) const
{
    for (const auto &element : path.elements()) {
        switch (element.op) {
        case PathData::Op::Move:
            appendPoint(out, element.p[0]);
            out += "m\n";
            break;
        case PathData::Op::Line:
            appendPoint(out, element.p[0]);
            out += "l\n";
            break;
        case PathData::Op::Curve:
            appendPoint(out, element.p[0]);
            appendPoint(out, element.p[1]);
            appendPoint(out, element.p[2]);
            out += "c\n";
            break;
        case PathData::Op::Close:
            out += "h\n";
            break;
        }
    }
}

// Returns the path itself when it lies within the box, otherwise a cut copy, or null when there is
// nothing to draw. The copy lives in m_cut, so the pointer holds only until m_cut is next
// assigned.
const PathData *PdfCanvas::fitted(const PathData &path, bool asAreas)
{
    const PathClipper::Extent extent = PathClipper::extentOf(path);
    if (!extent.sane || extent.empty)
        return nullptr;
    if (m_clipper.holds(extent))
        return &path;
    m_cut = asAreas ? m_clipper.cutAreas(path) : m_clipper.cutLines(path);
    return m_cut.empty() ? nullptr : &m_cut;
}

// Charged before anything is written, so that a picture stopped by its budget leaves the
// content and the cached graphics state consistent.
void PdfCanvas::charge(const PathData &path)
{
    m_budget.chargePrimitives();
    m_budget.chargePoints(path.pointCount());
}

void PdfCanvas::appendClipArea(std::string &out, const PathData &path, bool evenOdd)
{
    const PathData *area = fitted(path, true);
    if (area == nullptr) {
        // Nothing of the area is on the page (or it is no area at all): it clips everything.
        const PointD corner {m_clipper.box().left, m_clipper.box().top};
        // The clip operator needs a path to work on, so a figure without extent, far off the page,
        // takes the place of the missing area.
        m_cut = PathData();
        m_cut.moveTo(corner), m_cut.lineTo(corner), m_cut.close();
        area = &m_cut;
    }
    charge(*area);
    appendPath(out, *area);
    out += evenOdd ? "W* n\n" : "W n\n";
}

// Operators are put together in one buffer kept for the page: a page of many small shapes
// would otherwise allocate for every one of them.
std::string &PdfCanvas::freshBuffer()
{
    if (m_buffer.capacity() > (size_t(1) << 20))
        m_buffer = std::string(); // not kept at the size of the largest shape
    // Callers share this one string, so each must write it out before another operation asks for
    // the buffer.
    m_buffer.clear();
    return m_buffer;
}

void PdfCanvas::resetCachedState()
{
    m_fillKnown = m_strokeKnown = false;
}

// Brings the page's clip to the given stack. PDF can only narrow a clip, so a change means
// restoring the state from before the old stack and intersecting the new areas from scratch.
void PdfCanvas::applyClip(const ClipStack &clip)
{
    // The group is the innermost level; its Q has to precede the one that undoes the clip stack.
    endGroup();
    // Compares the shared pointers, not the geometry: equal areas held in different objects are
    // written again.
    if (clip == m_appliedClip)
        return;
    std::string &out = freshBuffer();
    if (!m_appliedClip.empty())
        out += "Q\n";
    if (!clip.empty()) {
        out += "q\n";
        for (const auto &area : clip)
            appendClipArea(out, area->path, area->evenOdd);
    }
    // The Q above brings back older colours and line settings. Reached only after all areas were
    // charged, so a budget stop leaves m_appliedClip matching what was written.
    resetCachedState();
    m_appliedClip = clip;
    write(out);
}

void PdfCanvas::appendFillColor(std::string &out, const Rgb &color)
{
    if (m_fillKnown && m_fillColor == color)
        return;
    appendNumber(out, color.r), out += ' ', appendNumber(out, color.g), out += ' ';
    appendNumber(out, color.b), out += " rg\n";
    m_fillColor = color;
    m_fillKnown = true;
}

void PdfCanvas::appendStrokeState(std::string &out, const StrokeStyle &style)
{
    // Each setting is compared with the last style written, and m_stroke is replaced only at the
    // end, after all the comparisons.
    const bool known = m_strokeKnown;
    if (!known || !(m_stroke.color == style.color)) {
        appendNumber(out, style.color.r), out += ' ', appendNumber(out, style.color.g), out += ' ';
        appendNumber(out, style.color.b), out += " RG\n";
    }
    // The width is capped in the output only; m_stroke keeps the requested value, so repeating an
    // oversized width writes nothing new.
    if (!known || m_stroke.width != style.width)
        appendNumber(out, std::min(style.width, kSaneMargin)), out += " w\n";
    if (!known || m_stroke.cap != style.cap)
        out += std::to_string(style.cap) + " J\n";
    if (!known || m_stroke.join != style.join)
        out += std::to_string(style.join) + " j\n";
    if (!known || m_stroke.miterLimit != style.miterLimit)
        appendNumber(out, style.miterLimit), out += " M\n";
    if (!known || m_stroke.dash != style.dash) {
        // An empty dash list gives an empty array, which in PDF means a solid line.
        out += '[';
        for (double length : style.dash)
            appendNumber(out, length), out += ' ';
        out += "] 0 d\n";
    }
    m_stroke = style;
    m_strokeKnown = true;
}

void PdfCanvas::fill(const PathData &path, bool evenOdd, const Rgb &color)
{
    const PathData *shown = fitted(path, true);
    if (shown == nullptr)
        return;
    charge(*shown);
    std::string &out = freshBuffer();
    appendFillColor(out, color);
    appendPath(out, *shown);
    out += evenOdd ? "f*\n" : "f\n";
    write(out);
}

void PdfCanvas::stroke(const PathData &path, const StrokeStyle &style)
{
    const PathData *shown = fitted(path, false);
    if (shown == nullptr)
        return;
    charge(*shown);
    std::string &out = freshBuffer();
    appendStrokeState(out, style);
    appendPath(out, *shown);
    out += "S\n";
    write(out);
}

void PdfCanvas::fillAndStroke(const PathData &path, bool evenOdd, const Rgb &fillColor, const StrokeStyle &style)
{
    const PathClipper::Extent extent = PathClipper::extentOf(path);
    if (!extent.sane || extent.empty)
        return;
    if (!m_clipper.holds(extent)) {
        // Cut areas and cut lines differ: each is drawn on its own.
        const PathData areas = m_clipper.cutAreas(path);
        // The areas are held in a local because fill calls fitted, which may assign m_cut. If
        // nothing of the area is left, fill returns early and the outline is still drawn.
        fill(areas, evenOdd, fillColor);
        stroke(path, style);
        return;
    }
    charge(path);
    std::string &out = freshBuffer();
    appendFillColor(out, fillColor);
    appendStrokeState(out, style);
    appendPath(out, path);
    out += evenOdd ? "B*\n" : "B\n";
    write(out);
}

// Opens a group whose clip narrows the current one until endGroup or the next applyClip. A single
// flag tracks it, so no other group may be open at this point.
void PdfCanvas::beginClippedGroup(const PathData &path, bool evenOdd)
{
    std::string &out = freshBuffer();
    out += "q\n";
    appendClipArea(out, path, evenOdd);
    write(out);
    m_clipGroupOpen = true;
}

void PdfCanvas::endGroup()
{
    if (!m_clipGroupOpen)
        return;
    write("Q\n");
    m_clipGroupOpen = false;
    // Colours and line settings made inside the group ended with its Q, so the cache no longer
    // describes the page.
    resetCachedState();
}

void PdfCanvas::drawImage(HPDF_Image image, const Affine &unitToSurface)
{
    // PDF images fill the unit square from the bottom-left; flip to the top-left origin.
    const Affine flipUnit {1, 0, 0, -1, 0, 1};
    const Affine toPdf {1, 0, 0, -1, 0, m_height};
    // The steps run from unit square to surface to PDF. An image 100 x 50 placed at (10, 20) on a
    // surface 842 high gets the matrix 100 0 0 50 10 772, its lower-left corner being 842 - 70 up.
    const Affine m = flipUnit.then(unitToSurface).then(toPdf);
    // Tested before the q is written, so a skipped image leaves no open state behind.
    if (!m.isFinite())
        return;
    m_budget.chargePrimitives();
    std::string out = "q ";
    for (double v : {m.a, m.b, m.c, m.d, m.e, m.f})
        appendNumber(out, v), out += ' ';
    out += "cm\n";
    write(out);
    if (HPDF_Page_ExecuteXObject(m_page, image) != HPDF_OK)
        throw EmfPagesError(ResultCode::PdfError, "cannot place image");
    // Restores exactly the state from before the q, so the cached colours stay valid and need no
    // reset.
    write("Q\n");
}

void PdfCanvas::showText(const std::vector<TextRun> &runs, const Rgb &color)
{
    const Affine toPdf {1, 0, 0, -1, 0, m_height};
    // Charged before the text object begins, so a budget stop cannot leave it open. An empty list
    // still costs one.
    m_budget.chargePrimitives(runs.size() + 1);
    HPDF_Font currentFont = nullptr;
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetRGBFill(m_page, static_cast<HPDF_REAL>(color.r), static_cast<HPDF_REAL>(color.g),
                         static_cast<HPDF_REAL>(color.b));
    for (const TextRun &run : runs) {
        const Affine m = run.glyphToSurface.then(toPdf);
        // Runs without bytes, with a matrix that is not finite, or with one that flattens glyphs
        // to nothing are left out.
        if (run.bytes.empty() || !m.isFinite() || std::fabs(m.determinant()) < 1e-9)
            continue;
        // The font is set at size 1 because the run's matrix carries the real size; runs in a row
        // with the same font share one setting.
        if (run.font != currentFont)
            HPDF_Page_SetFontAndSize(m_page, run.font, 1);
        currentFont = run.font;
        HPDF_Page_SetTextMatrix(m_page, static_cast<HPDF_REAL>(m.a), static_cast<HPDF_REAL>(m.b),
                                static_cast<HPDF_REAL>(m.c), static_cast<HPDF_REAL>(m.d), static_cast<HPDF_REAL>(m.e),
                                static_cast<HPDF_REAL>(m.f));
        writeTextRun(run);
    }
    HPDF_Page_EndText(m_page);
    // The colour was set through libHaru, behind the cache, so the next fill must write its own.
    m_fillKnown = false;
}

void PdfCanvas::appendString(std::string &out, std::string_view bytes)
{
    // Octal escapes keep the content stream plain ASCII.
    out += '(';
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '(' || byte == ')' || byte == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20 || byte > 0x7E) {
            // Always three digits, so that a digit following in the text is not taken into the
            // escape: byte 0xE9 becomes \351.
            const char octal[] = {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
            out.append(octal, sizeof octal);
        } else {
            out += ch;
        }
    }
    out += ')';
}

void PdfCanvas::writeTextRun(const TextRun &run)
{
    // The font writes the widths of the codes it has measured only; any other code would
    // reach the viewer with a width of 0.
    HPDF_Font_TextWidth(run.font, reinterpret_cast<const HPDF_BYTE *>(run.bytes.data()),
                        static_cast<HPDF_UINT>(run.bytes.size()));
    const std::string_view bytes(run.bytes);
    std::string out;
    if (run.shifts.empty()) {
        appendString(out, bytes);
        out += " Tj\n";
    } else {
        out += '[';
        size_t start = 0;
        // Splits the bytes at each index and puts the shift between the parts: for AVA, a shift of
        // 80 at index 1 goes between (A) and (VA), and moves the V left by 80 thousandths of the
        // font size. Indexes must ascend and stay within the run.
        for (const auto &[index, shift] : run.shifts) {
            appendString(out, bytes.substr(start, index - start));
            out += std::to_string(shift);
            start = index;
        }
        appendString(out, bytes.substr(start));
        out += "] TJ\n";
    }
    write(out);
}

// Closes the open levels from the inside out: group, clip stack, then the constructor's outer
// group. Call it once, after the last drawing; anything later would lack the surface's clip.
void PdfCanvas::finish()
{
    endGroup();
    std::string out;
    if (!m_appliedClip.empty())
        out += "Q\n";
    out += "Q\n";
    m_appliedClip.clear();
    write(out);
}

} // namespace emfpages
