/*
 * Decides from a font's layout tables whether parts of a line can be shaped alone and then joined.
 * Both public functions go through keptPerFont, which runs a check once per key and remembers the
 * answer. The checks ask HarfBuzz which lookups involve the space or the digits. For the space,
 * TableReader also reads the raw tables for lookup flags and for the values that pair rules
 * change, and a table that ends too early counts as a no.
 */
#include "evaluation/page/ReportSpaceRules.h"

#include "evaluation/page/FontTableData.h"

#include <QHash>
#include <QMutex>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <memory>

namespace {

// These values are the ones OpenType defines for lookup flags, GPOS lookup types and value
// formats.
constexpr quint16 IgnoreBaseGlyphs = 0x0002;
constexpr quint16 PairAdjustment = 2;
constexpr quint16 PositionExtension = 9;
constexpr quint16 XAdvance = 0x0004;
constexpr quint16 XAdvanceDevice = 0x0040;

// The numbers of one layout table; reading past its end spoils the reader.
class TableReader final
{
public:
    explicit TableReader(QByteArray data)
        : FData(std::move(data))
    { }

    bool ok() const { return FOk; }

    quint16 u16(qsizetype at)
    {
        // FOk never turns true again, and a failed read gives 0, so callers can read several
        // fields and ask ok() once at the end.
        FOk = FOk && FontTableHolds(FData, at, 2);
        return quint16(FontTableRead16(FData, at));
    }

    quint32 u32(qsizetype at)
    {
        FOk = FOk && FontTableHolds(FData, at, 4);
        return FontTableRead32(FData, at);
    }

private:
    QByteArray FData;
    bool FOk = true;
};

// Where the lookups of a GSUB or GPOS table start.
std::vector<qsizetype> lookupOffsets(TableReader &table)
{
    // The table header holds the offset of the lookup list at byte 8. Offsets in the list count
    // from the list itself: with the list at 100 and a first entry of 20, the first lookup starts
    // at 120.
    const qsizetype list = table.u16(8);
    const int count = table.u16(list);
    std::vector<qsizetype> offsets;
    // Checking ok() stops the loop early when the count promises more entries than the table
    // holds.
    for (int index = 0; index < count && table.ok(); ++index)
        offsets.push_back(list + table.u16(list + 2 + 2 * index));
    return offsets;
}

bool skipsBaseGlyphs(TableReader &table, qsizetype lookup)
{
    return table.u16(lookup + 2) & IgnoreBaseGlyphs;
}

// Whether every subtable of the positioning lookup is a pair adjustment that
// changes nothing but the advance of the first glyph.
bool movesOnlyFirstAdvance(TableReader &table, qsizetype lookup)
{
    // A lookup starts with its type, flags and number of subtables, two bytes each; the subtable
    // offsets follow from byte 6 and count from the lookup.
    const quint16 type = table.u16(lookup);
    const int count = table.u16(lookup + 4);
    for (int index = 0; index < count; ++index) {
        qsizetype subtable = lookup + table.u16(lookup + 6 + 2 * index);
        quint16 subtableType = type;
        // An extension only wraps another subtable: it names the real type at byte 2 and holds a
        // 32-bit offset, counted from itself, at byte 4.
        if (type == PositionExtension) {
            subtableType = table.u16(subtable + 2);
            subtable += table.u32(subtable + 4);
        }
        if (subtableType != PairAdjustment)
            return false;
        // Both formats of pair subtable keep their two value formats at these places. A first
        // format of 0x0004 passes; 0x0005 also moves the glyph sideways and fails.
        const quint16 firstFormat = table.u16(subtable + 4);
        const quint16 secondFormat = table.u16(subtable + 6);
        if ((firstFormat & ~(XAdvance | XAdvanceDevice)) != 0 || secondFormat != 0)
            return false;
    }
    return table.ok();
}

hb_blob_t *tableOfFont(hb_face_t *, hb_tag_t tag, void *font)
{
    const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), '\0'};
    const QByteArray table = static_cast<const QRawFont *>(font)->fontTable(name);
    if (table.isEmpty())
        return hb_blob_get_empty();
    // HarfBuzz must take its own copy, because the byte array goes away when this function
    // returns.
    return hb_blob_create(table.constData(), static_cast<unsigned>(table.size()), HB_MEMORY_MODE_DUPLICATE, nullptr,
                          nullptr);
}

hb_face_t *faceOf(const QRawFont &font)
{
    // The face owns this copy of the font and deletes it when it is destroyed, so the caller's
    // font need not outlive the face. The caller must release the face with hb_face_destroy.
    return hb_face_create_for_tables(tableOfFont, new QRawFont(font),
                                     [](void *copy) { delete static_cast<QRawFont *>(copy); });
}

struct SetDeleter {
    void operator()(hb_set_t *set) const { hb_set_destroy(set); }
};
using GlyphSet = std::unique_ptr<hb_set_t, SetDeleter>;

// Whether the lookup matches, skips or produces any of the glyphs.
bool touchesGlyphs(hb_face_t *face, hb_tag_t table, unsigned lookup, const QList<quint32> &glyphs)
{
    // Glyphs that are only context before or after a match count too, since a rule can depend on
    // them without changing them.
    const GlyphSet before(hb_set_create()), input(hb_set_create()), after(hb_set_create()), output(hb_set_create());
    hb_ot_layout_lookup_collect_glyphs(face, table, lookup, before.get(), input.get(), after.get(), output.get());
    return std::any_of(glyphs.begin(), glyphs.end(), [&](quint32 glyph) {
        return hb_set_has(before.get(), glyph) || hb_set_has(input.get(), glyph) || hb_set_has(after.get(), glyph)
            || hb_set_has(output.get(), glyph);
    });
}

