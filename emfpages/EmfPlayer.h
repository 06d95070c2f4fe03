#pragma once

#include "DeviceContext.h"
#include "GdiObjects.h"
#include "GdiRenderer.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace emfpages {

class PdfDocument;
class RecordReader;

// Plays an enhanced metafile's records onto the current page, its frame at the top-left corner.
class EmfPlayer final
{
public:
    EmfPlayer(PdfDocument &document, const uint8_t *data, size_t size);
    void play();

    // Whether the block starts like an enhanced metafile.
    static bool recognizes(const uint8_t *data, size_t size);

private:
    static DeviceMetrics readMetrics(const uint8_t *data, size_t size);
    // A RECTL field; shape, text and region records all carry them.
    static RectD rectAt(const RecordReader &record, size_t offset);
    // The rectangles of the region data at regionOffset.
    static std::vector<RectD> regionRects(const RecordReader &record, size_t regionOffset, uint32_t regionSize);
    bool dispatchMapping(uint32_t type, const RecordReader &record);
    bool dispatchState(uint32_t type, const RecordReader &record);
    bool dispatchObject(uint32_t type, const RecordReader &record);
    bool dispatchPath(uint32_t type, const RecordReader &record);
    bool dispatchShape(uint32_t type, const RecordReader &record);
    bool dispatchOutput(uint32_t type, const RecordReader &record);

    void createPen(const RecordReader &record);
    void createExtPen(const RecordReader &record);
    void createBrush(const RecordReader &record);
    void createPatternBrush(const RecordReader &record, size_t bmiFieldOffset);
    void createFont(const RecordReader &record);
    void selectObject(uint32_t handle);
    void modifyWorldTransform(const RecordReader &record);

    void polyPoints(uint32_t type, const RecordReader &record, bool shortPoints);
    void polyPolyPoints(uint32_t type, const RecordReader &record, bool shortPoints);
    void polyDraw(const RecordReader &record, bool shortPoints);
    void text(const RecordReader &record, bool wide);
    void polyText(const RecordReader &record, bool wide);
    size_t textAt(const RecordReader &record, size_t emrtext, bool wide); // returns where the next one starts
    void smallText(const RecordReader &record);
    void stretchDib(const RecordReader &record);
    void bitBlt(const RecordReader &record, bool stretch);
    void setDibToDevice(const RecordReader &record);
    void extSelectClipRegion(const RecordReader &record);
    void fillRegion(const RecordReader &record);
    void gradientFill(const RecordReader &record);

    PdfDocument &m_document;
    const uint8_t *m_data;
    size_t m_size;
    GdiRenderer m_renderer;
    std::unordered_map<uint32_t, GdiObject> m_objects;
};

} // namespace emfpages
