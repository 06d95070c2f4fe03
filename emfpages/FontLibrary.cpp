#include "FontLibrary.h"

#include "Errors.h"

#include <array>
#include <iterator>
#include <cctype>
#include <unistd.h>

namespace emfpages {

namespace {

constexpr std::array<char16_t, 32> kWinAnsiHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const char *const kEncodings[] = {"WinAnsiEncoding", "CP1250", "CP1251", "CP1253", "CP1254", "CP1257"};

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

const std::map<char16_t, unsigned char> &FontLibrary::bytesOf(unsigned encoding)
{
    auto found = m_encodingBytes.find(encoding);
    if (found != m_encodingBytes.end())
        return found->second;
    std::map<char16_t, unsigned char> &bytes = m_encodingBytes[encoding];
    if (HPDF_Encoder encoder = HPDF_GetEncoder(m_doc, kEncodings[encoding])) {
        for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
            const HPDF_UNICODE unicode = HPDF_Encoder_GetUnicode(encoder, static_cast<HPDF_UINT16>(byte));
            if (unicode != 0)
                bytes.emplace(static_cast<char16_t>(unicode), static_cast<unsigned char>(byte));
        }
    } else {
        HPDF_ResetError(m_doc);
        m_forgetError();
    }
    return bytes;
}

FontLibrary::EncodedChar FontLibrary::encode(char16_t ch)
{
    const unsigned char winAnsi = winAnsiByte(ch);
    if (winAnsi != '?' || ch == u'?')
        return {winAnsi, 0};
    for (unsigned encoding = 1; encoding < std::size(kEncodings); ++encoding) {
        const auto &bytes = bytesOf(encoding);
        if (auto found = bytes.find(ch); found != bytes.end())
            return {found->second, static_cast<unsigned char>(encoding)};
    }
    return {'?', 0};
}

HPDF_Font FontLibrary::font(const std::u16string &face, bool bold, bool italic, unsigned encoding)
{
    if (encoding >= std::size(kEncodings))
        encoding = 0;
    const Family family = familyOf(face);
    const auto key = std::make_tuple(family, bold, italic, encoding);
    if (auto found = m_fonts.find(key); found != m_fonts.end())
        return found->second;
    const char *name = loadFontName(family, bold, italic);
    HPDF_Font loaded = HPDF_GetFont(m_doc, name, kEncodings[encoding]);
    if (loaded == nullptr && encoding != 0) {
        HPDF_ResetError(m_doc);
        m_forgetError();
        loaded = HPDF_GetFont(m_doc, name, kEncodings[0]);
    }
    if (loaded == nullptr) {
        m_forgetError();
        throw EmfPagesError(ResultCode::PdfError, std::string("no font ") + name);
    }
    m_fonts.emplace(key, loaded);
    return loaded;
}

const char *FontLibrary::loadFontName(Family family, bool bold, bool italic)
{
    const auto key = std::make_tuple(family, bold, italic);
    if (auto found = m_fontNames.find(key); found != m_fontNames.end())
        return found->second;
    static const char *const familyFile[] = {"LiberationSans", "LiberationSerif", "LiberationMono"};
    static const char *const styleFile[] = {"-Regular.ttf", "-Italic.ttf", "-Bold.ttf", "-BoldItalic.ttf"};
    const std::string fileName = std::string(familyFile[static_cast<int>(family)])
        + styleFile[(bold ? 2 : 0) + (italic ? 1 : 0)];
    const char *name = nullptr;
    for (const char *folder : kFontFolders) {
        const std::string path = folder + fileName;
        if (access(path.c_str(), R_OK) != 0)
            continue;
        name = HPDF_LoadTTFontFromFile(m_doc, path.c_str(), HPDF_TRUE);
        if (name != nullptr)
            break;
        HPDF_ResetError(m_doc);
        m_forgetError();
    }
    if (name == nullptr) {
        // Without the metric twins installed, fall back to the viewer's standard fonts.
        static const char *const standard[3][4] = {
            {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"},
            {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"},
            {"Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"}};
        name = standard[static_cast<int>(family)][(bold ? 2 : 0) + (italic ? 1 : 0)];
    }
    m_fontNames.emplace(key, name);
    return name;
}

} // namespace emfpages