// Indexes of the table's lookups that match, skip or produce the glyph.
std::vector<unsigned> lookupsWithGlyph(hb_face_t *face, hb_tag_t table, quint32 glyph)
{
    std::vector<unsigned> found;
    const unsigned count = hb_ot_layout_table_get_lookup_count(face, table);
    for (unsigned index = 0; index < count; ++index) {
        if (touchesGlyphs(face, table, index, {glyph}))
            found.push_back(index);
    }
    return found;
}

bool checkFont(const QRawFont &font)
{
    // Fonts with these tables are laid out by other rules than GSUB and GPOS.
    for (const char *other : {"morx", "mort", "kerx"}) {
        if (!font.fontTable(other).isEmpty())
            return false;
    }
    const QByteArray positioning = font.fontTable("GPOS");
    // Without GPOS, kerning would come from the old kern table, which is not examined here.
    if (positioning.isEmpty() && !font.fontTable("kern").isEmpty())
        return false;
    const QList<quint32> space = font.glyphIndexesForString(QStringLiteral(" "));
    if (space.size() != 1 || space.front() == 0)
        return false;

    hb_face_t *face = faceOf(font);
    const bool substitutesSpace = !lookupsWithGlyph(face, HB_OT_TAG_GSUB, space.front()).empty();
    const std::vector<unsigned> positionsSpace = lookupsWithGlyph(face, HB_OT_TAG_GPOS, space.front());
    // Released before the returns below, as both lists of lookups are already complete.
    hb_face_destroy(face);
    if (substitutesSpace)
        return false;

    // No rule may step over base glyphs, the space among them.
    const QByteArray substitutions = font.fontTable("GSUB");
    TableReader gpos(positioning);
    for (const QByteArray &data : {substitutions, positioning}) {
        if (data.isEmpty())
            continue;
        TableReader table(data);
        for (const qsizetype lookup : lookupOffsets(table)) {
            if (skipsBaseGlyphs(table, lookup))
                return false;
        }
        if (!table.ok())
            return false;
    }
    // An absent table has no lookups; reading its header would spoil gpos and turn the final
    // answer into a no.
    const std::vector<qsizetype> lookups = positioning.isEmpty() ? std::vector<qsizetype>() : lookupOffsets(gpos);
    for (const unsigned index : positionsSpace) {
        // HarfBuzz numbers lookups in the order of the lookup list, so its index also finds the
        // offset read here.
        if (index >= lookups.size() || !movesOnlyFirstAdvance(gpos, lookups[index]))
            return false;
    }
    return gpos.ok();
}

// The lookups of a table that shaping text of the script applies.
GlyphSet lookupsFor(hb_face_t *face, hb_script_t script, hb_tag_t table)
{
    hb_segment_properties_t properties = HB_SEGMENT_PROPERTIES_DEFAULT;
    properties.direction = HB_DIRECTION_LTR;
    properties.script = script;
    properties.language = hb_language_get_default();
    // No features are passed, so the plan holds those HarfBuzz applies by default for this script.
    hb_shape_plan_t *plan = hb_shape_plan_create_cached(face, &properties, nullptr, 0, nullptr);
    GlyphSet lookups(hb_set_create());
    hb_ot_shape_plan_collect_lookups(plan, table, lookups.get());
    hb_shape_plan_destroy(plan);
    return lookups;
}

// No rule that Latin text gets and digits alone do not (or the other way
// round) involves a digit.
bool checkDigits(const QRawFont &font)
{
    const QList<quint32> digits = font.glyphIndexesForString(QStringLiteral("0123456789"));
    if (digits.size() != 10)
        return false;
    hb_face_t *face = faceOf(font);
    bool same = true;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const GlyphSet differing = lookupsFor(face, HB_SCRIPT_LATIN, table);
        // Leaves in differing the lookups that just one script gets: {1, 2, 5} against {1, 2, 7}
        // gives {5, 7}. Shared lookups treat digits alike and need no look.
        hb_set_symmetric_difference(differing.get(), lookupsFor(face, HB_SCRIPT_COMMON, table).get());
        // The invalid value makes hb_set_next begin at the first member; the loop ends with the
        // first lookup that touches a digit.
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; same && hb_set_next(differing.get(), &lookup);)
            same = !touchesGlyphs(face, table, lookup, digits);
    }
    hb_face_destroy(face);
    return same;
}

// A check's answer per font file.
bool keptPerFont(const QRawFont &font, bool (*check)(const QRawFont &))
{
    static QMutex guard;
    static QHash<QString, bool> known;
    // The address of the check is part of the key, so both checks can keep an answer for one font.
    // The size is left out, as the layout tables do not depend on it.
    const QString key = QString::number(quintptr(check)) + u'/' + font.familyName() + u'/' + font.styleName() + u'/'
        + QString::number(font.weight()) + u'/' + QString::number(int(font.style()));
    // Held while the check runs, so a second thread waits for the answer. A check must not call
    // keptPerFont itself, or it would lock the same mutex twice.
    const QMutexLocker lock(&guard);
    if (const auto found = known.constFind(key); found != known.cend())
        return found.value();
    return known.insert(key, check(font)).value();
}

} // namespace

bool WordsShapeApart(const QRawFont &font)
{
    return keptPerFont(font, checkFont);
}

bool DigitsShapeAsInLatin(const QRawFont &font)
{
    return keptPerFont(font, checkDigits);
}
