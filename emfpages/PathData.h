#pragma once

#include "Geometry.h"

#include <memory>
#include <vector>

namespace emfpages {

// A path on the page surface (points, y downwards from the surface's top-left corner).
class PathData
{
public:
    enum class Op : unsigned char { Move, Line, Curve, Close };
    struct Element {
        Op op;
        PointD p[3];
    };

    void reserve(size_t elements) { m_elements.reserve(elements); }
    void moveTo(PointD p);
    void lineTo(PointD p);
    void curveTo(PointD c1, PointD c2, PointD p);
    void close();
    void append(const PathData &other);
    void transform(const Affine &m);

    bool empty() const { return m_elements.empty(); }
    size_t size() const { return m_elements.size(); }
    // Points it holds: three for a curve, none for a closing.
    size_t pointCount() const;
    bool hasCurrentPoint() const { return m_hasCurrent; }
    const std::vector<Element> &elements() const { return m_elements; }

private:
    std::vector<Element> m_elements;
    PointD m_figureStart;
    bool m_hasCurrent = false;
};

struct ClipArea {
    PathData path;
    bool evenOdd = false;
};

// Clipping is the intersection of these areas; shared so that saved device contexts cost little.
using ClipStack = std::vector<std::shared_ptr<const ClipArea>>;

} // namespace emfpages
