/*
 * Turns each text into a setting that page writers can use without touching fonts: its glyphs,
 * embedded font index, size and ascent. Call beginPage() before a page's add() calls, since
 * pageSettings() finds a page by its start offset.
 */
#include "evaluation/pdf/ReportPdfTexts.h"

#include "evaluation/page/ReportMetrics.h"

bool ReportPdfTexts::add(const PageText &text)
{
    if ((text.flags & Qt::TextWordWrap) || text.width < 0)
        return false;
    PdfTextSetting setting;
    setting.glyphs = &text.glyphs;
    if (text.glyphs.isEmpty()) {
        // The letter parts the size from the text: "Sum" in 10 point bold gives 10bSum, so digits
        // at the start of a text cannot be mistaken for the size.
        const QString key = QString::number(text.font.pointSize) + (text.font.bold ? u'b' : u'r') + text.text;
        auto known = FShaped.find(key);
        if (known == FShaped.end())
            known = FShaped.insert(key,
                                   &FShapedGlyphs.emplace_back(ReportMetrics::shapeLine(text.font, text.text).glyphs));
        setting.glyphs = known.value();
        if (setting.glyphs->isEmpty())
            return false;
    }
    const QRawFont raw = setting.glyphs->rawFont();
    setting.font = fontIndex(raw);
    if (setting.font < 0)
        return false;
    setting.size = raw.pixelSize();
    if (!FLastAscent || FLastAscent->first != text.font)
        FLastAscent = std::pair(text.font, ReportMetrics::ascent(text.font));
    setting.ascent = FLastAscent->second;
    FSettings.push_back(setting);
    return true;
}

// -1 when the font cannot be embedded.
int ReportPdfTexts::fontIndex(const QRawFont &rawFont)
{
    for (const auto &[raw, index] : FFontOf) {
        if (raw == rawFont)
            return index;
    }
    auto font = std::make_unique<ReportPdfFont>(rawFont);
    if (!font->valid())
        return -1;
    int found = -1;
    // The same font at another size is a different raw font; its PostScript name leads it to the
    // entry already there.
    for (std::size_t index = 0; index < FFonts.size(); ++index) {
        if (FFonts[index]->postScriptName() == font->postScriptName())
            found = int(index);
    }
    if (found < 0) {
        found = int(FFonts.size());
        FFonts.push_back(std::move(font));
    }
    FFontOf.emplace_back(rawFont, found);
    return found;
}
