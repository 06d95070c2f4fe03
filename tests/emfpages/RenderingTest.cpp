// What the interpreter draws: fixtures written with libUEMF and real producers' files,
// read back as text and as pixels where shapes must be.
#include "Fixtures.h"
#include "PdfProbe.h"
#include "TempFolder.h"
#include "TestHarness.h"
#include "WmfBuilder.h"

#include "emfpages.h"

#include <uemf.h>

using fixtures::pt;

namespace {

// Renders one picture alone on an A4 page.
PdfProbe::Image renderAlone(const std::vector<uint8_t> &picture, TempFolder &folder, std::string *text = nullptr,
                            std::string *fonts = nullptr)
{
    // The file name is fixed, so a second call with the same folder would write to the same path.
    // The tests pass a new folder for each picture.
    const std::string pdf = folder.file("page.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    CHECK_EQ(PrintPageM(picture.data(), static_cast<int32_t>(picture.size())), 0);
    CHECK_EQ(EndDoc(), 0);
    // The probe reads the file after EndDoc, when the document has been finished. Text and font
    // list are fetched for callers that pass a string for them.
    PdfProbe probe(pdf);
    if (text)
        *text = probe.text();
    if (fonts)
        *fonts = probe.fontList();
    return probe.render(1);
}

// Horizontal extent of dark pixels in a band of rows, in pixels.
int inkWidth(const PdfProbe::Image &image, int top, int bottom)
{
    // Starting with left past the last column and right at -1 makes a band without ink end with
    // right below left, which gives 0.
    int left = image.width, right = -1;
    // Both band limits are included. A pixel counts as dark by its lowest byte, the blue one, so
    // black text counts and white paper does not, but pure blue would be missed.
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((image.pixel(x, y) & 0xFF) < 128)
                left = std::min(left, x), right = std::max(right, x);
    // The result is the distance between the outermost dark columns, not their number: ink in
    // columns 10 to 14 gives 4, and a single column gives 0 just like an empty band.
    return right < left ? 0 : right - left;
}

// The arguments map a point as x' = m11*x + m21*y + dx and y' = m12*x + m22*y + dy, so m12 and m21
// carry the rotation.
U_XFORM xform(float m11, float m12, float m21, float m22, float dx, float dy)
{
    return xform_set(m11, m12, m21, m22, dx, dy);
}

} // namespace

TEST_CASE(rectangleAndEllipse)
{
    EmfBuilder emf(210, 297);
    // An EMF+ comment, as dual files carry them, is skipped: the EMF records draw.
    const char emfPlus[16] = {'E', 'M', 'F', '+', 0x01, 0x40, 0x01, 0x00, 0x1C, 0, 0, 0, 0x10, 0, 0, 0};
    emf.add(U_EMRCOMMENT_set(sizeof emfPlus, emfPlus));
    // Ten units are one millimetre: the box covers 20..80 by 20..50 mm. The sample at 50, 35 lies
    // inside it and the one at 15, 35 on the paper to its left.
    emf.select(emf.solidBrush(0xCC0000)).selectStock(U_NULL_PEN).rectangle(200, 200, 800, 500);
    // The pen is centred on the outline, so its 20 units cover 99..101 mm at the top edge, where
    // 100.2 is sampled. The ellipse's centre is 140, 120, which must show the brush instead.
    emf.select(emf.solidBrush(0x0000CC)).select(emf.pen(U_PS_SOLID, 20, 0x00AA00)).ellipse(1000, 1000, 1800, 1400);
    TempFolder folder;
    const auto page = renderAlone(emf.finish(), folder);
    CHECK(colourNear(page.pixel(pt(50), pt(35)), 0xCC0000));
    CHECK(colourNear(page.pixel(pt(15), pt(35)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(140), pt(120)), 0x0000CC));
    CHECK(colourNear(page.pixel(pt(140), pt(100.2)), 0x00AA00, 80)); // the pen on the top edge
    CHECK(colourNear(page.pixel(pt(102), pt(102)), 0xFFFFFF)); // box corner, outside the ellipse
}

TEST_CASE(textWithUmlautsAndEuroInTheMappedFaces)
{
    EmfBuilder emf(210, 297);
    emf.transparentText().textColor(0x000000);
    // A negative height gives the character height without internal leading, here 60 units or 6
    // mm. The ink check below therefore looks at the band from 20 to 26 mm.
    emf.select(emf.font("Arial", -60)).text(200, 200, "Grüße aus Köln: 45,50 €");
    emf.select(emf.font("Times New Roman", -60, 700)).text(200, 400, "Übermaß");
    emf.select(emf.font("Courier New", -60, 400, true)).text(200, 600, "ZE000123");
    // No single Windows code page holds all of these letters, so this one string fails if the text
    // is forced through one 8-bit encoding.
    emf.select(emf.font("Arial", -60)).text(200, 800, "Łódź, Dvořák, Ελλάδα, Москва, İzmir, Šiauliai");
    emf.polyText(200, 1000, "Polytext Straße");
    TempFolder folder;
    std::string text, fonts;
    const auto page = renderAlone(emf.finish(), folder, &text, &fonts);
    CHECK(text.find("Grüße aus Köln: 45,50 €") != std::string::npos);
    CHECK(text.find("Übermaß") != std::string::npos);
    CHECK(text.find("ZE000123") != std::string::npos);
    CHECK(text.find("Łódź, Dvořák, Ελλάδα, Москва, İzmir, Šiauliai") != std::string::npos);
    CHECK(text.find("Polytext Straße") != std::string::npos);
    // The requested Windows faces must come out as their Liberation counterparts, with weight 700
    // choosing the bold face and the italic flag the italic one.
    CHECK(fonts.find("LiberationSans") != std::string::npos);
    CHECK(fonts.find("LiberationSerif-Bold") != std::string::npos);
    CHECK(fonts.find("LiberationMono-Italic") != std::string::npos);
    // Top-aligned text hangs below its reference point.
    CHECK(inkWidth(page, pt(20), pt(26)) > pt(60));
    // The band just above the reference point at 20 mm must stay empty. Text placed by its
    // baseline would leave ink here.
    CHECK_EQ(inkWidth(page, pt(14), pt(19.5)), 0);
}

TEST_CASE(characterAdvancesPlaceEachCharacter)
{
    EmfBuilder emf(210, 297);
    emf.transparentText().select(emf.font("Arial", -50));
    emf.text(200, 200, "IIII");
    // Each advance is 150 units, or 15 mm. From the first stem to the last there are three
    // advances, hence the 45 mm expected below; the fourth moves past the last letter and leaves
    // no ink.
    emf.text(200, 400, "IIII", {150, 150, 150, 150});
    emf.text(200, 600, "HHHH");
    // A requested average width of twice the font's own doubles the glyphs' widths.
    emf.select(emf.font("Arial", -50, 400, false, 0, 44)).text(200, 800, "HHHH");
    TempFolder folder;
    const auto page = renderAlone(emf.finish(), folder);
    // Without given advances the letters keep the font's own spacing, so four narrow stems must
    // stay well below 12 mm.
    const int natural = inkWidth(page, pt(20), pt(24));
    const int spread = inkWidth(page, pt(40), pt(44));
    CHECK(natural > 0 && natural < pt(12));
    CHECK(std::abs(spread - pt(45)) <= 2);
    // Comparing with the same word at normal width cancels the letter shapes. The range around 2
    // leaves room for edges that fall on whole pixels, and the cast keeps the division from
    // dropping its fraction.
    const double widened = double(inkWidth(page, pt(80), pt(84))) / inkWidth(page, pt(60), pt(64));
    CHECK(widened > 1.8 && widened < 2.2);
}

TEST_CASE(bitmapsOfEveryDepth)
{
    struct Row {
        // Zero is no real depth here: it picks the run-length bitmap in the loop below.
        int bitCount;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // One bit per pixel has room for two colours, so that row repeats red and blue in its lower
    // half. The other rows have four different quadrants and would also fail if the bitmap were
    // drawn upside down.
    const Row rows[] = {
        {1, EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Red, EmfBuilder::Blue},
        {4, EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Green, EmfBuilder::Yellow},
        {8, EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Green, EmfBuilder::Yellow},
        {24, EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Green, EmfBuilder::Yellow},
        {32, EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Green, EmfBuilder::Yellow},
        {0, EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Green, EmfBuilder::Yellow}, // 8 bits, run lengths
    };
    for (const Row &row : rows) {
        EmfBuilder emf(210, 297);
        row.bitCount == 0 ? emf.runLengthQuadrantBitmap(200, 200, 400, 400)
                          : emf.quadrantBitmap(200, 200, 400, 400, row.bitCount);
        TempFolder folder;
        const auto page = renderAlone(emf.finish(), folder);
        const std::string name = row.bitCount ? std::to_string(row.bitCount) + " bits" : "run lengths";
        // The bitmap covers 20..60 mm both ways, so 30 and 50 are the quadrant centres, far from
        // any blended edge. That allows exact comparison. The last sample, at 65, lies right of
        // the bitmap and must be paper.
        CHECK_EQ_ROW(name, page.pixel(pt(30), pt(30)), row.topLeft);
        CHECK_EQ_ROW(name, page.pixel(pt(50), pt(30)), row.topRight);
        CHECK_EQ_ROW(name, page.pixel(pt(30), pt(50)), row.bottomLeft);
        CHECK_EQ_ROW(name, page.pixel(pt(50), pt(50)), row.bottomRight);
        CHECK_EQ_ROW(name, page.pixel(pt(65), pt(30)), 0xFFFFFFu);
    }
}

TEST_CASE(transparentPartsOfBitmapsAreLeftOut)
{
    EmfBuilder emf(210, 297);
    // The coloured backdrop reaches under both bitmaps, so a see-through part shows 0x00CCCC. On
    // bare paper it could not be told from a part painted white.
    emf.select(emf.solidBrush(0x00CCCC)).selectStock(U_NULL_PEN).rectangle(100, 100, 1500, 700);
    emf.halfTransparentBitmap(200, 200, 400, 400);
    emf.quadrantBitmapBlueTransparent(800, 200, 400, 400);
    TempFolder folder;
    const auto page = renderAlone(emf.finish(), folder);
    CHECK_EQ(page.pixel(pt(30), pt(40)), 0xFF0000u); // alpha blend: opaque half
    CHECK_EQ(page.pixel(pt(50), pt(40)), 0x00CCCCu); // alpha blend: transparent half
    CHECK_EQ(page.pixel(pt(90), pt(30)), 0xFF0000u); // transparent blit: red stays
    CHECK_EQ(page.pixel(pt(110), pt(30)), 0x00CCCCu); // transparent blit: blue is see-through
    // Yellow must survive as well: the transparent colour removes the blue quadrant and leaves its
    // neighbours alone.
    CHECK_EQ(page.pixel(pt(110), pt(50)), 0xFFFF00u);
}

TEST_CASE(gradientRectangleRunsBetweenItsColours)
{
    EmfBuilder emf(210, 297);
    // Vertex colours have 16 bits per channel, so 0xFF00 stands for a full 0xFF. The first corner
    // is red at the upper left, the second blue at the lower right.
    U_TRIVERTEX corners[2] = {{200, 200, 0xFF00, 0, 0, 0}, {800, 400, 0, 0, 0xFF00, 0}};
    // The two numbers are indexes into the corner array and name the rectangle's opposite corners.
    const uint32_t rectangle[2] = {0, 1};
    emf.add(U_EMRGRADIENTFILL_set(U_RECTL {200, 200, 800, 400}, 2, 1, U_GRADIENT_FILL_RECT_H, corners, rectangle));
    TempFolder folder;
    const auto page = renderAlone(emf.finish(), folder);
    // At 21 mm the gradient is 1/60 of its way from 20 to 80, so red has dropped from 255 to about
    // 251, within the tolerance of 16. Halfway, at 50, both channels are near 0x80.
    CHECK(colourNear(page.pixel(pt(21), pt(30)), 0xFF0000, 16));
    CHECK(colourNear(page.pixel(pt(50), pt(30)), 0x800080, 16));
    CHECK(colourNear(page.pixel(pt(79), pt(30)), 0x0000FF, 16));
    CHECK(colourNear(page.pixel(pt(50), pt(45)), 0xFFFFFF, 0));
}

TEST_CASE(clipRectangleAndRestoredDeviceContext)
{
    EmfBuilder emf(210, 297);
    emf.select(emf.solidBrush(0xCC0000)).selectStock(U_NULL_PEN);
    // The state is saved before the clip is narrowed, so restoring it brings back the unclipped
    // page.
    emf.add(U_EMRSAVEDC_set());
    // The clip leaves 20..50 mm of a rectangle that spans 10..90, so 35 is painted while 15 and 55
    // stay white although the rectangle covers them.
    emf.add(U_EMRINTERSECTCLIPRECT_set(U_RECTL {200, 200, 500, 500}));
    emf.rectangle(100, 100, 900, 900);
    // -1 returns to the most recently saved state. The next rectangle, at 60..80 mm, lies wholly
    // outside the old clip and appears only if that clip is gone.
    emf.add(U_EMRRESTOREDC_set(-1));
    emf.select(emf.solidBrush(0x0000CC)).rectangle(600, 600, 800, 800);
    // This takes 100..120 mm out of the clip region, so the rectangle from 90 to 130 is painted as
    // a frame: 110, 110 is in the hole and 125, 95 on the frame.
    emf.add(U_EMREXCLUDECLIPRECT_set(U_RECTL {1000, 1000, 1200, 1200}));
    emf.rectangle(900, 900, 1300, 1300);
    TempFolder folder;
    const auto page = renderAlone(emf.finish(), folder);
    CHECK(colourNear(page.pixel(pt(35), pt(35)), 0xCC0000));
    CHECK(colourNear(page.pixel(pt(15), pt(35)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(55), pt(35)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(70), pt(70)), 0x0000CC));
    CHECK(colourNear(page.pixel(pt(110), pt(110)), 0xFFFFFF)); // excluded hole
    CHECK(colourNear(page.pixel(pt(125), pt(95)), 0x0000CC));
}

TEST_CASE(worldTransformsScaleAndRotate)
{
    EmfBuilder emf(210, 297);
    emf.select(emf.solidBrush(0xCC0000)).selectStock(U_NULL_PEN);
    // Doubling and then moving by 200 turns 0..100 into 200..400.
    emf.add(U_EMRSETWORLDTRANSFORM_set(xform(2, 0, 0, 2, 200, 200)));
    emf.rectangle(0, 0, 100, 100); // 20..40 mm
    // A quarter turn clockwise on the page, then moved right: a tall bar at 150..160 mm.
    emf.add(U_EMRMODIFYWORLDTRANSFORM_set(xform(1, 0, 0, 1, 0, 0), U_MWT_IDENTITY));
    // The transform was reset just before, so this matrix acts alone: x' = 1600 - y and y' = x.
    // The rectangle 500..900 by 0..100 becomes 1500..1600 by 500..900, a bar from 50 to 90 mm down
    // the page.
    emf.add(U_EMRMODIFYWORLDTRANSFORM_set(xform(0, 1, -1, 0, 1600, 0), U_MWT_LEFTMULTIPLY));
    emf.rectangle(500, 0, 900, 100);
    TempFolder folder;
    const auto page = renderAlone(emf.finish(), folder);
    CHECK(colourNear(page.pixel(pt(30), pt(30)), 0xCC0000));
    CHECK(colourNear(page.pixel(pt(45), pt(30)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(155), pt(70)), 0xCC0000));
    CHECK(colourNear(page.pixel(pt(155), pt(45)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(120), pt(70)), 0xFFFFFF));
}

TEST_CASE(mappingModesAndPaths)
{
    EmfBuilder emf(210, 297);
    emf.select(emf.solidBrush(0x0000CC)).selectStock(U_NULL_PEN);
    // The mode has to come before the extents, because GDI ignores extents set while a fixed mode
    // such as MM_TEXT is active. A viewport of 500 for a window of 1000 then halves every
    // coordinate.
    emf.add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    emf.add(U_EMRSETWINDOWEXTEX_set(U_SIZEL {1000, 1000}));
    emf.add(U_EMRSETVIEWPORTEXTEX_set(U_SIZEL {500, 500}));
    emf.rectangle(400, 400, 800, 800); // device 200..400: 20..40 mm
    // Leaving the anisotropic mode drops the halving, so the triangle's coordinates are tenths of
    // a millimetre again.
    emf.add(U_EMRSETMAPMODE_set(U_MM_TEXT));
    const U_POINTL triangle[] = {{1000, 1000}, {1400, 1000}, {1200, 1400}};
    // Until the path ends, the records collect an outline and paint nothing; the fill record then
    // paints it with the current brush.
    emf.add(U_EMRBEGINPATH_set());
    emf.add(U_EMRMOVETOEX_set(triangle[0]));
    // The line starts at the current position set by the move, so just the two remaining corners
    // are passed. Closing the figure adds the third side.
    emf.add(U_EMRPOLYLINETO_set(U_RECTL {0, 0, -1, -1}, 2, triangle + 1));
    emf.add(U_EMRCLOSEFIGURE_set());
    emf.add(U_EMRENDPATH_set());
    emf.add(U_EMRFILLPATH_set(U_RECTL {0, 0, -1, -1}));
    // With y upwards the arc still turns counter-clockwise on the page: right to top.
    emf.add(U_EMRSETMAPMODE_set(U_MM_LOMETRIC));
    // The centre is 1700, -1700 and the radius 200, so the slice is the upper right quarter. The
    // sample at 180, 165 is in it; those at 180, 175 and 160, 165 would be filled if the arc
    // turned the other way.
    emf.add(U_EMRPIE_set(U_RECTL {1500, -1500, 1900, -1900}, U_POINTL {1900, -1700}, U_POINTL {1700, -1500}));
    TempFolder folder;
    const auto page = renderAlone(emf.finish(), folder);
    CHECK(colourNear(page.pixel(pt(30), pt(30)), 0x0000CC));
    CHECK(colourNear(page.pixel(pt(45), pt(30)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(120), pt(110)), 0x0000CC));
    CHECK(colourNear(page.pixel(pt(103), pt(135)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(180), pt(165)), 0x0000CC));
    CHECK(colourNear(page.pixel(pt(180), pt(175)), 0xFFFFFF));
    CHECK(colourNear(page.pixel(pt(160), pt(165)), 0xFFFFFF));
}

TEST_CASE(placeableWindowsMetafile)
{
    WmfBuilder wmf(210, 297);
    wmf.select(wmf.solidBrush(0xCC0000)).rectangle(1000, 200, 1600, 600);
    // The last argument selects the record that carries the bitmap, so the same quadrants are
    // tested through two record types, at 20 and at 80 mm from the top.
    wmf.quadrantBitmap(200, 200, 400, 400, false);
    wmf.quadrantBitmap(200, 800, 400, 400, true);
    // The string holds single-byte Windows codes for ü, ß and the euro sign, and is expected back
    // as UTF-8. It is split after \xDF because the following e would otherwise be read as another
    // hex digit.
    wmf.select(wmf.font("Times New Roman", -60))
        .text(1000, 1000,
              "Gr\xFC\xDF"
              "e 45,50 \x80");
    TempFolder folder;
    std::string text;
    const auto page = renderAlone(wmf.finish(), folder, &text);
    CHECK(colourNear(page.pixel(pt(130), pt(40)), 0xCC0000));
    for (const int top : {20, 80}) {
        const std::string name = top == 20 ? "STRETCHDIB" : "DIBSTRETCHBLT";
        CHECK_EQ_ROW(name, page.pixel(pt(30), pt(top + 10)), uint32_t(EmfBuilder::Red));
        CHECK_EQ_ROW(name, page.pixel(pt(50), pt(top + 10)), uint32_t(EmfBuilder::Blue));
        CHECK_EQ_ROW(name, page.pixel(pt(30), pt(top + 30)), uint32_t(EmfBuilder::Green));
        CHECK_EQ_ROW(name, page.pixel(pt(50), pt(top + 30)), uint32_t(EmfBuilder::Yellow));
    }
    CHECK(text.find("Grüße 45,50 €") != std::string::npos);
}

TEST_CASE(realProducersFiles)
{
    struct Row {
        const char *file;
        bool hasText;
        int offsetMm; // where the producer put the drawing's origin
    };
    // Where the origin lies 10 mm in, every sample moves up and left by as much: 100, 25 becomes
    // 90, 15. The Inkscape file is checked by its pixels alone.
    const Row rows[] = {
        {"report-inkscape.emf", false, 0},
        {"report-libreoffice.emf", true, 10},
        {"report-libreoffice.wmf", true, 10},
    };
    for (const Row &row : rows) {
        TempFolder folder;
        const std::string pdf = folder.file("real.pdf");
        CHECK_EQ(BeginDoc(pdf.c_str()), 0);
        // This goes through the call that takes a file name, while renderAlone hands over a
        // picture in memory.
        CHECK_EQ_ROW(row.file, PrintPageF(fixtures::dataFile(row.file).c_str()), 0);
        CHECK_EQ(EndDoc(), 0);
        PdfProbe probe(pdf);
        const auto page = probe.render(1);
        const int o = row.offsetMm;
        CHECK_EQ_ROW(row.file, colourNear(page.pixel(pt(100 - o), pt(25 - o)), 0x106EBE), true);
        CHECK_EQ_ROW(row.file, colourNear(page.pixel(pt(105 - o), pt(150 - o)), 0xC0392B), true);
        CHECK_EQ_ROW(row.file, colourNear(page.pixel(pt(45 - o), pt(260 - o)), 0x2ECC71), true);
        CHECK_EQ_ROW(row.file, colourNear(page.pixel(pt(100 - o), pt(100 - o)), 0xFFFFFF), true);
        if (row.hasText) {
            const std::string text = probe.text();
            CHECK_EQ_ROW(row.file, text.find("Projektbericht Müller") != std::string::npos, true);
            CHECK_EQ_ROW(row.file, text.find("Stundensatz 45,50 € – Größe") != std::string::npos, true);
        }
    }
}

TEST_CASE(committedFilesKeepTheirPixels)
{
    // Pins the rendering of the producers' files, pixel for pixel at 96 dpi, so that work on
    // speed cannot change what they show. A deliberate change of the drawing (or another
    // poppler) shows here first: compare the pages by eye, then take the new checksums.
    struct Row {
        std::string file;
        uint64_t pixels; // FNV-1a of the page's RGB bytes
    };
    const std::string bench = EMFPAGES_BENCH_DATA;
    const Row rows[] = {
        {fixtures::dataFile("report-inkscape.emf"), 1160668564315018194ull},
        {fixtures::dataFile("report-libreoffice.emf"), 14528458617002729929ull},
        {fixtures::dataFile("report-libreoffice.wmf"), 9320049044373295114ull},
        {bench + "/table.emf", 9432529654128494258ull},
        {bench + "/chart.emf", 13937471181391539815ull},
    };
    TempFolder folder;
    const std::string pdf = folder.file("committed.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    // All files share one document. NewPage comes between pictures but not before the first, so
    // row i is found on page i + 1.
    for (size_t i = 0; i < std::size(rows); ++i) {
        if (i > 0)
            CHECK_EQ(NewPage(), 0);
        CHECK_EQ_ROW(rows[i].file, PrintPageF(rows[i].file.c_str()), 0);
    }
    CHECK_EQ(EndDoc(), 0);
    PdfProbe probe(pdf);
    for (size_t i = 0; i < std::size(rows); ++i) {
        uint64_t hash = 0xcbf29ce484222325;
        // The byte is mixed in before the multiplication, as FNV-1a requires, and the unsigned
        // product wraps at 64 bits. The loop keeps the temporary image alive because it binds
        // directly to its rgb member.
        for (uint8_t byte : probe.render(static_cast<int>(i) + 1, 96).rgb)
            hash = (hash ^ byte) * 0x100000001b3;
        CHECK_EQ_ROW(rows[i].file, hash, rows[i].pixels);
    }
}
