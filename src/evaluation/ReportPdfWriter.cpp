/*
 * Writes a report to a device as PDF objects, with texts as glyphs of embedded fonts.
 * WriteReportPdf first lets prepare go through all texts, which shapes them and collects their
 * fonts, and gives up before write if one does not suit. write then puts out the pages, the shared
 * objects and the fonts, in that order, and closes with a table of the offsets that beginObject
 * noted. Both passes share the shaped runs and font lists, so write depends on a prepare that
 * succeeded.
 */
#include "evaluation/ReportPdfWriter.h"

#include "evaluation/ReportMetrics.h"
#include "evaluation/ReportPage.h"
#include "evaluation/ReportPdfFont.h"
#include "evaluation/ReportPdfStream.h"
#include "evaluation/ReportStyle.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>

#include <memory>

namespace {

// Objects with fixed numbers; pages and fonts follow.
constexpr int CatalogObject = 1;
// The strings written below also contain these numbers as literals, such as "/Pages 2 0 R" and
// "/Resources 3 0 R"; constants and strings have to change together.
constexpr int PagesObject = 2;
constexpr int ResourcesObject = 3;
constexpr int InfoObject = 4;
// A page takes two numbers, the page object and then its content stream: three pages use 5 to 10,
// and the first font starts at 11.
constexpr int FirstPageObject = 5;
constexpr int ObjectsPerFont = 5;
// Content streams are small and many: the fastest compression level loses
// little size against the default and costs a fraction of its time.
constexpr int ContentCompression = 1;

// Paper size in points and the scale from page units to points, as the
// platform's page layout rounds them.
struct PaperScale {
    int widthPoints = 0;
    int heightPoints = 0;
    double x = 0;
    double y = 0;
};

PaperScale paperScale(QSize paper)
{
    constexpr int Resolution = 1200;
    const QPageLayout layout(QPageSize(QSizeF(paper.width() / 100.0, paper.height() / 100.0), QPageSize::Millimeter,
                                       QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    const QRect points = layout.fullRectPoints();
    const QRect pixels = layout.fullRectPixels(Resolution);
    // 72 points make an inch, so pixels * 72 / 1200 is the size in points; divided by the paper's
    // units, a width of 21000 gives about 0.0283 points per unit.
    return {points.width(), points.height(), pixels.width() * 72.0 / Resolution / paper.width(),
            pixels.height() * 72.0 / Resolution / paper.height()};
}

QByteArray creationDate()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    // The sign is written separately, so hours and minutes come from the absolute offset: -210
    // minutes becomes -03'30'.
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return "D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + (offset < 0 ? '-' : '+')
        + QByteArray::number(hours).rightJustified(2, '0') + '\'' + QByteArray::number(minutes).rightJustified(2, '0')
        + '\'';
}

class PdfDocumentWriter final
{
public:
    PdfDocumentWriter(const ReportDocument &document, QIODevice &device)
        : FDocument(document)
        , FOut(device)
    { }

    // False when some text needs the general painter.
    bool prepare()
    {
        for (const ReportPage &page : FDocument.pages) {
            for (const PageItem &item : page.items()) {
                const auto *text = std::get_if<PageText>(&item);
                if (!text || text->text.isEmpty())
                    continue;
                if ((text->flags & Qt::TextWordWrap) || text->width < 0)
                    return false;
                // Also fills FShaped, FFonts and FFontOf, which write relies on being complete.
                const QGlyphRun &run = glyphsOf(*text);
                if (run.isEmpty() || fontIndex(run.rawFont()) < 0)
                    return false;
            }
        }
        return true;
    }

    bool write()
    {
        const int pageCount = int(FDocument.pages.size());
        const int firstFont = FirstPageObject + 2 * pageCount;
        // One slot per object number, with slot 0 for the table's free entry. Three pages and two
        // fonts give 11 + 5 * 2 = 21 slots. A font first met while writing pages would have no
        // slot, which is why prepare has to find them all.
        FOffsets.assign(std::size_t(firstFont + ObjectsPerFont * int(FFonts.size())), 0);
        // The four bytes above 127 in the second line tell other programs that the file is binary.
        FOut.raw("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        beginObject(CatalogObject);
        FOut.raw("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
        for (int index = 0; index < pageCount && FOut.ok(); ++index)
            writePage(FDocument.pages[std::size_t(index)], FirstPageObject + 2 * index);
        beginObject(PagesObject);
        FOut.raw("<< /Type /Pages /Count ").integer(pageCount).raw(" /Kids [");
        for (int index = 0; index < pageCount; ++index)
            FOut.integer(FirstPageObject + 2 * index).raw(" 0 R ");
        FOut.raw("] >>\nendobj\n");
        beginObject(ResourcesObject);
        FOut.raw("<< /ProcSet [/PDF /Text] /Font <<");
        // The names /F0, /F1 and so on are indexes into FFonts, the same ones writeText puts
        // before Tf.
        for (int font = 0; font < int(FFonts.size()); ++font)
            FOut.raw(" /F").integer(font).raw(" ").integer(firstFont + ObjectsPerFont * font).raw(" 0 R");
        FOut.raw(" >> >>\nendobj\n");
        beginObject(InfoObject);
        FOut.raw("<< /CreationDate (" + creationDate() + ") >>\nendobj\n");
        // Fonts come after the pages because writeText reports each glyph to its font through use,
        // and the subset and widths are only asked for here.
        for (int font = 0; font < int(FFonts.size()); ++font)
            writeFont(*FFonts[std::size_t(font)], firstFont + ObjectsPerFont * font);
        writeTrailer();
        return FOut.finish();
    }

private:
    void beginObject(int number)
    {
        // Taken before the object number is written, as the xref table must point at the first
        // byte of "n 0 obj".
        FOffsets[std::size_t(number)] = FOut.position();
        FOut.integer(number).raw(" 0 obj\n");
    }

    void writeStream(int number, const QByteArray &data, const QByteArray &entries, int level)
    {
        const QByteArray packed = qCompress(data, level);
        // qCompress puts the unpacked size in front of the zlib stream.
        const QByteArrayView stream = QByteArrayView(packed).sliced(4);
        beginObject(number);
        FOut.raw("<< /Length ").integer(int(stream.size())).raw(" /Filter /FlateDecode").raw(entries);
        FOut.raw(" >>\nstream\n").raw(stream).raw("\nendstream\nendobj\n");
    }

    void writePage(const ReportPage &page, int number)
    {
        const PaperScale scale = paperScale(page.paper());
        beginObject(number);
        FOut.raw("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ")
            .integer(scale.widthPoints)
            .raw(" ")
            .integer(scale.heightPoints)
            .raw("] /Resources 3 0 R /Contents ")
            .integer(number + 1)
            .raw(" 0 R >>\nendobj\n");
        FContent.clear();
        // Page units run downwards from the top, PDF points upwards from the bottom. The negative
        // y scale and the shift by the paper height turn one into the other: on paper 842 points
        // high, y = 0 lands at 842 and larger values below it.
        FContent.raw("q ").real(scale.x, 8).raw(" 0 0 ").real(-scale.y, 8).raw(" 0 ").integer(scale.heightPoints);
        // Set after the matrix, so the line width is in page units. Cap style 0 is the flat cap
        // that ReportPainter uses too.
        FContent.raw(" cm ").integer(ReportStyle::RuleWidth).raw(" w 0 J\n");
        // Each content stream starts with a fresh graphics state. Invalid colours match no real
        // one, so the first fill and the first line of a page write theirs.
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
                writeText(text);
            }
        }
        FContent.raw("Q\n");
        // The stream is collected in FContent first because its dictionary, with the packed
        // length, precedes the data.
        writeStream(number + 1, FContent.bytes(), QByteArray(), ContentCompression);
    }

    PdfStream &rect(const QRect &box)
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

    void setColour(QColor &current, const QColor &colour, const char *op)
    {
        if (current == colour)
            return;
        current = colour;
        FContent.colour(colour).raw(op);
    }

    void writeText(const PageText &text)
    {
        const QGlyphRun &run = glyphsOf(text);
        const int font = fontIndex(run.rawFont());
        ReportPdfFont &pdfFont = *FFonts[std::size_t(font)];
        // Has to stay ahead of the "q" below: a colour set inside would be undone by "Q", while
        // FFill would still claim it was in force.
        setColour(FFill, ReportStyle::Text, "rg\n");
        if (text.clip) {
            FContent.raw("q ");
            // "W" makes the box the clip path and "n" ends the path without painting it.
            rect(text.box).raw("re W n\n");
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const bool spelled = spellsText(pdfFont, glyphs, text.text);
        // ActualText gives viewers the real characters for searching and copying when the glyphs
        // alone do not yield them.
        if (!spelled)
            FContent.raw("/Span << /ActualText ").utf16Text(text.text).raw(" >> BDC ");
        const double size = run.rawFont().pixelSize();
        const double left = lineLeft(text);
        const double baseline = text.box.top() + ReportMetrics::ascent(text.font);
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
            pdfFont.use(glyph);
            if (index == 0 || std::abs(y - penY) > 0.01) {
                // The page matrix has turned y over, so the -1 here sets the glyphs upright again.
                // A new matrix starts with the first glyph and wherever the height changes; an
                // array still open is closed first.
                FContent.raw(open ? ">] TJ" : "").raw(" 1 0 0 -1 ").real(x).raw(" ").real(y).raw(" Tm [<");
                pen = x;
                penY = y;
                open = true;
            } else {
                // Tenths of a thousandth of the em: far below anything a device shows.
                const double shift = std::round((pen - x) * 10000.0 / size) / 10.0;
                // TJ subtracts its numbers, in thousandths of the font size. With size 400, the
                // pen at 1000 and the glyph at 1010, shift is -25, which moves the pen right by
                // 10. The pen takes over the rounded shift, so rounding errors do not add up along
                // the line.
                if (shift != 0) {
                    FContent.raw(">").real(shift, 1).raw("<");
                    pen -= shift * size / 1000.0;
                }
            }
            // The code is the glyph index itself, since writeFont declares Identity-H and an
            // identity CIDToGIDMap.
            FContent.hex4(glyph);
            pen += pdfFont.advance(glyph) * size / 1000.0;
        }
        FContent.raw(open ? ">] TJ ET" : " ET").raw(spelled ? "\n" : " EMC\n");
        if (text.clip)
            FContent.raw("Q\n");
    }

    static double lineLeft(const PageText &text)
    {
        // QRect::right() is the last column inside the box, hence the + 1. For a box from 100 with
        // width 500 and a text 200 wide, right alignment starts at 599 + 1 - 200 = 400 and
        // centring at 100 + 150 = 250.
        if (text.flags & Qt::AlignRight)
            return text.box.right() + 1 - text.width;
        if (text.flags & Qt::AlignHCenter)
            return text.box.left() + (text.box.width() - text.width) / 2;
        return text.box.left();
    }

    // Whether the glyphs read as the text by the font's character map alone;
    // where they do not (ligatures, for one), the text is given with them.
    static bool spellsText(const ReportPdfFont &font, const QList<quint32> &glyphs, const QString &text)
    {
        // Counts UTF-16 units, so a character beyond 0xFFFF uses up two of them, a surrogate pair.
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
        // Characters left over after the last glyph also mean that the text is not spelled.
        return at == text.size();
    }

    // Texts the layout only measured are shaped here once per font and text.
    const QGlyphRun &glyphsOf(const PageText &text)
    {
        // The result may refer into FShaped, where a later insertion can move it; use it before
        // shaping another text.
        if (!text.glyphs.isEmpty())
            return text.glyphs;
        const QString key = QString::number(text.font.pointSize) + (text.font.bold ? u'b' : u'r') + text.text;
        auto known = FShaped.find(key);
        if (known == FShaped.end())
            known = FShaped.insert(key, ReportMetrics::shapeLine(text.font, text.text).glyphs);
        return known.value();
    }

    // One embedded font per font file, whatever the sizes it is used in.
    int fontIndex(const QRawFont &raw)
    {
        // Neighbouring texts often share a font, so the last match is tried first. FLastFont is an
        // index into FFontOf, not into FFonts.
        if (FLastFont >= 0 && FFontOf[std::size_t(FLastFont)].first == raw)
            return FFontOf[std::size_t(FLastFont)].second;
        for (std::size_t index = 0; index < FFontOf.size(); ++index) {
            if (FFontOf[index].first == raw) {
                FLastFont = int(index);
                return FFontOf[index].second;
            }
        }
        auto font = std::make_unique<ReportPdfFont>(raw);
        if (!font->valid())
            return -1;
        int found = -1;
        for (std::size_t index = 0; index < FFonts.size(); ++index) {
            // The same font in another size is a different QRawFont but has the same PostScript
            // name; the existing entry is used and the new one dropped.
            if (FFonts[index]->postScriptName() == font->postScriptName())
                found = int(index);
        }
        if (found < 0) {
            found = int(FFonts.size());
            FFonts.push_back(std::move(font));
        }
        FFontOf.emplace_back(raw, found);
        FLastFont = int(FFontOf.size() - 1);
        return found;
    }

    // Uses five numbers in a row: the Type0 font, its descendant font, the descriptor, the font
    // program and the ToUnicode map. ObjectsPerFont must match this count.
    void writeFont(const ReportPdfFont &font, int number)
    {
        const QByteArray name = "/" + font.subsetTag() + '+' + font.postScriptName();
        beginObject(number);
        FOut.raw("<< /Type /Font /Subtype /Type0 /BaseFont " + name + " /Encoding /Identity-H /DescendantFonts [")
            .integer(number + 1)
            .raw(" 0 R] /ToUnicode ")
            .integer(number + 4)
            .raw(" 0 R >>\nendobj\n");
        beginObject(number + 1);
        FOut.raw("<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name
                 + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ")
            .integer(number + 2)
            .raw(" 0 R /CIDToGIDMap /Identity /W [" + font.widths() + "] >>\nendobj\n");
        beginObject(number + 2);
        FOut.raw("<< /Type /FontDescriptor /FontName " + name + " " + font.descriptorEntries() + " /FontFile2 ")
            .integer(number + 3)
            .raw(" 0 R >>\nendobj\n");
        const QByteArray program = font.subsetProgram();
        // Length1 is the size of the unpacked font program, whereas the Length from writeStream is
        // that of the packed data.
        writeStream(number + 3, program, " /Length1 " + QByteArray::number(program.size()), 6);
        writeStream(number + 4, font.toUnicode(), QByteArray(), 6);
    }

    void writeTrailer()
    {
        const qint64 xref = FOut.position();
        FOut.raw("xref\n0 ").integer(int(FOffsets.size())).raw("\n0000000000 65535 f \n");
        // Readers find an entry by its number, so each must be exactly 20 bytes: ten digits of
        // offset and ten more characters, including the blank before the line end.
        for (std::size_t index = 1; index < FOffsets.size(); ++index)
            FOut.raw(QByteArray::number(FOffsets[index]).rightJustified(10, '0')).raw(" 00000 n \n");
        FOut.raw("trailer\n<< /Size ").integer(int(FOffsets.size())).raw(" /Root 1 0 R /Info 4 0 R >>\nstartxref\n");
        FOut.raw(QByteArray::number(xref)).raw("\n%%EOF\n");
    }

    // Only a reference: the document has to outlive the writer.
    const ReportDocument &FDocument;
    PdfStream FOut;
    PdfStream FContent;
    std::vector<qint64> FOffsets;
    QColor FFill;
    QColor FStroke;
    QHash<QString, QGlyphRun> FShaped;
    std::vector<std::unique_ptr<ReportPdfFont>> FFonts;
    std::vector<std::pair<QRawFont, int>> FFontOf;
    int FLastFont = -1;
};

} // namespace

std::optional<bool> WriteReportPdf(const ReportDocument &aDocument, QIODevice &aDevice)
{
    PdfDocumentWriter writer(aDocument, aDevice);
    // No value means that write was never started, so the caller can take another way; false means
    // that writing began and failed.
    if (aDocument.pages.empty() || !writer.prepare())
        return std::nullopt;
    return writer.write();
}
