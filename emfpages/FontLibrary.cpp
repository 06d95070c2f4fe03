#include "FontLibrary.h"

#include "Errors.h"

#include <array>
#include <cctype>
#include <unistd.h>

namespace emfpages {

namespace {

constexpr std::array<char16_t, 32> kWinAnsiHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const char *const kFontFolders[] = {"/usr/share/fonts/truetype/liberation2/",
                                    "/usr/share/fonts/truetype/liberation/"};

std::string lowerAscii(const std::u16string &face)
{
    std::string out;
    for (char16_t ch : face) {
        if (ch == 0)
            break;
        out += ch < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(ch))) : '_';
    }
    return out;
}

bool contains(const std::string &text, const char *word)
{
    return text.find(word) != std::string::npos;
}

} // namespace

unsigned char FontLibrary::winAnsiByte(char16_t ch)
{
    if (ch == 0)
        return 0;
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    for (size_t i = 0; i < kWinAnsiHigh.size(); ++i)
        if (kWinAnsiHigh[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    if (ch == 0x2212)
        return '-';
    if (ch == 0x00A0 || ch == 0x2009 || ch == 0x202F)
        return ' ';
    return '?';
}

char16_t FontLibrary::fromWinAnsi(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kWinAnsiHigh[byte - 0x80] != 0 ? kWinAnsiHigh[byte - 0x80] : u'?';
    return byte;
}

FontLibrary::Family FontLibrary::familyOf(const std::u16string &face)
{
    const std::string name = lowerAscii(face);
    if (contains(name, "courier") || contains(name, "mono") || contains(name, "consolas")
        || contains(name, "fixed"))
        return Family::Mono;
    if (contains(name, "times") || (contains(name, "serif") && !contains(name, "sans"))
        || contains(name, "roman") || contains(name, "georgia") || contains(name, "cambria")
        || contains(name, "garamond") || contains(name, "book"))
        return Family::Serif;
    return Family::Sans;
}

double FontLibrary::averageCharWidth(const std::u16string &face)
{
    // xAvgCharWidth of the metric twins (shared with the faces they stand in for).
    switch (familyOf(face)) {
    case Family::Serif: return 821.0 / 2048;
    case Family::Mono: return 1229.0 / 2048;
    default: return 904.0 / 2048;
    }
}

HPDF_Font FontLibrary::font(const std::u16string &face, bool bold, bool italic)
{
    const auto key = std::make_tuple(familyOf(face), bold, italic);
    auto found = m_loaded.find(key);
    if (found != m_loaded.end())
        return found->second;
    HPDF_Font loaded = load(std::get<0>(key), bold, italic);
    m_loaded.emplace(key, loaded);
    return loaded;
}

HPDF_Font FontLibrary::load(Family family, bool bold, bool italic)
{
    static const char *const familyFile[] = {"LiberationSans", "LiberationSerif", "LiberationMono"};
    static const char *const styleFile[] = {"-Regular.ttf", "-Italic.ttf", "-Bold.ttf", "-BoldItalic.ttf"};
    const std::string fileName = std::string(familyFile[static_cast<int>(family)])
        + styleFile[(bold ? 2 : 0) + (italic ? 1 : 0)];
    for (const char *folder : kFontFolders) {
        const std::string path = folder + fileName;
        if (access(path.c_str(), R_OK) != 0)
            continue;
        const char *name = HPDF_LoadTTFontFromFile(m_doc, path.c_str(), HPDF_TRUE);
        if (name == nullptr) {
            HPDF_ResetError(m_doc);
            m_forgetError();
            continue;
        }
        HPDF_Font font = HPDF_GetFont(m_doc, name, "WinAnsiEncoding");
        if (font != nullptr)
            return font;
    }
    // Without the metric twins installed, fall back to the viewer's standard fonts.
    static const char *const standard[3][4] = {
        {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"},
        {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"},
        {"Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"}};
    HPDF_Font font = HPDF_GetFont(m_doc, standard[static_cast<int>(family)][(bold ? 2 : 0) + (italic ? 1 : 0)],
                                  "WinAnsiEncoding");
    if (font == nullptr) {
        m_forgetError();
        throw EmfPagesError(ResultCode::PdfError, "no font for " + fileName);
    }
    return font;
}

} // namespace emfpages
