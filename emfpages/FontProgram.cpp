/*
 * Builds a TrueType program holding only the used glyphs, from libharu's parsed font data and the
 * bytes of the font file, and puts it into the PDF font's descriptor. subsetFontProgram writes the
 * kept tables one after another into a body, then a directory with their places and check sums,
 * and fills in the header's adjustment last. attachFontProgram lets libharu make the descriptor
 * without a program and adds this one. Glyphs are chosen by libharu's usage flags at that moment,
 * so all text must have been set before. The code reads libharu's internal structures and
 * therefore runs only with the one version it knows.
 */
#include "FontProgram.h"

#include <hpdf_font.h>
#include <hpdf_fontdef.h>
#include <hpdf_objects.h>
#include <hpdf_streams.h>
#include <hpdf_version.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace emfpages {

namespace {

// The tables libharu keeps, in the order it writes them.
constexpr std::array<const char *, 13> kKeptTables {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                                    "hmtx", "loca", "maxp", "name", "post", "prep"};

// Appends numbers with the high byte first, as TrueType files store them. It holds a reference, so
// the vector must outlive it.
class BigEndian
{
public:
    explicit BigEndian(std::vector<uint8_t> &out)
        : m_out(out)
    { }
    void u16(uint32_t value)
    {
        // Only the low 16 bits are written; anything above them is dropped.
        m_out.push_back(static_cast<uint8_t>(value >> 8));
        m_out.push_back(static_cast<uint8_t>(value));
    }
    void u32(uint32_t value)
    {
        u16(value >> 16);
        u16(value & 0xFFFF);
    }
    void bytes(const void *data, size_t size)
    {
        const auto *begin = static_cast<const uint8_t *>(data);
        m_out.insert(m_out.end(), begin, begin + size);
    }

private:
    std::vector<uint8_t> &m_out;
};

// Tags are compared as four bytes, so short ones need their padding, as in "cvt ". The result
// points into the font's own table list.
const HPDF_TTFTable *findTable(const HPDF_TTFontDefAttr_Rec &font, const char *tag)
{
    for (unsigned i = 0; i < font.offset_tbl.num_tables; ++i)
        if (std::memcmp(font.offset_tbl.table[i].tag, tag, 4) == 0)
            return &font.offset_tbl.table[i];
    return nullptr;
}

bool inFile(const std::vector<uint8_t> &file, uint64_t offset, uint64_t length)
{
    // Subtracting after the first test avoids offset + length, which could wrap. In a file of 100
    // bytes, offset 90 with length 10 passes and with length 11 does not.
    return offset <= file.size() && length <= file.size() - offset;
}

// The header comes from the parsed values, its check sum adjustment 0 until the end.
void writeHead(const HPDF_TTF_FontHeader &head, std::vector<uint8_t> &out, size_t &adjustmentAt)
{
    BigEndian w(out);
    w.bytes(head.version_number, 4);
    w.u32(head.font_revision);
    // out already holds the tables written before, so this is a position in the whole body, where
    // subsetFontProgram later puts the real value.
    adjustmentAt = out.size();
    w.u32(0);
    w.u32(head.magic_number);
    w.u16(head.flags);
    w.u16(head.units_per_em);
    w.bytes(head.created, 8);
    w.bytes(head.modified, 8);
    for (HPDF_INT16 value : {head.x_min, head.y_min, head.x_max, head.y_max})
        w.u16(static_cast<uint16_t>(value));
    w.u16(head.mac_style);
    w.u16(head.lowest_rec_ppem);
    // The location format is passed on unchanged, so writeGlyphs and writeLocations must keep to
    // the same format.
    for (HPDF_INT16 value : {head.font_direction_hint, head.index_to_loc_format, head.glyph_data_format})
        w.u16(static_cast<uint16_t>(value));
}

// Used glyphs keep their outlines; the others keep a place of length 0 in the location table.
bool writeGlyphs(const HPDF_TTFontDefAttr_Rec &font, const std::vector<uint8_t> &file, std::vector<uint8_t> &out,
                 std::vector<uint32_t> &newOffsets)
{
    // Format 0 stores offsets in units of two bytes, otherwise they are in bytes.
    const bool shortOffsets = font.header.index_to_loc_format == 0;
    const size_t start = out.size();
    uint32_t saved = 0;
    newOffsets.assign(font.num_glyphs + 1u, 0);
    for (unsigned i = 0; i < font.num_glyphs; ++i) {
        // An unused glyph gets the end of the last used one. With short offsets, a used glyph of
        // 100 bytes, an unused one and a used one of 40 bytes give 0, 50, 50, 70: the second has
        // length 50 - 50 = 0.
        if (font.glyph_tbl.flgs[i] != 1) {
            newOffsets[i] = saved;
            continue;
        }
        uint64_t offset = font.glyph_tbl.offsets[i];
        // Offsets that run backwards would make the unsigned length wrap to a huge number.
        if (font.glyph_tbl.offsets[i + 1] < offset)
            return false;
        uint64_t length = font.glyph_tbl.offsets[i + 1] - offset;
        newOffsets[i] = static_cast<uint32_t>(out.size() - start) / (shortOffsets ? 2 : 1);
        // Only here do the stored units become bytes; base_offset below is already in bytes and
        // must be added after the doubling.
        if (shortOffsets)
            length *= 2, offset *= 2;
        offset += font.glyph_tbl.base_offset;
        if (!inFile(file, offset, length))
            return false;
        out.insert(out.end(), file.data() + offset, file.data() + offset + length);
        saved = static_cast<uint32_t>(out.size() - start) / (shortOffsets ? 2 : 1);
    }
    // One entry more than there are glyphs: a glyph's length is the next offset minus its own, so
    // the last one needs an end as well.
    newOffsets[font.num_glyphs] = saved;
    return true;
}

void writeLocations(const HPDF_TTFontDefAttr_Rec &font, const std::vector<uint32_t> &newOffsets,
                    std::vector<uint8_t> &out)
{
    // newOffsets must already have been filled by writeGlyphs, which holds because "glyf" comes
    // before "loca" in kKeptTables. Short offsets arrive already halved.
    BigEndian w(out);
    for (uint32_t offset : newOffsets) {
        if (font.header.index_to_loc_format == 0)
            w.u16(offset & 0xFFFF);
        else
            w.u32(offset);
    }
}

// The family and full names carry the subset tag in front.
bool writeNames(const HPDF_TTFontDefAttr_Rec &font, const HPDF_TTFTable &table, const std::vector<uint8_t> &file,
                std::vector<uint8_t> &out)
{
    const HPDF_TTF_NamingTable &names = font.name_tbl;
    if (names.count > 0 && names.name_records == nullptr)
        return false;
    BigEndian w(out);
    w.u16(names.format);
    w.u16(names.count);
    w.u16(names.string_offset);
    // The strings are gathered apart because all the records come before them in the table, and
    // each record needs its string's place and new length.
    std::vector<uint8_t> strings;
    BigEndian s(strings);
    for (unsigned i = 0; i < names.count; ++i) {
        const HPDF_TTF_NameRecord &record = names.name_records[i];
        // A record's offset counts from the string area, which itself counts from the start of the
        // table.
        const uint64_t offset = uint64_t(table.offset) + names.string_offset + record.offset;
        if (!inFile(file, offset, record.length))
            return false;
        const size_t recordOffset = strings.size();
        uint32_t length = record.length;
        // Name 1 is the family and name 4 the full name; the other strings are copied as they are.
        if (record.name_id == 1 || record.name_id == 4) {
            // The Unicode and Windows platforms store names as UTF-16, so the tag must go in with
            // two bytes per character there; other platforms get the single-byte form.
            const bool wide = record.platform_id == 0 || record.platform_id == 3;
            if (wide)
                s.bytes(font.tag_name2, sizeof font.tag_name2);
            else
                s.bytes(font.tag_name, sizeof font.tag_name);
            length += wide ? sizeof font.tag_name2 : sizeof font.tag_name;
        }
        for (uint32_t value : {uint32_t(record.platform_id), uint32_t(record.encoding_id), uint32_t(record.language_id),
                               uint32_t(record.name_id), length & 0xFFFF, uint32_t(recordOffset & 0xFFFF)})
            w.u16(value);
        s.bytes(file.data() + offset, record.length);
    }
    out.insert(out.end(), strings.begin(), strings.end());
    return true;
}

uint32_t bigEndianWord(const uint8_t *at)
{
    // Each byte is widened before shifting: as a plain int, a first byte of 0x80 or more would
    // overflow at 24 bits.
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// A table's check sum: its big-endian words, the last one filled up with zeros.
uint32_t tableCheckSum(const std::vector<uint8_t> &data, size_t offset, size_t length)
{
    const uint8_t *table = data.data() + offset;
    uint32_t sum = 0;
    size_t at = 0;
    for (; at + 4 <= length; at += 4)
        sum += bigEndianWord(table + at);
    // The bytes 00 00 00 01 00 02 sum up as 0x00000001 + 0x00020000 = 0x00020001. The sum wraps at
    // 32 bits, as the format defines it.
    if (at < length) {
        uint8_t last[4] = {};
        std::copy(table + at, table + length, last);
        sum += bigEndianWord(last);
    }
    return sum;
}

// As libharu reckons it: over the tables' bytes only, without a last incomplete word.
uint32_t checkSumAdjustment(const std::vector<uint8_t> &tables)
{
    // TrueType defines the adjustment as this constant minus the file's sum, so the words are
    // subtracted from it one by one.
    uint32_t sum = 0xB1B0AFBA;
    for (size_t at = 0; at + 4 <= tables.size(); at += 4)
        sum -= bigEndianWord(tables.data() + at);
    return sum;
}

bool writeTable(const HPDF_TTFontDefAttr_Rec &font, const HPDF_TTFTable &table, const std::vector<uint8_t> &file,
                std::vector<uint8_t> &out, std::vector<uint32_t> &newOffsets, size_t &adjustmentAt)
{
    // Four tables are written anew because the subset changes them or their values are at hand;
    // the others are copied byte for byte. adjustmentAt and newOffsets carry results from one
    // table to later steps.
    if (std::memcmp(table.tag, "head", 4) == 0) {
        writeHead(font.header, out, adjustmentAt);
        return true;
    }
    if (std::memcmp(table.tag, "glyf", 4) == 0)
        return writeGlyphs(font, file, out, newOffsets);
    if (std::memcmp(table.tag, "loca", 4) == 0) {
        writeLocations(font, newOffsets, out);
        return true;
    }
    if (std::memcmp(table.tag, "name", 4) == 0)
        return writeNames(font, table, file, out);
    if (!inFile(file, table.offset, table.length))
        return false;
    out.insert(out.end(), file.data() + table.offset, file.data() + table.offset + table.length);
    return true;
}

} // namespace

bool fontProgramsSupported()
{
    // The first test covers the headers compiled against, the second the library loaded at run
    // time. Both must match, since the structures are read directly and a different layout would
    // give wrong fields.
    return HPDF_VERSION_ID == 20300 && std::strcmp(HPDF_GetVersion(), "2.3.0") == 0;
}

std::vector<uint8_t> subsetFontProgram(HPDF_FontDef fontdef, const std::vector<uint8_t> &file)
{
    // An empty result means that no program could be made; the caller then leaves the font to
    // libharu.
    if (!fontProgramsSupported() || fontdef == nullptr || fontdef->type != HPDF_FONTDEF_TYPE_TRUETYPE
        || fontdef->attr == nullptr)
        return {};
    const auto &font = *static_cast<const HPDF_TTFontDefAttr_Rec *>(fontdef->attr);
    std::array<const HPDF_TTFTable *, kKeptTables.size()> tables {};
    // Every kept table must be present. A font without "fpgm", for example, gets no program here.
    for (size_t i = 0; i < kKeptTables.size(); ++i)
        if ((tables[i] = findTable(font, kKeptTables[i])) == nullptr)
            return {};
    if (font.glyph_tbl.offsets == nullptr || font.glyph_tbl.flgs == nullptr)
        return {};

    std::vector<uint8_t> body;
    body.reserve(file.size() / 4);
    std::array<std::pair<size_t, size_t>, kKeptTables.size()> placed {};
    std::vector<uint32_t> newOffsets;
    size_t adjustmentAt = 0;
    for (size_t i = 0; i < kKeptTables.size(); ++i) {
        const size_t start = body.size();
        if (!writeTable(font, *tables[i], file, body, newOffsets, adjustmentAt))
            return {};
        // Start and length within the body; the directory adds its own size to the start.
        placed[i] = {start, body.size() - start};
    }

    // 12 bytes of header and 16 for each table: 12 + 16 * 13 = 220, so the first table starts at
    // byte 220 of the program.
    const uint32_t directorySize = 12 + 16 * kKeptTables.size();
    std::vector<uint8_t> program;
    program.reserve(directorySize + body.size());
    BigEndian w(program);
    w.u32(font.offset_tbl.sfnt_version);
    w.u16(kKeptTables.size());
    w.u16(font.offset_tbl.search_range);
    w.u16(font.offset_tbl.entry_selector);
    w.u16(font.offset_tbl.range_shift);
    for (size_t i = 0; i < kKeptTables.size(); ++i) {
        w.bytes(kKeptTables[i], 4);
        // Taken while the header's adjustment is still 0, as TrueType asks for the check sum of
        // "head".
        w.u32(tableCheckSum(body, placed[i].first, placed[i].second));
        w.u32(static_cast<uint32_t>(placed[i].first + directorySize));
        w.u32(static_cast<uint32_t>(placed[i].second));
    }
    // Must be reckoned before the loop below changes the body, and the body must be patched before
    // it is appended to the program.
    const uint32_t adjustment = checkSumAdjustment(body);
    for (size_t k = 0; k < 4; ++k)
        body[adjustmentAt + k] = static_cast<uint8_t>(adjustment >> (24 - 8 * k));
    w.bytes(body.data(), body.size());
    return program;
}

Attached attachFontProgram(HPDF_Font font, const std::vector<uint8_t> &file)
{
    // A missing before-write function also marks a font that this function has already finished.
    if (!fontProgramsSupported() || font == nullptr || font->attr == nullptr || font->before_write_fn == nullptr)
        return Attached::LeftToLibharu;
    const auto *fontAttr = static_cast<HPDF_FontAttr_Rec *>(font->attr);
    HPDF_FontDef fontdef = fontAttr->fontdef;
    if (fontAttr->type != HPDF_FONT_TRUETYPE || fontdef == nullptr || fontdef->type != HPDF_FONTDEF_TYPE_TRUETYPE)
        return Attached::LeftToLibharu;
    auto *trueType = static_cast<HPDF_TTFontDefAttr_Rec *>(fontdef->attr);
    if (!trueType->embedding)
        return Attached::LeftToLibharu;
    // libharu makes the descriptor (and the font program) when it writes the font; made here,
    // without the program, and completed with ours, the font finds it in place then.
    const HPDF_Dict_BeforeWriteFunc describe = font->before_write_fn;
    // Fonts of one file in different encodings share the font definition. The first builds the
    // descriptor and the program; a later one finds the descriptor there and only has its own
    // entries written by describe.
    if (fontdef->descriptor == nullptr) {
        const std::vector<uint8_t> program = subsetFontProgram(fontdef, file);
        // Nothing has been changed up to here, so libharu can still do the whole job. Past this
        // point a failure leaves the font half made and must be reported.
        if (program.empty())
            return Attached::LeftToLibharu;
        // With embedding off, libharu makes the descriptor without adding a program of its own.
        // The flag is restored at once, before the result is looked at, so a failure leaves it set
        // too.
        trueType->embedding = HPDF_FALSE;
        const HPDF_STATUS described = describe(font);
        trueType->embedding = HPDF_TRUE;
        if (described != HPDF_OK || fontdef->descriptor == nullptr)
            return Attached::Failed;
        HPDF_Dict data = HPDF_DictStream_New(font->mmgr, fontAttr->xref);
        if (data == nullptr || HPDF_Stream_Write(data->stream, program.data(), program.size()) != HPDF_OK)
            return Attached::Failed;
        trueType->length1 = static_cast<HPDF_UINT>(program.size());
        // The status codes are added up: HPDF_OK is 0, so the sum stays 0 only if each call
        // succeeded.
        HPDF_STATUS added = HPDF_Dict_Add(fontdef->descriptor, "FontFile2", data);
        added += HPDF_Dict_AddNumber(data, "Length1", trueType->length1);
        added += HPDF_Dict_AddNumber(data, "Length2", 0);
        added += HPDF_Dict_AddNumber(data, "Length3", 0);
        // The stream is compressed like the font's other data on writing, while Length1 keeps the
        // uncompressed size.
        data->filter = font->filter;
        if (added != HPDF_OK)
            return Attached::Failed;
    } else if (describe(font) != HPDF_OK) {
        return Attached::Failed;
    }
    font->before_write_fn = nullptr; // done: saving would only repeat it
    return Attached::Done;
}

} // namespace emfpages
