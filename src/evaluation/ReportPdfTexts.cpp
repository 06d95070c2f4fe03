/*
 * Gathers what is needed to write a report's texts as glyphs: shaped runs, fonts without
 * duplicates, and ascents. add fills the tables and must have accepted a text before glyphs is
 * asked for it, since that lookup does not check for a missing entry.
 */
#include "evaluation/ReportPdfTexts.h"

#include "evaluation/ReportMetrics.h"

bool ReportPdfTexts::add(const PageText &aText)
{
    if ((aText.flags & Qt::TextWordWrap) || aText.width < 0)
        return false;
    const QGlyphRun *run = &aText.glyphs;
    if (run->isEmpty()) {
        // Texts the layout only measured are shaped here once per font and text.
        const QString key = shapedKey(aText);
        auto known = FShaped.find(key);
        if (known == FShaped.end())
            known = FShaped.insert(key, ReportMetrics::shapeLine(aText.font, aText.text).glyphs);
        run = &known.value();
        if (run->isEmpty())
            return false;
    }
    // Stored before the early return below, so a page font whose raw font is already known still
    // gets its ascent.
    if (!FAscents.contains(fontKey(aText.font)))
        FAscents.insert(fontKey(aText.font), ReportMetrics::ascent(aText.font));
    const QRawFont raw = run->rawFont();
    if (fontIndex(raw) >= 0)
        return true;
    auto font = std::make_unique<ReportPdfFont>(raw);
    if (!font->valid())
        return false;
    int found = -1;
    for (std::size_t index = 0; index < FFonts.size(); ++index) {
        // Raw fonts of different sizes are not equal, but share a PostScript name and so one entry
        // in FFonts.
        if (FFonts[index]->postScriptName() == font->postScriptName())
            found = int(index);
    }
    if (found < 0) {
        found = int(FFonts.size());
        FFonts.push_back(std::move(font));
    }
    FFontOf.emplace_back(raw, found);
    return true;
}

const QGlyphRun &ReportPdfTexts::glyphs(const PageText &aText) const
{
    if (!aText.glyphs.isEmpty())
        return aText.glyphs;
    return *FShaped.constFind(shapedKey(aText));
}

int ReportPdfTexts::fontIndex(const QRawFont &aFont) const
{
    for (const auto &[raw, index] : FFontOf) {
        if (raw == aFont)
            return index;
    }
    return -1;
}

QString ReportPdfTexts::shapedKey(const PageText &aText)
{
    // Bold 10-point "Summe" gives "10bSumme"; the letter keeps the size apart from a text that
    // starts with digits.
    return QString::number(aText.font.pointSize) + (aText.font.bold ? u'b' : u'r') + aText.text;
}
