/*
 * Turns one report page into a compressed PDF content stream. compressed() sets up a transform
 * from page units to points, then writes fills, lines and texts in the page's order, taking the
 * prepared glyph runs of the texts from ReportPdfTexts. FFill and FStroke mirror the colours the
 * viewer has at that point, so a colour is written only when it changes. The glyphs shown are
 * noted in this object's own FUsed lists, not in the fonts.
 */
#include "evaluation/pdf/ReportPdfPageContent.h"

#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportStyle.h"
#include "evaluation/pdf/ReportPdfTexts.h"

#include <QPageLayout>
#include <QPageSize>

#include <cmath>

namespace {

// Content streams are small and many: the fastest compression level loses
// little size against the default and costs a fraction of its time.
constexpr int ContentCompression = 1;

double lineLeft(const PageText &text)
{
    // QRect::right() is the last column inside the box, hence the 1: a box from 100 with width 200
    // and a text 50 wide start the line at 250.
    if (text.flags & Qt::AlignRight)
        return text.box.right() + 1 - text.width;
    if (text.flags & Qt::AlignHCenter)
        return text.box.left() + (text.box.width() - text.width) / 2;
    return text.box.left();
}

// Whether the glyphs read as the text by the font's character map alone;
// where they do not (ligatures, for one), the text is given with them.
bool spellsText(const ReportPdfFont &font, const QList<quint32> &glyphs, const QString &text)
{
    // Counts UTF-16 units, so a character above 0xFFFF takes two. For "fi" drawn as one ligature
    // glyph the first comparison already fails.
    qsizetype at = 0;
    for (const quint32 glyph : glyphs) {
        const char32_t character = font.character(glyph);
        if (character == 0 || at >= text.size())
            return false;
        if (character < 0x10000) {
            if (text[at].unicode() != character)
                return false;
            ++at;
        } else {
            if (at + 1 >= text.size() || QChar::surrogateToUcs4(text[at], text[at + 1]) != character)
                return false;
            at += 2;
        }
    }
    // Text left over after the last glyph also counts as not spelled.
    return at == text.size();
}

} // namespace

