#pragma once

#include "GdiObjects.h"
#include "GdiRenderer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace emfpages {

class PdfDocument;
class RecordReader;

// Plays a Windows metafile with a placeable header: its bounding box at the page's top-left
// corner, at the size the header's units per inch give it.
class WmfPlayer final
{
public:
    WmfPlayer(PdfDocument &document, const uint8_t *data, size_t size);
    void play();

    static bool recognizes(const uint8_t *data, size_t size);

private:
    void setUpMapping();
    bool dispatchMapping(uint16_t function, const RecordReader &record);
    bool dispatchState(uint16_t function, const RecordReader &record);
    bool dispatchObject(uint16_t function, const RecordReader &record);
    bool dispatchShape(uint16_t function, const RecordReader &record);
    bool dispatchOutput(uint16_t function, const RecordReader &record);

    void addObject(GdiObject object);
    void selectObject(uint16_t index);
    void createPen(const RecordReader &record);
    void createBrush(const RecordReader &record);
    void createFont(const RecordReader &record);
    void polyPolygon(const RecordReader &record);
    void textOut(const RecordReader &record);
    void extTextOut(const RecordReader &record);
    void bitmapRecord(uint16_t function, const RecordReader &record);

    PdfDocument &m_document;
    const uint8_t *m_data;
    size_t m_size;
    GdiRenderer m_renderer;
    std::vector<std::optional<GdiObject>> m_objects;
};

} // namespace emfpages
