/*
 * Holds the direct PDF writer against the general painter and looks into the fonts it embeds. Most
 * tests save a report, through both writers where they are compared, and let poppler read back the
 * text, the font list or the drawn pages. The last test needs no PDF: it hands glyphs to
 * ReportPdfFont, loads the resulting font program as a font again and compares its outlines with
 * those of the whole font. The temporary folder is shared by all tests, so each uses file names of
 * its own.
 */
#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/page/FontTableData.h"
#include "evaluation/page/ReportMetrics.h"
#include "evaluation/pdf/ReportPdf.h"
#include "evaluation/pdf/ReportPdfFont.h"

#include <QFile>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportFixtures;

namespace {

// Page n of a PDF as poppler draws it at 100 dpi.
QImage renderedPage(const QString &pdf, int page)
{
    const QString prefix = pdf + QStringLiteral("-%1").arg(page);
    // With -singlefile pdftoppm adds no page number to the name, so the result is exactly the
    // prefix plus .png. The prefix holds the page number itself, which keeps the images of two
    // pages apart.
    runTool(
        "pdftoppm",
        {"-r", "100", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", "-png", pdf, prefix});
    // The fixed 32-bit format lets the comparison read lines as QRgb. If no image was written, the
    // result is a null image, which the caller tests for.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Pixels whose colour differs by more than a trace of anti-aliasing.
int differingPixels(const QImage &a, const QImage &b)
{
    // Both images must have the same size and 32-bit pixels, since b is read with the width and
    // height of a. The caller compares the sizes first.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The channel that differs most decides, so a change in one colour alone is enough. A
            // difference of 48 is still tolerated, 49 counts.
            const int difference
                = std::max({std::abs(qRed(left[x]) - qRed(right[x])), std::abs(qGreen(left[x]) - qGreen(right[x])),
                            std::abs(qBlue(left[x]) - qBlue(right[x]))});
            count += difference > 48 ? 1 : 0;
        }
    }
    return count;
}

// A glyph's entry in the font's outline table, as stored.
QByteArray glyphData(const QRawFont &font, quint32 glyph)
{
    const QByteArray loca = font.fontTable("loca");
    // The head table tells how loca stores its offsets: 1 means four bytes each, otherwise two
    // bytes holding half the offset.
    const bool longOffsets = FontTableRead16(font.fontTable("head"), 50) == 1;
    const auto offset = [&](quint32 index) -> qsizetype {
        // In the short form glyph 5 is read at byte 10, and a stored 100 means offset 200.
        return longOffsets ? FontTableRead32(loca, index * 4) : qsizetype(FontTableRead16(loca, index * 2)) * 2;
    };
    // A glyph ends where the next one begins. Equal offsets mean a glyph without an outline, such
    // as a space, and give an empty array.
    return font.fontTable("glyf").mid(offset(glyph), offset(glyph + 1) - offset(glyph));
}

} // namespace

// The direct PDF writer draws the pages exactly as the general painter does:
// the same pages, text and pixels, and the report font embedded as a subset.
class TestReportPdfWriter : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir folder;

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips all tests of the class, so the tests themselves need not
        // look for the tools.
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty()
            || QStandardPaths::findExecutable("pdffonts").isEmpty())
            QSKIP("poppler-utils (pdftoppm, pdftotext, pdffonts) are not installed");
    }

    void drawsAsTheGeneralPainter_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<bool>("searchable");
        QTest::newRow("landscape, three pages") << 80 << QString() << QPageLayout::Landscape << false;
        QTest::newRow("portrait, long last column elided")
            << 40 << QStringLiteral("Fließtext über die Kante hinaus, sehr viel länger als die Spalte breit ist")
            << QPageLayout::Portrait << false;
        QTest::newRow("ligatures and signs")
            << 5 << QStringLiteral("Office-Pflege: fi fl ffi „Zitat“ 5 € – ½") << QPageLayout::Landscape << true;
        // These characters must look the same from both writers, but the row makes no demand that
        // the text can be searched.
        QTest::newRow("characters outside the report font")
            << 5 << QStringLiteral("Ωμέγα 漢字 🙂") << QPageLayout::Landscape << false;
    }

    void drawsAsTheGeneralPainter()
    {
        QFETCH(int, rows);
        QFETCH(QString, lastText);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(bool, searchable);
        TableReport report = timeEntryReport(rows);
        report.orientation = orientation;
        report.headerLines = QStringList {QStringLiteral("Aufgabe: Entwurf der Startseite"), QString()};
        // An empty text leaves the last column as the fixture filled it.
        if (!lastText.isEmpty()) {
            for (QStringList &row : report.rows)
                row.last() = lastText;
        }
        const ReportDocument document = BuildTableReport(report, Paper::A4Portrait);
        const QString direct = folder.filePath(QStringLiteral("direkt.pdf"));
        const QString painted = folder.filePath(QStringLiteral("gemalt.pdf"));
        SaveReportPdf(document, direct);
        SaveReportPdf(document, painted, PdfWriterChoice::GeneralPainter);

        QCOMPARE(pdfPages(direct), int(document.pages.size()));
        QCOMPARE(runTool("pdfinfo", {direct}).section("Page size:", 1).section('\n', 0, 0),
                 runTool("pdfinfo", {painted}).section("Page size:", 1).section('\n', 0, 0));
        // The painter names ligatures by their own characters ("ﬃ"); the
        // direct writer gives the letters they stand for, so "Office" is found.
        const QString directText = runTool("pdftotext", {"-layout", direct, "-"});
        // Compatibility normalisation splits a ligature character into its letters. Applied to
        // both sides, it removes this intended difference and leaves any other one visible.
        QCOMPARE(directText.normalized(QString::NormalizationForm_KC),
                 runTool("pdftotext", {"-layout", painted, "-"}).normalized(QString::NormalizationForm_KC));
        // This looks at the text before normalisation, since the direct writer has to deliver the
        // separate letters by itself.
        if (searchable)
            QVERIFY2(directText.contains(lastText), qPrintable(directText));
        // The first and the last page are compared by pixels. In a one-page document both numbers
        // are 1.
        for (const int page : {1, int(document.pages.size())}) {
            const QImage ours = renderedPage(direct, page);
            const QImage theirs = renderedPage(painted, page);
            QVERIFY(!ours.isNull());
            // This has to stand before the pixel count, which reads the second image with the
            // dimensions of the first.
            QCOMPARE(ours.size(), theirs.size());
            const int differing = differingPixels(ours, theirs);
            QVERIFY2(differing <= 4, qPrintable(QStringLiteral("page %1: %2 pixels differ").arg(page).arg(differing)));
        }
    }

    // Pages are written side by side; every page's glyphs must reach the font
    // subsets, whichever thread wrote the page. Every sixth row shows a letter
    // no other row has, over some sixty pages.
    void keepsTheGlyphsOfEveryPage()
    {
        TableReport report = timeEntryReport(1980);
        QString letters;
        // 1980 rows give 330 letters, from U+0100 in row 0 to U+0249 in row 1974, each used in a
        // single row.
        for (int row = 0; row < report.rows.size(); row += 6) {
            const QChar letter(char16_t(0x100 + row / 6));
            report.rows[row].last() = QStringLiteral("Zeichen ") + letter;
            letters += letter;
        }
        const ReportDocument document = BuildTableReport(report, Paper::A4Portrait);
        QVERIFY(document.pages.size() >= 50);
        const QString file = folder.filePath(QStringLiteral("zeichen.pdf"));
        SaveReportPdf(document, file);
        const QString fonts = runTool("pdffonts", {file});
        // There must be exactly two TrueType fonts, regular and bold. Type 3 would mean that
        // glyphs were embedded in another way, and a higher count that pages brought fonts of
        // their own.
        QVERIFY2(!fonts.contains("Type 3") && fonts.count("CID TrueType") == 2, qPrintable(fonts));
        const QString text = runTool("pdftotext", {file, "-"});
        for (const QChar letter : letters)
            QVERIFY2(text.contains(QStringLiteral("Zeichen ") + letter), qPrintable(QString(letter)));
    }

    void embedsSubsetsOfTheReportFont()
    {
        const QString file = folder.filePath(QStringLiteral("schriften.pdf"));
        SaveReportPdf(BuildTableReport(timeEntryReport(3), Paper::A4Portrait), file);
        const QString fonts = runTool("pdffonts", {file});
        // The name of a subset starts with a tag of six capitals and a plus sign, as in
        // ABCDEF+Roboto-Bold. The pattern insists on it, so a completely embedded font would not
        // match.
        for (const char *name : {"Roboto-Regular", "Roboto-Bold"}) {
            // name, type "CID TrueType", encoding, then emb, sub and uni all "yes"
            const QRegularExpression line(
                QStringLiteral("[A-Z]{6}\\+%1\\s+CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes")
                    .arg(QLatin1String(name)));
            QVERIFY2(line.match(fonts).hasMatch(), qPrintable(fonts));
        }
    }

    void subsetHoldsTheUsedGlyphs_data()
    {
        // The unused text may share no glyph with the used one, not even as a part of an accented
        // letter, because its outlines must be missing from the subset.
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("unused");
        QTest::newRow("letters and digits") << false << QStringLiteral("Zeit 07 h 45 min") << QStringLiteral("QXYjkq");
        // Accented letters are often built from the glyphs of their parts.
        QTest::newRow("umlauts, built from parts")
            << false << QStringLiteral("Änderungen über Maß") << QStringLiteral("QXZ");
        QTest::newRow("signs, bold") << true << QStringLiteral("„5 €“ – ½") << QStringLiteral("$%&");
    }

    // The embedded program holds every used glyph's outline, and the glyphs
    // that built ones are made of, under the font's own ids; nothing else.
    void subsetHoldsTheUsedGlyphs()
    {
        QFETCH(bool, bold);
        QFETCH(QString, used);
        QFETCH(QString, unused);
        // Shaping a single letter is enough to get hold of the raw font that the report metrics
        // use for this weight.
        const QRawFont whole = ReportMetrics::shapeLine(PageFont {10, bold}, QStringLiteral("a")).glyphs.rawFont();
        ReportPdfFont font(whole);
        QVERIFY(font.valid());
        // The glyphs have to be registered before the program is requested, since it is built from
        // what was marked as used.
        for (const quint32 glyph : whole.glyphIndexesForString(used))
            font.use(glyph);
        const QByteArray program = font.subsetProgram();
        // Size and hinting are those of the whole font, so the outlines of both can be compared
        // directly.
        const QRawFont subset(program, whole.pixelSize(), whole.hintingPreference());
        QVERIFY(subset.isValid());
        // The whole program, with all its tables, must be under a quarter of the original outline
        // table alone, which a font with its unused outlines still inside would not be.
        QVERIFY(program.size() < whole.fontTable("glyf").size() / 4);
        for (const QChar character : used) {
            // The id is looked up in the whole font and then used in the subset too, which works
            // only as long as the subset does not renumber its glyphs.
            const quint32 glyph = whole.glyphIndexesForString(QString(character)).value(0);
            QCOMPARE(font.character(glyph), char32_t(character.unicode()));
            const QByteArray outline = glyphData(whole, glyph);
            const QByteArray kept = glyphData(subset, glyph);
            // Up to three extra bytes are accepted at the end, as padding before the next glyph. A
            // space has an empty outline and passes the same way.
            QVERIFY2(kept.startsWith(outline) && kept.size() - outline.size() < 4, qPrintable(QString(character)));
            // Equal bytes are not enough for a letter built from parts, because they merely refer
            // to other glyphs. If a part were missing, the drawn box would be smaller.
            const QRectF drawn = subset.pathForGlyph(glyph).boundingRect();
            const QRectF expected = whole.pathForGlyph(glyph).boundingRect();
            QVERIFY2((drawn.topLeft() - expected.topLeft()).manhattanLength() < 1
                         && (drawn.bottomRight() - expected.bottomRight()).manhattanLength() < 1,
                     qPrintable(QString(character)));
        }
        for (const quint32 glyph : whole.glyphIndexesForString(unused)) {
            // The glyph must have an outline in the whole font, or its absence from the subset
            // would prove nothing.
            QVERIFY(!glyphData(whole, glyph).isEmpty());
            QVERIFY(glyphData(subset, glyph).isEmpty());
        }
    }
};

TEMPULIN_TEST(TestReportPdfWriter)
#include "tst_ReportPdfWriter.moc"
