/*
 * Builds the whole PDF in one pass, from the header to the cross-reference table. prepare() first
 * gathers the glyphs and fonts of all texts and can still decline without a byte written; write()
 * then fixes every object number in advance, so objects can refer to later ones. Page streams are
 * encoded in parallel from the read-only settings, but the calling thread alone writes to the
 * output. Fonts come after the pages, because only then is it known which glyphs their subsets
 * need.
 */
#include "evaluation/pdf/ReportPdfWriter.h"

#include "evaluation/page/ReportPage.h"
#include "evaluation/pdf/ReportPdfArchive.h"
#include "evaluation/pdf/ReportPdfFont.h"
#include "evaluation/pdf/ReportPdfPageContent.h"
#include "evaluation/pdf/ReportPdfStream.h"
#include "evaluation/pdf/ReportPdfTexts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentMap>

#include <exception>
#include <numeric>

namespace {

// Objects with fixed numbers; pages and fonts follow.
constexpr int CatalogObject = 1;
// The number is also spelled out in the catalog's /Pages and each page's /Parent entry; change
// them together.
constexpr int PagesObject = 2;
constexpr int ResourcesObject = 3;
constexpr int InfoObject = 4;
// A page takes two numbers, its dictionary and then its content stream: page index 2 has objects 9
// and 10.
constexpr int FirstPageObject = 5;
constexpr int ObjectsPerFont = 5;
constexpr int FontCompression = 6;
// Pages are written a few to a task, so that handing out a task costs little
// against the work in it.
constexpr int PagesPerBatch = 4;

QByteArray creationDate()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    // Hours and minutes come from the absolute offset and the sign is set apart: -210 minutes give
    // 3 and 30, written as -03'30'.
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return "D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + (offset < 0 ? '-' : '+')
        + QByteArray::number(hours).rightJustified(2, '0') + '\'' + QByteArray::number(minutes).rightJustified(2, '0')
        + '\'';
}

// A file name as a literal string of its printable ASCII characters, which
// readers look up byte for byte ("factur-x.xml"); others become "_".
QByteArray fileNameString(const QString &name)
{
    QByteArray out = "(";
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        // Parentheses and backslashes would end or alter the literal string, so each gets a
        // backslash before it: a(1).xml becomes (a\(1\).xml).
        if (code == u'(' || code == u')' || code == u'\\')
            out += '\\';
        out += (code >= 0x20 && code < 0x7F) ? char(code) : '_';
    }
    return out + ')';
}

// Pages as one task wrote them: their compressed content streams and, per
// embedded font, the glyphs they use.
struct PageBatch {
    std::vector<QByteArray> streams;
    std::vector<std::vector<bool>> usedGlyphs;
};

// The content streams of all pages, written in batches by the thread pool and
// this thread together; compressed, even the pages of a long report take
// little room next to the pages themselves.
class PageStreams final
{
public:
    // FUsed starts with one cleared flag per glyph of each font, in the order of fonts();
    // noteUsed() relies on these sizes for its indexes.
    PageStreams(const std::vector<ReportPage> &pages, const ReportPdfTexts &texts)
        : FPages(pages)
        , FTexts(texts)
    {
        for (const auto &font : texts.fonts())
            FUsed.emplace_back(std::size_t(font->glyphCount()), false);
    }

    // Calls aHandOn(page index, compressed stream) for every page in order,
    // until it returns false. A batch that failed throws what it threw.
    template<typename HandOn> void run(HandOn handOn)
    {
        // Rounds up so that a last, shorter batch is counted: 10 pages give (10 + 3) / 4 = 3
        // batches of 4, 4 and 2 pages.
        QList<int> batches((int(FPages.size()) + PagesPerBatch - 1) / PagesPerBatch);
        std::iota(batches.begin(), batches.end(), 0);
        QList<PageBatch> written;
        try {
            // Blocks until every batch is done and returns the results in batch order, whatever
            // order they finish in. No page is handed on before that.
            written = QtConcurrent::blockingMapped(batches, [this](int batch) { return encode(batch); });
        } catch (const QUnhandledException &failure) {
            // Qt Concurrent wraps exceptions that are not its own; unwrapping lets the caller
            // catch the type the batch threw.
            if (failure.exception())
                std::rethrow_exception(failure.exception());
            throw;
        }
        for (qsizetype batch = 0; batch < written.size(); ++batch) {
            noteUsed(written[batch].usedGlyphs);
            for (std::size_t index = 0; index < written[batch].streams.size(); ++index) {
                // Undoes the batching: the stream at index 1 of batch 2 is page 2 * 4 + 1 = 9.
                // Batches before the last are full, so no page index is skipped.
                if (!handOn(int(batch) * PagesPerBatch + int(index), written[batch].streams[index]))
                    return;
            }
        }
    }

