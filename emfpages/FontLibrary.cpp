/*
 * Turns metafile face names and UTF-16 characters into libharu fonts and single-byte codes. A
 * character goes through encode, which gives a byte and the index of its encoding; font has to be
 * asked with that same index for the byte to mean the same character. Fonts are looked up by
 * family, style and encoding, loaded from disk on first use and noted for the current document.
 * embedFonts walks those notes before the document is written; forgetDocument clears them
 * afterwards, while font names, file bytes and encoding tables stay cached.
 */
#include "FontLibrary.h"

#include "Errors.h"
#include "FontProgram.h"

#include <hpdf_doc.h>
#include <hpdf_fontdef.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace emfpages {

namespace {

// Unicode values of the Windows-1252 bytes 0x80 to 0x9F, by byte minus 0x80. A 0 marks a byte
// without a character, such as 0x81.
constexpr std::array<char16_t, 32> kWinAnsiHigh {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A base letter and a combining mark that one of the code pages holds as one character,
// sorted by base and mark: the canonical compositions of Unicode whose result lies in those
// code pages (taken from the Unicode character database, version 14).
struct Composition {
    char16_t base, mark, composed;
};
// composed searches this by halving, so new entries must keep the order. The array size must match
// too: spare elements would be zero-filled at the end and break the sorting.
constexpr std::array<Composition, 164> kCompositions {
    {{0x0041, 0x0300, 0x00C0}, {0x0041, 0x0301, 0x00C1}, {0x0041, 0x0302, 0x00C2}, {0x0041, 0x0303, 0x00C3},
     {0x0041, 0x0304, 0x0100}, {0x0041, 0x0306, 0x0102}, {0x0041, 0x0308, 0x00C4}, {0x0041, 0x030A, 0x00C5},
     {0x0041, 0x0328, 0x0104}, {0x0043, 0x0301, 0x0106}, {0x0043, 0x030C, 0x010C}, {0x0043, 0x0327, 0x00C7},
     {0x0044, 0x030C, 0x010E}, {0x0045, 0x0300, 0x00C8}, {0x0045, 0x0301, 0x00C9}, {0x0045, 0x0302, 0x00CA},
     {0x0045, 0x0304, 0x0112}, {0x0045, 0x0307, 0x0116}, {0x0045, 0x0308, 0x00CB}, {0x0045, 0x030C, 0x011A},
     {0x0045, 0x0328, 0x0118}, {0x0047, 0x0306, 0x011E}, {0x0047, 0x0327, 0x0122}, {0x0049, 0x0300, 0x00CC},
     {0x0049, 0x0301, 0x00CD}, {0x0049, 0x0302, 0x00CE}, {0x0049, 0x0304, 0x012A}, {0x0049, 0x0307, 0x0130},
     {0x0049, 0x0308, 0x00CF}, {0x0049, 0x0328, 0x012E}, {0x004B, 0x0327, 0x0136}, {0x004C, 0x0301, 0x0139},
     {0x004C, 0x030C, 0x013D}, {0x004C, 0x0327, 0x013B}, {0x004E, 0x0301, 0x0143}, {0x004E, 0x0303, 0x00D1},
     {0x004E, 0x030C, 0x0147}, {0x004E, 0x0327, 0x0145}, {0x004F, 0x0300, 0x00D2}, {0x004F, 0x0301, 0x00D3},
     {0x004F, 0x0302, 0x00D4}, {0x004F, 0x0303, 0x00D5}, {0x004F, 0x0304, 0x014C}, {0x004F, 0x0308, 0x00D6},
     {0x004F, 0x030B, 0x0150}, {0x0052, 0x0301, 0x0154}, {0x0052, 0x030C, 0x0158}, {0x0052, 0x0327, 0x0156},
     {0x0053, 0x0301, 0x015A}, {0x0053, 0x030C, 0x0160}, {0x0053, 0x0327, 0x015E}, {0x0054, 0x030C, 0x0164},
     {0x0054, 0x0327, 0x0162}, {0x0055, 0x0300, 0x00D9}, {0x0055, 0x0301, 0x00DA}, {0x0055, 0x0302, 0x00DB},
     {0x0055, 0x0304, 0x016A}, {0x0055, 0x0308, 0x00DC}, {0x0055, 0x030A, 0x016E}, {0x0055, 0x030B, 0x0170},
     {0x0055, 0x0328, 0x0172}, {0x0059, 0x0301, 0x00DD}, {0x0059, 0x0308, 0x0178}, {0x005A, 0x0301, 0x0179},
     {0x005A, 0x0307, 0x017B}, {0x005A, 0x030C, 0x017D}, {0x0061, 0x0300, 0x00E0}, {0x0061, 0x0301, 0x00E1},
     {0x0061, 0x0302, 0x00E2}, {0x0061, 0x0303, 0x00E3}, {0x0061, 0x0304, 0x0101}, {0x0061, 0x0306, 0x0103},
     {0x0061, 0x0308, 0x00E4}, {0x0061, 0x030A, 0x00E5}, {0x0061, 0x0328, 0x0105}, {0x0063, 0x0301, 0x0107},
     {0x0063, 0x030C, 0x010D}, {0x0063, 0x0327, 0x00E7}, {0x0064, 0x030C, 0x010F}, {0x0065, 0x0300, 0x00E8},
     {0x0065, 0x0301, 0x00E9}, {0x0065, 0x0302, 0x00EA}, {0x0065, 0x0304, 0x0113}, {0x0065, 0x0307, 0x0117},
     {0x0065, 0x0308, 0x00EB}, {0x0065, 0x030C, 0x011B}, {0x0065, 0x0328, 0x0119}, {0x0067, 0x0306, 0x011F},
     {0x0067, 0x0327, 0x0123}, {0x0069, 0x0300, 0x00EC}, {0x0069, 0x0301, 0x00ED}, {0x0069, 0x0302, 0x00EE},
     {0x0069, 0x0304, 0x012B}, {0x0069, 0x0308, 0x00EF}, {0x0069, 0x0328, 0x012F}, {0x006B, 0x0327, 0x0137},
     {0x006C, 0x0301, 0x013A}, {0x006C, 0x030C, 0x013E}, {0x006C, 0x0327, 0x013C}, {0x006E, 0x0301, 0x0144},
     {0x006E, 0x0303, 0x00F1}, {0x006E, 0x030C, 0x0148}, {0x006E, 0x0327, 0x0146}, {0x006F, 0x0300, 0x00F2},
     {0x006F, 0x0301, 0x00F3}, {0x006F, 0x0302, 0x00F4}, {0x006F, 0x0303, 0x00F5}, {0x006F, 0x0304, 0x014D},
     {0x006F, 0x0308, 0x00F6}, {0x006F, 0x030B, 0x0151}, {0x0072, 0x0301, 0x0155}, {0x0072, 0x030C, 0x0159},
     {0x0072, 0x0327, 0x0157}, {0x0073, 0x0301, 0x015B}, {0x0073, 0x030C, 0x0161}, {0x0073, 0x0327, 0x015F},
     {0x0074, 0x030C, 0x0165}, {0x0074, 0x0327, 0x0163}, {0x0075, 0x0300, 0x00F9}, {0x0075, 0x0301, 0x00FA},
     {0x0075, 0x0302, 0x00FB}, {0x0075, 0x0304, 0x016B}, {0x0075, 0x0308, 0x00FC}, {0x0075, 0x030A, 0x016F},
     {0x0075, 0x030B, 0x0171}, {0x0075, 0x0328, 0x0173}, {0x0079, 0x0301, 0x00FD}, {0x0079, 0x0308, 0x00FF},
     {0x007A, 0x0301, 0x017A}, {0x007A, 0x0307, 0x017C}, {0x007A, 0x030C, 0x017E}, {0x00A8, 0x0301, 0x0385},
     {0x0391, 0x0301, 0x0386}, {0x0395, 0x0301, 0x0388}, {0x0397, 0x0301, 0x0389}, {0x0399, 0x0301, 0x038A},
     {0x0399, 0x0308, 0x03AA}, {0x039F, 0x0301, 0x038C}, {0x03A5, 0x0301, 0x038E}, {0x03A5, 0x0308, 0x03AB},
     {0x03A9, 0x0301, 0x038F}, {0x03B1, 0x0301, 0x03AC}, {0x03B5, 0x0301, 0x03AD}, {0x03B7, 0x0301, 0x03AE},
     {0x03B9, 0x0301, 0x03AF}, {0x03B9, 0x0308, 0x03CA}, {0x03BF, 0x0301, 0x03CC}, {0x03C5, 0x0301, 0x03CD},
     {0x03C5, 0x0308, 0x03CB}, {0x03C9, 0x0301, 0x03CE}, {0x03CA, 0x0301, 0x0390}, {0x03CB, 0x0301, 0x03B0},
     {0x0406, 0x0308, 0x0407}, {0x0413, 0x0301, 0x0403}, {0x0415, 0x0308, 0x0401}, {0x0418, 0x0306, 0x0419},
     {0x041A, 0x0301, 0x040C}, {0x0423, 0x0306, 0x040E}, {0x0433, 0x0301, 0x0453}, {0x0435, 0x0308, 0x0451},
     {0x0438, 0x0306, 0x0439}, {0x043A, 0x0301, 0x045C}, {0x0443, 0x0306, 0x045E}, {0x0456, 0x0308, 0x0457}}};

// The position here is the encoding index that encode returns and font accepts. WinAnsiEncoding
// must stay first, as index 0 is the fallback in both.
const char *const kEncodings[] = {"WinAnsiEncoding", "CP1250", "CP1251", "CP1253", "CP1254", "CP1257"};

// Tried in this order. The file name is appended directly, so each entry needs its closing slash.
const char *const kFontFolders[] = {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/"};

// Stops at the first zero, so a name padded with zeros compares like the bare name. Characters
// beyond ASCII become '_', which keeps them out of tolower and out of the word matches in
// familyOf.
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

std::vector<uint8_t> readWholeFile(const std::string &path)
{
    // Opened at the end so that tellg gives the size. A missing, unreadable or empty file all
    // yield an empty vector.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
    if (size <= 0)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    // A short read gives up the whole content rather than returning a file with a zeroed tail.
    if (!file.read(reinterpret_cast<char *>(bytes.data()), size))
        bytes.clear();
    return bytes;
}

// libharu's subset tags, given in the order the fonts are loaded: HPDFAA, HPDFAB, ...
std::string subsetTag(size_t index)
{
    std::string tag = "HPDFAA";
    for (size_t n = 0; n < index; ++n) {
        for (int i = 5; i >= 0; --i) {
            // Counts like an odometer from the last letter: index 25 gives HPDFAZ, and at 26 the
            // last letter wraps to A and carries, giving HPDFBA.
            if (++tag[i] <= 'Z')
                break;
            tag[i] = 'A';
        }
    }
    return tag;
}

} // namespace

unsigned char FontLibrary::winAnsiByte(char16_t ch)
{
    if (ch == 0)
        return 0;
    // In these two ranges Windows-1252 and Unicode have the same numbers.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    // The position gives the byte: U+2013 stands at index 22, so it becomes 0x96. The zero entries
    // cannot match, because ch == 0 has already returned.
    for (size_t i = 0; i < kWinAnsiHigh.size(); ++i)
        if (kWinAnsiHigh[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    // The minus sign has no Windows-1252 byte, so the hyphen stands in for it instead of '?'.
    if (ch == 0x2212)
        return '-';
    if (ch == 0x00A0 || ch == 0x2009 || ch == 0x202F)
        return ' ';
    return '?';
}

// The reverse of winAnsiByte. Bytes come back unchanged from a round trip except the unassigned
// ones, which turn into '?'.
char16_t FontLibrary::fromWinAnsi(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kWinAnsiHigh[byte - 0x80] != 0 ? kWinAnsiHigh[byte - 0x80] : u'?';
    return byte;
}

char16_t FontLibrary::composed(char16_t base, char16_t mark)
{
    // Marks outside the combining diacritics block have no entry in the table, so the search is
    // spared.
    if (mark < 0x0300 || mark > 0x036F)
        return 0;
    // lower_bound gives the first entry not below the key, which need not be a match: for U+0041
    // with U+0309 it lands on the entry for U+030A. Hence the comparison of both fields before the
    // result is used.
    const auto found = std::lower_bound(kCompositions.begin(), kCompositions.end(), std::pair(base, mark),
                                        [](const Composition &entry, const std::pair<char16_t, char16_t> &key) {
                                            return std::pair(entry.base, entry.mark) < key;
                                        });
    return found != kCompositions.end() && found->base == base && found->mark == mark ? found->composed : 0;
}

FontLibrary::Family FontLibrary::familyOf(const std::u16string &face)
{
    // The order of the tests decides for names with several of these words: "DejaVu Sans Mono" is
    // Mono because that test comes first, and "MS Sans Serif" is Sans because "sans" rules out the
    // "serif" match. A name with none of the words, or an empty one, is Sans.
    const std::string name = lowerAscii(face);
    if (contains(name, "courier") || contains(name, "mono") || contains(name, "consolas") || contains(name, "fixed"))
        return Family::Mono;
    if (contains(name, "times") || (contains(name, "serif") && !contains(name, "sans")) || contains(name, "roman")
        || contains(name, "georgia") || contains(name, "cambria") || contains(name, "garamond")
        || contains(name, "book"))
        return Family::Serif;
    return Family::Sans;
}

double FontLibrary::averageCharWidth(const std::u16string &face)
{
    // xAvgCharWidth of the metric twins (shared with the faces they stand in for).
    switch (familyOf(face)) {
    // The widths are in font units of 2048 to the em: 821 / 2048 is about 0.40 em, or 4.8 points
    // at a size of 12.
    case Family::Serif:
        return 821.0 / 2048;
    case Family::Mono:
        return 1229.0 / 2048;
    default:
        return 904.0 / 2048;
    }
}

const std::map<char16_t, unsigned char> &FontLibrary::bytesOf(unsigned encoding)
{
    auto found = m_encodingBytes.find(encoding);
    if (found != m_encodingBytes.end())
        return found->second;
    // The entry is created before the encoder is asked for, so an encoding that libharu cannot
    // supply leaves an empty map and is not tried again. Map references stay valid when other
    // encodings are added later.
    std::map<char16_t, unsigned char> &bytes = m_encodingBytes[encoding];
    if (HPDF_Encoder encoder = HPDF_GetEncoder(m_doc, kEncodings[encoding])) {
        for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
            const HPDF_UNICODE unicode = HPDF_Encoder_GetUnicode(encoder, static_cast<HPDF_UINT16>(byte));
            // emplace keeps the first entry, so if two bytes stand for the same character the
            // lower one is used.
            if (unicode != 0)
                bytes.emplace(static_cast<char16_t>(unicode), static_cast<unsigned char>(byte));
        }
    } else {
        // libharu keeps an error in the document until it is reset; left there, it would spoil
        // later calls. The second call clears the record kept on our side.
        HPDF_ResetError(m_doc);
        m_forgetError();
    }
    return bytes;
}

FontLibrary::EncodedChar FontLibrary::encode(char16_t ch)
{
    const unsigned char winAnsi = winAnsiByte(ch);
    // '?' is both a real character and winAnsiByte's sign of failure, so only the character itself
    // tells them apart.
    if (winAnsi != '?' || ch == u'?')
        return {winAnsi, 0};
    // The first encoding that holds the character wins. U+0416 is neither in Windows-1252 nor in
    // CP1250 but is byte 0xC6 in CP1251, so the result is {0xC6, 2}.
    for (unsigned encoding = 1; encoding < std::size(kEncodings); ++encoding) {
        const auto &bytes = bytesOf(encoding);
        if (auto found = bytes.find(ch); found != bytes.end())
            return {found->second, static_cast<unsigned char>(encoding)};
    }
    return {'?', 0};
}

HPDF_Font FontLibrary::font(const std::u16string &face, bool bold, bool italic, unsigned encoding)
{
    // Done before the key is built, so that an index out of range shares the cached WinAnsi font.
    if (encoding >= std::size(kEncodings))
        encoding = 0;
    const Family family = familyOf(face);
    // The key holds the family, not the face: "Arial" and "Verdana" both come out as Sans and
    // share one font.
    const auto key = std::make_tuple(family, bold, italic, encoding);
    if (auto found = m_fonts.find(key); found != m_fonts.end())
        return found->second;
    const char *name = loadFontName(family, bold, italic);
    // The subset tag is put on the font definition before this document makes a font from it.
    tagForDocument(name);
    HPDF_Font loaded = HPDF_GetFont(m_doc, name, kEncodings[encoding]);
    // The encoding may be what failed, so the same font is tried with WinAnsiEncoding. The result
    // is cached below under the encoding asked for, and the failing attempt is not repeated within
    // this document.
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
    // After the fallback above, the same handle can be listed twice. That does no harm: once
    // attachFontProgram has finished a font, it leaves it alone the second time.
    m_documentFonts.emplace_back(loaded, name);
    return loaded;
}

void FontLibrary::forgetDocument()
{
    // Call this only after embedFonts, which reads the list cleared here. Emptying m_documentFiles
    // also makes the next document's tags start again at HPDFAA.
    m_fonts.clear();
    m_documentFonts.clear();
    m_documentFiles.clear();
}

// A font file is loaded once for all documents, but each document names its fonts' subsets
// anew, in the order it uses them, as it would with the files loaded for it alone: subsets
// in one document need tags of their own.
void FontLibrary::tagForDocument(const char *name)
{
    // Standard fonts are not in m_fontFiles and get no tag. The find compares pointers, not text,
    // which works because loadFontName returns the same cached pointer for a family and style each
    // time.
    if (!m_fontFiles.contains(name)
        || std::find(m_documentFiles.begin(), m_documentFiles.end(), name) != m_documentFiles.end())
        return;
    if (HPDF_FontDef fontdef = HPDF_GetFontDef(m_doc, name)) {
        // The number of files tagged so far picks the tag: the first file of a document gets
        // HPDFAA, the second HPDFAB.
        std::string tag = subsetTag(m_documentFiles.size());
        HPDF_TTFontDef_SetTagName(fontdef, tag.data());
    }
    m_documentFiles.push_back(name);
}

void FontLibrary::embedFonts()
{
    for (const auto &[font, name] : m_documentFonts) {
        const auto file = m_fontFiles.find(name);
        // Only Failed is an error. With LeftToLibharu the font is untouched and libharu embeds it
        // itself when saving; standard fonts have no file entry and are skipped.
        if (file != m_fontFiles.end() && attachFontProgram(font, file->second) == Attached::Failed) {
            m_forgetError();
            throw EmfPagesError(ResultCode::PdfError, std::string("cannot embed font ") + name);
        }
    }
}

const char *FontLibrary::loadFontName(Family family, bool bold, bool italic)
{
    const auto key = std::make_tuple(family, bold, italic);
    // Fallback names are cached as well, so files missing at the first request are not looked for
    // again.
    if (auto found = m_fontNames.find(key); found != m_fontNames.end())
        return found->second;
    static const char *const familyFile[] = {"LiberationSans", "LiberationSerif", "LiberationMono"};
    static const char *const styleFile[] = {"-Regular.ttf", "-Italic.ttf", "-Bold.ttf", "-BoldItalic.ttf"};
    // The family's enum value and the style number index the arrays, so their order must match.
    // Bold counts 2 and italic 1: Serif in bold italic gives index 3 and
    // "LiberationSerif-BoldItalic.ttf".
    const std::string fileName
        = std::string(familyFile[static_cast<int>(family)]) + styleFile[(bold ? 2 : 0) + (italic ? 1 : 0)];
    const char *name = nullptr;
    for (const char *folder : kFontFolders) {
        const std::string path = folder + fileName;
        // Testing first means that a folder without the file raises no libharu error.
        if (access(path.c_str(), R_OK) != 0)
            continue;
        name = HPDF_LoadTTFontFromFile(m_doc, path.c_str(), HPDF_TRUE);
        if (name != nullptr) {
            // The entry is made even when no bytes are kept: its presence is what tells
            // tagForDocument and embedFonts that the font came from a file.
            m_fontFiles.emplace(name, fontProgramsSupported() ? readWholeFile(path) : std::vector<uint8_t>());
            break;
        }
        // The file was readable but refused, so the error is cleared before the next folder or the
        // standard fonts are tried.
        HPDF_ResetError(m_doc);
        m_forgetError();
    }
    if (name == nullptr) {
        // Without the metric twins installed, fall back to the viewer's standard fonts.
        static const char *const standard[3][4]
            = {{"Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"},
               {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"},
               {"Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"}};
        name = standard[static_cast<int>(family)][(bold ? 2 : 0) + (italic ? 1 : 0)];
    }
    m_fontNames.emplace(key, name);
    return name;
}

} // namespace emfpages
