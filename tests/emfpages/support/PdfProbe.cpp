/*
 * Inspects a PDF by running command-line tools on it and parsing what they print; only rawBytes()
 * opens the file directly. The queries put the stored path through quoted() and hand the command
 * to runCommand(), which returns standard output. Nothing is cached, so each query sees the file
 * as it is at that moment. Failures raise no exception here: they show up as empty text, an empty
 * list or an image without pixels.
 */
#include "PdfProbe.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

// Wraps the text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and reopens it: it's becomes 'it'\''s'.
std::string PdfProbe::quoted(const std::string &text)
{
    std::string out = "'";
    for (char ch : text)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

// The exit status is dropped, so a command that fails silently looks like one that prints nothing.
std::string PdfProbe::runCommand(const std::string &command)
{
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string output;
    if (!pipe)
        return output;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        output.append(buffer, got);
    return output;
}

std::vector<PdfProbe::PageSize> PdfProbe::pageSizes() const
{
    std::istringstream lines(runCommand("pdfinfo -f 1 -l 9999 " + quoted(m_path) + " 2>/dev/null"));
    std::vector<PageSize> sizes;
    std::string line;
    while (std::getline(lines, line)) {
        int page = 0;
        PageSize size;
        // A space in the format matches any run of blanks, including none. The "Pages:" total
        // still fails, since %d meets the letter s, so only per-page size lines count.
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &size.width, &size.height) == 3)
            sizes.push_back(size);
    }
    return sizes;
}

std::string PdfProbe::text() const
{
    return runCommand("pdftotext -enc UTF-8 " + quoted(m_path) + " - 2>/dev/null");
}

std::string PdfProbe::fontList() const
{
    return runCommand("pdffonts " + quoted(m_path) + " 2>/dev/null");
}

std::string PdfProbe::rawBytes() const
{
    std::ifstream file(m_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

PdfProbe::Image PdfProbe::render(int page, int dpi) const
{
    Image image;
    const std::string output = runCommand("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l "
                                          + std::to_string(page) + " " + quoted(m_path) + " 2>/dev/null");
    int maxValue = 0, consumed = 0;
    // %n stores the header length and is not counted in the result, hence 3.
    if (std::sscanf(output.c_str(), "P6 %d %d %d%n", &image.width, &image.height, &maxValue, &consumed) != 3)
        return image;
    // One whitespace byte separates the header from the pixels. For "P6\n595 842\n255\n" consumed
    // is 14 and the pixels start at 15.
    const size_t start = static_cast<size_t>(consumed) + 1;
    const size_t bytes = static_cast<size_t>(image.width) * image.height * 3;
    // Truncated output leaves rgb empty although width and height are set; pixel() then answers as
    // for a point outside.
    if (output.size() >= start + bytes)
        image.rgb.assign(output.begin() + start, output.begin() + start + bytes);
    return image;
}

uint32_t PdfProbe::Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height || rgb.empty())
        return 0xFF000000;
    const uint8_t *p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
    return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

bool colourNear(uint32_t actual, uint32_t expected, int tolerance)
{
    // The outside marker from pixel() has its top byte set, so it matches no colour, not even
    // black.
    if (actual > 0xFFFFFF)
        return false;
    // Each channel must be within tolerance by itself: at 40, 0xD80000 is near 0xFF0000 because
    // the reds differ by 39.
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return false;
    }
    return true;
}
