#pragma once

#include "evaluation/page/ReportPage.h"
#include "evaluation/pdf/ReportPdfFont.h"

#include <QGlyphRun>
#include <QHash>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// How one text of a page is set in the PDF: its glyphs (the page's own or
// shaped by the gatherer; they live as long as both), the embedded font
// they are in, their size, and the distance from the top of the line to the
// baseline.
struct PdfTextSetting {
    const QGlyphRun *glyphs = nullptr;
    int font = 0;
    double size = 0;
    int ascent = 0;
};

// The glyphs and embedded fonts of a report's texts, gathered page by page
// before the pages are written. Every font object is used here, in the thread
// that gathers; the threads that write pages only read the settings.
class ReportPdfTexts final
{
public:
    // Room for that many texts.
    void reserve(std::size_t texts) { FSettings.reserve(texts); }
    // Texts added from now on belong to the next page.
    void beginPage() { FPageStarts.push_back(FSettings.size()); }
    // False when the text needs the general painter: wrapped, set in more than
    // one font, or in a font this writer cannot embed.
    bool add(const PageText &text);

    // The settings of a page's texts, in the order they were added.
    const PdfTextSetting *pageSettings(int page) const { return FSettings.data() + FPageStarts[std::size_t(page)]; }
    const std::vector<std::unique_ptr<ReportPdfFont>> &fonts() const { return FFonts; }

private:
    int fontIndex(const QRawFont &font);

    std::vector<PdfTextSetting> FSettings;
    std::vector<std::size_t> FPageStarts;
    // Texts the layout only measured, shaped here once per font and text;
    // the glyphs stay where they are while more are added.
    QHash<QString, const QGlyphRun *> FShaped;
    std::deque<QGlyphRun> FShapedGlyphs;
    std::vector<std::unique_ptr<ReportPdfFont>> FFonts;
    // One embedded font per font file, whatever the sizes it is used in.
    std::vector<std::pair<QRawFont, int>> FFontOf;
    // Asking the font metrics for every text of a long table costs a tenth
    // of the writing; texts mostly follow others in the same font.
    std::optional<std::pair<PageFont, int>> FLastAscent;
};
