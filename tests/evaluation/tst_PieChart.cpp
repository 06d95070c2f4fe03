/*
 * Checks the pie chart in two layers. The geometry tests pass small value lists to free functions,
 * so that the angles can be worked out by hand: values become slices, and slices become front
 * walls, a drawing order and marks. The later tests fill a PieChart, ask layoutFor where things go
 * and probe an image painted into the same area, so layout and painting must agree. Angles are
 * degrees that start at three o'clock and run counter-clockwise, which puts the front of the pie
 * between 180 and 360.
 */
#include "TestRegistry.h"
#include "evaluation/ui/chart/PieChart.h"
#include "evaluation/ui/chart/PieGeometry.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace PieGeometry;

class TestPieChart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valueAndPercentTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<QString>("percent");
        // Both texts use a decimal comma and at most two decimals. The legend text groups
        // thousands and pads to two decimals; the percent text does neither, so 1234.5 ends in
        // ",50" in one and ",5" in the other.
        QTest::newRow("quarter hours") << 7.75 << "7,75"
                                       << "7,75 %";
        QTest::newRow("thousands") << 1234567.891 << "1.234.567,89"
                                   << "1234567,89 %";
        // 999.999 rounds up to 1000, so the grouping point has to be placed after rounding, not by
        // looking at the value itself.
        QTest::newRow("below thousand") << 999.999 << "1.000,00"
                                        << "1000 %";
        QTest::newRow("zero") << 0.0 << "0,00"
                              << "0 %";
        QTest::newRow("negative") << -1234.5 << "-1.234,50"
                                  << "-1234,5 %";
        QTest::newRow("third") << 100.0 / 3.0 << "33,33"
                               << "33,33 %";
    }
    void valueAndPercentTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, legend);
        QFETCH(QString, percent);
        QCOMPARE(valueText(value), legend);
        QCOMPARE(percentText(value), percent);
    }

    void slicesShareThePositiveSum_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<double>>("sweeps");
        QTest::newRow("three") << QList<double> {1, 2, 1} << QList<int> {0, 1, 2} << QList<double> {90, 180, 90};
        // Only 3 and 1 count, so the sum is 4 and the sweeps are 3/4 and 1/4 of 360. The slices
        // keep the row numbers of the input, 1 and 3, not their own positions.
        QTest::newRow("zero and negative left out")
            << QList<double> {-5, 3, 0, 1} << QList<int> {1, 3} << QList<double> {270, 90};
        QTest::newRow("one slice is the whole") << QList<double> {0.5} << QList<int> {0} << QList<double> {360};
        QTest::newRow("nothing positive") << QList<double> {0, -2} << QList<int> {} << QList<double> {};
        QTest::newRow("empty") << QList<double> {} << QList<int> {} << QList<double> {};
    }
    void slicesShareThePositiveSum()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, rows);
        QFETCH(QList<double>, sweeps);
        const QList<Slice> pie = slices(values);
        QCOMPARE(pie.size(), rows.size());
        // Each slice must begin where the one before it ended, the first at 0, so the expected
        // start is the running sum of the sweeps.
        double start = 0.0;
        double percent = 0.0;
        for (qsizetype i = 0; i < pie.size(); ++i) {
            QCOMPARE(pie.at(i).row, rows.at(i));
            QCOMPARE(pie.at(i).start, start);
            QCOMPARE(pie.at(i).sweep, sweeps.at(i));
            start += pie.at(i).sweep;
            percent += pie.at(i).percent;
        }
        // Without slices the percent sum stays 0, so the check for 100 holds for a pie with
        // content only.
        if (!pie.isEmpty())
            QCOMPARE(percent, 100.0);
    }

    void wallsOnlyInFrontAndDrawnBackToFront()
    {
        // Quarters starting at three o'clock: back right, back left, front left, front right.
        const QList<Slice> pie = slices({1, 1, 1, 1});
        // Slices 0 and 1 cover 0 to 180 degrees, the back half, where the top hides the wall.
        QCOMPARE(frontArcs(pie.at(0)).size(), 0);
        QCOMPARE(frontArcs(pie.at(1)).size(), 0);
        QCOMPARE(frontArcs(pie.at(2)).size(), 1);
        QCOMPARE(frontArcs(pie.at(2)).first().start, 180.0);
        QCOMPARE(frontArcs(pie.at(2)).first().sweep, 90.0);
        // The back slices have to be painted before the front ones, or they would cover the front
        // walls.
        const QList<int> order = backToFront(pie);
        QVERIFY(order.indexOf(0) < order.indexOf(2) && order.indexOf(1) < order.indexOf(3));

        // A slice from the back round into the front (45..315 degrees): only its front part has a wall.
        const QList<Arc> arcs = frontArcs(slices({1, 6, 1}).at(1));
        // The values 1, 6, 1 give sweeps of 45, 270 and 45, so the middle slice runs from 45 to
        // 315. The front half begins at 180, which leaves 315 - 180 = 135 degrees of wall.
        QCOMPARE(arcs.size(), 1);
        QCOMPARE(arcs.first().start, 180.0);
        QCOMPARE(arcs.first().sweep, 135.0);
        // The whole circle has one wall from left to right.
        QCOMPARE(frontArcs(slices({2}).first()).first().sweep, 180.0);
    }

    void depthIsShareOfTheSmallerSide()
    {
        const Body pie = body(QRectF(10, 20, 400, 200));
        // The height of 200 is the smaller side and 22 percent of it is 44. The top ellipse gives
        // up that much height, 200 - 44 = 156, and keeps its full width, so top and wall together
        // fill the rectangle.
        QCOMPARE(pie.depth, 44.0);
        QCOMPARE(pie.top, QRectF(10, 20, 400, 156));
    }

    void marksNeverOverlapAndStayInside_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("few") << 5;
        QTest::newRow("many thin slices") << 60;
        QTest::newRow("more than fit") << 500;
    }
    void marksNeverOverlapAndStayInside()
    {
        QFETCH(int, count);
        QList<double> values;
        // Every seventh value is 40 and the others lie between 1 and 3, which mixes a few broad
        // slices with many thin ones that compete for the same space.
        for (int i = 0; i < count; ++i)
            values << (i % 7 == 0 ? 40.0 : 1.0 + i % 3);
        const QList<Slice> pie = slices(values);
        const QRectF bounds(0, 0, 600, 400);
        // The body is inset by 60 at the sides and 30 above and below, which leaves a border for
        // marks of 40 by 14 around the pie.
        const Body shape = body(bounds.adjusted(60, 30, -60, -30));
        const QList<QSizeF> sizes(pie.size(), QSizeF(40, 14));
        const QList<Mark> marks = placeMarks(shape, pie, sizes, bounds, 12.0);
        QVERIFY(!marks.isEmpty());
        QVERIFY(marks.size() <= pie.size());
        QSet<int> seen;
        for (qsizetype i = 0; i < marks.size(); ++i) {
            QVERIFY(!seen.contains(marks.at(i).slice));
            seen.insert(marks.at(i).slice);
            // The hundredth of a pixel allowed here, and taken off in the overlap check below,
            // keeps rounding and marks that merely touch from counting as failures.
            QVERIFY2(bounds.adjusted(-0.01, -0.01, 0.01, 0.01).contains(marks.at(i).text), "mark outside");
            for (qsizetype j = i + 1; j < marks.size(); ++j)
                QVERIFY2(!marks.at(i).text.adjusted(0.01, 0.01, -0.01, -0.01).intersects(marks.at(j).text),
                         qPrintable(QStringLiteral("marks %1 and %2 overlap").arg(i).arg(j)));
        }
        // With too little room the big slices keep their marks.
        for (qsizetype i = 0; i < pie.size(); ++i)
            if (pie.at(i).sweep > 30.0)
                QVERIFY(seen.contains(int(i)));
    }

    void paletteIsFixedAndDistinct()
    {
        QCOMPARE(paletteSize(), 71);
        // QRgb is compared as a whole number and the constant has no alpha byte, so the palette
        // must return its colours without one as well.
        QCOMPARE(paletteColor(0), QRgb(0x4466A3));
        QCOMPARE(paletteColor(11), QRgb(0xB4B4B4));
        // An index past the end wraps round: 71 is the palette size, so it gives colour 0 again.
        QCOMPARE(paletteColor(71), paletteColor(0));
        // A set drops duplicates, so it reaches the palette size only if no colour occurs twice.
        QSet<QRgb> colours;
        for (int i = 0; i < paletteSize(); ++i)
            colours.insert(paletteColor(i));
        QCOMPARE(colours.size(), 71);
    }

    void renderedPieShowsTopsWallsAndNothingWithoutPositiveValues()
    {
        PieChart chart;
        // Red and blue share the positive sum of 4: red sweeps 270 degrees from three o'clock,
        // blue the remaining 90.
        chart.Add(3, QStringLiteral("Rot"), QColor(Qt::red));
        chart.Add(1, QStringLiteral("Blau"), QColor(Qt::blue));
        chart.Add(-2, QStringLiteral("Minus"), QColor(Qt::green));
        const QRectF area(0, 0, 800, 500);
        QImage image = render(chart, area);
        const PieChart::Layout layout = chart.layoutFor(area);
        const QRectF top = layout.body.top;
        const auto at = [&image](const QPointF &point) { return image.pixelColor(point.toPoint()); };
        // Tops: red from three o'clock round to six, blue in the last quarter.
        QCOMPARE(at(rimPoint(top, 135) * 0.5 + top.center() * 0.5), QColor(Qt::red));
        QCOMPARE(at(rimPoint(top, 315) * 0.5 + top.center() * 0.5), QColor(Qt::blue));
        // The front wall below the rim is a darker shade of its slice.
        const QColor wall = at(rimPoint(top, 240) + QPointF(0, layout.body.depth / 2));
        QVERIFY(wall.red() > 0 && wall.red() < 255 && wall.green() == 0 && wall.blue() == 0);
        // No wall at the back: above the top ellipse the chart stays white.
        QCOMPARE(at(rimPoint(top, 90) - QPointF(0, 3)), QColor(Qt::white));
        // The negative row has no slice but keeps its legend entry.
        QCOMPARE(chart.legendEntries().size(), 3);
        QCOMPARE(chart.legendEntries().at(2).valueText, QStringLiteral("-2,00"));
        QCOMPARE(layout.legendRows, 3);

        PieChart nothing;
        nothing.Add(0, QStringLiteral("Null"));
        nothing.Add(-1, QStringLiteral("Minus"));
        image = render(nothing, area);
        QCOMPARE(image.pixelColor(nothing.layoutFor(area).body.top.center().toPoint()), QColor(Qt::white));
    }

    void longLegendShrinksToAFloorAndNeverOverlapsThePie()
    {
        PieChart chart;
        for (int i = 0; i < 500; ++i)
            chart.Add(1 + i % 5, QString(5000, QLatin1Char('A' + i % 26)));
        const QRectF area(0, 0, 1280, 800);
        const PieChart::Layout layout = chart.layoutFor(area);
        QCOMPARE(layout.legendPixels, 8);
        QVERIFY(layout.legendRows > 0 && layout.legendRows < 500);
        QVERIFY(layout.legend.left() >= layout.plot.right());
        // Each entry has 5000 letters, so the legend must cut its texts to stay within 40 percent
        // of the area, here 512 pixels.
        QVERIFY(layout.legend.width() <= area.width() * 0.4);
        QCOMPARE(chart.legendEntries().size(), 500); // the export keeps them all
        chart.setLegendFirst(480);
        // When the legend starts at entry 480, 500 - 480 = 20 entries remain to be shown, fewer
        // than the space would hold.
        QCOMPARE(chart.layoutFor(area).legendRows, 20);
        render(chart, area); // draws without leaving its rectangle
    }

private:
    // The image takes the size of the area but not its position, so the area has to start at the
    // origin.
    static QImage render(const PieChart &aChart, const QRectF &aArea)
    {
        QImage image(aArea.size().toSize(), QImage::Format_RGB32);
        // The image starts out gray, so a white pixel found later was painted by the chart and is
        // not just untouched background.
        image.fill(Qt::gray);
        QPainter painter(&image);
        aChart.paint(painter, aArea);
        return image;
    }
};

TEMPULIN_TEST(TestPieChart)
#include "tst_PieChart.moc"
