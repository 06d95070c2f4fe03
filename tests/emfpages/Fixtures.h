#pragma once

#include "EmfBuilder.h"

#include <uemf.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Small pictures shared by the tests; positions in tenths of a millimetre.
namespace fixtures {

// An A4 picture with one filled rectangle from (x1, y1) to (x2, y2) millimetres.
inline std::vector<uint8_t> filledRectangle(int x1, int y1, int x2, int y2, uint32_t rgb, int widthMm = 210,
                                            int heightMm = 297)
{
    EmfBuilder emf(widthMm, heightMm);
    emf.select(emf.solidBrush(rgb)).selectStock(U_NULL_PEN);
    emf.rectangle(x1 * 10, y1 * 10, x2 * 10, y2 * 10);
    return emf.finish();
}

inline std::vector<uint8_t> readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline std::string dataFile(const std::string &name)
{
    return std::string(EMFPAGES_TEST_DATA) + "/" + name;
}

// Points (and pixels at 72 per inch) of a length in millimetres.
inline int pt(double mm)
{
    return static_cast<int>(mm * 72 / 25.4 + 0.5);
}

} // namespace fixtures
