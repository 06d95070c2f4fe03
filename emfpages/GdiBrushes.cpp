// Brush fills of GdiRenderer: solid and hatched brushes, raster-operation fills and regions.
#include "GdiRenderer.h"

#include "PdfCanvas.h"
#include "PdfDocument.h"

#include <algorithm>
#include <cmath>

namespace emfpages {

namespace {

// One pixel of the screen the page surface stands for (96 per inch), in points.
constexpr double kScreenPixel = 0.75;

} // namespace

// Hatched brushes go to hatch, null brushes draw nothing, and any other style, pattern brushes
// included, is painted flat in the brush's colour. The path must already be in surface coordinates
// and the clip applied to the canvas, as both callers here do first.
void GdiRenderer::fillWithBrush(const PathData &path, bool evenOddRule, const Brush &brush)
{
    PdfCanvas &canvas = m_document.canvas();
    if (brush.style == gdi::BrushHatched)
        hatch(path, evenOddRule, brush);
    else if (!brush.isNull())
        canvas.fill(path, evenOddRule, Rgb::fromColorRef(brush.color));
}

// Starts from the path's own bounds and narrows them by the page and then by the bounds of the
// clip areas. The result is a box, so it may be larger than what really shows. Returns false for a
// path that is empty or not sane, and when nothing is left.
bool GdiRenderer::visibleBounds(const PathData &path, RectD &visible)
{
    const PathClipper::Extent extent = PathClipper::extentOf(path);
    if (!extent.sane || extent.empty)
        return false;
    const PdfCanvas &canvas = m_document.canvas();
    visible = extent.bounds;
    auto narrow = [&visible](const RectD &to) {
        visible = {std::max(visible.left, to.left), std::max(visible.top, to.top), std::min(visible.right, to.right),
                   std::min(visible.bottom, to.bottom)};
    };
    narrow({0, 0, canvas.surfaceWidth(), canvas.surfaceHeight()});
    for (const auto &area : m_dc.clip) {
        const PathClipper::Extent clipExtent = PathClipper::extentOf(area->path);
        if (clipExtent.sane && !clipExtent.empty)
            narrow(clipExtent.bounds);
    }
    return visible.left <= visible.right && visible.top <= visible.bottom;
}

void GdiRenderer::hatch(const PathData &path, bool evenOddRule, const Brush &brush)
{
    PdfCanvas &canvas = m_document.canvas();
    if (m_dc.backgroundMode == gdi::BkOpaque)
        canvas.fill(path, evenOddRule, Rgb::fromColorRef(m_dc.backgroundColor));
    // Lines only where they can show, however large the shape: its bounds within the surface
    // and the clip. They keep their places on the surface's grid.
    RectD visible;
    if (!visibleBounds(path, visible))
        return;
    const double spacing = 8 * kScreenPixel;
    const double left = visible.left, top = visible.top, right = visible.right, bottom = visible.bottom;
    PathData lines;
    const double span = (right - left) + (bottom - top);
    const bool horizontal = brush.hatch == 0 || brush.hatch == 4;
    const bool vertical = brush.hatch == 1 || brush.hatch == 4;
    const bool falling = brush.hatch == 2 || brush.hatch == 5; // HS_FDIAGONAL: top-left to bottom-right
    const bool rising = brush.hatch == 3 || brush.hatch == 5;
    // The spacing is 6 points. Rounding down to a multiple of it starts on the surface's grid, at
    // or above the top edge: a top of 20 gives a first line at 18.
    for (double y = std::floor(top / spacing) * spacing; horizontal && y <= bottom; y += spacing)
        lines.moveTo({left, y}), lines.lineTo({right, y});
    for (double x = std::floor(left / spacing) * spacing; vertical && x <= right; x += spacing)
        lines.moveTo({x, top}), lines.lineTo({x, bottom});
    // Falling lines keep x - y = o constant, so o runs from left - bottom to right - top to cover
    // the whole box. A box from (0, 0) to (12, 6) gets o = -6, 0, 6 and 12.
    for (double o = std::floor((left - bottom) / spacing) * spacing; falling && o <= right - top; o += spacing)
        lines.moveTo({o + top, top}), lines.lineTo({o + top + span, top + span});
    // Rising lines keep x + y = o instead. Both diagonals run down by the box's width plus height,
    // past its edges, and rely on the clipped group below to cut them off.
    for (double o = std::floor((left + top) / spacing) * spacing; rising && o <= right + bottom; o += spacing)
        lines.moveTo({o - top, top}), lines.lineTo({o - top - span, top + span});
    if (lines.empty())
        return;
    StrokeStyle style;
    style.width = kScreenPixel;
    style.color = Rgb::fromColorRef(brush.color);
    style.cap = 0;
    canvas.beginClippedGroup(path, evenOddRule);
    canvas.stroke(lines, style);
    canvas.endGroup();
}

void GdiRenderer::patternFill(const RectD &box, uint32_t rasterOp)
{
    Brush brush = m_dc.brush;
    switch (rasterOp) {
    case 0x00000042:
        brush = {gdi::BrushSolid, 0x000000, 0};
        break; // BLACKNESS
    case 0x00FF0062:
        brush = {gdi::BrushSolid, 0xFFFFFF, 0};
        break; // WHITENESS
    case 0x00F00021:
    case 0x00CC0020:
        break; // PATCOPY, SRCCOPY without a source
    default:
        return; // inverting and mixing modes
    }
    PathData path = logicalRect(box);
    path.transform(toSurface());
    m_document.canvas().applyClip(m_dc.clip);
    fillWithBrush(path, false, brush);
}

// The rectangles are in device units, so only deviceToSurface is applied, without the world and
// page mappings. They form one path under the nonzero rule, so rectangles that run the same way
// round stay filled where they overlap.
void GdiRenderer::fillRegion(const std::vector<RectD> &deviceRects, const Brush &brush)
{
    PathData path;
    for (const RectD &r : deviceRects) {
        path.moveTo({r.left, r.top}), path.lineTo({r.right, r.top});
        path.lineTo({r.right, r.bottom}), path.lineTo({r.left, r.bottom}), path.close();
    }
    path.transform(m_metrics.deviceToSurface);
    m_document.canvas().applyClip(m_dc.clip);
    fillWithBrush(path, false, brush);
}

} // namespace emfpages