PdfPaperScale PdfPaperScaleOf(QSize paper)
{
    // The same layout and resolution as in writeByPainter, so that both ways of writing work from
    // the same page rectangle.
    constexpr int Resolution = 1200;
    const QPageLayout layout(QPageSize(QSizeF(paper.width() / 100.0, paper.height() / 100.0), QPageSize::Millimeter,
                                       QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    const QRect points = layout.fullRectPoints();
    const QRect pixels = layout.fullRectPixels(Resolution);
    // Points per page unit, near 0.02835 for paper measured in hundredths of a millimetre; an A4
    // page is 595 by 842 points.
    return {points.width(), points.height(), pixels.width() * 72.0 / Resolution / paper.width(),
            pixels.height() * 72.0 / Resolution / paper.height()};
}

QByteArray PdfDeflate(const QByteArray &data, int level)
{
    // qCompress puts the unpacked size in front of the zlib stream.
    QByteArray packed = qCompress(data, level);
    // A FlateDecode stream must start with the zlib header itself.
    packed.remove(0, 4);
    return packed;
}

ReportPdfPageContent::ReportPdfPageContent(const ReportPdfTexts &texts)
    : FTexts(texts)
{
    // One list per font, in the order of texts.fonts(), so a setting's font number indexes both.
    for (const auto &font : texts.fonts())
        FUsed.emplace_back(std::size_t(font->glyphCount()), false);
}

QByteArray ReportPdfPageContent::compressed(const ReportPage &page, int pageIndex)
{
    const PdfTextSetting *setting = FTexts.pageSettings(pageIndex);
    const PdfPaperScale scale = PdfPaperScaleOf(page.paper());
    FContent.clear();
    // Page coordinates run down from the top, PDF coordinates up from the bottom: the negative
    // scale and the shift by the height put y = 0 at 842 on A4.
    FContent.raw("q ").real(scale.x, 8).raw(" 0 0 ").real(-scale.y, 8).raw(" 0 ").integer(scale.heightPoints);
    FContent.raw(" cm ").integer(ReportStyle::RuleWidth).raw(" w 0 J\n");
    // An invalid colour equals no real one, so the first fill and the first line of the page each
    // write theirs; values kept from the page before would suppress them.
    FFill = FStroke = QColor();
    for (const PageItem &item : page.items()) {
        if (const auto *fill = std::get_if<PageFill>(&item)) {
            setColour(FFill, fill->colour, "rg\n");
            rect(fill->rect).raw("re f\n");
        } else if (const auto *line = std::get_if<PageLine>(&item)) {
            setColour(FStroke, line->colour, "RG\n");
            FContent.integer(line->line.x1()).raw(" ").integer(line->line.y1()).raw(" m ");
            FContent.integer(line->line.x2()).raw(" ").integer(line->line.y2()).raw(" l S\n");
        } else if (const auto &text = std::get<PageText>(item); !text.text.isEmpty()) {
            // Settings are matched to texts by order alone. Empty texts have none and must not
            // advance the pointer.
            writeText(text, *setting++);
        }
    }
    FContent.raw("Q\n");
    return PdfDeflate(FContent.bytes(), ContentCompression);
}

PdfStream &ReportPdfPageContent::rect(const QRect &box)
{
    return FContent.integer(box.x())
        .raw(" ")
        .integer(box.y())
        .raw(" ")
        .integer(box.width())
        .raw(" ")
        .integer(box.height())
        .raw(" ");
}

void ReportPdfPageContent::setColour(QColor &current, const QColor &colour, const char *colourOperator)
{
    // The tracked colour and the operator must belong together: FFill with rg, FStroke with RG.
    if (current == colour)
        return;
    current = colour;
    FContent.colour(colour).raw(colourOperator);
}

void ReportPdfPageContent::writeText(const PageText &text, const PdfTextSetting &setting)
{
    const QGlyphRun &run = *setting.glyphs;
    const int font = setting.font;
    const ReportPdfFont &pdfFont = *FTexts.fonts()[std::size_t(font)];
    std::vector<bool> &used = FUsed[std::size_t(font)];
    // Set before the q below: the closing Q would otherwise restore the old colour in the viewer
    // while FFill still held the new one.
    setColour(FFill, ReportStyle::Text, "rg\n");
    if (text.clip) {
        FContent.raw("q ");
        rect(text.box).raw("re W n\n");
    }
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const bool spelled = spellsText(pdfFont, glyphs, text.text);
    if (!spelled)
        FContent.raw("/Span << /ActualText ").utf16Text(text.text).raw(" >> BDC ");
    const double size = setting.size;
    const double left = lineLeft(text);
    const double baseline = text.box.top() + setting.ascent;
    FContent.raw("BT /F").integer(font).raw(" ").real(size).raw(" Tf");
    // The pen as the viewer moves it (by the font's widths), corrected
    // towards each glyph's own position where they part.
    double pen = 0;
    double penY = 0;
    bool open = false;
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        const quint32 glyph = glyphs[index];
        const double x = left + positions[index].x();
        const double y = baseline + positions[index].y();
        if (glyph < used.size())
            used[glyph] = true;
        if (index == 0 || std::abs(y - penY) > 0.01) {
            // The -1 turns the glyphs upright again under the page's flipped y axis. A new matrix
            // is also needed when the height changes, because TJ moves only along the line.
            FContent.raw(open ? ">] TJ" : "").raw(" 1 0 0 -1 ").real(x).raw(" ").real(y).raw(" Tm [<");
            pen = x;
            penY = y;
            open = true;
        } else {
            // Tenths of a thousandth of the em: far below anything a device shows.
            const double shift = std::round((pen - x) * 10000.0 / size) / 10.0;
            // TJ numbers are subtracted from the pen. At size 400, a pen at 1000 and a glyph at
            // 998 give 5, which moves it back by 2.
            if (shift != 0) {
                FContent.raw(">").real(shift, 1).raw("<");
                // Uses the rounded shift, as the viewer does, so rounding remainders do not add up
                // along the line.
                pen -= shift * size / 1000.0;
            }
        }
        FContent.hex4(glyph);
        pen += pdfFont.advance(glyph) * size / 1000.0;
    }
    // Closes in reverse order of opening: text object, marked content, then the clip. Without
    // glyphs there is no array to close.
    FContent.raw(open ? ">] TJ ET" : " ET").raw(spelled ? "\n" : " EMC\n");
    if (text.clip)
        FContent.raw("Q\n");
}
