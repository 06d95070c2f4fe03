#pragma once

#include <cstdint>

namespace emfpages {

// A page's size in PDF points together with the code and orientation it was set by.
struct PageGeometry {
    int sizeCode = 2;
    int orientation = 0;
    int width = 595;
    int height = 842;

    static PageGeometry a4Portrait() { return {}; }
    void applySizeCode(int code, int32_t userWidth, int32_t userHeight);
    void applyOrientation(int newOrientation);
};

} // namespace emfpages
