#pragma once

#include <uemf.h>

#include <cstdint>
#include <string>
#include <vector>

// Writes enhanced metafile fixtures with libUEMF. Coordinates are device units of a
// reference device with 10 pixels per millimetre; colours are 0xRRGGBB.
class EmfBuilder final
{
public:
    EmfBuilder(int widthMm, int heightMm);
    ~EmfBuilder();
    EmfBuilder(const EmfBuilder &) = delete;
    EmfBuilder &operator=(const EmfBuilder &) = delete;

    // Appends a record made by one of libUEMF's *_set functions (takes ownership).
    EmfBuilder &add(char *record);

    uint32_t solidBrush(uint32_t rgb);
    uint32_t hatchBrush(uint32_t rgb, uint32_t hatch);
    uint32_t pen(uint32_t style, int width, uint32_t rgb);
    uint32_t font(const std::string &face, int height, int weight = 400, bool italic = false, int escapement = 0,
                  int width = 0);
    EmfBuilder &select(uint32_t handle);
    EmfBuilder &selectStock(uint32_t index);

    EmfBuilder &rectangle(int left, int top, int right, int bottom);
    EmfBuilder &ellipse(int left, int top, int right, int bottom);
    // With U_ETO_PDY in options, advances holds an x and a y advance per character.
    EmfBuilder &text(int x, int y, const std::string &utf8, const std::vector<uint32_t> &advances = {},
                     uint32_t options = U_ETO_NONE);
    // The same text as one string of a POLYTEXTOUTW record (libUEMF writes none; this one is
    // made from its EXTTEXTOUTW record, which differs by the string count).
    EmfBuilder &polyText(int x, int y, const std::string &utf8);
    // A 2×2-quadrant bitmap (top-left red, top-right blue, bottom-left green, bottom-right yellow).
    EmfBuilder &quadrantBitmap(int x, int y, int width, int height, int bitCount);
    // The quadrant bitmap run-length encoded at 8 bits per pixel.
    EmfBuilder &runLengthQuadrantBitmap(int x, int y, int width, int height);
    // The quadrant bitmap (24 bits) through TRANSPARENTBLT with blue as the see-through colour.
    EmfBuilder &quadrantBitmapBlueTransparent(int x, int y, int width, int height);
    // An alpha-blended 8×8 bitmap: left half opaque red, right half fully transparent.
    EmfBuilder &halfTransparentBitmap(int x, int y, int width, int height);
    EmfBuilder &textColor(uint32_t rgb);
    EmfBuilder &transparentText();

    std::vector<uint8_t> finish();

    static constexpr uint32_t Red = 0xFF0000, Blue = 0x0000FF, Green = 0x00FF00, Yellow = 0xFFFF00;

private:
    std::string m_path;
    EMFTRACK *m_track = nullptr;
    EMFHANDLES *m_handles = nullptr;
    int m_widthMm, m_heightMm;
};
