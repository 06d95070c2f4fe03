#include "evaluation/pdf/ReportPdfTexts.h"

#include "evaluation/page/ReportMetrics.h"

bool ReportPdfTexts::add(const PageText &aText)
{
    if ((aText.flags & Qt::TextWordWrap) || aText.width < 0)
        return false;
    PdfTextSetting setting;
    setting.glyphs = &aText.glyphs;
    if (aText.glyphs.isEmpty()) {
        const QString key = QString::number(aText.font.pointSize) + (aText.font.bold ? u'b' : u'r') + aText.text;
        auto known = FShaped.find(key);
        if (known == FShaped.end())
            known = FShaped.insert(
                key, &FShapedGlyphs.emplace_back(ReportMetrics::shapeLine(aText.font, aText.text).glyphs));
        setting.glyphs = known.value();
        if (setting.glyphs->isEmpty())
            return false;
    }
    const QRawFont raw = setting.glyphs->rawFont();
    setting.font = fontIndex(raw);
    if (setting.font < 0)
        return false;
    setting.size = raw.pixelSize();
    if (!FLastAscent || FLastAscent->first != aText.font)
        FLastAscent = std::pair(aText.font, ReportMetrics::ascent(aText.font));
    setting.ascent = FLastAscent->second;
    FSettings.push_back(setting);
    return true;
}

// -1 when the font cannot be embedded.
int ReportPdfTexts::fontIndex(const QRawFont &aFont)
{
    for (const auto &[raw, index] : FFontOf) {
        if (raw == aFont)
            return index;
    }
    auto font = std::make_unique<ReportPdfFont>(aFont);
    if (!font->valid())
        return -1;
    int found = -1;
    for (std::size_t index = 0; index < FFonts.size(); ++index) {
        if (FFonts[index]->postScriptName() == font->postScriptName())
            found = int(index);
    }
    if (found < 0) {
        found = int(FFonts.size());
        FFonts.push_back(std::move(font));
    }
    FFontOf.emplace_back(aFont, found);
    return found;
}
