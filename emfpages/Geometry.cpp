/*
 * Chains affine transforms in the order points pass through them, measures their scale, and turns
 * elliptic arcs into cubic Bézier pieces.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace emfpages {

Affine Affine::then(const Affine &next) const
{
    return {a * next.a + b * next.c, a * next.b + b * next.d,          c * next.a + d * next.c,
            c * next.b + d * next.d, e * next.a + f * next.c + next.e, e * next.b + f * next.d + next.f};
}

double Affine::meanScale() const
{
    // The determinant is the factor by which areas grow, so its root is a length factor: scaling
    // by 4 and 9 gives 6. Mirroring makes it negative, hence the absolute value.
    return std::sqrt(std::fabs(determinant()));
}

bool Affine::isFinite() const
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e)
        && std::isfinite(f);
}

std::vector<PointD> ellipseArcBeziers(PointD centre, double rx, double ry, double startAngle, double sweep)
{
    std::vector<PointD> points;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(rx) || !std::isfinite(ry)
        || !std::isfinite(startAngle) || !std::isfinite(sweep) || std::fabs(sweep) > 2000 * M_PI)
        return points;
    // One segment for each started quarter turn. The 1e-9 keeps rounding noise from adding a third
    // segment to a half turn; a zero sweep still gets one.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 2) - 1e-9)));
    const double step = sweep / segments;
    // Handle length as a share of the derivative, about 0.5523 for a quarter turn. It takes the
    // sign of step, so clockwise arcs need no separate case.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto at = [&](double t) { return PointD {centre.x + rx * std::cos(t), centre.y - ry * std::sin(t)}; };
    auto tangent = [&](double t) { return PointD {-rx * std::sin(t), -ry * std::cos(t)}; };
    points.reserve(static_cast<size_t>(segments) * 3);
    for (int i = 0; i < segments; ++i) {
        const double t0 = startAngle + i * step;
        const double t1 = t0 + step;
        const PointD p0 = at(t0), p1 = at(t1), d0 = tangent(t0), d1 = tangent(t1);
        points.push_back({p0.x + k * d0.x, p0.y + k * d0.y});
        points.push_back({p1.x - k * d1.x, p1.y - k * d1.y});
        points.push_back(p1);
    }
    return points;
}

} // namespace emfpages
