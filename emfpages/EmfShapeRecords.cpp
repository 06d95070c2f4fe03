// EmfPlayer: line, curve and shape records.
#include "EmfPlayer.h"

#include "Errors.h"
#include "PictureBudget.h"
#include "RecordReader.h"

#include <uemf.h>

namespace emfpages {

namespace {

// Reads points stored as 16-bit or 32-bit pairs into one common form, so the drawing code need not
// know which the record used.
std::vector<PointD> readPoints(PictureBudget &budget, const RecordReader &r, size_t offset, uint32_t count,
                               bool shortPoints)
{
    const size_t pointSize = shortPoints ? 4 : 8;
    // The length is widened to size_t before multiplying, so a large count cannot wrap to a small
    // block.
    const uint8_t *bytes = r.span(offset, static_cast<size_t>(count) * pointSize);
    // Charged before the vector is allocated, so the budget sees the count before memory is spent
    // on it.
    budget.chargeListedPoints(count);
    std::vector<PointD> points(count);
    // A reader over the point block alone lets offsets start at zero: point 3 is at byte 12 in the
    // short form and at 24 in the long one.
    RecordReader block(bytes, static_cast<size_t>(count) * pointSize);
    for (uint32_t i = 0; i < count; ++i) {
        if (shortPoints)
            points[i] = {double(block.at<int16_t>(4 * i)), double(block.at<int16_t>(4 * i + 2))};
        else
            points[i] = {double(block.at<int32_t>(8 * i)), double(block.at<int32_t>(8 * i + 4))};
    }
    return points;
}

} // namespace

// The 16-bit and 32-bit variants of a shape share one handler and differ in the shortPoints flag.
// Returns false for types outside this group, so that play() goes on to dispatchOutput().
bool EmfPlayer::dispatchShape(uint32_t type, const RecordReader &r)
{
    switch (type) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        polyPoints(type, r, false);
        break;
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        polyPoints(type, r, true);
        break;
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
        polyPolyPoints(type, r, false);
        break;
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16:
        polyPolyPoints(type, r, true);
        break;
    case U_EMR_POLYDRAW:
        polyDraw(r, false);
        break;
    case U_EMR_POLYDRAW16:
        polyDraw(r, true);
        break;
    case U_EMR_LINETO:
        m_renderer.lineTo({double(r.at<int32_t>(8)), double(r.at<int32_t>(12))});
        break;
    case U_EMR_RECTANGLE:
        m_renderer.rectangle(rectAt(r, 8));
        break;
    case U_EMR_ELLIPSE:
        m_renderer.ellipse(rectAt(r, 8));
        break;
    case U_EMR_ROUNDRECT:
        // The two values after the rectangle are the width and height of the corner ellipse.
        m_renderer.roundRect(rectAt(r, 8), r.at<int32_t>(24), r.at<int32_t>(28));
        break;
    case U_EMR_ARC:
    case U_EMR_ARCTO:
    case U_EMR_CHORD:
    case U_EMR_PIE: {
        const ArcKind kind = type == U_EMR_ARC ? ArcKind::Arc
            : type == U_EMR_ARCTO              ? ArcKind::ArcTo
            : type == U_EMR_CHORD              ? ArcKind::Chord
                                               : ArcKind::Pie;
        // The bounding box fills bytes 8 to 23; the points that fix the start and end directions
        // follow at 24 and 32.
        m_renderer.arc(rectAt(r, 8), {double(r.at<int32_t>(24)), double(r.at<int32_t>(28))},
                       {double(r.at<int32_t>(32)), double(r.at<int32_t>(36))}, kind);
        break;
    }
    case U_EMR_ANGLEARC:
        m_renderer.angleArc({double(r.at<int32_t>(8)), double(r.at<int32_t>(12))}, r.at<uint32_t>(16), r.at<float>(20),
                            r.at<float>(24));
        break;
    case U_EMR_SETPIXELV:
        m_renderer.setPixel({double(r.at<int32_t>(8)), double(r.at<int32_t>(12))}, r.at<uint32_t>(16) & 0xFFFFFF);
        break;
    default:
        return false;
    }
    return true;
}

