// The seven functions as a C caller sees them: page geometry, document life cycle,
// results of wrong calls, the PDF's form and the exported symbols.
#include "Fixtures.h"
#include "PdfProbe.h"
#include "TempFolder.h"
#include "TestHarness.h"

#include "emfpages.h"

#include <fcntl.h>
#include <unistd.h>

#include <set>
#include <sstream>

using fixtures::pt;

namespace {

int printBlock(const std::vector<uint8_t> &data)
{
    return PrintPageM(data.data(), static_cast<int32_t>(data.size()));
}

// Cuts from the key up to the line break, which stays. The date differs from run to run and would
// spoil a byte-by-byte comparison of two documents.
std::string withoutCreationDate(std::string pdf)
{
    const auto at = pdf.find("/CreationDate");
    if (at != std::string::npos)
        pdf.erase(at, pdf.find('\n', at) - at);
    return pdf;
}

} // namespace

TEST_CASE(pageSizesFollowCodesAndOrientation)
{
    struct Row {
        const char *name;
        uint8_t code, orientation;
        int32_t width, height;
        double expectedWidth, expectedHeight;
    };
    // Sizes are in points. Width and height count only with code 0; the other codes bring their
    // own size. Orientation 0 puts the shorter side across, so 500 x 300 becomes 300 x 500, while
    // 1 turns A4 to 842 x 595 but leaves the user size as given. In the last row 20000 is cut to
    // 14400 and -5 raised to 3.
    const Row rows[] = {
        {"new page is A4 portrait", 2, 0, 0, 0, 595, 842},
        {"A4 landscape", 2, 1, 0, 0, 842, 595},
        {"user size, portrait swaps", 0, 0, 500, 300, 300, 500},
        {"user size, landscape stays", 0, 1, 500, 300, 500, 300},
        {"US Letter", 1, 0, 0, 0, 612, 792},
        {"JIS B4 landscape", 8, 1, 0, 0, 1031, 728},
        {"envelope #11", 19, 0, 0, 0, 324, 747},
        {"code above 19 keeps the size", 20, 0, 100, 100, 595, 842},
        {"orientation 2 does not swap", 0, 2, 500, 300, 500, 300},
        {"sizes beyond PDF's range are clamped", 0, 1, 20000, -5, 14400, 3},
    };
    TempFolder folder;
    const std::string pdf = folder.file("sizes.pdf");
    const auto picture = fixtures::filledRectangle(10, 10, 50, 50, 0x336699);
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    bool first = true;
    for (const Row &row : rows) {
        // BeginDoc has already opened the first page. A NewPage before the first row would shift
        // every size by one row.
        if (!first)
            CHECK_EQ(NewPage(), 0);
        first = false;
        CHECK_EQ(SetPage(row.code, row.orientation, row.width, row.height), 0);
        CHECK_EQ(printBlock(picture), 0);
    }
    CHECK_EQ(EndDoc(), 0);
    const auto sizes = PdfProbe(pdf).pageSizes();
    CHECK_EQ(sizes.size(), std::size(rows));
    // The smaller of the two counts keeps the index inside both arrays even when the page count is
    // wrong.
    for (size_t i = 0; i < std::min(sizes.size(), std::size(rows)); ++i) {
        CHECK_EQ_ROW(rows[i].name, sizes[i].width, rows[i].expectedWidth);
        CHECK_EQ_ROW(rows[i].name, sizes[i].height, rows[i].expectedHeight);
    }
}

