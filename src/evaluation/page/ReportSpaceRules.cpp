#include "evaluation/page/ReportSpaceRules.h"

#include "evaluation/page/FontTableData.h"

#include <QHash>
#include <QMutex>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <memory>

namespace {

constexpr quint16 IgnoreBaseGlyphs = 0x0002;
constexpr quint16 PairAdjustment = 2;
constexpr quint16 PositionExtension = 9;
constexpr quint16 XAdvance = 0x0004;
constexpr quint16 XAdvanceDevice = 0x0040;

// The numbers of one layout table; reading past its end spoils the reader.
class TableReader final
{
public:
    explicit TableReader(QByteArray aData)
        : FData(std::move(aData))
    { }

    bool ok() const { return FOk; }

    quint16 u16(qsizetype aAt)
    {
        FOk = FOk && FontTableHolds(FData, aAt, 2);
        return quint16(FontTableRead16(FData, aAt));
    }

    quint32 u32(qsizetype aAt)
    {
        FOk = FOk && FontTableHolds(FData, aAt, 4);
        return FontTableRead32(FData, aAt);
    }

private:
    QByteArray FData;
    bool FOk = true;
};

// Where the lookups of a GSUB or GPOS table start.
std::vector<qsizetype> lookupOffsets(TableReader &aTable)
{
    const qsizetype list = aTable.u16(8);
    const int count = aTable.u16(list);
    std::vector<qsizetype> offsets;
    for (int index = 0; index < count && aTable.ok(); ++index)
        offsets.push_back(list + aTable.u16(list + 2 + 2 * index));
    return offsets;
}

bool skipsBaseGlyphs(TableReader &aTable, qsizetype aLookup)
{
    return aTable.u16(aLookup + 2) & IgnoreBaseGlyphs;
}

// Whether every subtable of the positioning lookup is a pair adjustment that
// changes nothing but the advance of the first glyph.
bool movesOnlyFirstAdvance(TableReader &aTable, qsizetype aLookup)
{
    const quint16 type = aTable.u16(aLookup);
    const int count = aTable.u16(aLookup + 4);
    for (int index = 0; index < count; ++index) {
        qsizetype subtable = aLookup + aTable.u16(aLookup + 6 + 2 * index);
        quint16 subtableType = type;
        if (type == PositionExtension) {
            subtableType = aTable.u16(subtable + 2);
            subtable += aTable.u32(subtable + 4);
        }
        if (subtableType != PairAdjustment)
            return false;
        const quint16 firstFormat = aTable.u16(subtable + 4);
        const quint16 secondFormat = aTable.u16(subtable + 6);
        if ((firstFormat & ~(XAdvance | XAdvanceDevice)) != 0 || secondFormat != 0)
            return false;
    }
    return aTable.ok();
}

hb_blob_t *tableOfFont(hb_face_t *, hb_tag_t aTag, void *aFont)
{
    const char name[5] = {char(aTag >> 24), char(aTag >> 16), char(aTag >> 8), char(aTag), '\0'};
    const QByteArray table = static_cast<const QRawFont *>(aFont)->fontTable(name);
    if (table.isEmpty())
        return hb_blob_get_empty();
    return hb_blob_create(table.constData(), static_cast<unsigned>(table.size()), HB_MEMORY_MODE_DUPLICATE, nullptr,
                          nullptr);
}

hb_face_t *faceOf(const QRawFont &aFont)
{
    return hb_face_create_for_tables(tableOfFont, new QRawFont(aFont),
                                     [](void *font) { delete static_cast<QRawFont *>(font); });
}

struct SetDeleter {
    void operator()(hb_set_t *aSet) const { hb_set_destroy(aSet); }
};
using GlyphSet = std::unique_ptr<hb_set_t, SetDeleter>;

// Whether the lookup matches, skips or produces any of the glyphs.
bool touchesGlyphs(hb_face_t *aFace, hb_tag_t aTable, unsigned aLookup, const QList<quint32> &aGlyphs)
{
    const GlyphSet before(hb_set_create()), input(hb_set_create()), after(hb_set_create()), output(hb_set_create());
    hb_ot_layout_lookup_collect_glyphs(aFace, aTable, aLookup, before.get(), input.get(), after.get(), output.get());
    return std::any_of(aGlyphs.begin(), aGlyphs.end(), [&](quint32 glyph) {
        return hb_set_has(before.get(), glyph) || hb_set_has(input.get(), glyph) || hb_set_has(after.get(), glyph)
            || hb_set_has(output.get(), glyph);
    });
}

// Indexes of the table's lookups that match, skip or produce the glyph.
std::vector<unsigned> lookupsWithGlyph(hb_face_t *aFace, hb_tag_t aTable, quint32 aGlyph)
{
    std::vector<unsigned> found;
    const unsigned count = hb_ot_layout_table_get_lookup_count(aFace, aTable);
    for (unsigned index = 0; index < count; ++index) {
        if (touchesGlyphs(aFace, aTable, index, {aGlyph}))
            found.push_back(index);
    }
    return found;
}

bool checkFont(const QRawFont &aFont)
{
    // Fonts with these tables are laid out by other rules than GSUB and GPOS.
    for (const char *other : {"morx", "mort", "kerx"}) {
        if (!aFont.fontTable(other).isEmpty())
            return false;
    }
    const QByteArray positioning = aFont.fontTable("GPOS");
    if (positioning.isEmpty() && !aFont.fontTable("kern").isEmpty())
        return false;
    const QList<quint32> space = aFont.glyphIndexesForString(QStringLiteral(" "));
    if (space.size() != 1 || space.front() == 0)
        return false;

    hb_face_t *face = faceOf(aFont);
    const bool substitutesSpace = !lookupsWithGlyph(face, HB_OT_TAG_GSUB, space.front()).empty();
    const std::vector<unsigned> positionsSpace = lookupsWithGlyph(face, HB_OT_TAG_GPOS, space.front());
    hb_face_destroy(face);
    if (substitutesSpace)
        return false;

    // No rule may step over base glyphs, the space among them.
    const QByteArray substitutions = aFont.fontTable("GSUB");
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
    const std::vector<qsizetype> lookups = positioning.isEmpty() ? std::vector<qsizetype>() : lookupOffsets(gpos);
    for (const unsigned index : positionsSpace) {
        if (index >= lookups.size() || !movesOnlyFirstAdvance(gpos, lookups[index]))
            return false;
    }
    return gpos.ok();
}

// The lookups of a table that shaping text of the script applies.
GlyphSet lookupsFor(hb_face_t *aFace, hb_script_t aScript, hb_tag_t aTable)
{
    hb_segment_properties_t properties = HB_SEGMENT_PROPERTIES_DEFAULT;
    properties.direction = HB_DIRECTION_LTR;
    properties.script = aScript;
    properties.language = hb_language_get_default();
    hb_shape_plan_t *plan = hb_shape_plan_create_cached(aFace, &properties, nullptr, 0, nullptr);
    GlyphSet lookups(hb_set_create());
    hb_ot_shape_plan_collect_lookups(plan, aTable, lookups.get());
    hb_shape_plan_destroy(plan);
    return lookups;
}

// No rule that Latin text gets and digits alone do not (or the other way
// round) involves a digit.
bool checkDigits(const QRawFont &aFont)
{
    const QList<quint32> digits = aFont.glyphIndexesForString(QStringLiteral("0123456789"));
    if (digits.size() != 10)
        return false;
    hb_face_t *face = faceOf(aFont);
    bool same = true;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const GlyphSet differing = lookupsFor(face, HB_SCRIPT_LATIN, table);
        hb_set_symmetric_difference(differing.get(), lookupsFor(face, HB_SCRIPT_COMMON, table).get());
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; same && hb_set_next(differing.get(), &lookup);)
            same = !touchesGlyphs(face, table, lookup, digits);
    }
    hb_face_destroy(face);
    return same;
}

// A check's answer per font file.
bool keptPerFont(const QRawFont &aFont, bool (*aCheck)(const QRawFont &))
{
    static QMutex guard;
    static QHash<QString, bool> known;
    const QString key = QString::number(quintptr(aCheck)) + u'/' + aFont.familyName() + u'/' + aFont.styleName() + u'/'
        + QString::number(aFont.weight()) + u'/' + QString::number(int(aFont.style()));
    const QMutexLocker lock(&guard);
    if (const auto found = known.constFind(key); found != known.cend())
        return found.value();
    return known.insert(key, aCheck(aFont)).value();
}

} // namespace

bool WordsShapeApart(const QRawFont &aFont)
{
    return keptPerFont(aFont, checkFont);
}

bool DigitsShapeAsInLatin(const QRawFont &aFont)
{
    return keptPerFont(aFont, checkDigits);
}
