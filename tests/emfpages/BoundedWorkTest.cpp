// Pictures that ask for far more work than their size suggests: each returns promptly (the
// test finishes), with the damaged-picture result or a sensible page, and the next picture
// in the same document draws as usual.
#include "Fixtures.h"
#include "HostilePictures.h"
#include "PdfProbe.h"
#include "TempFolder.h"
#include "TestHarness.h"

#include "FuzzInput.h"
#include "emfpages.h"

#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace {

constexpr int kBadPicture = 3;

// A red square at 150-190 mm across, 240-280 mm down: away from everything the hostile
// pictures draw.
std::vector<uint8_t> marker()
{
    return fixtures::filledRectangle(150, 240, 190, 280, 0xFF0000);
}

bool showsMarker(const PdfProbe::Image &page)
{
    return colourNear(page.pixel(fixtures::pt(170), fixtures::pt(260)), 0xFF0000);
}

long peakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int print(const std::vector<uint8_t> &picture)
{
    return PrintPageM(picture.data(), static_cast<int32_t>(picture.size()));
}

U_XFORM uniform(float scale, float dx = 0, float dy = 0)
{
    return xform_set(scale, 0, 0, scale, dx, dy);
}

} // namespace

TEST_CASE(hostilePicturesStayBounded)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char *name;
        std::vector<uint8_t> picture;
        int expected;
        bool greenAtTopLeft; // whether the picture's own green square shows at 35 mm, 35 mm
    };
    const Row rows[] = {
        {"a polygon of a million points", hostile::polygon(1'000'000), kBadPicture, false},
        {"a polygon of 100000 points, as many as allowed", hostile::polygon(100'000), 0, true},
        // Uncompressed bits shorter than the header claims make the record itself damaged.
        {"a bitmap claiming 60000 x 60000 pixels", hostile::claimingBitmap(60000, 60000, U_BI_RGB), kBadPicture, false},
        {"a run-length bitmap claiming 60000 x 60000", hostile::claimingBitmap(60000, 60000, U_BI_RLE8), 0, true},
        {"a PNG stream claiming 60000 x 60000", hostile::claimingBitmap(60000, 60000, U_BI_PNG), 0, true},
        {"10000 nested saves", hostile::nestedSaves(10000), kBadPicture, false},
        {"a world transform of NaN", hostile::transformedRectangle(xform_set(nan, nan, nan, nan, nan, nan), uniform(1)),
         0, true},
        {"a world transform of infinities", hostile::transformedRectangle(uniform(inf, -inf, inf), uniform(1)), 0,
         true},
        {"a world transform multiplied to infinity", hostile::transformedRectangle(uniform(3e38f), uniform(3e38f)), 0,
         false},
        {"a gradient of 10000 page-wide rectangles", hostile::pageWideGradients(10000), kBadPicture, false},
        {"a path of 2000 arcs of 100 turns each", hostile::windingArcs(2000), kBadPicture, false},
    };
    TempFolder folder;
    const std::string pdf = folder.file("hostile.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    for (const Row &row : rows) {
        CHECK_EQ_ROW(row.name, print(row.picture), row.expected);
        CHECK_EQ_ROW(row.name, print(marker()), 0);
        CHECK_EQ(NewPage(), 0);
    }
    CHECK_EQ(EndDoc(), 0);
    const PdfProbe probe(pdf);
    CHECK_EQ(probe.pageSizes().size(), std::size(rows) + 1);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const PdfProbe::Image page = probe.render(static_cast<int>(i) + 1);
        CHECK_EQ_ROW(rows[i].name, showsMarker(page), true);
        CHECK_EQ_ROW(rows[i].name, colourNear(page.pixel(fixtures::pt(35), fixtures::pt(35)), 0x00CC00),
                     rows[i].greenAtTopLeft);
    }
    // Nothing above was allowed to grow with what the pictures claimed.
    CHECK(peakResidentMegabytes() < 512);
}

