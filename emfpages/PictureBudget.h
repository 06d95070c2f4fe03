#pragma once

#include <cstddef>
#include <cstdint>

namespace emfpages {

// What one picture may make the library do. A picture is untrusted input: a few bytes can ask
// for millions of path points, page operations or bitmap pixels. Every charge beyond a limit
// ends the picture as a damaged one; the document and the next picture are not affected.
class PictureBudget final
{
public:
    // Dozens of times what real pages need (the dense test and benchmark pages: at most some
    // 4,000 points and 1,300 operations), yet small enough that no picture keeps the library busy
    // for long or takes much memory, even under the fuzzer's sanitizers.
    static constexpr uint64_t kMaxPathPoints = 100'000;
    static constexpr uint64_t kMaxPrimitives = 25'000;
    static constexpr uint64_t kMaxPixels = 50'000'000;
    static constexpr size_t kMaxSaveNesting = 4096;

    // Points that records list (polygons, lines, curves), before they are read.
    void chargeListedPoints(uint64_t count);
    // Points of paths written to the page or collected in an open path bracket.
    void chargePoints(uint64_t count);
    // Page operations: fills, strokes, clip areas, images, text runs, copied clip entries.
    void chargePrimitives(uint64_t count = 1);
    // Bitmap pixels decoded or handed to the PDF writer to decode.
    void chargePixels(uint64_t count);

    uint64_t listedPoints() const { return m_listedPoints; }
    uint64_t points() const { return m_points; }
    uint64_t primitives() const { return m_primitives; }
    uint64_t pixels() const { return m_pixels; }

private:
    uint64_t m_listedPoints = 0;
    uint64_t m_points = 0;
    uint64_t m_primitives = 0;
    uint64_t m_pixels = 0;
};

} // namespace emfpages
