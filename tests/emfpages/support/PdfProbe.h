#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a PDF back through poppler-utils, as a person checking the output would.
class PdfProbe final
{
public:
    explicit PdfProbe(std::string pdfPath)
        : m_path(std::move(pdfPath))
    { }

    struct PageSize {
        double width = 0, height = 0;
    };
    std::vector<PageSize> pageSizes() const;
    std::string text() const;
    std::string fontList() const;
    std::string rawBytes() const;

    struct Image {
        int width = 0, height = 0;
        std::vector<uint8_t> rgb;
        uint32_t pixel(int x, int y) const; // 0xRRGGBB, 0xFF000000 outside
    };
    // Page rendered at 72 pixels per inch: one pixel per point.
    Image render(int page, int dpi = 72) const;

    static std::string runCommand(const std::string &command);
    static std::string quoted(const std::string &text);

private:
    std::string m_path;
};

// Colour distance per channel, for comparisons that tolerate anti-aliasing.
bool colourNear(uint32_t actual, uint32_t expected, int tolerance = 40);
