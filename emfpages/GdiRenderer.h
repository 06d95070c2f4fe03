#pragma once

#include "DeviceContext.h"
#include "PathData.h"

#include <hpdf.h>

#include <optional>
#include <string>
#include <vector>

namespace emfpages {

class PdfDocument;
class PictureBudget;
struct DibImage;
struct StrokeStyle;

struct GradientVertex {
    PointD position;
    uint32_t color = 0; // 0x00BBGGRR
};

enum class ArcKind { Arc, ArcTo, Chord, Pie };
enum class ClipCombine { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

// Carries out the drawing operations both metafile formats share, in logical coordinates,
// on the device context's state, and writes them to the page surface.
class GdiRenderer final
{
public:
    GdiRenderer(PdfDocument &document, const DeviceMetrics &metrics);

    DeviceContext &dc() { return m_dc; }
    const DeviceMetrics &metrics() const { return m_metrics; }
    Affine toSurface() const { return m_dc.logicalToSurface(m_metrics); }
    PointD toDevice(PointD logical) const;
    // What the picture being played may still cost.
    PictureBudget &budget();

    void saveDC();
    void restoreDC(int which);

    // Path brackets.
    void beginPath();
    void endPath() { m_pathOpen = false; }
    void abortPath();
    void closeFigure();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    void selectClipPath(ClipCombine mode);

    // Lines and shapes.
    void moveTo(PointD p);
    void lineTo(PointD p);
    void polylineTo(const std::vector<PointD> &points);
    void polyBezierTo(const std::vector<PointD> &points);
    void polyline(const std::vector<PointD> &points);
    void polyBezier(const std::vector<PointD> &points);
    void polyPolygon(const std::vector<std::vector<PointD>> &polygons);
    void rectangle(const RectD &box);
    void roundRect(const RectD &box, double cornerWidth, double cornerHeight);
    void ellipse(const RectD &box);
    void arc(const RectD &box, PointD start, PointD end, ArcKind kind);
    void angleArc(PointD centre, double radius, double startDegrees, double sweepDegrees);
    void setPixel(PointD p, uint32_t color);
    // A rectangle filled by a raster operation without a source bitmap (PatBlt and friends).
    void patternFill(const RectD &box, uint32_t rasterOp);
    // Fills/frames device-unit rectangles of a region with a brush.
    void fillRegion(const std::vector<RectD> &deviceRects, const Brush &brush);

    // Colour runs from one corner's colour to the other's, across or down.
    void gradientRectangle(const GradientVertex &topLeft, const GradientVertex &bottomRight, bool vertical);
    void gradientTriangle(const GradientVertex &a, const GradientVertex &b, const GradientVertex &c);

    void drawBitmap(const RectD &destination, DibImage &image);
    void drawText(PointD reference, const std::u16string &text, const std::vector<double> &advances, uint32_t options,
                  const std::optional<RectD> &rect);

    // Clipping.
    void intersectClipRect(const RectD &box);
    void excludeClipRect(const RectD &box);
    void setClipRegion(const std::vector<RectD> &deviceRects, ClipCombine mode);
    void offsetClip(double dx, double dy);

private:
    friend class TextPainter;
    void addOrPaint(PathData path, bool closedShape);
    void paint(const PathData &path, bool fill, bool stroke);
    void fillWithBrush(const PathData &path, bool evenOdd, const Brush &brush);
    void attachAlphaMask(HPDF_Image pdfImage, const DibImage &image);
    void hatch(const PathData &path, bool evenOdd, const Brush &brush);
    // The part of the surface where a path can show: its bounds within the surface and clip.
    bool visibleBounds(const PathData &path, RectD &visible);
    void combineClip(PathData area, bool evenOdd, ClipCombine mode);
    StrokeStyle strokeStyle() const;
    PathData logicalRect(const RectD &box) const;
    bool evenOdd() const { return m_dc.polyFillMode == gdi::FillAlternate; }

    PdfDocument &m_document;
    DeviceMetrics m_metrics;
    DeviceContext m_dc;
    std::vector<DeviceContext> m_saved;
    PathData m_path;
    bool m_pathOpen = false;
};

} // namespace emfpages
