#include "evaluation/pdf/ReportPdfFont.h"

#include "evaluation/FontTableData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

qint16 readSigned16(const QByteArray &table, qsizetype offset)
{
    return qint16(quint16(FontTableRead16(table, offset)));
}

void append16(QByteArray &out, quint32 value)
{
    out.append(char(value >> 8 & 0xFF)).append(char(value & 0xFF));
}

void append32(QByteArray &out, quint32 value)
{
    append16(out, value >> 16);
    append16(out, value & 0xFFFF);
}

void put16(QByteArray &out, qsizetype offset, quint32 value)
{
    out[offset] = char(value >> 8 & 0xFF);
    out[offset + 1] = char(value & 0xFF);
}

quint32 tableChecksum(const QByteArray &table)
{
    quint32 sum = 0;
    for (qsizetype offset = 0; offset < table.size(); offset += 4) {
        quint32 word = 0;
        for (int byte = 0; byte < 4; ++byte)
            word = word << 8 | (offset + byte < table.size() ? quint8(table[offset + byte]) : 0);
        sum += word;
    }
    return sum;
}

QByteArray hex16(quint32 value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

QByteArray utf16Hex(char32_t character)
{
    if (character < 0x10000)
        return hex16(character);
    const char32_t value = character - 0x10000;
    return hex16(0xD800 + (value >> 10)) + hex16(0xDC00 + (value & 0x3FF));
}

QByteArray withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text.toLatin1();
}

} // namespace

ReportPdfFont::ReportPdfFont(const QRawFont &aFont)
    : FHead(aFont.fontTable("head"))
    , FHhea(aFont.fontTable("hhea"))
    , FMaxp(aFont.fontTable("maxp"))
    , FLoca(aFont.fontTable("loca"))
    , FGlyf(aFont.fontTable("glyf"))
    , FHmtx(aFont.fontTable("hmtx"))
    , FCvt(aFont.fontTable("cvt "))
    , FFpgm(aFont.fontTable("fpgm"))
    , FPrep(aFont.fontTable("prep"))
    , FCmap(aFont.fontTable("cmap"))
    , FOs2(aFont.fontTable("OS/2"))
{
    FName = withoutBlanks(aFont.familyName()) + '-' + withoutBlanks(aFont.styleName());
    if (FHead.size() < 54 || FHhea.size() < 36 || FMaxp.size() < 6 || FGlyf.isEmpty() || FHmtx.isEmpty())
        return;
    FUnitsPerEm = int(FontTableRead16(FHead, 18));
    FLongLoca = FontTableRead16(FHead, 50) == 1;
    FGlyphCount = int(FontTableRead16(FMaxp, 4));
    FLongMetrics = int(FontTableRead16(FHhea, 34));
    if (FUnitsPerEm <= 0 || FGlyphCount <= 0 || FLongMetrics <= 0 || FHmtx.size() < FLongMetrics * 4
        || FLoca.size() < (FGlyphCount + 1) * (FLongLoca ? 4 : 2))
        return;
    FUsed.assign(std::size_t(FGlyphCount), false);
    FUsed[0] = true; // the missing-glyph outline is always part of a font
    FAdvances.resize(std::size_t(FGlyphCount));
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        const int entry = std::min(glyph, FLongMetrics - 1);
        // Hundredths of a unit: the viewer moves by the same widths as the layout.
        FAdvances[std::size_t(glyph)]
            = std::round(FontTableRead16(FHmtx, qsizetype(entry) * 4) * 100000.0 / FUnitsPerEm) / 100.0;
    }
    FValid = readCharacterMap();
}

int ReportPdfFont::scaled(int aFontUnits) const
{
    return int(std::lround(aFontUnits * 1000.0 / FUnitsPerEm));
}

char32_t ReportPdfFont::character(quint32 aGlyph) const
{
    return aGlyph < FCharacters.size() ? FCharacters[aGlyph] : 0;
}

