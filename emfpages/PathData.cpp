/*
 * Records path elements in drawing order and keeps the current figure's start beside them, so that
 * a closing can store the point it returns to.
 */
#include "PathData.h"

namespace emfpages {

void PathData::moveTo(PointD p)
{
    m_elements.push_back({Op::Move, {p, {}, {}}});
    m_figureStart = p;
    m_hasCurrent = true;
}

void PathData::lineTo(PointD p)
{
    // Without a current point there is nothing to draw from, so the point starts a figure instead.
    if (!m_hasCurrent)
        return moveTo(p);
    m_elements.push_back({Op::Line, {p, {}, {}}});
}

void PathData::curveTo(PointD c1, PointD c2, PointD p)
{
    if (!m_hasCurrent)
        moveTo(c1);
    m_elements.push_back({Op::Curve, {c1, c2, p}});
}

void PathData::close()
{
    // A second closing in a row, or one on an empty path, adds nothing.
    if (m_elements.empty() || m_elements.back().op == Op::Close)
        return;
    m_elements.push_back({Op::Close, {m_figureStart, {}, {}}});
}

void PathData::append(const PathData &other)
{
    m_elements.insert(m_elements.end(), other.m_elements.begin(), other.m_elements.end());
    // A path without a current point must not disturb the figure in progress here.
    if (other.m_hasCurrent) {
        m_hasCurrent = true;
        m_figureStart = other.m_figureStart;
    }
}

void PathData::transform(const Affine &m)
{
    for (auto &element : m_elements)
        for (auto &point : element.p)
            point = m.map(point);
    // The start has to move along with the elements, or a later close would record a point in the
    // old coordinates.
    m_figureStart = m.map(m_figureStart);
}

size_t PathData::pointCount() const
{
    size_t points = 0;
    for (const auto &element : m_elements)
        points += element.op == Op::Curve ? 3 : (element.op == Op::Close ? 0 : 1);
    return points;
}

} // namespace emfpages
