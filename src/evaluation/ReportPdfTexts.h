#pragma once

#include "evaluation/ReportPage.h"
#include "evaluation/ReportPdfFont.h"

#include <QGlyphRun>
#include <QHash>

#include <memory>
#include <vector>

// The glyphs and embedded fonts of a report's texts, gathered once before its
// pages are written. Afterwards it is only read, from as many threads as write
// pages.
class ReportPdfTexts final
{
public:
    // False when the text needs the general painter: wrapped, set in more than
    // one font, or in a font this writer cannot embed.
    bool add(const PageText &aText);

    // The glyphs of a text that was added.
    const QGlyphRun &glyphs(const PageText &aText) const;
    // Which embedded font a text's glyphs are in; -1 for a font never added.
    int fontIndex(const QRawFont &aFont) const;
    const std::vector<std::unique_ptr<ReportPdfFont>> &fonts() const { return FFonts; }
    // From the top of a line to its baseline, for the fonts of the added texts.
    int ascent(PageFont aFont) const { return FAscents.value(fontKey(aFont)); }

private:
    static QString shapedKey(const PageText &aText);
    static int fontKey(PageFont aFont) { return aFont.pointSize * 2 + (aFont.bold ? 1 : 0); }

    QHash<QString, QGlyphRun> FShaped;
    std::vector<std::unique_ptr<ReportPdfFont>> FFonts;
    // One embedded font per font file, whatever the sizes it is used in.
    std::vector<std::pair<QRawFont, int>> FFontOf;
    // Font measures are taken here, in the thread that gathers the texts.
    QHash<int, int> FAscents;
};
