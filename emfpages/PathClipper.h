#pragma once

#include "PathData.h"

namespace emfpages {

// Keeps page content within numbers every PDF reader takes. A path reaching far beyond the
// page is cut at a box around it whose edges lie well outside the page, so the cut never shows;
// a path with points that are not numbers, or lie beyond any sensible distance, is not drawn.
class PathClipper final
{
public:
    explicit PathClipper(const RectD &box)
        : m_box(box)
    { }

    struct Extent {
        RectD bounds;
        bool empty = true; // no points
        bool sane = true; // every point a number within kFarthest
    };
    // Beyond this (in points, some thirty million kilometres) nothing is cut, only dropped:
    // differences of such numbers are still exact enough to cut at the box.
    static constexpr double kFarthest = 1e15;
    static Extent extentOf(const PathData &path);

    const RectD &box() const { return m_box; }
    bool holds(const Extent &extent) const;

    // Each figure as the area it encloses (fills and clip areas): the same area within the box.
    PathData cutAreas(const PathData &path) const;
    // Each figure as the lines it draws (strokes): the pieces within the box.
    PathData cutLines(const PathData &path) const;

private:
    RectD m_box;
};

} // namespace emfpages
