#pragma once

#include <uwmf.h>

#include <cstdint>
#include <string>
#include <vector>

// Writes placeable Windows metafile fixtures with libUEMF, in tenths of a millimetre
// (254 units per inch); colours are 0xRRGGBB.
class WmfBuilder final
{
public:
    WmfBuilder(int widthMm, int heightMm);
    ~WmfBuilder();
    WmfBuilder(const WmfBuilder &) = delete;
    WmfBuilder &operator=(const WmfBuilder &) = delete;

    WmfBuilder &add(char *record);
    uint32_t solidBrush(uint32_t rgb);
    uint32_t font(const std::string &face, int height);
    WmfBuilder &select(uint32_t handle);
    WmfBuilder &rectangle(int left, int top, int right, int bottom);
    // Text as Windows-1252 bytes, with the font's own advances unless advances are given.
    WmfBuilder &text(int x, int y, const std::string &windows1252, const std::vector<int16_t> &advances = {});
    // The 8×8 quadrant bitmap of EmfBuilder, 24 bits per pixel, through STRETCHDIB or DIBSTRETCHBLT.
    WmfBuilder &quadrantBitmap(int x, int y, int width, int height, bool stretchBlt);

    std::vector<uint8_t> finish();

private:
    std::string m_path;
    WMFTRACK *m_track = nullptr;
    WMFHANDLES *m_handles = nullptr;
};
