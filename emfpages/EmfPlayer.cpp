/*
 * Walks an enhanced metafile from its header to its end record and turns the records into calls on
 * the renderer. The constructor works out the device scale from the header, because the renderer
 * needs it from the start. play() then checks each record's size and contents and offers it to the
 * dispatchers in turn until one accepts it. Mapping and state records change the renderer's
 * current device context, which later drawing records depend on, so records must be played in file
 * order. Structural damage raises BadMetafileError, possibly after earlier records have been
 * drawn.
 */
#include "EmfPlayer.h"

#include "Errors.h"
#include "PdfDocument.h"
#include "RecordReader.h"

#include <uemf.h>
#include <uemf_endian.h>
#include <uemf_safe.h>

#include <cmath>

namespace emfpages {

namespace {

constexpr uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr size_t kMinimalHeader = 88; // up to and including szlMillimeters

// libUEMF's safety check knows these record types; the others are not interpreted here
// and are skipped unread (asking libUEMF about them only prints a warning).
bool checkedByLibrary(uint32_t type)
{
    switch (type) {
    case 69:
    case 96:
    case 97:
    case 102:
    case 103:
    case 105:
    case 106:
    case 107:
    case 109:
    case 110:
    case 111:
    case 112:
    case 113:
    case 117:
    case 119:
    case 120:
    case 121:
        return false;
    default:
        return type >= U_EMR_MIN && type <= U_EMR_MAX;
    }
}

// A double holds every 32-bit integer exactly, so no coordinate is rounded here.
PointD pointAt(const RecordReader &record, size_t offset)
{
    const auto p = record.at<U_POINTL>(offset);
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// The floats come straight from the record and may be infinite or not a number; callers test
// isFinite() before they store the result in the device context.
Affine affineAt(const RecordReader &record, size_t offset)
{
    const auto x = record.at<U_XFORM>(offset);
    return {x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy};
}

} // namespace

// The metafile bytes are not copied, so the block must stay valid until play() has returned. A bad
// header already throws here, out of readMetrics().
EmfPlayer::EmfPlayer(PdfDocument &document, const uint8_t *data, size_t size)
    : m_document(document)
    , m_data(data)
    , m_size(size)
    , m_renderer(document, readMetrics(data, size))
{ }

// Null or short input gives false instead of an exception. The 88-byte minimum keeps both reads
// below inside the block. The header's own size field is not examined, so a block accepted here
// can still be rejected by the constructor.
bool EmfPlayer::recognizes(const uint8_t *data, size_t size)
{
    if (data == nullptr || size < kMinimalHeader)
        return false;
    RecordReader header(data, size);
    return header.at<uint32_t>(0) == U_EMR_HEADER
        && header.at<uint32_t>(offsetof(U_EMRHEADER, dSignature)) == kEmfSignature;
}

DeviceMetrics EmfPlayer::readMetrics(const uint8_t *data, size_t size)
{
    RecordReader header(data, size);
    const uint32_t headerSize = header.at<uint32_t>(4);
    // The declared header must reach through szlMillimeters, the last field read unconditionally
    // below, and must lie inside the block.
    if (headerSize < kMinimalHeader || headerSize > size)
        throw BadMetafileError("bad metafile header");
    const auto frame = header.at<U_RECTL>(offsetof(U_EMRHEADER, rclFrame));
    const auto bounds = header.at<U_RECTL>(offsetof(U_EMRHEADER, rclBounds));
    const auto device = header.at<U_SIZEL>(offsetof(U_EMRHEADER, szlDevice));
    auto millimetres = header.at<U_SIZEL>(offsetof(U_EMRHEADER, szlMillimeters));
    DeviceMetrics metrics;
    double mmX = millimetres.cx, mmY = millimetres.cy;
    // Older, shorter headers lack the micrometre field, so both the declared and the actual size
    // must cover it. When filled in, it replaces the whole millimetres with a finer value: 320500
    // gives 320.5 mm.
    if (headerSize >= sizeof(U_EMRHEADER) && size >= sizeof(U_EMRHEADER)) {
        const auto micrometres = header.at<U_SIZEL>(offsetof(U_EMRHEADER, szlMicrometers));
        if (micrometres.cx > 0 && micrometres.cy > 0)
            mmX = micrometres.cx / 1000.0, mmY = micrometres.cy / 1000.0;
    }
    // 1920 pixels across 480 mm give 4 pixels per millimetre. If one of the four sizes is zero or
    // negative, the defaults of DeviceMetrics stay, and the divisions below use those.
    if (device.cx > 0 && device.cy > 0 && mmX > 0 && mmY > 0) {
        metrics.pixelsPerMmX = device.cx / mmX;
        metrics.pixelsPerMmY = device.cy / mmY;
    }
    // The frame (hundredths of a millimetre) is the picture's natural extent on the page.
    constexpr double pointsPerMm = 72 / 25.4;
    double left = frame.left / 100.0, top = frame.top / 100.0;
    // An empty or inverted frame gives no origin, so the bounds stand in. They are in device
    // pixels and must be converted: a left edge of 400 at 4 pixels per millimetre is 100 mm.
    if (frame.right <= frame.left || frame.bottom <= frame.top) {
        left = bounds.left / metrics.pixelsPerMmX;
        top = bounds.top / metrics.pixelsPerMmY;
    }
    // Scales device pixels to points and moves the frame's corner to the origin. With 4 pixels per
    // millimetre and a frame left of 1000, which is 10 mm, device x 40 scales to about 28.35
    // points and the shift of -28.35 brings it to 0.
    metrics.deviceToSurface = {pointsPerMm / metrics.pixelsPerMmX,
                               0,
                               0,
                               pointsPerMm / metrics.pixelsPerMmY,
                               -left * pointsPerMm,
                               -top * pointsPerMm};
    return metrics;
}

// The corners are passed on in recorded order, so left may exceed right and top may exceed bottom.
RectD EmfPlayer::rectAt(const RecordReader &r, size_t offset)
{
    const auto box = r.at<U_RECTL>(offset);
    return {double(box.left), double(box.top), double(box.right), double(box.bottom)};
}

void EmfPlayer::play()
{
    const char *base = reinterpret_cast<const char *>(m_data);
    const char *limit = base + m_size;
    size_t offset = 0;
    while (offset < m_size) {
        uint32_t size = 0, type = 0;
        // The size check must come before anything else reads the record. The minimum of 8 covers
        // the type and size fields and makes the loop advance. Comparing with m_size - offset
        // cannot wrap, since offset is below m_size here.
        if (!U_emf_record_sizeok(base + offset, limit, &size, &type, 1) || size < 8 || size > m_size - offset)
            throw BadMetafileError("record size does not fit the metafile");
        if (checkedByLibrary(type) && !U_emf_record_safe(base + offset))
            throw BadMetafileError("record contents do not fit the record");
        if (offset == 0 && type != U_EMR_HEADER)
            throw BadMetafileError("metafile does not start with a header");
        // Bytes after the end record are ignored.
        if (type == U_EMR_EOF)
            return;
        // The reader covers this record alone, starting at its type field, so handlers count
        // offsets from there and find the first field after type and size at 8.
        const RecordReader record(m_data + offset, size);
        // Evaluation stops at the first dispatcher that returns true. dispatchOutput comes last
        // and its result is not used, so a type nobody handles is skipped.
        if (!dispatchMapping(type, record) && !dispatchState(type, record) && !dispatchObject(type, record)
            && !dispatchPath(type, record) && !dispatchShape(type, record))
            dispatchOutput(type, record);
        offset += size;
    }
    throw BadMetafileError("metafile ends without its end record");
}

bool EmfPlayer::dispatchMapping(uint32_t type, const RecordReader &r)
{
    DeviceContext &dc = m_renderer.dc();
    // Extents only count in the scalable modes, as on the recording device.
    const bool scalable = dc.mapMode == gdi::MapIsotropic || dc.mapMode == gdi::MapAnisotropic;
    // Works in double, so the product cannot overflow an integer: 1000 scaled by 3/4 gives 750. A
    // zero denominator leaves the extent as it was.
    auto scaled = [](double value, int32_t num, int32_t denom) { return denom == 0 ? value : value * num / denom; };
    switch (type) {
    case U_EMR_SETWINDOWEXTEX:
        // A zero in either direction rejects the whole record, and the previous extent stays in
        // force.
        if (scalable && r.at<int32_t>(8) != 0 && r.at<int32_t>(12) != 0)
            dc.windowExt = pointAt(r, 8);
        break;
    case U_EMR_SETWINDOWORGEX:
        dc.windowOrg = pointAt(r, 8);
        break;
    case U_EMR_SETVIEWPORTEXTEX:
        if (scalable && r.at<int32_t>(8) != 0 && r.at<int32_t>(12) != 0)
            dc.viewportExt = pointAt(r, 8);
        break;
    case U_EMR_SETVIEWPORTORGEX:
        dc.viewportOrg = pointAt(r, 8);
        break;
    case U_EMR_SCALEVIEWPORTEXTEX:
        // The record holds numerator and denominator for x, then the same pair for y.
        if (scalable)
            dc.viewportExt = {scaled(dc.viewportExt.x, r.at<int32_t>(8), r.at<int32_t>(12)),
                              scaled(dc.viewportExt.y, r.at<int32_t>(16), r.at<int32_t>(20))};
        break;
    case U_EMR_SCALEWINDOWEXTEX:
        if (scalable)
            dc.windowExt = {scaled(dc.windowExt.x, r.at<int32_t>(8), r.at<int32_t>(12)),
                            scaled(dc.windowExt.y, r.at<int32_t>(16), r.at<int32_t>(20))};
        break;
    case U_EMR_SETMAPMODE:
        dc.setMapMode(r.at<int32_t>(8));
        break;
    case U_EMR_SETWORLDTRANSFORM: {
        const Affine world = affineAt(r, 8);
        // A matrix with an infinite or undefined entry is dropped and the previous one stays, as
        // it would otherwise spoil every coordinate mapped after it.
        if (world.isFinite())
            dc.world = world;
        break;
    }
    case U_EMR_MODIFYWORLDTRANSFORM:
        modifyWorldTransform(r);
        break;
    default:
        return false;
    }
    return true;
}

bool EmfPlayer::dispatchState(uint32_t type, const RecordReader &r)
{
    DeviceContext &dc = m_renderer.dc();
    switch (type) {
    case U_EMR_SETBKMODE:
        dc.backgroundMode = r.at<int32_t>(8);
        break;
    case U_EMR_SETPOLYFILLMODE:
        dc.polyFillMode = r.at<int32_t>(8);
        break;
    case U_EMR_SETTEXTALIGN:
        dc.textAlign = r.at<uint32_t>(8);
        break;
    case U_EMR_SETTEXTCOLOR:
        dc.textColor = r.at<uint32_t>(8) & 0xFFFFFF;
        break;
    case U_EMR_SETBKCOLOR:
        dc.backgroundColor = r.at<uint32_t>(8) & 0xFFFFFF;
        break;
    case U_EMR_SETARCDIRECTION:
        // 2 means clockwise; any other value counts as counterclockwise.
        dc.arcClockwise = r.at<int32_t>(8) == 2;
        break;
    case U_EMR_SETMITERLIMIT:
        dc.miterLimit = r.at<float>(8);
        break;
    case U_EMR_MOVETOEX:
        m_renderer.moveTo(pointAt(r, 8));
        break;
    case U_EMR_SAVEDC:
        m_renderer.saveDC();
        break;
    case U_EMR_RESTOREDC:
        m_renderer.restoreDC(r.at<int32_t>(8));
        break;
    case U_EMR_OFFSETCLIPRGN:
        m_renderer.offsetClip(r.at<int32_t>(8), r.at<int32_t>(12));
        break;
    case U_EMR_EXCLUDECLIPRECT:
    case U_EMR_INTERSECTCLIPRECT: {
        const RectD rect = rectAt(r, 8);
        type == U_EMR_EXCLUDECLIPRECT ? m_renderer.excludeClipRect(rect) : m_renderer.intersectClipRect(rect);
        break;
    }
    case U_EMR_EXTSELECTCLIPRGN:
        extSelectClipRegion(r);
        break;
    case U_EMR_SELECTCLIPPATH:
        m_renderer.selectClipPath(static_cast<ClipCombine>(r.at<uint32_t>(8)));
        break;
    default:
        return false;
    }
    return true;
}

// The matrix takes six floats from offset 8, which puts the mode at 32. The result is built in a
// copy, so a rejected change leaves the device context untouched.
void EmfPlayer::modifyWorldTransform(const RecordReader &r)
{
    DeviceContext &dc = m_renderer.dc();
    const Affine change = affineAt(r, 8);
    Affine result = dc.world;
    switch (r.at<uint32_t>(32)) {
    case U_MWT_IDENTITY:
        result = Affine();
        break;
    // Left multiplication applies the change before the existing transform, right multiplication
    // after it. With a world that doubles and a change that adds 10, x = 1 becomes 22 on the left
    // and 12 on the right.
    case U_MWT_LEFTMULTIPLY:
        result = change.then(dc.world);
        break;
    case U_MWT_RIGHTMULTIPLY:
        result = dc.world.then(change);
        break;
    case 4:
        result = change;
        break; // MWT_SET
    default:
        break;
    }
    // Finite matrices can still overflow when multiplied, so the product is tested rather than the
    // input.
    if (result.isFinite())
        dc.world = result;
}

// The type alone decides what happens; the record's contents are not read.
bool EmfPlayer::dispatchPath(uint32_t type, const RecordReader &)
{
    switch (type) {
    case U_EMR_BEGINPATH:
        m_renderer.beginPath();
        break;
    case U_EMR_ENDPATH:
        m_renderer.endPath();
        break;
    case U_EMR_CLOSEFIGURE:
        m_renderer.closeFigure();
        break;
    case U_EMR_ABORTPATH:
        m_renderer.abortPath();
        break;
    case U_EMR_FILLPATH:
        m_renderer.fillPath();
        break;
    case U_EMR_STROKEPATH:
        m_renderer.strokePath();
        break;
    case U_EMR_STROKEANDFILLPATH:
        m_renderer.strokeAndFillPath();
        break;
    case U_EMR_FLATTENPATH:
    case U_EMR_WIDENPATH:
        break; // curves stay curves; widening is not followed
    default:
        return false;
    }
    return true;
}

} // namespace emfpages
