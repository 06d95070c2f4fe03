/*
 * Reads a TrueType font's raw tables once, in the constructor, and derives from them the glyph
 * widths, a glyph-to-character map and a HarfBuzz face. While pages are written, use() marks
 * glyphs in FUsed. The subset tag, widths, CMap and font program are all computed from those marks
 * when asked for, so they belong together only if no glyph is marked between the calls, and they
 * are complete only after the last page.
 */
#include "evaluation/pdf/ReportPdfFont.h"

#include "evaluation/page/FontTableData.h"

#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The outline tables a PDF viewer draws the glyphs from, and the character map.
constexpr std::array<const char *, 10> EmbeddedTables
    = {"cmap", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"};

qint16 readSigned16(const QByteArray &table, qsizetype offset)
{
    // The table holds two's complement: 0xFF38 becomes -200.
    return qint16(quint16(FontTableRead16(table, offset)));
}

QByteArray hex16(quint32 value)
{
    // Padded to four digits, so 0x2B gives 002B; a value above 0xFFFF would come out longer, and
    // callers keep below that.
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

QByteArray utf16Hex(char32_t character)
{
    if (character < 0x10000)
        return hex16(character);
    // Above the basic plane a surrogate pair is written: U+1F600 leaves 0xF600, whose upper bits
    // give D83D and lower ten bits DE00.
    const char32_t value = character - 0x10000;
    return hex16(0xD800 + (value >> 10)) + hex16(0xDC00 + (value & 0x3FF));
}

QByteArray withoutBlanks(QString text)
{
    // A blank would end a PDF name early.
    text.remove(QLatin1Char(' '));
    return text.toLatin1();
}

// The subsetter reads a whole font file, and the platform hands out a font's
// tables one by one: they are put together into a file again.
hb_face_t *faceOfTables(const QRawFont &font)
{
    hb_face_t *builder = hb_face_builder_create();
    for (const char *tag : EmbeddedTables) {
        const QByteArray table = font.fontTable(tag);
        // Hinting tables such as fpgm may be absent from a font; the face is built without them.
        if (table.isEmpty())
            continue;
        // HarfBuzz takes a copy, because the QByteArray is gone after this pass of the loop.
        hb_blob_t *blob = hb_blob_create(table.constData(), static_cast<unsigned>(table.size()),
                                         HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
        hb_face_builder_add_table(builder, hb_tag_from_string(tag, 4), blob);
        hb_blob_destroy(blob);
    }
    hb_blob_t *file = hb_face_reference_blob(builder);
    hb_face_destroy(builder);
    // The face holds its own reference to the file, so the local one can be dropped; the caller
    // owns the face.
    hb_face_t *face = hb_face_create(file, 0);
    hb_blob_destroy(file);
    return face;
}

} // namespace

void ReportPdfFont::FaceDeleter::operator()(hb_face_t *face) const
{
    hb_face_destroy(face);
}

ReportPdfFont::ReportPdfFont(const QRawFont &font)
    : FHead(font.fontTable("head"))
    , FHhea(font.fontTable("hhea"))
    , FHmtx(font.fontTable("hmtx"))
    , FOs2(font.fontTable("OS/2"))
{
    FName = withoutBlanks(font.familyName()) + '-' + withoutBlanks(font.styleName());
    const QByteArray maxp = font.fontTable("maxp");
    const qsizetype locaSize = font.fontTable("loca").size();
    // These sizes cover the fixed offsets read below, such as head at 50 and hhea at 34. Each
    // early return leaves FValid false.
    if (FHead.size() < 54 || FHhea.size() < 36 || maxp.size() < 6 || FHmtx.isEmpty()
        || font.fontTable("glyf").isEmpty())
        return;
    FUnitsPerEm = int(FontTableRead16(FHead, 18));
    const bool longLoca = FontTableRead16(FHead, 50) == 1;
    FGlyphCount = int(FontTableRead16(maxp, 4));
    const int longMetrics = int(FontTableRead16(FHhea, 34));
    // The loca table has one entry more than there are glyphs, of two or four bytes: 1000 glyphs
    // need 2002 or 4004 bytes.
    if (FUnitsPerEm <= 0 || FGlyphCount <= 0 || longMetrics <= 0 || FHmtx.size() < longMetrics * 4
        || locaSize < (FGlyphCount + 1) * (longLoca ? 4 : 2))
        return;
    FUsed.assign(std::size_t(FGlyphCount), false);
    FUsed[0] = true; // the missing-glyph outline is always part of a font
    FAdvances.resize(std::size_t(FGlyphCount));
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        // Glyphs past the long metrics share the last advance: with three entries, glyph 7 reads
        // entry 2. An advance of 1139 in a 2048-unit em is stored as 556.15.
        const int entry = std::min(glyph, longMetrics - 1);
        // Hundredths of a unit: the viewer moves by the same widths as the layout.
        FAdvances[std::size_t(glyph)]
            = std::round(FontTableRead16(FHmtx, qsizetype(entry) * 4) * 100000.0 / FUnitsPerEm) / 100.0;
    }
    FFace.reset(faceOfTables(font));
    // Needs both FFace and FGlyphCount, so it comes last.
    FValid = readCharacterMap();
}

ReportPdfFont::~ReportPdfFont() = default;

int ReportPdfFont::scaled(int fontUnits) const
{
    // In a 2048-unit em, -483 becomes -236.
    return int(std::lround(fontUnits * 1000.0 / FUnitsPerEm));
}

char32_t ReportPdfFont::character(quint32 glyph) const
{
    return glyph < FCharacters.size() ? FCharacters[glyph] : 0;
}

// Glyph to character, the lowest character where several share a glyph.
bool ReportPdfFont::readCharacterMap()
{
    FCharacters.assign(std::size_t(FGlyphCount), 0);
    hb_set_t *characters = hb_set_create();
    hb_face_collect_unicodes(FFace.get(), characters);
    hb_font_t *font = hb_font_create(FFace.get());
    // The set is walked in ascending order and a filled slot is kept, which makes the lowest
    // character win: a glyph shared by U+0020 and U+00A0 stands for the plain space.
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(characters, &character);) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font, character, &glyph) && glyph != 0 && glyph < FCharacters.size()
            && FCharacters[glyph] == 0)
            FCharacters[glyph] = character;
    }
    const bool mapped = !hb_set_is_empty(characters);
    hb_font_destroy(font);
    hb_set_destroy(characters);
    return mapped;
}