TEST_CASE(hatchedGiantRectangleFromFileFinishes)
{
    // Found by fuzzing: a hatched rectangle moved some 1e29 units away by the world transform
    // once made the hatch run line by line over its whole extent.
    TempFolder folder;
    const std::string pdf = folder.file("giant-rectangle.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK_EQ(PrintPageF((std::string(EMFPAGES_FUZZ_REGRESSIONS) + "/hatched-giant-rectangle.emf").c_str()), 0);
    CHECK_EQ(print(marker()), 0);
    CHECK_EQ(EndDoc(), 0);
    CHECK_EQ(showsMarker(PdfProbe(pdf).render(1)), true);
}

TEST_CASE(giantHatchedEllipseIsHatchedOnlyWhereItLies)
{
    // The ellipse's radius is some 100 km; its right edge crosses the page near 105 mm.
    TempFolder folder;
    const std::string pdf = folder.file("giant-ellipse.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK_EQ(print(hostile::hatchedGiantEllipse()), 0);
    CHECK_EQ(EndDoc(), 0);
    const PdfProbe::Image page = PdfProbe(pdf).render(1, 144);
    auto hatchedShare = [&page](double fromMm, double toMm) {
        int hatched = 0, all = 0;
        for (double y = 20; y < 280; y += 0.5)
            for (double x = fromMm; x < toMm; x += 0.5, ++all)
                hatched += colourNear(page.pixel(int(x * 144 / 25.4), int(y * 144 / 25.4)), 0x0000CC, 90);
        return double(hatched) / all;
    };
    const double left = hatchedShare(10, 80);
    CHECK(left > 0.1 && left < 0.7); // lines, not a solid fill standing in for them
    CHECK_EQ(hatchedShare(130, 200), 0.0);
}

TEST_CASE(farReachingShapesShowWhereTheyCrossThePage)
{
    // Cut at a box around the page, not squeezed into numbers PDF readers take: the line keeps
    // its slope and the square its corner.
    TempFolder folder;
    const std::string pdf = folder.file("far-reaching.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK_EQ(print(hostile::farReachingShapes()), 0);
    CHECK_EQ(EndDoc(), 0);
    const PdfProbe::Image page = PdfProbe(pdf).render(1);
    auto at = [&page](double xMm, double yMm) { return page.pixel(fixtures::pt(xMm), fixtures::pt(yMm)); };
    CHECK(colourNear(at(35, 35), 0x00CC00));
    CHECK(!colourNear(at(65, 35), 0x00CC00));
    CHECK(!colourNear(at(35, 65), 0x00CC00));
    for (double x : {15.0, 105.0, 195.0})
        CHECK(colourNear(at(x, 150 - (x - 35) / 2), 0x0000CC));
    CHECK(!colourNear(at(105, 150), 0x0000CC));
}

TEST_CASE(embeddedPngIsDrawnOrSkipped)
{
    // A damaged PNG stream once ended the whole calling process inside the PDF writer.
    TempFolder folder;
    const std::string pdf = folder.file("png.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK_EQ(print(hostile::pngBitmap(true)), 0);
    CHECK_EQ(print(marker()), 0);
    CHECK_EQ(NewPage(), 0);
    CHECK_EQ(print(hostile::pngBitmap(false)), 0);
    CHECK_EQ(EndDoc(), 0);
    const PdfProbe probe(pdf);
    CHECK(showsMarker(probe.render(1)));
    const PdfProbe::Image page = probe.render(2);
    auto at = [&page](double xMm, double yMm) { return page.pixel(fixtures::pt(xMm), fixtures::pt(yMm)); };
    CHECK(colourNear(at(20, 20), 0xFF0000));
    CHECK(colourNear(at(50, 20), 0x0000FF));
    CHECK(colourNear(at(20, 50), 0x00FF00));
    CHECK(colourNear(at(50, 50), 0xFFFF00));
}

TEST_CASE(committedFuzzInputsPlay)
{
    // Every input the fuzzer kept, and every one it found a fault with, played as the fuzzer
    // plays it: each returns, and the document stays writable.
    std::vector<std::filesystem::path> inputs;
    for (const char *folder : {EMFPAGES_FUZZ_CORPUS, EMFPAGES_FUZZ_REGRESSIONS})
        if (std::filesystem::is_directory(folder))
            for (const auto &entry : std::filesystem::directory_iterator(folder))
                inputs.push_back(entry.path());
    CHECK(inputs.size() > 50);
    TempFolder folder;
    const std::string pdf = folder.file("corpus.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::vector<uint8_t> input = fixtures::readFile(inputs[i].string());
        const std::vector<uint8_t> picture = fuzzinput::playable(input.data(), input.size());
        PrintPageM(picture.data(), static_cast<int32_t>(picture.size()));
        if (i % 16 == 15) {
            CHECK_EQ_ROW(inputs[i].filename().string(), EndDoc(), 0);
            CHECK_EQ(BeginDoc(pdf.c_str()), 0);
        }
    }
    CHECK_EQ(print(marker()), 0);
    CHECK_EQ(EndDoc(), 0);
    CHECK_EQ(showsMarker(PdfProbe(pdf).render(1)), true);
}
