// Lines and closed shapes of GdiRenderer, built in logical coordinates.
#include "GdiRenderer.h"

#include "PdfCanvas.h"
#include "PdfDocument.h"
#include "PictureBudget.h"

#include <algorithm>
#include <cmath>

namespace emfpages {

namespace {

RectD normalized(const RectD &box)
{
    return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
            std::max(box.top, box.bottom)};
}

// Takes the points in threes, two controls and an end, and drops one or two left over. The path
// needs a current point first.
void appendCurves(PathData &path, const std::vector<PointD> &controls)
{
    for (size_t i = 0; i + 2 < controls.size(); i += 3)
        path.curveTo(controls[i], controls[i + 1], controls[i + 2]);
}

// Dividing by the radii turns the ellipse into a circle, and the minus makes angles grow
// counter-clockwise although y runs down. With centre (0, 0), rx 10 and ry 5, the point (0, -5)
// gives pi/2, the top. Both radii must be nonzero.
double angleOf(PointD p, PointD centre, double rx, double ry)
{
    return std::atan2(-(p.y - centre.y) / ry, (p.x - centre.x) / rx);
}

} // namespace

// Stays in logical coordinates and keeps the box's corners as given, so callers map the result and
// normalise the box first where order matters.
PathData GdiRenderer::logicalRect(const RectD &box) const
{
    PathData path;
    path.reserve(5);
    path.moveTo({box.left, box.top});
    path.lineTo({box.right, box.top});
    path.lineTo({box.right, box.bottom});
    path.lineTo({box.left, box.bottom});
    path.close();
    return path;
}

void GdiRenderer::moveTo(PointD p)
{
    m_dc.currentPosition = p;
    if (m_pathOpen) {
        budget().chargePoints(1);
        m_path.moveTo(toSurface().map(p));
    }
}

void GdiRenderer::lineTo(PointD p)
{
    polylineTo({p});
}

void GdiRenderer::polylineTo(const std::vector<PointD> &points)
{
    if (points.empty())
        return;
    PathData path;
    const Affine m = toSurface();
    // A figure under way is carried on directly: addOrPaint would bring in a moveTo and split it.
    // Without one, a new figure starts from the current position.
    if (m_pathOpen && m_path.hasCurrentPoint()) {
        budget().chargePoints(points.size());
        for (const PointD &p : points)
            m_path.lineTo(m.map(p));
    } else {
        path.moveTo(m_dc.currentPosition);
        for (const PointD &p : points)
            path.lineTo(p);
        addOrPaint(std::move(path), false);
    }
    m_dc.currentPosition = points.back();
}

void GdiRenderer::polyBezierTo(const std::vector<PointD> &points)
{
    if (points.size() < 3)
        return;
    PathData path;
    path.moveTo(m_dc.currentPosition);
    appendCurves(path, points);
    // Seven points use six, and the current position becomes the sixth; the seventh is ignored.
    const size_t used = points.size() - points.size() % 3;
    m_dc.currentPosition = points[used - 1];
    if (m_pathOpen && m_path.hasCurrentPoint()) {
        budget().chargePoints(path.pointCount());
        path.transform(toSurface());
        // Element 0 is the moveTo, which would break the open figure.
        for (size_t i = 1; i < path.elements().size(); ++i) {
            const auto &e = path.elements()[i];
            m_path.curveTo(e.p[0], e.p[1], e.p[2]);
        }
        return;
    }
    addOrPaint(std::move(path), false);
}

void GdiRenderer::polyline(const std::vector<PointD> &points)
{
    if (points.size() < 2)
        return;
    PathData path;
    path.reserve(points.size());
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    addOrPaint(std::move(path), false);
}

// Takes a start point and three more for each curve. Unlike polyBezierTo, it neither uses nor
// changes the current position.
void GdiRenderer::polyBezier(const std::vector<PointD> &points)
{
    if (points.size() < 4)
        return;
    PathData path;
    path.moveTo(points.front());
    appendCurves(path, std::vector<PointD>(points.begin() + 1, points.end()));
    addOrPaint(std::move(path), false);
}

