/*
 * Turns drawing calls in logical coordinates into fills, strokes, images and clip areas on the
 * page's canvas. A shape is mapped to surface coordinates as it arrives, then either joins the
 * open path or is painted at once with the device context's pen, brush and fill mode. The clip is
 * a list of surface areas held in the device context, so saving and restoring covers it, and the
 * drawing methods apply it to the canvas before they draw. Points and clip lists are charged to
 * the picture's budget before they are stored.
 */
#include "GdiRenderer.h"

#include "DibImage.h"
#include "Errors.h"
#include "PdfCanvas.h"
#include "PdfDocument.h"
#include "PictureBudget.h"

#include <hpdf_objects.h>

#include <algorithm>
#include <cmath>

namespace emfpages {

namespace {

// One pixel of the screen the page surface stands for (96 per inch), in points.
constexpr double kScreenPixel = 0.75;
// Half the side of the square that stands for the whole plane in a clip difference, in surface
// units.
constexpr double kFarAway = 1.0e6;

std::vector<double> dashPattern(uint32_t lineStyle, double unit)
{
    switch (lineStyle) {
    case gdi::PenDash:
        return {3 * unit, unit};
    case gdi::PenDot:
    case gdi::PenAlternate:
        return {unit, unit};
    case gdi::PenDashDot:
        return {3 * unit, unit, unit, unit};
    case gdi::PenDashDotDot:
        return {3 * unit, unit, unit, unit, unit, unit};
    default:
        return {};
    }
}

} // namespace

GdiRenderer::GdiRenderer(PdfDocument &document, const DeviceMetrics &metrics)
    : m_document(document)
    , m_metrics(metrics)
{ }

PointD GdiRenderer::toDevice(PointD logical) const
{
    return m_dc.world.then(m_dc.pageToDevice(m_metrics)).map(logical);
}

void GdiRenderer::saveDC()
{
    if (m_saved.size() >= PictureBudget::kMaxSaveNesting)
        throw BadMetafileError("too many saved device contexts");
    // Every save copies the clip list: alternating saves and clips would otherwise cost squares.
    budget().chargePrimitives(m_dc.clip.size());
    m_saved.push_back(m_dc);
}

PictureBudget &GdiRenderer::budget()
{
    return m_document.canvas().budget();
}

void GdiRenderer::restoreDC(int which)
{
    // Negative: relative to the latest save; positive: an absolute save level.
    const int count = static_cast<int>(m_saved.size());
    // With three saved states, -1 gives index 2, the latest, and 2 gives index 1. Zero gives -1
    // and is ignored, like any level that does not exist.
    const int target = which < 0 ? count + which : which - 1;
    if (target < 0 || target >= count)
        return;
    m_dc = m_saved[static_cast<size_t>(target)];
    // The restored state goes too, so each save can be restored once. An open path is not part of
    // the state and stays.
    m_saved.resize(static_cast<size_t>(target));
}

void GdiRenderer::beginPath()
{
    m_path = PathData();
    m_pathOpen = true;
}

void GdiRenderer::abortPath()
{
    m_path = PathData();
    m_pathOpen = false;
}

void GdiRenderer::closeFigure()
{
    if (m_pathOpen)
        m_path.close();
}

// The path is already in surface coordinates, so it is painted without mapping, using the brush
// and fill mode selected now rather than while it was built. It is used up: a second call finds
// nothing to paint.
void GdiRenderer::fillPath()
{
    m_pathOpen = false;
    paint(m_path, true, false);
    m_path = PathData();
}

void GdiRenderer::strokePath()
{
    m_pathOpen = false;
    paint(m_path, false, true);
    m_path = PathData();
}

void GdiRenderer::strokeAndFillPath()
{
    m_pathOpen = false;
    paint(m_path, true, true);
    m_path = PathData();
}

void GdiRenderer::selectClipPath(ClipCombine mode)
{
    m_pathOpen = false;
    combineClip(std::move(m_path), evenOdd(), mode);
    m_path = PathData();
}

// The shape is mapped before the choice, so later mapping changes do not move what is already in
// an open path. closedShape counts only when painting at once, where it allows a fill; in a path
// bracket the closing command decides.
void GdiRenderer::addOrPaint(PathData path, bool closedShape)
{
    path.transform(toSurface());
    if (m_pathOpen) {
        budget().chargePoints(path.pointCount());
        m_path.append(path);
        return;
    }
    paint(path, closedShape, true);
}

StrokeStyle GdiRenderer::strokeStyle() const
{
    const Pen &pen = m_dc.pen;
    StrokeStyle style;
    style.color = Rgb::fromColorRef(pen.color);
    const bool cosmetic = pen.cosmetic || pen.width <= 0;
    // Cosmetic pens and pens without width stay 0.75 points wide under any scaling; others follow
    // the mean scale of the mapping.
    style.width = cosmetic ? kScreenPixel : pen.width * toSurface().meanScale();
    const uint32_t endCap = pen.style & gdi::PenEndCapMask;
    const uint32_t join = pen.style & gdi::PenJoinMask;
    // PDF numbers caps 0 butt, 1 round, 2 square and joins 0 miter, 1 round, 2 bevel. Unknown
    // flags end up round.
    style.cap = endCap == gdi::PenCapFlat ? 0 : (endCap == gdi::PenCapSquare ? 2 : 1);
    style.join = join == gdi::PenJoinMiter ? 0 : (join == gdi::PenJoinBevel ? 2 : 1);
    style.miterLimit = std::isfinite(m_dc.miterLimit) ? std::clamp(m_dc.miterLimit, 1.0, 1000.0) : 10.0;
    const uint32_t lineStyle = pen.lineStyle();
    if (lineStyle == gdi::PenUserStyle) {
        const double scale = cosmetic ? kScreenPixel : toSurface().meanScale();
        for (double length : pen.userDash)
            style.dash.push_back(std::max(0.0, length * scale));
    } else if (cosmetic) {
        style.dash = dashPattern(lineStyle, 3 * kScreenPixel);
    } else if (!(pen.style & gdi::PenGeometric) && style.width > 1.5 * kScreenPixel) {
        // Wide pens made the old way are drawn solid whatever their style says.
    } else {
        // Reached by geometric pens and by others up to 1.125 points wide. Dashes grow with the
        // pen: a geometric PenDash 2 points wide draws 6 and leaves 2.
        style.dash = dashPattern(lineStyle, style.width);
    }
    // Round and square caps reach half the line width past both ends of a dash, which would close
    // a gap as long as the line is wide.
    if (style.cap != 0 && !style.dash.empty())
        style.cap = 0;
    return style;
}

void GdiRenderer::paint(const PathData &path, bool fill, bool stroke)
{
    if (path.empty())
        return;
    const bool filled = fill && !m_dc.brush.isNull();
    const bool stroked = stroke && !m_dc.pen.isNull();
    if (!filled && !stroked)
        return;
    PdfCanvas &canvas = m_document.canvas();
    canvas.applyClip(m_dc.clip);
    // Only a solid brush is filled and stroked in one step. A hatch is a drawing of its own, so it
    // goes down first and the outline is stroked over it.
    if (filled && stroked && m_dc.brush.style == gdi::BrushSolid) {
        canvas.fillAndStroke(path, evenOdd(), Rgb::fromColorRef(m_dc.brush.color), strokeStyle());
        return;
    }
    if (filled)
        fillWithBrush(path, evenOdd(), m_dc.brush);
    if (stroked)
        canvas.stroke(path, strokeStyle());
}

// Only the point is mapped: the square stays 0.75 points wide at any scale. It is painted at once,
// even while a path is open.
void GdiRenderer::setPixel(PointD p, uint32_t color)
{
    const PointD at = toSurface().map(p);
    PathData dot;
    dot.moveTo(at), dot.lineTo({at.x + kScreenPixel, at.y});
    dot.lineTo({at.x + kScreenPixel, at.y + kScreenPixel}), dot.lineTo({at.x, at.y + kScreenPixel}), dot.close();
    m_document.canvas().applyClip(m_dc.clip);
    m_document.canvas().fill(dot, false, Rgb::fromColorRef(color));
}

void GdiRenderer::intersectClipRect(const RectD &box)
{
    PathData area = logicalRect(box);
    area.transform(toSurface());
    combineClip(std::move(area), false, ClipCombine::And);
}

void GdiRenderer::excludeClipRect(const RectD &box)
{
    PathData area = logicalRect(box);
    area.transform(toSurface());
    combineClip(std::move(area), false, ClipCombine::Diff);
}

void GdiRenderer::setClipRegion(const std::vector<RectD> &deviceRects, ClipCombine mode)
{
    if (deviceRects.empty()) {
        if (mode == ClipCombine::Copy)
            m_dc.clip.clear();
        return;
    }
    PathData area;
    for (const RectD &r : deviceRects) {
        area.moveTo({r.left, r.top}), area.lineTo({r.right, r.top});
        area.lineTo({r.right, r.bottom}), area.lineTo({r.left, r.bottom}), area.close();
    }
    area.transform(m_metrics.deviceToSurface);
    combineClip(std::move(area), false, mode);
}

void GdiRenderer::offsetClip(double dx, double dy)
{
    const PointD offset = toSurface().mapVector({dx, dy});
    ClipStack moved;
    for (const auto &area : m_dc.clip) {
        budget().chargePoints(area->path.pointCount());
        // Saved device contexts share these areas through their pointers, so each is copied before
        // it moves; moving it in place would shift their clips too.
        auto copy = std::make_shared<ClipArea>(*area);
        copy->path.transform(Affine::translation(offset.x, offset.y));
        moved.push_back(std::move(copy));
    }
    m_dc.clip = std::move(moved);
}

void GdiRenderer::combineClip(PathData area, bool evenOddRule, ClipCombine mode)
{
    // PDF clipping only narrows; unions and differences are expressed through fill rules.
    auto make = [](PathData path, bool rule) {
        auto clip = std::make_shared<ClipArea>();
        clip->path = std::move(path);
        clip->evenOdd = rule;
        return clip;
    };
    budget().chargePoints(area.pointCount());
    switch (mode) {
    case ClipCombine::Copy:
        m_dc.clip = {make(std::move(area), evenOddRule)};
        break;
    case ClipCombine::And:
        m_dc.clip.push_back(make(std::move(area), evenOddRule));
        break;
    case ClipCombine::Diff: {
        // A huge square with the area as a hole. Under the even-odd rule a point inside the area
        // lies within both outlines and is left out, while one outside it lies within the square
        // alone and stays.
        PathData outside;
        outside.moveTo({-kFarAway, -kFarAway}), outside.lineTo({kFarAway, -kFarAway});
        outside.lineTo({kFarAway, kFarAway}), outside.lineTo({-kFarAway, kFarAway}), outside.close();
        outside.append(area);
        m_dc.clip.push_back(make(std::move(outside), true));
        break;
    }
    case ClipCombine::Or:
    case ClipCombine::Xor:
        if (m_dc.clip.empty())
            break; // already everything
        {
            // The union is a copy of all areas so far: charged in full, as it is made in full.
            PathData merged = m_dc.clip.back()->path;
            budget().chargePoints(merged.pointCount());
            merged.append(area);
            m_dc.clip.back() = make(std::move(merged), mode == ClipCombine::Xor);
        }
        break;
    }
}

void GdiRenderer::attachAlphaMask(HPDF_Image pdfImage, const DibImage &image)
{
    // PDF 1.3 has no soft masks: pixels less than half opaque are left out.
    const size_t stride = (static_cast<size_t>(image.width) + 7) / 8;
    // Rows are padded to whole bytes, so a width of 10 takes 2. A set bit hides its pixel: x = 10
    // is bit 0x20 of byte 1.
    std::vector<uint8_t> mask(stride * image.height, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.alpha[static_cast<size_t>(y) * image.width + x] < 128)
                mask[y * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    // libharu garbles 1-bit raw images, so the packed rows go in as an 8-bit image one byte
    // per eight pixels wide, and the dictionary is then told the truth.
    HPDF_Image maskImage = HPDF_LoadRawImageFromMem(m_document.handle(), mask.data(), static_cast<HPDF_UINT>(stride),
                                                    static_cast<HPDF_UINT>(image.height), HPDF_CS_DEVICE_GRAY, 8);
    if (maskImage == nullptr)
        return;
    HPDF_Dict_AddNumber(maskImage, "Width", image.width);
    HPDF_Dict_AddNumber(maskImage, "BitsPerComponent", 1);
    HPDF_Image_SetMaskImage(pdfImage, maskImage);
}

void GdiRenderer::drawBitmap(const RectD &destination, DibImage &image)
{
    HPDF_Doc doc = m_document.handle();
    HPDF_Image pdfImage = nullptr;
    if (image.encoding == DibImage::Encoding::Jpeg)
        pdfImage = HPDF_LoadJpegImageFromMem(doc, image.encoded, static_cast<HPDF_UINT>(image.encodedSize));
    else if (image.width > 0 && image.height > 0)
        pdfImage = HPDF_LoadRawImageFromMem(doc, image.rgb.data(), static_cast<HPDF_UINT>(image.width),
                                            static_cast<HPDF_UINT>(image.height), HPDF_CS_DEVICE_RGB, 8);
    if (pdfImage == nullptr) {
        // A raw image without width or height also ends here. libharu keeps an error on the
        // document, where it would make later calls fail, so it is cleared.
        HPDF_ResetError(doc);
        m_document.throwOnPdfError("cannot embed bitmap");
        return;
    }
    if (!image.alpha.empty())
        attachAlphaMask(pdfImage, image);
    // Equal lower and upper limits hide exactly one colour. JPEG is left out, as its lossy samples
    // seldom hit one exact value.
    if (image.transparentColor && image.encoding == DibImage::Encoding::Raw) {
        const uint32_t key = *image.transparentColor;
        const HPDF_UINT red = key & 0xFF, green = (key >> 8) & 0xFF, blue = (key >> 16) & 0xFF;
        HPDF_Image_SetColorMask(pdfImage, red, red, green, green, blue, blue);
    }
    m_document.throwOnPdfError("cannot embed bitmap");
    // Maps the unit square onto the destination: edges 10, 20, 110, 70 scale by 100 and 50 and
    // move by 10 and 20. Swapped edges give a negative scale and so a mirrored image.
    const Affine unitToLogical {destination.right - destination.left,
                                0,
                                0,
                                destination.bottom - destination.top,
                                destination.left,
                                destination.top};
    PdfCanvas &canvas = m_document.canvas();
    canvas.applyClip(m_dc.clip);
    canvas.drawImage(pdfImage, unitToLogical.then(toSurface()));
}

} // namespace emfpages
