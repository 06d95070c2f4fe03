// The writer's quick ways against the general ones they stand in for: numbers of page content
// against the standard conversion, embedded font programs against the ones libharu writes.
#include "FontProgram.h"
#include "PdfNumber.h"
#include "TestHarness.h"

#include <hpdf.h>
#include <hpdf_conf.h>
#include <hpdf_doc.h>
#include <hpdf_fontdef.h>
#include <hpdf_streams.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

namespace {

// Rounded to thousandths by the standard conversion, then trimmed.
std::string standardText(double value)
{
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, -1.0e7, 1.0e7);
    char buffer[32];
    char *end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    const std::string text(buffer, end);
    return text == "-0" ? "0" : text;
}

std::string contentText(double value)
{
    std::string out;
    emfpages::appendPdfNumber(out, value);
    return out;
}

std::vector<uint8_t> readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> libharusProgram(HPDF_FontDef fontdef)
{
    HPDF_Stream stream = HPDF_MemStream_New(fontdef->mmgr, HPDF_STREAM_BUF_SIZ);
    std::vector<uint8_t> bytes;
    if (HPDF_TTFontDef_SaveFontData(fontdef, stream) == HPDF_OK) {
        bytes.resize(HPDF_Stream_Size(stream));
        HPDF_UINT size = static_cast<HPDF_UINT>(bytes.size());
        HPDF_Stream_Seek(stream, 0, HPDF_SEEK_SET);
        HPDF_Stream_Read(stream, bytes.data(), &size);
        bytes.resize(size);
    }
    HPDF_Stream_Free(stream);
    return bytes;
}

std::string everyWinAnsiCode()
{
    std::string text;
    for (int code = 0x20; code <= 0xFF; ++code)
        text += static_cast<char>(code);
    return text;
}

} // namespace

TEST_CASE(contentNumbersAsTheStandardConversionRoundsThem)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinite = std::numeric_limits<double>::infinity();
    struct Row {
        double value;
        const char *text;
    };
    // 0.0005 (as stored) lies a little above the tie; odd sixteenths are ties and go to the even
    // thousandth; beyond 1e7 numbers stop.
    const Row rows[] = {
        {0, "0"},
        {-0.0, "0"},
        {-0.0004, "0"},
        {0.0005, "0.001"},
        {0.0625, "0.062"},
        {0.1875, "0.188"},
        {-2.5625, "-2.562"},
        {1.5, "1.5"},
        {-0.5, "-0.5"},
        {0.1, "0.1"},
        {595.2756, "595.276"},
        {841.88976, "841.89"},
        {1e7, "10000000"},
        {-3e9, "-10000000"},
        {notANumber, "0"},
        {infinite, "0"},
        {-infinite, "0"},
        {4.9e-324, "0"},
        {9999999.9995, "10000000"},
    };
    for (const Row &row : rows) {
        CHECK_EQ_ROW(row.text, contentText(row.value), std::string(row.text));
        CHECK_EQ_ROW(row.text, standardText(row.value), std::string(row.text));
    }
    // Values of every size a page sees, and ties (odd sixteenths) in particular.
    std::mt19937_64 random(26);
    std::uniform_real_distribution<double> unit(-1, 1);
    int differing = 0;
    for (int i = 0; i < 300000 && differing == 0; ++i) {
        const double value = i % 3 == 0 ? (i / 3 - 50000) / 16.0 : unit(random) * std::pow(10.0, i % 12 - 4);
        if (contentText(value) != standardText(value))
            ++differing, CHECK_EQ(contentText(value), standardText(value));
    }
}

TEST_CASE(fontProgramsAreTheOnesLibharuWrites)
{
    CHECK(emfpages::fontProgramsSupported());
    const std::string liberation = "/usr/share/fonts/truetype/liberation2/";
    struct Row {
        std::string file;
        const char *encoding;
        std::string text; // marks the glyphs the document uses
        bool written; // false: left to libharu
    };
    const Row rows[] = {
        {liberation + "LiberationSans-Regular.ttf", "WinAnsiEncoding", "Projektbericht 45,50 \x80", true},
        {liberation + "LiberationSerif-Bold.ttf", "WinAnsiEncoding", everyWinAnsiCode(), true}, // composites too
        {liberation + "LiberationMono-Italic.ttf", "CP1250", "\xA3\xF3\x64\x9F, Dvo\xF8\xE1k", true},
        {liberation + "LiberationSans-BoldItalic.ttf", "WinAnsiEncoding", "", true}, // only the missing glyph
        // Glyph offsets in the short form, where a face that has them is installed.
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", "WinAnsiEncoding", "Halbfett", true},
        // Without the hinting tables libharu keeps, libharu writes the program itself.
        {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", "WinAnsiEncoding", "Zeit", false},
    };
    for (const Row &row : rows) {
        if (access(row.file.c_str(), R_OK) != 0 && row.file.find("DejaVu") != std::string::npos)
            continue;
        HPDF_Doc doc = HPDF_New(nullptr, nullptr);
        const char *name = HPDF_LoadTTFontFromFile(doc, row.file.c_str(), HPDF_TRUE);
        CHECK_EQ_ROW(row.file, name != nullptr, true);
        if (name == nullptr) {
            HPDF_Free(doc);
            continue;
        }
        HPDF_Font font = HPDF_GetFont(doc, name, row.encoding);
        HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE *>(row.text.data()),
                            static_cast<HPDF_UINT>(row.text.size()));
        HPDF_FontDef fontdef = HPDF_GetFontDef(doc, name);
        const std::vector<uint8_t> ours = emfpages::subsetFontProgram(fontdef, readFile(row.file));
        CHECK_EQ_ROW(row.file, !ours.empty(), row.written);
        if (row.written) {
            const std::vector<uint8_t> libharus = libharusProgram(fontdef);
            CHECK_EQ_ROW(row.file, ours.size(), libharus.size());
            const auto differ = std::mismatch(ours.begin(), ours.end(), libharus.begin(), libharus.end());
            CHECK_EQ_ROW(row.file, differ.first - ours.begin(), static_cast<long>(ours.size()));
        }
        HPDF_Free(doc);
    }
}