// The polygons become figures of one path, so the fill mode decides what happens where they
// overlap. Those with fewer than two points are skipped.
void GdiRenderer::polyPolygon(const std::vector<std::vector<PointD>> &polygons)
{
    PathData path;
    size_t elements = 0;
    for (const auto &polygon : polygons)
        elements += polygon.size() + 1;
    path.reserve(elements);
    for (const auto &polygon : polygons) {
        if (polygon.size() < 2)
            continue;
        path.moveTo(polygon.front());
        for (size_t i = 1; i < polygon.size(); ++i)
            path.lineTo(polygon[i]);
        path.close();
    }
    if (!path.empty())
        addOrPaint(std::move(path), true);
}

void GdiRenderer::rectangle(const RectD &box)
{
    addOrPaint(logicalRect(normalized(box)), true);
}

// Goes clockwise from the right end of the top edge. Each corner is a quarter turn of -pi/2,
// starting at pi/2, 0, -pi/2 and pi in turn; lineTo draws the side to the next corner and close
// adds the top edge.
void GdiRenderer::roundRect(const RectD &box, double cornerWidth, double cornerHeight)
{
    const RectD r = normalized(box);
    // The given sizes are full diameters. In a box 100 wide, a cornerWidth of 30 gives a radius of
    // 15, and 300 is held to 50 so that the corners do not cross.
    const double rx = std::min(std::fabs(cornerWidth) / 2, (r.right - r.left) / 2);
    const double ry = std::min(std::fabs(cornerHeight) / 2, (r.bottom - r.top) / 2);
    if (rx <= 0 || ry <= 0)
        return rectangle(r);
    PathData path;
    path.moveTo({r.right - rx, r.top});
    appendCurves(path, ellipseArcBeziers({r.right - rx, r.top + ry}, rx, ry, M_PI / 2, -M_PI / 2));
    path.lineTo({r.right, r.bottom - ry});
    appendCurves(path, ellipseArcBeziers({r.right - rx, r.bottom - ry}, rx, ry, 0, -M_PI / 2));
    path.lineTo({r.left + rx, r.bottom});
    appendCurves(path, ellipseArcBeziers({r.left + rx, r.bottom - ry}, rx, ry, -M_PI / 2, -M_PI / 2));
    path.lineTo({r.left, r.top + ry});
    appendCurves(path, ellipseArcBeziers({r.left + rx, r.top + ry}, rx, ry, M_PI, -M_PI / 2));
    path.close();
    addOrPaint(std::move(path), true);
}

