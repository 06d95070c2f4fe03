#pragma once

#include <vector>

namespace emfpages {

struct PointD {
    double x = 0;
    double y = 0;
};

struct RectD {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// x' = a*x + c*y + e, y' = b*x + d*y + f: the layout of PDF's cm operator and of EMF's XFORM.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    PointD map(PointD p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    PointD mapVector(PointD v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This transform followed by next.
    Affine then(const Affine &next) const;
    double determinant() const { return a * d - b * c; }
    // Mean scale, used for pen widths under non-uniform mappings.
    double meanScale() const;
    bool isFinite() const;

    static Affine translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

// Cubic Bézier control points (without the start point) approximating the elliptic arc
// centre + (rx cos t, -ry sin t) for t from startAngle over sweep (radians, positive =
// counter-clockwise on a y-down surface).
std::vector<PointD> ellipseArcBeziers(PointD centre, double rx, double ry, double startAngle, double sweep);

} // namespace emfpages
