// Text as office suites write it: ligatures and combining marks carry an advance of 0 after
// the character they belong to. Each word is drawn once with the producer's advances and once
// with the font's own, and both must read and look alike.
#include "Fixtures.h"
#include "PdfProbe.h"
#include "TempFolder.h"
#include "TestHarness.h"
#include "WmfBuilder.h"

#include "emfpages.h"

#include <uemf.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDpi = 200;

struct Page {
    std::string text;
    PdfProbe::Image image;
};

// Each picture on a page of its own; raw receives the PDF's bytes.
std::vector<Page> renderPages(const std::vector<std::vector<uint8_t>> &pictures, std::string *raw = nullptr)
{
    TempFolder folder;
    const std::string pdf = folder.file("words.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (i > 0)
            CHECK_EQ(NewPage(), 0);
        CHECK_EQ(PrintPageM(pictures[i].data(), static_cast<int32_t>(pictures[i].size())), 0);
    }
    CHECK_EQ(EndDoc(), 0);
    PdfProbe probe(pdf);
    if (raw)
        *raw = probe.rawBytes();
    const std::string text = probe.text();
    std::vector<Page> pages;
    size_t start = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const size_t end = std::min(text.find('\f', start), text.size());
        std::string pageText = text.substr(start, end - start);
        while (!pageText.empty() && std::isspace(static_cast<unsigned char>(pageText.back())))
            pageText.pop_back();
        pages.push_back({pageText, probe.render(static_cast<int>(i) + 1, kDpi)});
        start = end + 1;
    }
    return pages;
}

// A word in Arial at 4.76 mm, in hundredths of a millimetre as the office suite writes its
// pages; without advances the font's own apply.
std::vector<uint8_t> emfWord(const std::string &utf8, const std::vector<uint32_t> &advances = {},
                             uint32_t options = U_ETO_NONE)
{
    EmfBuilder emf(210, 297);
    emf.add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    emf.add(U_EMRSETWINDOWEXTEX_set(U_SIZEL {10, 10}));
    emf.add(U_EMRSETVIEWPORTEXTEX_set(U_SIZEL {1, 1}));
    emf.transparentText().select(emf.font("Arial", -476)).text(2000, 2000, utf8, advances, options);
    return emf.finish();
}

// Dark pixels in each column of the page.
std::vector<int> inkPerColumn(const PdfProbe::Image &image)
{
    std::vector<int> columns(static_cast<size_t>(std::max(image.width, 0)), 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            columns[static_cast<size_t>(x)] += (image.pixel(x, y) & 0xFF) < 128;
    return columns;
}

// How far the ink of one page is from another's, column by column, as a share of the
// reference's ink: near 0 for the same drawing. A column may match its neighbours, as the
// producer's rounded advances put a glyph a pixel off; a glyph set onto its neighbour moves
// by about ten pixels here.
double inkDifference(const PdfProbe::Image &drawn, const PdfProbe::Image &reference)
{
    const std::vector<int> a = inkPerColumn(drawn), b = inkPerColumn(reference);
    long difference = 0, total = 0;
    for (size_t x = 1; x + 1 < std::min(a.size(), b.size()); ++x) {
        difference += std::min({std::abs(a[x] - b[x - 1]), std::abs(a[x] - b[x]), std::abs(a[x] - b[x + 1])});
        total += b[x];
    }
    return total > 0 ? double(difference) / total : 1;
}

size_t countOf(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Text strings written in the content: one per word when the places agree with the font.
size_t textStrings(const std::string &raw)
{
    return countOf(raw, ") Tj\n") + countOf(raw, ")] TJ\n");
}

void checkLikeReference(const std::string &row, const std::string &word, const std::vector<uint8_t> &withAdvances,
                        const std::vector<uint8_t> &reference)
{
    std::string raw;
    const std::vector<Page> pages = renderPages({withAdvances, reference}, &raw);
    CHECK_EQ_ROW(row, pages[0].text, word);
    CHECK_EQ_ROW(row, pages[1].text, word);
    CHECK_EQ_ROW(row, textStrings(raw), size_t(2));
    const double difference = inkDifference(pages[0].image, pages[1].image);
    if (difference > 0.04)
        CHECK_EQ_ROW(row, "ink differs by " + std::to_string(difference), std::string("alike"));
}

} // namespace

TEST_CASE(ligaturesAndMarksReadAndLookLikeTheWordWithoutAdvances)
{
    struct Row {
        const char *word;
        std::vector<uint32_t> advances;
        const char *reference; // the same word as the font sets it; the record's text when empty
    };
    const Row rows[] = {
        {"Öffnen", {370, 265, 0, 265, 264, 232}, ""},
        {"Auffahrt", {318, 265, 265, 0, 265, 265, 158, 132}, ""},
        {"finden", {238, 0, 265, 265, 265, 265}, ""},
        {"Schiff", {317, 238, 265, 106, 265, 0}, ""},
        {"Effizienz", {318, 370, 0, 0, 238, 106, 265, 265, 238}, ""},
        {"Ma\u0308dchen", {397, 265, 0, 265, 238, 265, 265, 265}, "Mädchen"},
        {"Zeitplan", {291, 265, 106, 132, 265, 106, 265, 265}, ""},
    };
    for (const Row &row : rows) {
        const std::string reference = *row.reference ? row.reference : row.word;
        checkLikeReference(row.word, reference, emfWord(row.word, row.advances), emfWord(reference));
    }
}

TEST_CASE(ligatureInAdvancePairsAndInWindowsMetafiles)
{
    checkLikeReference("x and y advances", "Öffnen",
                       emfWord("Öffnen", {370, 0, 265, 0, 0, 0, 265, 0, 264, 0, 232, 0}, U_ETO_PDY), emfWord("Öffnen"));

    const auto wmfWord = [](const std::vector<int16_t> &advances) {
        WmfBuilder wmf(210, 297);
        wmf.select(wmf.font("Arial", -48))
            .text(200, 200,
                  "\xD6"
                  "ffnen",
                  advances);
        return wmf.finish();
    };
    checkLikeReference("Windows metafile", "Öffnen", wmfWord({37, 27, 0, 27, 26, 23}), wmfWord({}));
}

TEST_CASE(advancesAwayFromTheFontStillPlaceEachCharacter)
{
    // Spread letters keep the places the record gives, each beyond the font's advance.
    std::string raw;
    const std::vector<Page> pages = renderPages({emfWord("IIII", {1500, 1500, 1500, 1500})}, &raw);
    CHECK_EQ(textStrings(raw), size_t(4));
    const std::vector<int> ink = inkPerColumn(pages[0].image);
    int strokes = 0;
    for (size_t x = 1; x < ink.size(); ++x)
        strokes += ink[x] > 0 && ink[x - 1] == 0;
    CHECK_EQ(strokes, 4);
}

TEST_CASE(officeSuitePageWritesEachLineAsOneString)
{
    std::string raw;
    const std::vector<Page> pages
        = renderPages({fixtures::readFile(fixtures::dataFile("report-libreoffice.emf"))}, &raw);
    CHECK(pages[0].text.find("Projektbericht Müller") != std::string::npos);
    CHECK(pages[0].text.find("Stundensatz 45,50 € – Größe") != std::string::npos);
    CHECK_EQ(textStrings(raw), size_t(3));
}
