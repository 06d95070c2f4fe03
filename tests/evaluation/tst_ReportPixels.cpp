/*
 * Draws the first page of a small landscape table into an image once, then checks single pixels
 * and whole pixel columns of it. The expected places are computed by the helpers from paper size,
 * column widths and measured text height, so the builder's layout and the painter's output are
 * tested together. initTestCase must succeed first, because the other tests read the image it
 * stores and don't change it. The two rows hold texts too long for their cells next to short ones,
 * so clipping, alignment and shortening each leave a trace in the ink.
 */
#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportPainter.h"

#include <QTest>

namespace {

// The page is drawn at 10 pixels per millimetre: one pixel is 10 page units.
constexpr int UnitsPerPixel = 10;
constexpr int PaperWidth = 29700;
constexpr int PaperHeight = 21000;
constexpr int Right = PaperWidth - 1000;
constexpr int TableTop = 3000;
constexpr int Inset = 128;
constexpr PageFont Body {10, false};

// Column edges from the layout rules: 1000 + widths × 28.
constexpr int Widths[] = {40, 130, 200, 100, 600};
// Passing the number of columns gives the table's end: columnLeft(4) is 14160 and columnLeft(5) is
// 30960, so the last column runs past Right at 28700 and its long text has to be shortened.
int columnLeft(int column)
{
    int x = 1000;
    for (int i = 0; i < column; ++i)
        x += Widths[i] * 28;
    return x;
}
// The cell ends one inset before the next column starts, so 256 units lie between cellRight(c) and
// cellLeft(c + 1).
int cellRight(int column)
{
    return columnLeft(column + 1) - Inset;
}
int cellLeft(int column)
{
    return columnLeft(column) + Inset;
}

int rowHeight()
{
    return ReportMetrics::textHeight(Body) + 28;
}
int firstRowTop()
{
    return TableTop + rowHeight() + 10 + 28;
}

const QString LongNote = QString(QStringLiteral("Abstimmung der Entwürfe mit dem Auftraggeber, ")).repeated(4);

TableReport probeReport()
{
    TableReport report;
    report.title = QStringLiteral("Pixelprobe");
    report.columns = {{QString(), Widths[0], Qt::AlignRight},
                      {QStringLiteral("Start"), Widths[1], Qt::AlignLeft},
                      {QStringLiteral("Tätigkeiten"), Widths[2], Qt::AlignLeft},
                      {QStringLiteral("Betrag"), Widths[3], Qt::AlignRight},
                      {QStringLiteral("Notiz"), Widths[4], Qt::AlignLeft}};
    // Each row has one text fewer than there are columns, as column 0 takes the row number. In the
    // second row columns 1 to 3 all overflow, and the short last text keeps out of the way.
    report.rows
        = {{QStringLiteral("01.03.2024"), QString(40, QLatin1Char('W')), QStringLiteral("1.234,50 €"), LongNote},
           {QString(40, QLatin1Char('W')), QString(60, QLatin1Char('M')), QString(40, QLatin1Char('8')),
            QStringLiteral("kurz")}};
    report.orientation = QPageLayout::Landscape;
    return report;
}

// Splits at half lightness, so the stripe grey with a lightness of about 218 counts as background
// and only text and rules count as ink.
bool isInk(QColor colour)
{
    return colour.lightness() < 128;
}

// Which pixel columns carry ink anywhere inside the row band (its edges left out).
std::vector<bool> inkColumns(const QImage &image, int rowTop)
{
    std::vector<bool> ink(std::size_t(image.width()), false);
    // Leaving out 4 pixels at the top and bottom keeps neighbouring rows and rules from counting
    // as this row's ink.
    for (int y = (rowTop + 40) / UnitsPerPixel; y < (rowTop + rowHeight() - 40) / UnitsPerPixel; ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink[std::size_t(x)] = ink[std::size_t(x)] || isInk(image.pixelColor(x, y));
    }
    return ink;
}

// Both ends are included and not checked against the image, so toUnits must stay below the paper
// width.
bool anyInk(const std::vector<bool> &ink, int fromUnits, int toUnits)
{
    for (int x = fromUnits / UnitsPerPixel; x <= toUnits / UnitsPerPixel; ++x) {
        if (ink[std::size_t(x)])
            return true;
    }
    return false;
}

// Gives the far side of the last inked pixel in page units: ink in pixel 1402 gives 14030. Without
// ink the result is -1, which fails the callers' lower bounds.
int rightmostInk(const std::vector<bool> &ink, int fromUnits, int toUnits)
{
    for (int x = toUnits / UnitsPerPixel; x >= fromUnits / UnitsPerPixel; --x) {
        if (ink[std::size_t(x)])
            return (x + 1) * UnitsPerPixel;
    }
    return -1;
}

} // namespace

