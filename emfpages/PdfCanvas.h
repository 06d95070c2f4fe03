#pragma once

#include "PathClipper.h"
#include "PathData.h"
#include "PictureBudget.h"

#include <hpdf.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace emfpages {

struct Rgb {
    double r = 0, g = 0, b = 0;
    static Rgb fromColorRef(unsigned int colorRef);
    bool operator==(const Rgb &) const = default;
};

struct StrokeStyle {
    double width = 1;
    Rgb color;
    int cap = 1; // PDF: 0 butt, 1 round, 2 square
    int join = 1; // PDF: 0 miter, 1 round, 2 bevel
    double miterLimit = 10;
    std::vector<double> dash;
};

// Writes drawing operators into one PDF page's content. Coordinates are points on the page's
// drawing surface with y downwards; the surface keeps the size it had when first drawn on.
class PdfCanvas final
{
public:
    PdfCanvas(HPDF_Page page, double surfaceWidth, double surfaceHeight);
    PdfCanvas(const PdfCanvas &) = delete;
    PdfCanvas &operator=(const PdfCanvas &) = delete;

    // Each picture drawn on the page gets a budget of its own.
    void startPicture() { m_budget = PictureBudget(); }
    PictureBudget &budget() { return m_budget; }

    void applyClip(const ClipStack &clip);
    void fill(const PathData &path, bool evenOdd, const Rgb &color);
    void stroke(const PathData &path, const StrokeStyle &style);
    void fillAndStroke(const PathData &path, bool evenOdd, const Rgb &fillColor, const StrokeStyle &style);
    // Draws with an extra clip that ends with endGroup(); used for hatch lines.
    void beginClippedGroup(const PathData &path, bool evenOdd);
    void endGroup();
    // unitToSurface maps the image's unit square (0,0 top-left .. 1,1) onto the surface.
    void drawImage(HPDF_Image image, const Affine &unitToSurface);
    struct TextRun {
        HPDF_Font font;
        std::string bytes;
        Affine glyphToSurface; // font units of size 1 (y up) onto the surface
        // Moves against the font's own advances before the byte at an index, in thousandths
        // of the font size; positive moves back, as in a PDF text array.
        std::vector<std::pair<size_t, int>> shifts;
    };
    void showText(const std::vector<TextRun> &runs, const Rgb &color);
    void finish();

    double surfaceWidth() const { return m_width; }
    double surfaceHeight() const { return m_height; }

private:
    void write(const std::string &text);
    std::string &freshBuffer();
    void appendNumber(std::string &out, double value) const;
    void appendPoint(std::string &out, PointD p) const;
    void appendPath(std::string &out, const PathData &path) const;
    void appendClipArea(std::string &out, const PathData &path, bool evenOdd);
    // The path as far as it can be written: itself, its part within the sane range, or
    // nothing (null) when it has no drawable points.
    const PathData *fitted(const PathData &path, bool asAreas);
    void charge(const PathData &path);
    void appendStrokeState(std::string &out, const StrokeStyle &style);
    void appendFillColor(std::string &out, const Rgb &color);
    static void appendString(std::string &out, std::string_view bytes);
    void writeTextRun(const TextRun &run);
    void resetCachedState();

    HPDF_Page m_page;
    double m_width;
    double m_height;
    PathClipper m_clipper;
    PathData m_cut;
    PictureBudget m_budget;
    std::string m_buffer;
    ClipStack m_appliedClip;
    bool m_clipGroupOpen = false;
    // What the current graphics state holds, to skip repeating unchanged operators.
    bool m_fillKnown = false, m_strokeKnown = false;
    Rgb m_fillColor, m_strokeColor;
    StrokeStyle m_stroke;
};

} // namespace emfpages
