#pragma once

#include "GdiObjects.h"
#include "Geometry.h"
#include "PathData.h"

#include <cstdint>

namespace emfpages {

// How the metafile's device units land on the page surface.
struct DeviceMetrics {
    double pixelsPerMmX = 96 / 25.4;
    double pixelsPerMmY = 96 / 25.4;
    Affine deviceToSurface;
};

namespace gdi {
constexpr int MapText = 1, MapLoMetric = 2, MapHiMetric = 3, MapLoEnglish = 4, MapHiEnglish = 5, MapTwips = 6,
              MapIsotropic = 7, MapAnisotropic = 8;
}

// The drawing state a metafile changes record by record and saves and restores as a whole.
struct DeviceContext {
    Affine world;
    int mapMode = gdi::MapText;
    PointD windowOrg {0, 0};
    PointD windowExt {1, 1};
    PointD viewportOrg {0, 0};
    PointD viewportExt {1, 1};

    Pen pen;
    Brush brush;
    Font font;
    uint32_t textColor = 0;
    uint32_t backgroundColor = 0xFFFFFF;
    int backgroundMode = gdi::BkOpaque;
    uint32_t textAlign = 0;
    int polyFillMode = gdi::FillAlternate;
    bool arcClockwise = false;
    double miterLimit = 10;
    PointD currentPosition;
    ClipStack clip;

    void setMapMode(int mode);
    Affine pageToDevice(const DeviceMetrics &metrics) const;
    Affine logicalToSurface(const DeviceMetrics &metrics) const;
};

} // namespace emfpages