// Glyph to character, the lowest character where several share a glyph. A
// full-range map (format 12) is preferred to the basic-plane one (format 4).
bool ReportPdfFont::readCharacterMap()
{
    FCharacters.assign(std::size_t(FGlyphCount), 0);
    const auto note = [this](char32_t character, quint32 glyph) {
        if (glyph != 0 && glyph < FCharacters.size() && FCharacters[glyph] == 0)
            FCharacters[glyph] = character;
    };
    qsizetype basic = -1;
    qsizetype full = -1;
    const quint32 count = FontTableRead16(FCmap, 2);
    for (quint32 index = 0; index < count; ++index) {
        const qsizetype record = 4 + qsizetype(index) * 8;
        const quint32 platform = FontTableRead16(FCmap, record);
        const quint32 encoding = FontTableRead16(FCmap, record + 2);
        const qsizetype offset = FontTableRead32(FCmap, record + 4);
        const quint32 format = FontTableRead16(FCmap, offset);
        if (format == 12 && (platform == 0 || (platform == 3 && encoding == 10)))
            full = offset;
        else if (format == 4 && (platform == 0 || (platform == 3 && encoding == 1)))
            basic = offset;
    }
    if (full >= 0) {
        const quint32 groups = FontTableRead32(FCmap, full + 12);
        for (quint32 group = 0; group < groups; ++group) {
            const qsizetype at = full + 16 + qsizetype(group) * 12;
            const quint32 first = FontTableRead32(FCmap, at);
            const quint32 last = std::min<quint32>(FontTableRead32(FCmap, at + 4), 0x10FFFF);
            const quint32 glyph = FontTableRead32(FCmap, at + 8);
            for (quint32 character = first; character <= last && character >= first; ++character)
                note(character, glyph + (character - first));
        }
        return true;
    }
    if (basic < 0)
        return false;
    const qsizetype segments = FontTableRead16(FCmap, basic + 6) / 2;
    const qsizetype ends = basic + 14;
    const qsizetype starts = ends + segments * 2 + 2;
    const qsizetype deltas = starts + segments * 2;
    const qsizetype rangeOffsets = deltas + segments * 2;
    for (qsizetype segment = 0; segment < segments; ++segment) {
        const quint32 first = FontTableRead16(FCmap, starts + segment * 2);
        const quint32 last = FontTableRead16(FCmap, ends + segment * 2);
        const quint32 delta = FontTableRead16(FCmap, deltas + segment * 2);
        const qsizetype rangeAt = rangeOffsets + segment * 2;
        const quint32 rangeOffset = FontTableRead16(FCmap, rangeAt);
        for (quint32 character = first; character <= last && character < 0xFFFF; ++character) {
            quint32 glyph = 0;
            if (rangeOffset == 0) {
                glyph = (character + delta) & 0xFFFF;
            } else {
                glyph = FontTableRead16(FCmap, rangeAt + rangeOffset + (character - first) * 2);
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xFFFF;
            }
            note(character, glyph);
        }
    }
    return true;
}