TEST_CASE(nextPageIsA4AgainAndEmptyPagesStayEmpty)
{
    TempFolder folder;
    const std::string pdf = folder.file("pages.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    // A3 landscape, 1190 points wide. The pages after it must not inherit this size.
    CHECK_EQ(SetPage(3, 1, 0, 0), 0);
    CHECK_EQ(printBlock(fixtures::filledRectangle(10, 10, 50, 50, 0x336699)), 0);
    CHECK_EQ(NewPage(), 0);
    // The second call leaves page 2 without a picture; page 3 stays empty too and still has to be
    // in the file.
    CHECK_EQ(NewPage(), 0);
    CHECK_EQ(EndDoc(), 0);
    PdfProbe probe(pdf);
    const auto sizes = probe.pageSizes();
    CHECK_EQ(sizes.size(), 3u);
    if (sizes.size() == 3) {
        CHECK_EQ(sizes[0].width, 1190.0);
        CHECK_EQ(sizes[1].width, 595.0);
        CHECK_EQ(sizes[1].height, 842.0);
    }
    const auto empty = probe.render(2);
    // Starting from "has pixels" keeps an image without any data from passing as a white page.
    bool allWhite = !empty.rgb.empty();
    for (uint8_t value : empty.rgb)
        allWhite = allWhite && value == 255;
    CHECK(allWhite);
}

TEST_CASE(resizingAfterThePictureKeepsItAtTheTopLeft)
{
    TempFolder folder;
    const std::string pdf = folder.file("late.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    // The picture reaches beyond A4; the later A3 page must not show the part that was cut.
    CHECK_EQ(printBlock(fixtures::filledRectangle(20, 280, 100, 320, 0xCC0000, 297, 420)), 0);
    // The picture was cut at A4's 297 mm when it was printed, and enlarging the page does not
    // bring the rest back. The rectangle runs from 280 to 320 mm: 290 mm is red, while 305 mm lies
    // on the new page but is white.
    CHECK_EQ(SetPage(3, 0, 0, 0), 0);
    CHECK_EQ(EndDoc(), 0);
    PdfProbe probe(pdf);
    const auto sizes = probe.pageSizes();
    CHECK_EQ(sizes.size(), 1u);
    if (!sizes.empty())
        CHECK_EQ(sizes[0].height, 1190.0);
    const auto page = probe.render(1);
    CHECK(colourNear(page.pixel(pt(60), pt(290)), 0xCC0000));
    CHECK(colourNear(page.pixel(pt(60), pt(305)), 0xFFFFFF));
}

TEST_CASE(laterPicturesDrawOverEarlierOnes)
{
    TempFolder folder;
    const std::string pdf = folder.file("overlay.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK_EQ(printBlock(fixtures::filledRectangle(20, 20, 80, 80, 0xCC0000)), 0);
    CHECK_EQ(printBlock(fixtures::filledRectangle(50, 50, 110, 110, 0x0000CC)), 0);
    CHECK_EQ(EndDoc(), 0);
    const auto page = PdfProbe(pdf).render(1);
    // The squares overlap from 50 to 80 mm. 30 mm lies only in the first, 65 mm in both, where the
    // later blue must win, and 100 mm only in the second.
    CHECK(colourNear(page.pixel(pt(30), pt(30)), 0xCC0000));
    CHECK(colourNear(page.pixel(pt(65), pt(65)), 0x0000CC));
    CHECK(colourNear(page.pixel(pt(100), pt(100)), 0x0000CC));
}

TEST_CASE(setParametersChangesNothingInTheOutput)
{
    TempFolder folder;
    const auto picture = fixtures::filledRectangle(20, 20, 80, 80, 0x228822);
    std::string outputs[2];
    // The counter is both the switch and the index of the output: run 0 sets nothing, run 1 sets
    // odd values before the document and again while it is open.
    for (int withParameters = 0; withParameters < 2; ++withParameters) {
        const std::string pdf = folder.file("parameters" + std::to_string(withParameters) + ".pdf");
        if (withParameters)
            CHECK_EQ(SetParameters(7, -3, 2.5, 0.0), 0);
        CHECK_EQ(BeginDoc(pdf.c_str()), 0);
        if (withParameters)
            CHECK_EQ(SetParameters(-1, 99, -4.0, 1e300), 0);
        CHECK_EQ(printBlock(picture), 0);
        CHECK_EQ(EndDoc(), 0);
        outputs[withParameters] = withoutCreationDate(PdfProbe(pdf).rawBytes());
    }
    // Two empty outputs would be equal too, so the first must have contents.
    CHECK(!outputs[0].empty());
    CHECK(outputs[0] == outputs[1]);
}

TEST_CASE(callsWithoutAnOpenDocumentFail)
{
    const auto picture = fixtures::filledRectangle(20, 20, 80, 80, 0x228822);
    // The first round runs before this test has opened any document, the second after one was
    // completed. Closing must bring back the same state. SetParameters is the one call here that
    // succeeds without a document.
    for (int round = 0; round < 2; ++round) {
        CHECK(EndDoc() != 0);
        CHECK(NewPage() != 0);
        CHECK(SetPage(2, 0, 0, 0) != 0);
        CHECK(PrintPageF(fixtures::dataFile("report-libreoffice.emf").c_str()) != 0);
        CHECK(printBlock(picture) != 0);
        CHECK_EQ(SetParameters(1, 2, 3.0, 4.0), 0);
        // Second round: after a complete document.
        TempFolder folder;
        CHECK_EQ(BeginDoc(folder.file("x.pdf").c_str()), 0);
        CHECK_EQ(EndDoc(), 0);
    }
    CHECK(BeginDoc("/nonexistent-folder/x.pdf") != 0);
    // The failed BeginDoc must not leave a half-open document behind, so NewPage still fails.
    CHECK(NewPage() != 0);
    CHECK(BeginDoc(nullptr) != 0);
}

TEST_CASE(badPicturesFailButTheDocumentGoesOn)
{
    TempFolder folder;
    const std::string pdf = folder.file("bad.pdf");
    auto picture = fixtures::filledRectangle(20, 20, 80, 80, 0x228822);
    // Readable bytes that are no metafile: they start like a PDF.
    const std::vector<uint8_t> text {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 'x', 'y', 'z'};
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK(PrintPageF(folder.file("missing.emf").c_str()) != 0);
    CHECK(PrintPageF(folder.file("").c_str()) != 0);
    CHECK(PrintPageF(nullptr) != 0);
    CHECK(printBlock(text) != 0);
    CHECK(PrintPageM(nullptr, 100) != 0);
    CHECK(PrintPageM(picture.data(), -4) != 0);
    CHECK(PrintPageM(picture.data(), 0) != 0);
    // The header still states the full length, but the last 20 bytes are missing.
    CHECK(PrintPageM(picture.data(), static_cast<int32_t>(picture.size() - 20)) != 0);
    // The same bytes at their full length print, so the failures above came from the arguments and
    // did no harm to the open document.
    CHECK_EQ(printBlock(picture), 0);
    CHECK_EQ(EndDoc(), 0);
    const auto page = PdfProbe(pdf).render(1);
    CHECK(colourNear(page.pixel(pt(50), pt(50)), 0x228822));
}

TEST_CASE(pdfHasVersionInfoAndPlainContent)
{
    TempFolder folder;
    const std::string pdf = folder.file("form.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK_EQ(PrintPageF(fixtures::dataFile("report-libreoffice.emf").c_str()), 0);
    CHECK_EQ(EndDoc(), 0);
    PdfProbe probe(pdf);
    const std::string bytes = probe.rawBytes();
    // rfind with position 0 can match only at the very start, so this tests the prefix without
    // searching the whole file.
    CHECK(bytes.rfind("%PDF-1.3", 0) == 0);
    CHECK(bytes.find("/Title (Document)") != std::string::npos);
    CHECK(bytes.find("/Subject (PDF)") != std::string::npos);
    CHECK(bytes.find("/CreationDate (D:") != std::string::npos);
    // The streams are not compressed, so the page content can be read in the file as it stands.
    CHECK(bytes.find("/FlateDecode") == std::string::npos);
    // Every font the page uses is embedded.
    std::istringstream fonts(probe.fontList());
    std::string line;
    int fontLines = 0;
    // The font list begins with two heading lines, which are read and dropped.
    std::getline(fonts, line), std::getline(fonts, line);
    while (std::getline(fonts, line)) {
        ++fontLines;
        CHECK(line.find(" yes ") != std::string::npos);
    }
    // Without this, a list with no fonts would pass, since the loop would check nothing.
    CHECK(fontLines >= 3);
}

TEST_CASE(eachDocumentIsWrittenAsIfItWereTheFirst)
{
    // Font files stay loaded from one document to the next; nothing a document used may show
    // in a later one, and the font subsets of one document need names of their own.
    EmfBuilder report(210, 297);
    report.transparentText().select(report.font("Arial", -60)).text(200, 200, "Projektbericht Müller");
    EmfBuilder other(210, 297);
    other.transparentText().select(other.font("Courier New", -60)).text(200, 200, "ZE000123 Übermaß");
    other.select(other.font("Times New Roman", -60, 700)).text(200, 400, "Grüße");
    const std::vector<uint8_t> pictures[] = {report.finish(), other.finish()};
    // The numbers are indices into pictures. Documents one and three are the same and must come
    // out alike, although the second one in between loads further fonts and uses the first
    // picture's font after them.
    const std::vector<std::vector<int>> documents = {{0}, {1, 0}, {0}};
    TempFolder folder;
    std::vector<std::string> outputs;
    std::string secondFonts;
    for (const auto &pages : documents) {
        const std::string pdf = folder.file("doc" + std::to_string(outputs.size()) + ".pdf");
        CHECK_EQ(BeginDoc(pdf.c_str()), 0);
        for (int picture : pages)
            CHECK_EQ(printBlock(pictures[picture]), 0);
        CHECK_EQ(EndDoc(), 0);
        outputs.push_back(withoutCreationDate(PdfProbe(pdf).rawBytes()));
        // A size of 2 right after the push means that the second document was just written, the
        // only one with both pictures.
        if (outputs.size() == 2)
            secondFonts = PdfProbe(pdf).fontList();
    }
    CHECK(!outputs[0].empty());
    CHECK(outputs[0] == outputs[2]);
    std::istringstream fonts(secondFonts);
    std::string line;
    std::set<std::string> tags;
    int fontLines = 0;
    std::getline(fonts, line), std::getline(fonts, line);
    // An embedded subset is named like ABCDEF+Arial, and the part before the plus sign is its tag.
    // The set drops repeated tags, so three lines with three tags mean that no two subsets share
    // one. The three are Courier New, bold Times New Roman and Arial.
    while (std::getline(fonts, line))
        ++fontLines, tags.insert(line.substr(0, line.find('+')));
    CHECK_EQ(fontLines, 3);
    CHECK_EQ(tags.size(), size_t(3));
}

TEST_CASE(fileCreatedAtBeginAndReplaced)
{
    TempFolder folder;
    const std::string pdf = folder.file("exists.pdf");
    {
        // The block closes the stream, so the old text is on disk before BeginDoc meets the file.
        std::ofstream old(pdf);
        old << "old contents";
    }
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    // Read while the document is still open: BeginDoc itself has to replace the old file, not
    // EndDoc.
    CHECK(PdfProbe(pdf).rawBytes().find("old contents") == std::string::npos);
    CHECK_EQ(EndDoc(), 0);
    // No picture was printed and NewPage was not called, yet the document has the page that
    // BeginDoc opens.
    CHECK_EQ(PdfProbe(pdf).pageSizes().size(), 1u);
}

TEST_CASE(headlessNoticeGoesToStandardError)
{
    TempFolder folder;
    const std::string captured = folder.file("stderr.txt");
    // Text still buffered has to leave before descriptor 2 is redirected, or it would end up in
    // the captured file.
    std::fflush(stderr);
    const int saved = dup(2);
    const int target = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(target, 2);
    // The result is only stored here and checked after standard error is back, so that a failure
    // message does not go into the captured file.
    const int result = BeginDoc(folder.file("n.pdf").c_str());
    // Flushed again before switching back, so that the notice reaches the file and not the
    // terminal.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(target);
    CHECK_EQ(result, 0);
    CHECK_EQ(EndDoc(), 0);
    // PdfProbe serves as a plain file reader here. The exact comparison also rules out any further
    // output from BeginDoc.
    CHECK_EQ(PdfProbe(captured).rawBytes(), std::string("PDF erstellen\n"));
}

TEST_CASE(exactlySevenFunctionsAreExported)
{
    // nm lists the symbols the library defines for others, one per line with address, kind and
    // name, which the loop below reads in threes.
    std::istringstream symbols(
        PdfProbe::runCommand(std::string("nm -D --defined-only ") + PdfProbe::quoted(EMFPAGES_LIBRARY_PATH)));
    std::set<std::string> exported;
    std::string address, kind, name;
    while (symbols >> address >> kind >> name)
        exported.insert(name);
    const std::set<std::string> expected {"BeginDoc",   "EndDoc",        "NewPage", "PrintPageF",
                                          "PrintPageM", "SetParameters", "SetPage"};
    // Comparing whole sets finds a function that is missing as well as one exported by mistake.
    CHECK(exported == expected);
}