    // Marks in each font the glyphs the pages use; after run().
    void noteUsedGlyphs(const std::vector<std::unique_ptr<ReportPdfFont>> &fonts) const
    {
        for (std::size_t font = 0; font < fonts.size(); ++font) {
            const std::vector<bool> &used = FUsed[font];
            for (std::size_t glyph = 0; glyph < used.size(); ++glyph) {
                if (used[glyph])
                    fonts[font]->use(quint32(glyph));
            }
        }
    }

private:
    // Runs on several threads at once, so it works on its own writer and batch and only reads the
    // shared members.
    PageBatch encode(int batchIndex) const
    {
        ReportPdfPageContent content(FTexts);
        PageBatch batch;
        const int end = std::min(int(FPages.size()), (batchIndex + 1) * PagesPerBatch);
        for (int page = batchIndex * PagesPerBatch; page < end; ++page) {
            batch.streams.push_back(content.compressed(FPages[std::size_t(page)], page));
            // The compressor leaves room for the uncompressed page; the stream
            // waits for all other pages, so it gives that room back.
            batch.streams.back().squeeze();
        }
        batch.usedGlyphs = content.usedGlyphs();
        return batch;
    }

    void noteUsed(const std::vector<std::vector<bool>> &used)
    {
        for (std::size_t font = 0; font < used.size(); ++font) {
            for (std::size_t glyph = 0; glyph < used[font].size(); ++glyph) {
                if (used[font][glyph])
                    FUsed[font][glyph] = true;
            }
        }
    }

    const std::vector<ReportPage> &FPages;
    const ReportPdfTexts &FTexts;
    std::vector<std::vector<bool>> FUsed;
};

// Holds the state of one file. prepare() must have returned true before write(), which needs the
// fonts and settings it gathered.
class PdfDocumentWriter final
{
public:
    PdfDocumentWriter(const ReportDocument &document, QIODevice &device, const PdfArchive *archive)
        : FDocument(document)
        , FOut(device)
        , FArchive(archive)
    { }

    // False when some text needs the general painter.
    bool prepare()
    {
        std::size_t items = 0;
        for (const ReportPage &page : FDocument.pages)
            items += page.items().size();
        FTexts.reserve(items);
        for (const ReportPage &page : FDocument.pages) {
            // Called for a page without texts too, or the page indexes in pageSettings() would
            // shift.
            FTexts.beginPage();
            for (const PageItem &item : page.items()) {
                const auto *text = std::get_if<PageText>(&item);
                // Empty texts get no setting, so whoever walks a page's items beside its settings
                // has to pass over them as well.
                if (text && !text->text.isEmpty() && !FTexts.add(*text))
                    return false;
            }
        }
        return true;
    }

