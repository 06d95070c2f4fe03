/*
 * Compares lines put together from separately shaped words with the same lines shaped as a whole,
 * glyph by glyph and without tolerance. The first test checks the font properties that make such
 * composing possible, the second runs through many word combinations, and the third lists lines
 * for which the composer must return nothing. An empty result is therefore a valid answer, and the
 * combination test counts the lines that were really composed so that it cannot pass by comparing
 * none.
 */
#include "TestRegistry.h"
#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportSpaceRules.h"
#include "evaluation/page/ReportWordShapes.h"

#include <QTest>

namespace {

constexpr PageFont Body {10, false};
constexpr PageFont Bold {10, true};

// Exactly the same glyphs at exactly the same places: QPointF's own comparison forgives small differences.
QString difference(const ShapedLine &composed, const ShapedLine &shaped)
{
    const QList<quint32> glyphs = composed.glyphs.glyphIndexes();
    const QList<QPointF> positions = composed.glyphs.positions();
    const QList<QPointF> expected = shaped.glyphs.positions();
    if (glyphs != shaped.glyphs.glyphIndexes())
        return QStringLiteral("glyphs differ");
    // The loop below indexes both lists with one counter, so their sizes must agree first.
    if (positions.size() != expected.size())
        return QStringLiteral("position count differs");
    for (qsizetype index = 0; index < positions.size(); ++index) {
        if (positions[index].x() != expected[index].x() || positions[index].y() != expected[index].y())
            return QStringLiteral("glyph %1 at %2,%3 instead of %4,%5")
                .arg(index)
                .arg(positions[index].x())
                .arg(positions[index].y())
                .arg(expected[index].x())
                .arg(expected[index].y());
    }
    if (composed.advance != shaped.advance || composed.width != shaped.width)
        return QStringLiteral("advance %1 instead of %2").arg(composed.advance).arg(shaped.advance);
    if (composed.glyphs.rawFont() != shaped.glyphs.rawFont())
        return QStringLiteral("font differs");
    return {};
}

} // namespace

class TestReportWordShapes : public QObject
{
    Q_OBJECT

private slots:
    // The report font kerns "T" and others against the space; the rules allow it.
    void reportFontSetsWordsApart()
    {
        for (const PageFont font : {Body, Bold}) {
            // The raw font is taken from a shaped glyph run, so the rules are asked about the font
            // that shaping really picked.
            const QRawFont raw = ReportMetrics::shapeLine(font, QStringLiteral("a")).glyphs.rawFont();
            QVERIFY(WordsShapeApart(raw));
            QVERIFY(DigitsShapeAsInLatin(raw));
        }
    }

    // Lines put together from their words, in every order of words that kern
    // against the space, numbers among them, are the lines shaping gives.
    void linesFromWordsAreShapedLines()
    {
        const QStringList words {
            QStringLiteral("T"),  QStringLiteral("Ty"),    QStringLiteral("V."),       QStringLiteral("12"),
            QStringLiteral("7"),  QStringLiteral("1970"),  QStringLiteral("Änderung"), QStringLiteral("(T)"),
            QStringLiteral("–"),  QStringLiteral("„Tür“"), QStringLiteral("10T"),      QStringLiteral("1,5"),
            QStringLiteral("AV"), QStringLiteral("fi"),    QStringLiteral("Y'"),       QStringLiteral("Nr.")};
        for (const PageFont font : {Body, Bold}) {
            // One object serves all lines of a font, so anything it keeps from one line must not
            // disturb the next.
            ReportWordShapes shapes(font);
            int composedLines = 0;
            for (const QString &first : words) {
                for (const QString &second : words) {
                    for (const QString &third : {QStringLiteral("T"), QStringLiteral("407"), QStringLiteral("x")}) {
                        // The line of two words doesn't depend on the third and is simply tested
                        // three times, which the count below includes.
                        for (const QString &line : {first + u' ' + second, first + u' ' + third + u' ' + second}) {
                            const std::optional<ShapedLine> composed = shapes.shape(line);
                            // Refused lines are skipped here; the count after the loops limits how
                            // many that may be.
                            if (!composed)
                                continue;
                            ++composedLines;
                            const QString found = difference(*composed, ReportMetrics::shapeLine(font, line));
                            QVERIFY2(found.isEmpty(), qPrintable(line + ": " + found));
                        }
                    }
                }
            }
            // All but the lines without a Latin letter.
            QVERIFY2(composedLines > 1400, qPrintable(QString::number(composedLines)));
        }
    }

    // Lines that are not set from their words are left to shaping as a whole.
    void linesNotMadeOfWordsAreLeftWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one word") << QStringLiteral("Besprechung");
        // This line and the next four differ from a composable line only in their white space, so
        // each one pins down a single rule about blanks.
        QTest::newRow("space in front") << QStringLiteral(" Kunde Nr. 4");
        QTest::newRow("space behind") << QStringLiteral("Kunde Nr. 4 ");
        QTest::newRow("two spaces") << QStringLiteral("Kunde  Nr. 4");
        QTest::newRow("tab") << QStringLiteral("Kunde\tNr. 4");
        QTest::newRow("no-break space") << QStringLiteral("Kunde Nr.\u00a04");
        QTest::newRow("no Latin letter") << QStringLiteral("12:00 - 13:00");
        // Here and in the Hebrew line a Latin word comes first, so having a Latin letter somewhere
        // is not enough to be composed.
        QTest::newRow("Greek") << QStringLiteral("Angebot Ωμέγα");
        QTest::newRow("Hebrew") << QStringLiteral("Angebot שלום");
        QTest::newRow("combining mark") << QStringLiteral("Ka\u0301rte Nr. 4");
        QTest::newRow("soft hyphen") << QStringLiteral("Be\u00adsprechung heute");
        QTest::newRow("surrogate pair") << QStringLiteral("Notiz \U0001F600 heute");
    }
    void linesNotMadeOfWordsAreLeftWhole()
    {
        QFETCH(QString, text);
        ReportWordShapes shapes(Body);
        // Tests that the optional is empty, not that a line has no glyphs.
        QVERIFY(!shapes.shape(text));
    }
};

TEMPULIN_TEST(TestReportWordShapes)
#include "tst_ReportWordShapes.moc"