void GdiRenderer::ellipse(const RectD &box)
{
    const RectD r = normalized(box);
    const PointD centre {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    const double rx = (r.right - r.left) / 2, ry = (r.bottom - r.top) / 2;
    if (rx <= 0 || ry <= 0)
        return;
    PathData path;
    path.moveTo({centre.x + rx, centre.y});
    appendCurves(path, ellipseArcBeziers(centre, rx, ry, 0, 2 * M_PI));
    path.close();
    addOrPaint(std::move(path), true);
}

// The points start and end only give directions from the centre; the arc begins and stops where
// those rays meet the ellipse. A box without width or height draws nothing.
void GdiRenderer::arc(const RectD &box, PointD start, PointD end, ArcKind kind)
{
    const RectD r = normalized(box);
    const PointD centre {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    const double rx = (r.right - r.left) / 2, ry = (r.bottom - r.top) / 2;
    if (rx <= 0 || ry <= 0)
        return;
    const double t0 = angleOf(start, centre, rx, ry);
    const double t1 = angleOf(end, centre, rx, ry);
    double sweep = t1 - t0;
    // The direction holds on the device: a mapping that mirrors the picture turns it round.
    const bool clockwise = m_dc.arcClockwise != (toSurface().determinant() < 0);
    // Gives the sweep the sign of its direction: from 0 to pi/2 it is pi/2 counter-clockwise but
    // -3pi/2 clockwise. Equal angles give a full turn, since zero is accepted neither way.
    if (clockwise) {
        while (sweep >= 0)
            sweep -= 2 * M_PI;
    } else {
        while (sweep <= 0)
            sweep += 2 * M_PI;
    }
    const PointD first {centre.x + rx * std::cos(t0), centre.y - ry * std::sin(t0)};
    const std::vector<PointD> curves = ellipseArcBeziers(centre, rx, ry, t0, sweep);
    if (curves.empty())
        return;
    PathData path;
    if (kind == ArcKind::Pie) {
        path.moveTo(centre);
        path.lineTo(first);
    } else if (kind == ArcKind::ArcTo) {
        path.moveTo(m_dc.currentPosition);
        path.lineTo(first);
    } else {
        path.moveTo(first);
    }
    appendCurves(path, curves);
    if (kind == ArcKind::ArcTo)
        m_dc.currentPosition = curves.back();
    // Only Chord and Pie may be filled. Closing draws the straight side of a Chord and the way
    // back to the centre of a Pie.
    const bool closed = kind == ArcKind::Chord || kind == ArcKind::Pie;
    if (closed)
        path.close();
    addOrPaint(std::move(path), closed);
}

void GdiRenderer::angleArc(PointD centre, double radius, double startDegrees, double sweepDegrees)
{
    // The tests are negated so that NaN fails them too. The sweep is held to 36000 degrees, a
    // hundred turns.
    if (!(std::fabs(sweepDegrees) <= 36000) || !(std::fabs(startDegrees) <= 1e6) || !(radius > 0))
        return;
    const double t0 = startDegrees * M_PI / 180, sweep = sweepDegrees * M_PI / 180;
    PathData path;
    path.moveTo(m_dc.currentPosition);
    path.lineTo({centre.x + radius * std::cos(t0), centre.y - radius * std::sin(t0)});
    const std::vector<PointD> curves = ellipseArcBeziers(centre, radius, radius, t0, sweep);
    if (curves.empty())
        return;
    appendCurves(path, curves);
    // Changed only once there are curves, so an arc that yields none leaves the position where it
    // was.
    m_dc.currentPosition = curves.back();
    addOrPaint(std::move(path), false);
}

void GdiRenderer::gradientRectangle(const GradientVertex &topLeft, const GradientVertex &bottomRight, bool vertical)
{
    const RectD box
        = normalized({topLeft.position.x, topLeft.position.y, bottomRight.position.x, bottomRight.position.y});
    const double length = vertical ? box.bottom - box.top : box.right - box.left;
    if (length <= 0)
        return;
    const Affine m = toSurface();
    // Bands narrow enough that their steps do not show; each overlaps the next against seams.
    const double surfaceLength = length * m.meanScale();
    // One band for every 2 points of length, from 1 to 256: 100 points give 50. A length that is
    // not finite cannot be cast to int, so it gets a single band.
    const int bands = std::isfinite(surfaceLength) ? static_cast<int>(std::clamp(surfaceLength / 2, 1.0, 256.0)) : 1;
    m_document.canvas().applyClip(m_dc.clip);
    for (int i = 0; i < bands; ++i) {
        // Each band reaches half a band into the next, which is then painted over it. With 4 bands
        // the first covers 0 to 0.375 and the second starts at 0.25.
        const double t0 = double(i) / bands, t1 = std::min(1.0, double(i + 1.5) / bands);
        // The colour is taken at the band's middle, channel by channel: two bands from 0 to 200
        // get 50 and 150.
        const double mid = (i + 0.5) / bands;
        uint32_t color = 0;
        for (int shift : {0, 8, 16}) {
            const double a = (topLeft.color >> shift) & 0xFF, b = (bottomRight.color >> shift) & 0xFF;
            color |= static_cast<uint32_t>(std::lround(a + (b - a) * mid)) << shift;
        }
        RectD band = box;
        if (vertical)
            band.top = box.top + length * t0, band.bottom = box.top + length * t1;
        else
            band.left = box.left + length * t0, band.right = box.left + length * t1;
        PathData path = logicalRect(band);
        path.transform(m);
        m_document.canvas().fill(path, false, Rgb::fromColorRef(color));
    }
}

void GdiRenderer::gradientTriangle(const GradientVertex &a, const GradientVertex &b, const GradientVertex &c)
{
    // Shown in the mean of its corners' colours.
    uint32_t color = 0;
    // Each channel is averaged by itself with integer division, so 255, 0 and 0 give 85. Masking
    // before the sum keeps one channel from spilling into the next.
    for (int shift : {0, 8, 16})
        color |= ((((a.color >> shift) & 0xFF) + ((b.color >> shift) & 0xFF) + ((c.color >> shift) & 0xFF)) / 3)
            << shift;
    PathData path;
    path.moveTo(a.position), path.lineTo(b.position), path.lineTo(c.position), path.close();
    path.transform(toSurface());
    m_document.canvas().applyClip(m_dc.clip);
    m_document.canvas().fill(path, false, Rgb::fromColorRef(color));
}

} // namespace emfpages
