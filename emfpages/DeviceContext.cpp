/*
 * Turns logical drawing coordinates into page surface coordinates. logicalToSurface applies the
 * world transform first, then the scale and offset that pageToDevice derives from the mapping mode
 * and the window and viewport fields, and last the metrics' own device transform.
 */
#include "DeviceContext.h"

#include <cmath>

namespace emfpages {

namespace {

// Logical units per millimetre of the fixed mapping modes.
double unitsPerMm(int mode)
{
    switch (mode) {
    case gdi::MapLoMetric:
        return 10;
    case gdi::MapHiMetric:
        return 100;
    case gdi::MapLoEnglish:
        return 100 / 25.4;
    case gdi::MapHiEnglish:
        return 1000 / 25.4;
    case gdi::MapTwips:
        return 1440 / 25.4;
    default:
        return 0;
    }
}

double ratio(double numerator, double denominator)
{
    return denominator == 0 ? 1 : numerator / denominator;
}

} // namespace

void DeviceContext::setMapMode(int mode)
{
    if (mode < gdi::MapText || mode > gdi::MapAnisotropic)
        return;
    mapMode = mode;
    // Text mode is one unit per pixel; resetting the extents also keeps old ones from resurfacing
    // when a scalable mode is chosen later.
    if (mode == gdi::MapText) {
        windowExt = viewportExt = {1, 1};
    }
}

Affine DeviceContext::pageToDevice(const DeviceMetrics &metrics) const
{
    double sx = 1, sy = 1;
    if (const double units = unitsPerMm(mapMode); units > 0) {
        sx = metrics.pixelsPerMmX / units;
        // Logical y grows upwards in the fixed modes, hence the minus.
        sy = -metrics.pixelsPerMmY / units;
    } else if (mapMode == gdi::MapIsotropic || mapMode == gdi::MapAnisotropic) {
        sx = ratio(viewportExt.x, windowExt.x);
        sy = ratio(viewportExt.y, windowExt.y);
        if (mapMode == gdi::MapIsotropic) {
            // Both axes take the smaller scale but keep their own sign: 2 and -3 become 2 and -2.
            const double s = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    }
    // The offset makes windowOrg land exactly on viewportOrg.
    return {sx, 0, 0, sy, viewportOrg.x - windowOrg.x * sx, viewportOrg.y - windowOrg.y * sy};
}

Affine DeviceContext::logicalToSurface(const DeviceMetrics &metrics) const
{
    return world.then(pageToDevice(metrics)).then(metrics.deviceToSurface);
}

} // namespace emfpages
