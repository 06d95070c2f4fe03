#pragma once

#include <hpdf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace emfpages {

// Metafile faces mapped to embedded TrueType fonts: Arial, Times New Roman and Courier New go
// to their metric twins, so text set by the producer keeps its widths. One library serves every
// document of the process: font files are loaded once, fonts are made per document.
class FontLibrary final
{
public:
    // forgetError clears the document's record of a failed font load, which falls back.
    FontLibrary(HPDF_Doc doc, std::function<void()> forgetError)
        : m_doc(doc)
        , m_forgetError(std::move(forgetError))
    { }

    // A character as one byte of one of the single-byte encodings the fonts are used with:
    // Windows-1252 first, then the other Windows code pages for Central European, Cyrillic,
    // Greek, Turkish and Baltic text.
    struct EncodedChar {
        unsigned char byte;
        unsigned char encoding;
    };
    EncodedChar encode(char16_t ch);

    HPDF_Font font(const std::u16string &face, bool bold, bool italic, unsigned encoding = 0);
    // Drops the fonts made for the document that ends; the loaded font files stay.
    void forgetDocument();
    // Before the document is written: embeds the fonts it used.
    void embedFonts();

    // Average character width in em of the face's font, as a font's requested width means it.
    static double averageCharWidth(const std::u16string &face);

    // Windows-1252 byte for a character, '?' for characters outside it; 0 for none at all.
    static unsigned char winAnsiByte(char16_t ch);
    static char16_t fromWinAnsi(unsigned char byte);
    // The one character a base and a following combining mark make, 0 when the code pages
    // have none: the fonts are used with single-byte encodings, which hold no combining marks.
    static char16_t composed(char16_t base, char16_t mark);

private:
    enum class Family { Sans, Serif, Mono };
    static Family familyOf(const std::u16string &face);
    const char *loadFontName(Family family, bool bold, bool italic);
    void tagForDocument(const char *name);
    const std::map<char16_t, unsigned char> &bytesOf(unsigned encoding);

    HPDF_Doc m_doc;
    std::function<void()> m_forgetError;
    std::map<std::tuple<Family, bool, bool>, const char *> m_fontNames;
    // The loaded TrueType files' bytes by font name, from which their programs are embedded.
    std::map<std::string, std::vector<uint8_t>> m_fontFiles;
    // Of the document being written: its fonts in the order they were made, and the names of
    // the font files they use, in the order of first use.
    std::map<std::tuple<Family, bool, bool, unsigned>, HPDF_Font> m_fonts;
    std::vector<std::pair<HPDF_Font, const char *>> m_documentFonts;
    std::vector<const char *> m_documentFiles;
    std::map<unsigned, std::map<char16_t, unsigned char>> m_encodingBytes;
};

} // namespace emfpages
