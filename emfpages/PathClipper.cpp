#include "PathClipper.h"

#include <algorithm>
#include <cmath>

namespace emfpages {

namespace {

// An edge of a figure, from the previous edge's end; curves are kept only inside the box.
struct Edge {
    bool curve = false;
    PointD c1, c2, end;
};

// Deep enough for curves spanning any sane distance; beyond it, pieces become straight lines.
constexpr int kMaxSplitDepth = 50;

bool inside(const RectD &box, PointD p)
{
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

PointD mid(PointD a, PointD b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void addCurve(const RectD &box, PointD p0, PointD c1, PointD c2, PointD p3, int depth, std::vector<Edge> &edges)
{
    const PointD hull[] = {p0, c1, c2, p3};
    if (std::all_of(std::begin(hull), std::end(hull), [&](PointD p) { return inside(box, p); })) {
        edges.push_back({true, c1, c2, p3});
        return;
    }
    double left = p0.x, right = p0.x, top = p0.y, bottom = p0.y;
    for (PointD p : hull) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const bool apart = right < box.left || left > box.right || bottom < box.top || top > box.bottom;
    if (apart || depth >= kMaxSplitDepth) {
        edges.push_back({false, {}, {}, p3}); // outside the box the line is cut away anyway
        return;
    }
    const PointD a = mid(p0, c1), b = mid(c1, c2), c = mid(c2, p3);
    const PointD ab = mid(a, b), bc = mid(b, c), centre = mid(ab, bc);
    addCurve(box, p0, a, ab, centre, depth + 1, edges);
    addCurve(box, centre, bc, c, p3, depth + 1, edges);
}

// One figure of a path: its start and the lines and curves [begin, end) of its elements.
struct Figure {
    PointD start;
    size_t begin = 0, end = 0;
    bool closed = false;
};

std::vector<Figure> figuresOf(const PathData &path)
{
    std::vector<Figure> figures;
    const auto &elements = path.elements();
    PointD start;
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto &element = elements[i];
        if (element.op == PathData::Op::Close) {
            if (!figures.empty())
                figures.back().closed = true;
            continue;
        }
        // After a closing, drawing goes on from the figure's start in a figure of its own.
        if (element.op == PathData::Op::Move || figures.empty() || figures.back().closed) {
            if (element.op == PathData::Op::Move)
                start = element.p[0];
            figures.push_back({start, element.op == PathData::Op::Move ? i + 1 : i, 0, false});
        }
        figures.back().end = i + 1;
    }
    return figures;
}

bool figureInside(const RectD &box, const PathData &path, const Figure &figure)
{
    if (!inside(box, figure.start))
        return false;
    for (size_t i = figure.begin; i < figure.end; ++i) {
        const auto &element = path.elements()[i];
        const int count = element.op == PathData::Op::Curve ? 3 : 1;
        for (int k = 0; k < count; ++k)
            if (!inside(box, element.p[k]))
                return false;
    }
    return true;
}

void copyFigure(PathData &out, const PathData &path, const Figure &figure)
{
    out.moveTo(figure.start);
    for (size_t i = figure.begin; i < figure.end; ++i) {
        const auto &e = path.elements()[i];
        e.op == PathData::Op::Curve ? out.curveTo(e.p[0], e.p[1], e.p[2]) : out.lineTo(e.p[0]);
    }
    if (figure.closed)
        out.close();
}

// The figure's lines and curves as edges; curves reaching out of the box are split until the
// pieces lie inside it or away from it.
std::vector<Edge> edgesOf(const RectD &box, const PathData &path, const Figure &figure)
{
    std::vector<Edge> edges;
    edges.reserve(figure.end - figure.begin + 1);
    PointD current = figure.start;
    for (size_t i = figure.begin; i < figure.end; ++i) {
        const auto &e = path.elements()[i];
        if (e.op == PathData::Op::Curve)
            addCurve(box, current, e.p[0], e.p[1], e.p[2], 0, edges);
        else
            edges.push_back({false, {}, {}, e.p[0]});
        current = edges.back().end;
    }
    return edges;
}

void appendFigure(PathData &out, PointD start, const std::vector<Edge> &edges, bool close)
{
    out.moveTo(start);
    for (const Edge &e : edges)
        e.curve ? out.curveTo(e.c1, e.c2, e.end) : out.lineTo(e.end);
    if (close)
        out.close();
}

// One side of the box as a half-plane: the distance inside it (negative outside).
struct Side {
    int axis; // 0 x, 1 y
    double limit;
    double sign; // +1: coordinate >= limit is inside; -1: <= limit
    double depth(PointD p) const { return sign * ((axis == 0 ? p.x : p.y) - limit); }
};

// Where the line a-b crosses the side, worked out from the nearer end: a far point (1e30 and
// beyond) would take the precision of the result with it.
PointD crossing(PointD a, PointD b, const Side &side)
{
    if (std::fabs(side.depth(a)) > std::fabs(side.depth(b)))
        std::swap(a, b);
    const double da = side.depth(a), db = side.depth(b);
    const double t = da / (da - db);
    PointD p {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    (side.axis == 0 ? p.x : p.y) = side.limit;
    return p;
}

// Sutherland-Hodgman on a closed ring of edges. Curves only occur inside the box, where both
// their ends lie on the inner side of every side, so they pass through unchanged.
std::vector<Edge> clipRing(const std::vector<Edge> &ring, const Side &side)
{
    std::vector<Edge> out;
    if (ring.empty())
        return out;
    PointD previous = ring.back().end;
    for (const Edge &edge : ring) {
        const bool in0 = side.depth(previous) >= 0, in1 = side.depth(edge.end) >= 0;
        if (in0 != in1)
            out.push_back({false, {}, {}, crossing(previous, edge.end, side)});
        if (in1)
            out.push_back(in0 ? edge : Edge {false, {}, {}, edge.end});
        previous = edge.end;
    }
    return out;
}

// The part of the line a-b inside all sides, if any; a and b move to where it enters and leaves.
bool clipLine(const Side (&sides)[4], PointD &a, PointD &b)
{
    for (const Side &side : sides) {
        const bool inA = side.depth(a) >= 0, inB = side.depth(b) >= 0;
        if (!inA && !inB)
            return false;
        if (!inA)
            a = crossing(a, b, side);
        else if (!inB)
            b = crossing(a, b, side);
    }
    return true;
}

} // namespace

PathClipper::Extent PathClipper::extentOf(const PathData &path)
{
    Extent extent;
    for (const auto &element : path.elements()) {
        const int count = element.op == PathData::Op::Curve ? 3 : (element.op == PathData::Op::Close ? 0 : 1);
        for (int i = 0; i < count; ++i) {
            const PointD p = element.p[i];
            if (!(std::fabs(p.x) <= kFarthest && std::fabs(p.y) <= kFarthest)) {
                extent.sane = false;
                continue;
            }
            if (extent.empty) {
                extent.bounds = {p.x, p.y, p.x, p.y};
                extent.empty = false;
            }
            RectD &b = extent.bounds;
            b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
            b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
        }
    }
    return extent;
}

bool PathClipper::holds(const Extent &extent) const
{
    const RectD &b = extent.bounds;
    return extent.sane
        && (extent.empty
            || (b.left >= m_box.left && b.right <= m_box.right && b.top >= m_box.top && b.bottom <= m_box.bottom));
}

PathData PathClipper::cutAreas(const PathData &path) const
{
    if (!extentOf(path).sane)
        return {};
    const Side sides[4] = {{0, m_box.left, 1}, {0, m_box.right, -1}, {1, m_box.top, 1}, {1, m_box.bottom, -1}};
    PathData out;
    out.reserve(path.size());
    for (const Figure &figure : figuresOf(path)) {
        if (figureInside(m_box, path, figure)) {
            copyFigure(out, path, figure);
            continue;
        }
        // The ring closes with a line back to the start, as filling closes every figure.
        std::vector<Edge> ring = edgesOf(m_box, path, figure);
        ring.push_back({false, {}, {}, figure.start});
        for (const Side &side : sides)
            ring = clipRing(ring, side);
        if (ring.size() >= 2)
            appendFigure(out, ring.back().end, ring, true);
    }
    return out;
}

PathData PathClipper::cutLines(const PathData &path) const
{
    if (!extentOf(path).sane)
        return {};
    const Side sides[4] = {{0, m_box.left, 1}, {0, m_box.right, -1}, {1, m_box.top, 1}, {1, m_box.bottom, -1}};
    PathData out;
    out.reserve(path.size());
    for (const Figure &figure : figuresOf(path)) {
        if (figureInside(m_box, path, figure)) {
            copyFigure(out, path, figure);
            continue;
        }
        std::vector<Edge> edges = edgesOf(m_box, path, figure);
        if (figure.closed)
            edges.push_back({false, {}, {}, figure.start});
        PointD from = figure.start;
        bool penDown = false;
        for (const Edge &edge : edges) {
            if (edge.curve) {
                if (!penDown)
                    out.moveTo(from);
                out.curveTo(edge.c1, edge.c2, edge.end);
                penDown = true;
            } else if (PointD a = from, b = edge.end; clipLine(sides, a, b)) {
                const bool entered = a.x != from.x || a.y != from.y;
                if (!penDown || entered)
                    out.moveTo(a);
                out.lineTo(b);
                penDown = b.x == edge.end.x && b.y == edge.end.y;
            } else {
                penDown = false;
            }
            from = edge.end;
        }
    }
    return out;
}

} // namespace emfpages