QByteArray ReportPdfFont::subsetTag() const
{
    // Depends on nothing but the used glyph ids, taken in ascending order, so the same set gives
    // the same tag on every run.
    quint32 hash = 2166136261u;
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        if (FUsed[std::size_t(glyph)])
            hash = (hash ^ quint32(glyph)) * 16777619u;
    }
    QByteArray tag(6, 'A');
    for (char &letter : tag) {
        // Base 26 digits, lowest first: a hash of 27 would give BBAAAA.
        letter = char('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

QByteArray ReportPdfFont::descriptorEntries() const
{
    const int ascent = scaled(readSigned16(FHhea, 4));
    const int descent = scaled(readSigned16(FHhea, 6));
    // The cap height exists in OS/2 from table version 2 on; older tables fall back to the ascent.
    const int capHeight = FontTableRead16(FOs2, 0) >= 2 ? scaled(readSigned16(FOs2, 88)) : ascent;
    QByteArray out = "/Flags 32 /FontBBox [";
    // xMin, yMin, xMax and yMax, already in the order FontBBox wants.
    for (const qsizetype offset : {36, 38, 40, 42})
        out += QByteArray::number(scaled(readSigned16(FHead, offset))) + ' ';
    out += "] /ItalicAngle 0 /Ascent " + QByteArray::number(ascent) + " /Descent " + QByteArray::number(descent)
        + " /CapHeight " + QByteArray::number(capHeight) + " /StemV 80";
    return out;
}

QByteArray ReportPdfFont::widths() const
{
    QByteArray out;
    int runStart = -1;
    // Runs one step past the last glyph so that a run reaching the end is closed too. Used glyphs
    // 0, 5 and 6 with advances 500, 600 and 600 give "0 [500 ]" and "5 [600 600 ]".
    for (int glyph = 0; glyph <= FGlyphCount; ++glyph) {
        const bool used = glyph < FGlyphCount && FUsed[std::size_t(glyph)];
        if (used && runStart < 0) {
            runStart = glyph;
            out += QByteArray::number(glyph) + " [";
        }
        if (used) {
            out += QByteArray::number(advance(quint32(glyph)), 'g', 8) + ' ';
        } else if (runStart >= 0) {
            out += "]\n";
            runStart = -1;
        }
    }
    return out;
}

QByteArray ReportPdfFont::toUnicode() const
{
    std::vector<QByteArray> entries;
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        // Glyphs without a character get no entry; the page content gives such text as ActualText
        // instead.
        if (FUsed[std::size_t(glyph)] && character(quint32(glyph)) != 0)
            entries.push_back('<' + hex16(quint32(glyph)) + "> <" + utf16Hex(character(quint32(glyph))) + ">\n");
    }
    QByteArray out = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A bfchar block may hold at most 100 entries, so 250 are written as 100, 100 and 50.
    for (std::size_t first = 0; first < entries.size(); first += 100) {
        const std::size_t last = std::min(entries.size(), first + 100);
        out += QByteArray::number(qulonglong(last - first)) + " beginbfchar\n";
        for (std::size_t index = first; index < last; ++index)
            out += entries[index];
        out += "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

QByteArray ReportPdfFont::subsetProgram() const
{
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    if (!input)
        return QByteArray();
    // This set belongs to the input and is not freed here.
    hb_set_t *glyphs = hb_subset_input_glyph_set(input);
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        if (FUsed[std::size_t(glyph)])
            hb_set_add(glyphs, hb_codepoint_t(glyph));
    }
    // The pages were written with the font's own glyph ids before the set of
    // used glyphs was known; the viewer finds glyphs by id, not by character.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
    // The character map is not needed for finding glyphs by id; text extraction uses the CMap from
    // toUnicode().
    hb_set_add(hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('c', 'm', 'a', 'p'));
    hb_face_t *subset = hb_subset_or_fail(FFace.get(), input);
    hb_subset_input_destroy(input);
    if (!subset)
        return QByteArray();
    hb_blob_t *file = hb_face_reference_blob(subset);
    unsigned length = 0;
    const char *data = hb_blob_get_data(file, &length);
    // Copies the bytes, since the blob that owns them is released next.
    const QByteArray program(data, qsizetype(length));
    hb_blob_destroy(file);
    hb_face_destroy(subset);
    return program;
}