// The drawn page, read back as pixels, against the places the layout rules give.
class TestReportPixels : public QObject
{
    Q_OBJECT

    QImage FImage;

    QColor at(int xUnits, int yUnits) const
    {
        return FImage.pixelColor(xUnits / UnitsPerPixel, yUnits / UnitsPerPixel);
    }

private Q_SLOTS:
    void initTestCase()
    {
        const ReportDocument document = BuildTableReport(probeReport(), Paper::A4Portrait);
        // The image size below is a tenth of this paper size; on any other sheet the unit to pixel
        // conversion would be wrong.
        QCOMPARE(document.pages.front().paper(), QSize(PaperWidth, PaperHeight));
        FImage = ReportPainter::pageImage(document.pages.front(),
                                          QSize(PaperWidth / UnitsPerPixel, PaperHeight / UnitsPerPixel));
    }

    void headerBandAndItsRules()
    {
        const QColor band(0xDA, 0xDA, 0xDB);
        const int bandTop = TableTop - 10;
        const int bandBottom = TableTop + rowHeight() + 10;
        const int middle = (bandTop + bandBottom) / 2;
        // Samples lie 3 pixels inside or outside an edge, which keeps them off the rules and off
        // blended edge pixels.
        QCOMPARE(at(1000 + 30, middle), band);
        QCOMPARE(at(Right - 30, middle), band);
        QCOMPARE(at(1000 - 30, middle), QColor(Qt::white));
        QCOMPARE(at(Right + 30, middle), QColor(Qt::white));
        QCOMPARE(at(Right - 30, bandTop - 30), QColor(Qt::white));
        QCOMPARE(at(Right - 30, bandTop + 30), band);
        QCOMPARE(at(Right - 30, bandBottom - 30), band);
        QCOMPARE(at(Right - 30, bandBottom + 28 + 10), QColor(Qt::white)); // the first row, white
        for (const int rule : {bandTop, bandBottom}) {
            for (const int x : {1000 + 10, PaperWidth / 2, Right - 10})
                QVERIFY2(isInk(at(x, rule)), qPrintable(QStringLiteral("rule at y %1, x %2").arg(rule).arg(x)));
            QVERIFY(!isInk(at(1000 - 30, rule)));
            QVERIFY(!isInk(at(Right + 30, rule)));
        }
    }

    // Long texts stop at their cell's right edge; the inset before the next cell stays clear.
    void cellsAreClippedAtTheirRightEdges()
    {
        // The second row is the one in which columns 1 to 3 overflow.
        const std::vector<bool> ink = inkColumns(FImage, firstRowTop() + rowHeight());
        for (int column = 1; column <= 3; ++column) {
            const QString where = QStringLiteral("column %1").arg(column);
            QVERIFY2(anyInk(ink, cellRight(column) - 100, cellRight(column) - 20), qPrintable(where));
            // The gap before column 3 also shows whether its right-aligned digits spill out to the
            // left.
            QVERIFY2(!anyInk(ink, cellRight(column) + 10, cellLeft(column + 1) - 10), qPrintable(where));
        }
    }

    void rightAlignedTextEndsAtItsCellsRightEdge()
    {
        const std::vector<bool> ink = inkColumns(FImage, firstRowTop());
        const int end = rightmostInk(ink, columnLeft(3), columnLeft(4));
        const int width = ReportMetrics::textWidth(Body, QStringLiteral("1.234,50 €"));
        QVERIFY2(end > cellRight(3) - 120 && end <= cellRight(3) + 10, qPrintable(QString::number(end)));
        // Left of the amount the cell must be empty. This also catches the forty W of column 2 if
        // they run on into column 3.
        QVERIFY(!anyInk(ink, cellLeft(3), cellRight(3) - width - 40));
    }

    void textPastTheRightEdgeEndsBeforeIt()
    {
        const std::vector<bool> ink = inkColumns(FImage, firstRowTop());
        // PaperWidth - 10 falls on pixel 2969, the last one in the image.
        const int end = rightmostInk(ink, cellLeft(4), PaperWidth - 10);
        const int lastCharacter = ReportMetrics::textWidth(Body, QStringLiteral("W..."));
        // Shortening may waste less than one more character, so the ink has to end within the
        // width of a wide letter and the dots.
        QVERIFY2(end <= Right + 10 && end > Right - lastCharacter, qPrintable(QString::number(end)));
        QVERIFY(anyInk(ink, cellLeft(4), cellLeft(4) + 200));
    }
};

TEMPULIN_TEST(TestReportPixels)
#include "tst_ReportPixels.moc"
