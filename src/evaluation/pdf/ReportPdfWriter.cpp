#include "evaluation/pdf/ReportPdfWriter.h"

#include "evaluation/ReportPage.h"
#include "evaluation/pdf/ReportPdfFont.h"
#include "evaluation/pdf/ReportPdfPageContent.h"
#include "evaluation/pdf/ReportPdfStream.h"
#include "evaluation/pdf/ReportPdfTexts.h"

#include <QDateTime>
#include <QIODevice>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Objects with fixed numbers; pages and fonts follow.
constexpr int CatalogObject = 1;
constexpr int PagesObject = 2;
constexpr int ResourcesObject = 3;
constexpr int InfoObject = 4;
constexpr int FirstPageObject = 5;
constexpr int ObjectsPerFont = 5;
constexpr int FontCompression = 6;
// Pages are handed out to the two writing threads a few at a time.
constexpr int PagesPerBatch = 4;

QByteArray creationDate()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return "D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + (offset < 0 ? '-' : '+')
        + QByteArray::number(hours).rightJustified(2, '0') + '\'' + QByteArray::number(minutes).rightJustified(2, '0')
        + '\'';
}

// The content streams of all pages, written by this thread and one more.
// Batches of pages go to whichever thread is free; this thread hands the
// finished ones on in page order as they become ready.
class PageStreams final
{
public:
    PageStreams(const std::vector<ReportPage> &aPages, const ReportPdfTexts &aTexts)
        : FPages(aPages),
          FBatches((int(aPages.size()) + PagesPerBatch - 1) / PagesPerBatch),
          FStreams(aPages.size()),
          FReady(std::size_t(FBatches), false),
          FOwn(aTexts),
          FOther(aTexts)
    { }

    ~PageStreams() { stopHelper(); }

    // Calls aHandOn(page index, compressed stream) for every page in order,
    // until it returns false.
    template<typename HandOn>
    void run(HandOn aHandOn)
    {
        if (FBatches > 1)
            FHelper = std::thread([this] { helperLoop(); });
        for (int batch = 0; batch < FBatches; ++batch) {
            waitOrHelp(batch);
            for (int page = batch * PagesPerBatch; page < std::min(int(FPages.size()), (batch + 1) * PagesPerBatch);
                 ++page) {
                const bool goOn = aHandOn(page, FStreams[std::size_t(page)]);
                FStreams[std::size_t(page)] = QByteArray();
                if (!goOn)
                    return;
            }
        }
        stopHelper();
    }

    // Marks in each font the glyphs the pages use; after run().
    void noteUsedGlyphs(const std::vector<std::unique_ptr<ReportPdfFont>> &aFonts) const
    {
        for (const ReportPdfPageContent *content : {&FOwn, &FOther}) {
            for (std::size_t font = 0; font < aFonts.size(); ++font) {
                const std::vector<bool> &used = content->usedGlyphs()[font];
                for (std::size_t glyph = 0; glyph < used.size(); ++glyph) {
                    if (used[glyph])
                        aFonts[font]->use(quint32(glyph));
                }
            }
        }
    }

private:
    void encode(ReportPdfPageContent &aContent, int aBatch)
    {
        const int end = std::min(int(FPages.size()), (aBatch + 1) * PagesPerBatch);
        for (int page = aBatch * PagesPerBatch; page < end; ++page)
            FStreams[std::size_t(page)] = aContent.compressed(FPages[std::size_t(page)], page);
        const std::lock_guard lock(FMutex);
        FReady[std::size_t(aBatch)] = true;
        FChanged.notify_all();
    }

    void helperLoop()
    {
        try {
            for (int batch = FNext++; batch < FBatches && !FStop; batch = FNext++)
                encode(FOther, batch);
        } catch (...) {
            const std::lock_guard lock(FMutex);
            FFailure = std::current_exception();
            FChanged.notify_all();
        }
    }

    // Returns when the batch is ready: encodes batches itself while there are
    // any left to take, then waits for the helper.
    void waitOrHelp(int aBatch)
    {
        while (true) {
            {
                std::unique_lock lock(FMutex);
                if (FFailure)
                    std::rethrow_exception(FFailure);
                if (FReady[std::size_t(aBatch)])
                    return;
                if (FNext >= FBatches) {
                    FChanged.wait(lock, [&] { return FReady[std::size_t(aBatch)] || FFailure; });
                    continue;
                }
            }
            const int batch = FNext++;
            if (batch < FBatches)
                encode(FOwn, batch);
        }
    }

    void stopHelper()
    {
        FStop = true;
        if (FHelper.joinable())
            FHelper.join();
    }

    const std::vector<ReportPage> &FPages;
    const int FBatches;
    std::vector<QByteArray> FStreams;
    std::vector<bool> FReady;
    ReportPdfPageContent FOwn;
    ReportPdfPageContent FOther;
    std::atomic<int> FNext = 0;
    std::atomic<bool> FStop = false;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::exception_ptr FFailure;
    std::thread FHelper;
};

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
        std::size_t items = 0;
        for (const ReportPage &page : FDocument.pages)
            items += page.items().size();
        FTexts.reserve(items);
        for (const ReportPage &page : FDocument.pages) {
            FTexts.beginPage();
            for (const PageItem &item : page.items()) {
                const auto *text = std::get_if<PageText>(&item);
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
        FOffsets.assign(std::size_t(firstFont + ObjectsPerFont * fontCount), 0);
        FOut.raw("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        beginObject(CatalogObject);
        FOut.raw("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
        PageStreams streams(FDocument.pages, FTexts);
        streams.run([&](int page, const QByteArray &stream) {
            writePage(FDocument.pages[std::size_t(page)], FirstPageObject + 2 * page, stream);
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
        FOut.raw("<< /CreationDate (" + creationDate() + ") >>\nendobj\n");
        bool fontsWritten = true;
        for (int font = 0; font < fontCount; ++font)
            fontsWritten = writeFont(*FTexts.fonts()[std::size_t(font)], firstFont + ObjectsPerFont * font) && fontsWritten;
        writeTrailer();
        return FOut.finish() && fontsWritten;
    }

private:
    void beginObject(int number)
    {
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
        writeStream(number + 3, PdfDeflate(program, FontCompression),
                    " /Length1 " + QByteArray::number(program.size()));
        writeStream(number + 4, PdfDeflate(font.toUnicode(), FontCompression), QByteArray());
        return !program.isEmpty();
    }

    void writeTrailer()
    {
        const qint64 xref = FOut.position();
        FOut.raw("xref\n0 ").integer(int(FOffsets.size())).raw("\n0000000000 65535 f \n");
        for (std::size_t index = 1; index < FOffsets.size(); ++index)
            FOut.raw(QByteArray::number(FOffsets[index]).rightJustified(10, '0')).raw(" 00000 n \n");
        FOut.raw("trailer\n<< /Size ").integer(int(FOffsets.size())).raw(" /Root 1 0 R /Info 4 0 R >>\nstartxref\n");
        FOut.raw(QByteArray::number(xref)).raw("\n%%EOF\n");
    }

    const ReportDocument &FDocument;
    PdfStream FOut;
    std::vector<qint64> FOffsets;
    ReportPdfTexts FTexts;
};

} // namespace

std::optional<bool> WriteReportPdf(const ReportDocument &aDocument, QIODevice &aDevice)
{
    PdfDocumentWriter writer(aDocument, aDevice);
    if (aDocument.pages.empty() || !writer.prepare())
        return std::nullopt;
    return writer.write();
}
