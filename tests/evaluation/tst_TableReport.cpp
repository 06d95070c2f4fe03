/*
 * Builds table reports and checks the resulting page objects, not pixels: positions, colours,
 * flags and texts of the fills, lines and text boxes. Expected places are fixed page units plus
 * text heights and widths measured at run time, so they follow the font in use. The helpers pick
 * row numbers and row bands out of a page by left edge, weight and order of drawing, and the tests
 * for page breaks, stripes and cell texts rely on that. The last two tests check that shaped text
 * is exactly as wide as measured text, and that composed numbers match shaped ones.
 */
#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportNumberShapes.h"

#include <QTest>

using namespace ReportFixtures;

namespace {

constexpr PageFont Body {10, false};
// Left edge of the boxes in the first column: the page margin plus the cell inset.
constexpr int RowNumberLeft = 1000 + 128;
const QColor Grey(0xDA, 0xDA, 0xDB);

int lineHeight()
{
    return ReportMetrics::textHeight(Body);
}
int rowHeight()
{
    return lineHeight() + 28;
}

// The paper goes in upright; smallTableFillsOnePage checks that the sheet comes out as 29700 ×
// 21000.
ReportDocument landscapeA4(const TableReport &report)
{
    return BuildTableReport(report, Paper::A4Portrait);
}

std::vector<PageText> rowNumbers(const ReportPage &page)
{
    // The header caption of this column would have the same left edge, but captions are bold.
    return textsWhere(page, [](const PageText &t) { return t.box.left() == RowNumberLeft && !t.font.bold; });
}

// The row bands: every fill after the header band.
std::vector<PageFill> rowBands(const ReportPage &page)
{
    std::vector<PageFill> all = fills(page);
    // Needs a page with at least one fill, since the header band is removed without a check.
    all.erase(all.begin());
    return all;
}

} // namespace

class TestTableReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableStartsBelowTheHeaderLines_data()
    {
        QTest::addColumn<std::optional<QStringList>>("headerLines");
        QTest::addColumn<int>("tableTop");
        const int h = lineHeight();
        QTest::newRow("no header lines") << std::optional<QStringList>() << 3000;
        // A list without entries is not the same as no list: it still moves the table to 3200 and
        // adds one line height of space.
        QTest::newRow("empty list") << std::optional<QStringList>(QStringList()) << 3200 + h;
        const QString tooLong = "Beschreibung: " + QString("Layout, Farben und Texte der Startseite. ").repeated(12);
        // The empty middle text takes up a line as well, so three lines and the space after them
        // make 4 * h.
        QTest::newRow("three lines") << std::optional<QStringList>({"Aufgabe: Entwurf", "", tooLong}) << 3200 + 4 * h;
    }
    void tableStartsBelowTheHeaderLines()
    {
        QFETCH(std::optional<QStringList>, headerLines);
        QFETCH(int, tableTop);
        TableReport report = timeEntryReport(3);
        report.headerLines = headerLines;
        const ReportPage page = landscapeA4(report).pages.at(0);
        const PageFill band = fills(page).front();
        QCOMPARE(band.rect.top(), tableTop - 10);
        // QRect::bottom() is the last unit inside the rectangle, so the edge itself is one
        // further; the same goes for right().
        QCOMPARE(band.rect.bottom() + 1, tableTop + rowHeight() + 10);
        QCOMPARE(band.colour, Grey);
        QCOMPARE(rowBands(page).front().rect.top(), tableTop + rowHeight() + 10 + 28);
        // Without a list there are no lines to look for, and the optional must not be read.
        if (headerLines) {
            for (qsizetype i = 0; i < headerLines->size(); ++i) {
                const PageText line = textsWhere(page, [](const PageText &t) { return t.box.left() == 1000; }).at(i);
                QCOMPARE(line.text, headerLines->at(i));
                QCOMPARE(line.box.top(), 3200 + int(i) * lineHeight());
                QCOMPARE(line.box.right() + 1, 29700 - 1000);
                // Only the line that is too long for the page width is marked for clipping.
                QCOMPARE(line.clip, line.text.startsWith("Beschreibung"));
            }
        }
    }

    void smallTableFillsOnePage()
    {
        const ReportDocument document = landscapeA4(timeEntryReport(3));
        QCOMPARE(document.pages.size(), std::size_t(1));
        const ReportPage &page = document.pages.front();
        QCOMPARE(page.paper(), QSize(29700, 21000));

        const PageText title = textNamed(page, "Zeiterfassung Projekt Müller");
        QCOMPARE(title.box.top(), 1500);
        QCOMPARE(title.font, (PageFont {16, false}));
        // Half the width is subtracted in whole units, so the test has to round in the same way as
        // the layout.
        QCOMPARE(title.box.left(), 29700 / 2 - ReportMetrics::textWidth(title.font, title.text) / 2);

        const PageText footer = textNamed(page, "Seite 1");
        QCOMPARE(footer.box.top(), 21000 - 1000);
        QCOMPARE(footer.box.left(), 29700 / 2 - ReportMetrics::textWidth(Body, "Seite 1") / 2);
        QCOMPARE(lines(page).front().line, QLine(1000, 20000, 28700, 20000));
        QCOMPARE(lines(page).front().colour, QColor(0x4A, 0x4B, 0x4D));

        const std::vector<PageText> numbers = rowNumbers(page);
        QCOMPARE(numbers.size(), std::size_t(3));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(numbers[i].text, QString::number(i + 1));
            QVERIFY(numbers[i].flags & Qt::AlignRight);
            // Rows follow each other without gaps, each one rowHeight() below the last, starting
            // 38 units below the header row.
            QCOMPARE(numbers[i].box.top(), 3000 + rowHeight() + 10 + 28 + i * rowHeight());
        }
        const PageText caption = textNamed(page, "Tätigkeiten");
        QVERIFY(caption.font.bold);
    }

    void rowsAndStripesContinueAcrossPages()
    {
        const int rowCount = 100;
        const ReportDocument document = landscapeA4(timeEntryReport(rowCount));
        QCOMPARE(document.pages.size(), std::size_t(3));
        // Counts on over all pages, so a row lost or repeated at a page break shifts every later
        // comparison.
        int expected = 1;
        for (std::size_t p = 0; p < document.pages.size(); ++p) {
            const ReportPage &page = document.pages[p];
            QCOMPARE(textNamed(page, QStringLiteral("Seite %1").arg(p + 1)).box.top(), 20000);
            // The title stands on the first page only. Looking for it on a later page gives an
            // entry with an empty text.
            QCOMPARE(textNamed(page, "Zeiterfassung Projekt Müller").text.isEmpty(), p > 0);
            // Without the title, the header row moves up to 2000 on later pages, with its band 10
            // units above.
            if (p > 0)
                QCOMPARE(fills(page).front().rect.top(), 2000 - 10);
            const std::vector<PageText> numbers = rowNumbers(page);
            const std::vector<PageFill> bands = rowBands(page);
            QCOMPARE(bands.size(), numbers.size());
            for (std::size_t i = 0; i < numbers.size(); ++i, ++expected) {
                QCOMPARE(numbers[i].text, QString::number(expected));
                // The colour depends on the row's number in the whole table: row 1 is white and
                // row 2 grey, even if a page break lies between them.
                QCOMPARE(bands[i].colour, (expected - 1) % 2 == 0 ? QColor(Qt::white) : Grey);
            }
            if (p + 1 < document.pages.size()) {
                // The page is full with the first row that ends below H - 2000.
                QVERIFY(bands.back().rect.bottom() + 1 > 21000 - 2000);
                // Together with the check before, this allows exactly one row to cross 19000. It
                // needs at least two rows on the page.
                QVERIFY(bands.at(bands.size() - 2).rect.bottom() + 1 <= 21000 - 2000);
            }
        }
        // The counter ends one past the last row, so 101 here means that all 100 rows were found.
        QCOMPARE(expected - 1, rowCount);
    }

    void emptyTableStillGivesOnePage()
    {
        const ReportDocument document = landscapeA4(timeEntryReport(0));
        QCOMPARE(document.pages.size(), std::size_t(1));
        QVERIFY(rowNumbers(document.pages.front()).empty());
        QVERIFY(!textNamed(document.pages.front(), "Seite 1").text.isEmpty());
    }

    void longTextsAreShortenedAtTheRightEdgeOnly()
    {
        TableReport report = timeEntryReport(0);
        // The last column starts at 7720 and is 22400 wide, so it would end at 30120, beyond the
        // right edge at 28700.
        report.columns = {{QString(), 40, Qt::AlignRight},
                          {QStringLiteral("Mitte"), 200, Qt::AlignLeft},
                          {QStringLiteral("Rechts"), 800, Qt::AlignRight}};
        const QString middle = QStringLiteral("Ein Text, der über seine Zelle hinausläuft, aber nicht über den Rand");
        const QString right = QString(QStringLiteral("Sehr lange Tätigkeitsbeschreibung ")).repeated(8);
        report.rows = {{middle, right}};
        const ReportPage page = landscapeA4(report).pages.at(0);
        const int right_edge = 29700 - 1000;

        const PageText mid = textNamed(page, middle);
        // Inside the table a long text keeps all its characters and is cut off by clipping; only
        // the cell that crosses the right edge gets dots.
        QVERIFY(mid.clip);
        QVERIFY(mid.box.left() + ReportMetrics::textWidth(Body, middle) > mid.box.right());

        const int cellLeft = 1000 + 40 * 28 + 200 * 28 + 128;
        const auto shortened
            = textsWhere(page, [&](const PageText &t) { return t.box.left() == cellLeft && !t.font.bold; });
        // The column asks for right alignment, but the text is found at the left edge of its cell,
        // because the cell reaches past the page's edge.
        QCOMPARE(shortened.size(), std::size_t(1));
        const QString text = shortened.front().text;
        QVERIFY(text.endsWith("..."));
        const QString kept = text.chopped(3);
        // What remains must be the untouched beginning of the text, with nothing dropped in the
        // middle.
        QVERIFY(right.startsWith(kept));
        QVERIFY(cellLeft + ReportMetrics::textWidth(Body, text) <= right_edge);
        // One more character would no longer fit, so the text was not shortened further than
        // needed.
        QVERIFY(cellLeft + ReportMetrics::textWidth(Body, right.left(kept.size() + 1) + "...") > right_edge);
    }

    void cellBeyondTheEdgeStaysEmpty_data()
    {
        QTest::addColumn<int>("middleWidth");
        QTest::addColumn<QString>("expected");
        // The middle column's width puts the last cell's left edge so far before the right edge.
        const auto widthLeaving = [](int room) { return (28700 - room - 1000 - 1120 - 128) / 28; };
        const int dots = ReportMetrics::textWidth(Body, "...");
        // The real room is between dots - 30 and dots - 3, so it stays too small whatever the
        // rounding does.
        QTest::newRow("not even dots fit") << widthLeaving(dots - 30) << QString();
        // The real room is between dots + 28 and dots + 55, enough for the dots but not for a W as
        // well.
        QTest::newRow("dots alone fit") << widthLeaving(dots + 28) << QStringLiteral("...");
    }
    void cellBeyondTheEdgeStaysEmpty()
    {
        QFETCH(int, middleWidth);
        QFETCH(QString, expected);
        TableReport report = timeEntryReport(0);
        report.columns = {{QString(), 40, Qt::AlignRight},
                          {QStringLiteral("A"), middleWidth, Qt::AlignLeft},
                          {QStringLiteral("B"), 300, Qt::AlignLeft}};
        report.rows = {{QStringLiteral("a"), QStringLiteral("WWWW")}};
        const ReportPage page = landscapeA4(report).pages.at(0);
        const int cellLeft = 1000 + 40 * 28 + middleWidth * 28 + 128;
        const auto cell = textsWhere(page, [&](const PageText &t) { return t.box.left() == cellLeft && !t.font.bold; });
        // A cell that was not drawn and one drawn with an empty text count as the same.
        QCOMPARE(cell.empty() ? QString() : cell.front().text, expected);
    }

    // A right or centred cell reaching past the edge would place even a short
    // text there; it is held from its left edge like a left-aligned one.
    void alignedCellsPastTheEdgeStayInside_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shortened");
        const QString longText = QString(QStringLiteral("Sehr lange Tätigkeitsbeschreibung ")).repeated(8);
        QTest::newRow("right, short") << int(Qt::AlignRight) << QStringLiteral("12,50 €") << false;
        // Drawn at the right end of its cell, even this short text would lie beyond 28700, as the
        // cell ends at 29992.
        QTest::newRow("centred, short") << int(Qt::AlignHCenter) << QStringLiteral("12,50 €") << false;
        QTest::newRow("centred, long") << int(Qt::AlignHCenter) << longText << true;
        QTest::newRow("right, long") << int(Qt::AlignRight) << longText << true;
    }
    void alignedCellsPastTheEdgeStayInside()
    {
        QFETCH(int, alignment);
        QFETCH(QString, text);
        QFETCH(bool, shortened);
        TableReport report = timeEntryReport(0);
        report.columns = {{QString(), 40, Qt::AlignRight},
                          {QStringLiteral("Mitte"), 200, Qt::AlignLeft},
                          {QStringLiteral("Rand"), 800, Qt::Alignment(alignment)}};
        report.rows = {{QStringLiteral("a"), text}};
        const ReportPage page = landscapeA4(report).pages.at(0);
        const int cellLeft = 1000 + 40 * 28 + 200 * 28 + 128;
        const auto cell = textsWhere(page, [&](const PageText &t) { return t.box.left() == cellLeft && !t.font.bold; });
        QCOMPARE(cell.size(), std::size_t(1));
        const PageText &drawn = cell.front();
        QCOMPARE(drawn.text.endsWith("..."), shortened);
        const int width = ReportMetrics::textWidth(Body, drawn.text);
        // Works out where the text begins from the alignment it was given, so the test holds for
        // any alignment the builder chooses as long as the text ends inside.
        const int left = (drawn.flags & Qt::AlignRight) ? drawn.box.right() + 1 - width
            : (drawn.flags & Qt::AlignHCenter)          ? drawn.box.left() + (drawn.box.width() - width) / 2
                                                        : drawn.box.left();
        QVERIFY2(left + width <= 29700 - 1000, qPrintable(QString::number(left + width)));
    }

    // Cells are placed by the advance of their shaped glyphs; it must be the measured width.
    void shapedLinesKeepTheMeasuredWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("date") << QStringLiteral("01.03.2024 08:00") << false;
        QTest::newRow("kerning pairs") << QStringLiteral("AVATAR Tätigkeit WAVE") << false;
        // The blank at the end must count towards the width in both measurements.
        QTest::newRow("trailing blank") << QStringLiteral("07 h 45 min ") << false;
        QTest::newRow("money") << QStringLiteral("1.234,50 €") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void shapedLinesKeepTheMeasuredWidth()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        const PageFont font {10, bold};
        const ShapedLine shaped = ReportMetrics::shapeLine(font, text);
        QCOMPARE(shaped.width, ReportMetrics::textWidth(font, text));
        // A text must give glyphs and an empty one none, so equal widths of zero cannot hide a
        // line that failed to shape.
        QCOMPARE(shaped.glyphs.glyphIndexes().size() > 0, !text.isEmpty());
    }

    // Row numbers put together from single digits are the glyph run shaping gives.
    void numbersFromDigitsAreShapedNumbers()
    {
        const ReportNumberShapes numbers(Body);
        // The numbers include a lone zero, repeated digits, the same pair in both orders and
        // lengths from one to seven digits.
        for (const qint64 number : {0LL, 1LL, 7LL, 10LL, 11LL, 17LL, 71LL, 99LL, 100LL, 1234LL, 40596LL, 1000000LL}) {
            const std::optional<ShapedLine> composed = numbers.shape(number);
            // The optional must hold a value before the comparisons below read it.
            QVERIFY(composed);
            const ShapedLine shaped = ReportMetrics::shapeLine(Body, QString::number(number));
            QCOMPARE(composed->width, shaped.width);
            QCOMPARE(composed->glyphs.glyphIndexes(), shaped.glyphs.glyphIndexes());
            QCOMPARE(composed->glyphs.positions(), shaped.glyphs.positions());
            QCOMPARE(composed->glyphs.rawFont(), shaped.glyphs.rawFont());
        }
        // Numbers below zero need a sign, which is not put together from digits, so the result is
        // empty.
        QVERIFY(!numbers.shape(-5));
    }
};

TEMPULIN_TEST(TestTableReport)
#include "tst_TableReport.moc"