    bool write()
    {
        const int pageCount = int(FDocument.pages.size());
        const int fontCount = int(FTexts.fonts().size());
        const int firstFont = FirstPageObject + 2 * pageCount;
        // With 3 pages and 2 fonts, the fonts start at 5 + 6 = 11 and the archive objects at 11 +
        // 10 = 21.
        FFirstArchiveObject = firstFont + ObjectsPerFont * fontCount;
        const int archiveObjects = FArchive ? 3 + 2 * int(FArchive->files.size()) : 0;
        // One entry per object number plus the unused number 0. beginObject() writes into it by
        // index, so it must have its full size before the first object.
        FOffsets.assign(std::size_t(FFirstArchiveObject + archiveObjects), 0);
        FOut.raw(FArchive ? "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n" : "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        beginObject(CatalogObject);
        FOut.raw("<< /Type /Catalog /Pages 2 0 R");
        if (FArchive)
            archiveCatalogEntries();
        FOut.raw(" >>\nendobj\n");
        PageStreams streams(FDocument.pages, FTexts);
        streams.run([&](int page, const QByteArray &stream) {
            writePage(FDocument.pages[std::size_t(page)], FirstPageObject + 2 * page, stream);
            // A device that failed ends the run; the glyph flags are then incomplete, which is why
            // the check below returns before they are used.
            return FOut.ok();
        });
        if (!FOut.ok())
            return false;
        streams.noteUsedGlyphs(FTexts.fonts());
        beginObject(PagesObject);
        FOut.raw("<< /Type /Pages /Count ").integer(pageCount).raw(" /Kids [");
        for (int index = 0; index < pageCount; ++index)
            FOut.integer(FirstPageObject + 2 * index).raw(" 0 R ");
        FOut.raw("] >>\nendobj\n");
        beginObject(ResourcesObject);
        FOut.raw("<< /ProcSet [/PDF /Text] /Font <<");
        for (int font = 0; font < fontCount; ++font)
            FOut.raw(" /F").integer(font).raw(" ").integer(firstFont + ObjectsPerFont * font).raw(" 0 R");
        FOut.raw(" >> >>\nendobj\n");
        beginObject(InfoObject);
        if (FArchive)
            archiveInfo();
        else
            FOut.raw("<< /CreationDate (" + creationDate() + ") >>\nendobj\n");
        bool fontsWritten = true;
        // writeFont() stands left of && so that it runs for every font even after a failure;
        // otherwise reserved numbers would be left without an object.
        for (int font = 0; font < fontCount; ++font)
            fontsWritten
                = writeFont(*FTexts.fonts()[std::size_t(font)], firstFont + ObjectsPerFont * font) && fontsWritten;
        if (FArchive)
            writeArchiveObjects();
        writeTrailer();
        return FOut.finish() && fontsWritten;
    }

private:
    void beginObject(int number)
    {
        // The offset must be taken before the object number is written, since the cross-reference
        // table points at that number.
        FOffsets[std::size_t(number)] = FOut.position();
        FOut.integer(number).raw(" 0 obj\n");
    }

    void writeStream(int number, const QByteArray &packed, const QByteArray &entries)
    {
        beginObject(number);
        FOut.raw("<< /Length ").integer(int(packed.size())).raw(" /Filter /FlateDecode").raw(entries);
        FOut.raw(" >>\nstream\n").raw(packed).raw("\nendstream\nendobj\n");
    }

    void writePage(const ReportPage &page, int number, const QByteArray &content)
    {
        const PdfPaperScale scale = PdfPaperScaleOf(page.paper());
        beginObject(number);
        FOut.raw("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ")
            .integer(scale.widthPoints)
            .raw(" ")
            .integer(scale.heightPoints)
            .raw("] /Resources 3 0 R /Contents ")
            .integer(number + 1)
            .raw(" 0 R >>\nendobj\n");
        writeStream(number + 1, content, QByteArray());
    }

    // False when the font program could not be cut down: the file is of no use then.
    bool writeFont(const ReportPdfFont &font, int number)
    {
        // Tag, plus sign and name mark a subset font; the font, its descendant and the descriptor
        // must all carry the same name.
        const QByteArray name = "/" + font.subsetTag() + '+' + font.postScriptName();
        beginObject(number);
        // Identity-H and the identity /CIDToGIDMap make a two-byte code in the page text the glyph
        // index itself. That hides the characters, so /ToUnicode has to map the glyphs back for
        // searching and copying.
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
        writeStream(number + 3, PdfDeflate(program, FontCompression),
                    " /Length1 " + QByteArray::number(program.size()));
        writeStream(number + 4, PdfDeflate(font.toUnicode(), FontCompression), QByteArray());
        return !program.isEmpty();
    }

    void writeTrailer()
    {
        const qint64 xref = FOut.position();
        FOut.raw("xref\n0 ").integer(int(FOffsets.size())).raw("\n0000000000 65535 f \n");
        // Readers compute where an entry lies, so each has exactly 20 bytes: offset 1234 becomes
        // 0000001234 00000 n, then a blank and a line break.
        for (std::size_t index = 1; index < FOffsets.size(); ++index)
            FOut.raw(QByteArray::number(FOffsets[index]).rightJustified(10, '0')).raw(" 00000 n \n");
        FOut.raw("trailer\n<< /Size ").integer(int(FOffsets.size())).raw(" /Root 1 0 R /Info 4 0 R");
        if (FArchive) {
            // The identifier comes from the metadata instead of the clock or chance; both halves
            // are equal, as in a file that has not been changed since it was made.
            const QByteArray id = QCryptographicHash::hash(PdfArchiveXmp(*FArchive), QCryptographicHash::Md5).toHex();
            FOut.raw(" /ID [<" + id + "> <" + id + ">]");
        }
        FOut.raw(" >>\nstartxref\n");
        FOut.raw(QByteArray::number(xref)).raw("\n%%EOF\n");
    }

    // Objects of a PDF/A file after the fonts: metadata, output intent, its
    // profile, then per embedded file its /Filespec dictionary and stream.
    int metadataObject() const { return FFirstArchiveObject; }
    int outputIntentObject() const { return FFirstArchiveObject + 1; }
    int profileObject() const { return FFirstArchiveObject + 2; }
    // If the archive objects start at 21, file 0 has its dictionary at 24 and its stream at 25,
    // file 1 at 26 and 27.
    int fileSpecObject(int file) const { return FFirstArchiveObject + 3 + 2 * file; }

    void archiveCatalogEntries()
    {
        FOut.raw(" /Metadata ").integer(metadataObject()).raw(" 0 R /OutputIntents [").integer(outputIntentObject());
        FOut.raw(" 0 R] /Lang (de-DE)");
        if (FArchive->files.empty())
            return;
        // Each file is listed twice: /AF associates it with the document, and the name tree lets
        // readers find it by name.
        FOut.raw(" /AF [");
        for (int file = 0; file < int(FArchive->files.size()); ++file)
            FOut.integer(fileSpecObject(file)).raw(" 0 R ");
        FOut.raw("] /Names << /EmbeddedFiles << /Names [");
        for (int file = 0; file < int(FArchive->files.size()); ++file)
            FOut.raw(fileNameString(FArchive->files[std::size_t(file)].name))
                .raw(" ")
                .integer(fileSpecObject(file))
                .raw(" 0 R ");
        FOut.raw("] >> >>");
    }

    void archiveInfo()
    {
        // Both dates are the archive's own time, not the clock's, because this dictionary has to
        // agree with the XMP metadata.
        const QByteArray date = PdfDateText(FArchive->created);
        FOut.raw("<< /Title ").utf16Text(FArchive->title).raw(" /Author ").utf16Text(FArchive->author);
        FOut.raw(" /Creator ").utf16Text(FArchive->creatorTool).raw(" /Producer ").utf16Text(FArchive->creatorTool);
        FOut.raw(" /CreationDate (" + date + ") /ModDate (" + date + ") >>\nendobj\n");
    }

    void writeArchiveObjects()
    {
        const QByteArray xmp = PdfArchiveXmp(*FArchive);
        beginObject(metadataObject());
        // Written without a filter, so that programs which cannot read PDF can still find the XMP
        // in the file.
        FOut.raw("<< /Type /Metadata /Subtype /XML /Length ").integer(xmp.size()).raw(" >>\nstream\n");
        FOut.raw(xmp).raw("\nendstream\nendobj\n");
        beginObject(outputIntentObject());
        FOut.raw("<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (" + FArchive->outputCondition);
        FOut.raw(") /Info (" + FArchive->outputCondition + ") /DestOutputProfile ").integer(profileObject());
        FOut.raw(" 0 R >>\nendobj\n");
        writeStream(profileObject(), PdfDeflate(FArchive->iccProfile, FontCompression), " /N 3");
        const QByteArray date = PdfDateText(FArchive->created);
        for (int file = 0; file < int(FArchive->files.size()); ++file) {
            const PdfEmbeddedFile &embedded = FArchive->files[std::size_t(file)];
            const int fileEntry = fileSpecObject(file);
            beginObject(fileEntry);
            FOut.raw("<< /Type /Filespec /F " + fileNameString(embedded.name) + " /UF ").utf16Text(embedded.name);
            FOut.raw(" /Desc ").utf16Text(embedded.description).raw(" /AFRelationship /" + embedded.relationship);
            FOut.raw(" /EF << /F ")
                .integer(fileEntry + 1)
                .raw(" 0 R /UF ")
                .integer(fileEntry + 1)
                .raw(" 0 R >> >>\nendobj\n");
            QByteArray subtype = embedded.mimeType;
            // A slash would start a new PDF name, so text/xml is written as text#2Fxml.
            subtype.replace("/", "#2F");
            writeStream(fileEntry + 1, PdfDeflate(embedded.data, FontCompression),
                        " /Type /EmbeddedFile /Subtype /" + subtype + " /Params << /Size "
                            + QByteArray::number(embedded.data.size()) + " /ModDate (" + date + ") >>");
        }
    }

    // Settings in FTexts can point at glyphs inside these pages, so the document must stay alive
    // and unchanged until write() is done.
    const ReportDocument &FDocument;
    PdfStream FOut;
    const PdfArchive *FArchive = nullptr;
    int FFirstArchiveObject = 0;
    std::vector<qint64> FOffsets;
    ReportPdfTexts FTexts;
};

} // namespace

std::optional<bool> WriteReportPdf(const ReportDocument &document, QIODevice &device, const PdfArchive *archive)
{
    PdfDocumentWriter writer(document, device, archive);
    // A document without pages is declined as well. Either way the device has not been written to
    // yet.
    if (document.pages.empty() || !writer.prepare())
        return std::nullopt;
    return writer.write();
}