QByteArray ReportPdfFont::subsetTag() const
{
    quint32 hash = 2166136261u;
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        if (FUsed[std::size_t(glyph)])
            hash = (hash ^ quint32(glyph)) * 16777619u;
    }
    QByteArray tag(6, 'A');
    for (char &letter : tag) {
        letter = char('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

QByteArray ReportPdfFont::descriptorEntries() const
{
    const int ascent = scaled(readSigned16(FHhea, 4));
    const int descent = scaled(readSigned16(FHhea, 6));
    const int capHeight = FontTableRead16(FOs2, 0) >= 2 ? scaled(readSigned16(FOs2, 88)) : ascent;
    QByteArray out = "/Flags 32 /FontBBox [";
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
        if (FUsed[std::size_t(glyph)] && character(quint32(glyph)) != 0)
            entries.push_back('<' + hex16(quint32(glyph)) + "> <" + utf16Hex(character(quint32(glyph))) + ">\n");
    }
    QByteArray out = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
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

// A composite glyph is drawn from other glyphs: they go along with it.
void ReportPdfFont::addComponents(std::vector<quint32> &aPending, quint32 aGlyph) const
{
    const auto offsetOf = [this](quint32 glyph) -> qsizetype {
        return FLongLoca ? qsizetype(FontTableRead32(FLoca, glyph * 4)) : qsizetype(FontTableRead16(FLoca, glyph * 2)) * 2;
    };
    const qsizetype start = offsetOf(aGlyph);
    if (offsetOf(aGlyph + 1) <= start || readSigned16(FGlyf, start) >= 0)
        return;
    qsizetype at = start + 10;
    quint32 flags = 0;
    do {
        flags = FontTableRead16(FGlyf, at);
        const quint32 component = FontTableRead16(FGlyf, at + 2);
        aPending.push_back(component);
        at += 4 + ((flags & 0x0001) ? 4 : 2);
        if (flags & 0x0008)
            at += 2;
        else if (flags & 0x0040)
            at += 4;
        else if (flags & 0x0080)
            at += 8;
    } while ((flags & 0x0020) && at < FGlyf.size());
}

QByteArray ReportPdfFont::subsetProgram() const
{
    std::vector<bool> keep = FUsed;
    std::vector<quint32> pending;
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        if (keep[std::size_t(glyph)])
            addComponents(pending, quint32(glyph));
    }
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        if (glyph < keep.size() && !keep[glyph]) {
            keep[glyph] = true;
            addComponents(pending, glyph);
        }
    }

    QByteArray glyf;
    QByteArray loca;
    for (int glyph = 0; glyph < FGlyphCount; ++glyph) {
        append32(loca, quint32(glyf.size()));
        if (!keep[std::size_t(glyph)])
            continue;
        const quint32 g = quint32(glyph);
        const qsizetype start = FLongLoca ? FontTableRead32(FLoca, g * 4) : qsizetype(FontTableRead16(FLoca, g * 2)) * 2;
        const qsizetype end = FLongLoca ? FontTableRead32(FLoca, (g + 1) * 4) : qsizetype(FontTableRead16(FLoca, (g + 1) * 2)) * 2;
        if (end > start && end <= FGlyf.size())
            glyf.append(FGlyf.constData() + start, end - start);
        while (glyf.size() % 4 != 0)
            glyf.append('\0');
    }
    append32(loca, quint32(glyf.size()));
    QByteArray head = FHead;
    put16(head, 8, 0); // the whole-file checksum is not kept up
    put16(head, 10, 0);
    put16(head, 50, 1); // long offsets in loca

    const std::array<std::pair<const char *, const QByteArray *>, 9> tables {{{"cvt ", &FCvt},
                                                                              {"fpgm", &FFpgm},
                                                                              {"glyf", &glyf},
                                                                              {"head", &head},
                                                                              {"hhea", &FHhea},
                                                                              {"hmtx", &FHmtx},
                                                                              {"loca", &loca},
                                                                              {"maxp", &FMaxp},
                                                                              {"prep", &FPrep}}};
    quint32 count = 0;
    for (const auto &table : tables)
        count += table.second->isEmpty() ? 0 : 1;
    quint32 power = 1;
    quint32 selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    QByteArray out;
    append32(out, 0x00010000);
    append16(out, count);
    append16(out, power * 16);
    append16(out, selector);
    append16(out, count * 16 - power * 16);
    quint32 offset = 12 + count * 16;
    for (const auto &[tag, table] : tables) {
        if (table->isEmpty())
            continue;
        out.append(tag, 4);
        append32(out, tableChecksum(*table));
        append32(out, offset);
        append32(out, quint32(table->size()));
        offset += quint32((table->size() + 3) / 4 * 4);
    }
    for (const auto &table : tables) {
        out += *table.second;
        while (out.size() % 4 != 0)
            out.append('\0');
    }
    return out;
}
