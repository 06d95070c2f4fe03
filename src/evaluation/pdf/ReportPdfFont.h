#pragma once

#include <QByteArray>
#include <QRawFont>

#include <memory>
#include <vector>

struct hb_face_t;

// A TrueType font as the report's PDF writer embeds it: which glyphs the pages
// use, their widths, the characters they stand for, and a font program holding
// only those glyphs. Glyphs keep their ids in it, so a glyph id is the code the
// pages show the glyph by.
class ReportPdfFont final
{
public:
    // The font's tables; check valid() before anything else.
    explicit ReportPdfFont(const QRawFont &font);
    ~ReportPdfFont();
    Q_DISABLE_COPY_MOVE(ReportPdfFont)

    // False when the font has no TrueType outlines or no character map.
    bool valid() const { return FValid; }

    int glyphCount() const { return FGlyphCount; }
    void use(quint32 glyph)
    {
        if (glyph < FUsed.size())
            FUsed[glyph] = true;
    }
    // Advance in thousandths of the em, as the widths array gives it.
    double advance(quint32 glyph) const { return glyph < FAdvances.size() ? FAdvances[glyph] : 0.0; }
    // The character a glyph stands for by the font's character map; 0 when none.
    char32_t character(quint32 glyph) const;

    // Names and measures for the font dictionaries, in thousandths of the em.
    QByteArray postScriptName() const { return FName; }
    // Six capitals that tell this subset from others of the same font.
    QByteArray subsetTag() const;
    QByteArray descriptorEntries() const;
    // The entries of the W array for the glyphs used.
    QByteArray widths() const;
    // The CMap from used glyphs to their characters.
    QByteArray toUnicode() const;
    // The font program with the outlines of the used glyphs only; empty when
    // it cannot be made.
    QByteArray subsetProgram() const;

private:
    struct FaceDeleter {
        void operator()(hb_face_t *face) const;
    };

    int scaled(int fontUnits) const;
    bool readCharacterMap();

    bool FValid = false;
    QByteArray FName;
    QByteArray FHead, FHhea, FHmtx, FOs2;
    // The font's outline tables and character map as one font file.
    std::unique_ptr<hb_face_t, FaceDeleter> FFace;
    int FUnitsPerEm = 1000;
    int FGlyphCount = 0;
    std::vector<bool> FUsed;
    std::vector<char32_t> FCharacters;
    std::vector<double> FAdvances;
};