// The point count is at 24, after the record's bounds, and the points follow at 28. The bounds are
// not used.
void EmfPlayer::polyPoints(uint32_t type, const RecordReader &r, bool shortPoints)
{
    std::vector<PointD> points = readPoints(m_renderer.budget(), r, 28, r.at<uint32_t>(24), shortPoints);
    switch (type) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYBEZIER16:
        m_renderer.polyBezier(points);
        break;
    case U_EMR_POLYGON:
    case U_EMR_POLYGON16: {
        // A single polygon is passed as a list of one, so it takes the same path in the renderer
        // as several. The points are moved, not copied, and must not be used afterwards.
        std::vector<std::vector<PointD>> polygon(1);
        polygon[0] = std::move(points);
        m_renderer.polyPolygon(polygon);
        break;
    }
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINE16:
        m_renderer.polyline(points);
        break;
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYBEZIERTO16:
        m_renderer.polyBezierTo(points);
        break;
    // Of the types dispatchShape() sends here, the two POLYLINETO forms are left for this branch.
    default:
        m_renderer.polylineTo(points);
        break;
    }
}

void EmfPlayer::polyPolyPoints(uint32_t type, const RecordReader &r, bool shortPoints)
{
    const uint32_t polygons = r.at<uint32_t>(24);
    const uint32_t total = r.at<uint32_t>(28);
    // One 32-bit count per part precedes the points: with three parts the counts fill bytes 32 to
    // 43 and the points start at 44.
    const size_t pointsAt = 32 + static_cast<size_t>(polygons) * 4;
    r.span(32, static_cast<size_t>(polygons) * 4);
    const std::vector<PointD> points = readPoints(m_renderer.budget(), r, pointsAt, total, shortPoints);
    std::vector<std::vector<PointD>> parts;
    size_t used = 0;
    for (uint32_t i = 0; i < polygons; ++i) {
        const uint32_t count = r.at<uint32_t>(32 + 4 * static_cast<size_t>(i));
        // used never exceeds the number of points, so the subtraction cannot wrap. With 10 points
        // and counts of 4 and 7, the second part fails because 7 is more than the 6 left. Counts
        // that add up to less leave the remaining points undrawn.
        if (count > points.size() - used)
            throw BadMetafileError("polygon counts exceed the points");
        parts.emplace_back(points.begin() + used, points.begin() + used + count);
        used += count;
    }
    // Polygons go to the renderer together, because the fill rule works on all outlines at once
    // and an inner one can cut a hole. Polylines have no interior and are drawn one by one.
    if (type == U_EMR_POLYPOLYGON || type == U_EMR_POLYPOLYGON16) {
        m_renderer.polyPolygon(parts);
        return;
    }
    for (const auto &part : parts)
        m_renderer.polyline(part);
}

void EmfPlayer::polyDraw(const RecordReader &r, bool shortPoints)
{
    const uint32_t count = r.at<uint32_t>(24);
    const std::vector<PointD> points = readPoints(m_renderer.budget(), r, 28, count, shortPoints);
    // One type byte per point follows the whole point array, so its position depends on the point
    // size.
    const uint8_t *types = r.span(28 + static_cast<size_t>(count) * (shortPoints ? 4 : 8), count);
    constexpr uint8_t CloseFigure = 1, LineTo = 2, BezierTo = 4, MoveTo = 6;
    for (uint32_t i = 0; i < count; ++i) {
        // The close bit can be combined with a line or curve type, so it is masked off before
        // comparing: 3 is a line that also closes the figure.
        const uint8_t kind = types[i] & ~CloseFigure;
        if (kind == MoveTo) {
            m_renderer.moveTo(points[i]);
        } else if (kind == LineTo) {
            m_renderer.lineTo(points[i]);
        } else if (kind == BezierTo && i + 2 < count) {
            // A curve uses three points, two controls and the end; the two extra ones are skipped
            // here and the third by the loop. A curve type with fewer than two points after it
            // draws nothing.
            m_renderer.polyBezierTo({points[i], points[i + 1], points[i + 2]});
            i += 2;
        }
        // Tested after the skip above, so for a curve the flag comes from its end point. The
        // figure must be closed after its last segment has been added.
        if (types[i] & CloseFigure)
            m_renderer.closeFigure();
    }
}

} // namespace emfpages
