/*
 * Checks how a title and a list of markup lines become laid-out pages, by reading the text boxes
 * and rules back out of the finished document. Lengths are whole hundredths of a millimetre, so A4
 * portrait is 21000 by 29700. Widths and line heights that depend on the font come from
 * ReportMetrics, while margins and start heights are written out as numbers. In the markup, "-"
 * stands for a rule and an empty string for a gap without text.
 */
#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/TextReportBuilder.h"
#include "evaluation/page/ReportMetrics.h"

#include <QTest>

#include <algorithm>

using namespace ReportFixtures;

namespace {
// The long report test picks out body lines by this font alone, so it must equal the builder's
// body font and differ from that of the title and the page footer.
constexpr PageFont Body {12, false};
int lineHeight()
{
    return ReportMetrics::textHeight(Body);
}
} // namespace

class TestTextReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onePortraitPageWithCentredTitle()
    {
        const ReportDocument document = BuildTextReport({"Projektbericht", {"Zeile"}}, Paper::A4Portrait);
        QCOMPARE(document.pages.size(), std::size_t(1));
        const ReportPage &page = document.pages.front();
        QCOMPARE(page.paper(), QSize(21000, 29700));
        const PageText title = textNamed(page, "Projektbericht");
        QCOMPARE(title.font, (PageFont {18, false}));
        QCOMPARE(title.box.top(), 1500);
        // The title is centred on the whole sheet, not between the unequal margins of 2000 on the
        // left and 1000 on the right.
        QCOMPARE(title.box.left(), 21000 / 2 - ReportMetrics::textWidth(title.font, title.text) / 2);
        const PageText first = textNamed(page, "Zeile");
        QCOMPARE(first.box.topLeft(), QPoint(2000, 4000));
        // QRect::right() is left + width - 1, hence the + 1 to get the real edge at 20000.
        QCOMPARE(first.box.right() + 1, 21000 - 1000);
        // A report of one page carries no page number; textNamed gives an empty text when nothing
        // matches.
        QVERIFY(textNamed(page, "Seite 1").text.isEmpty());
    }

    void ruleSitsInTheMiddleOfTheNextSlot()
    {
        const ReportDocument document
            = BuildTextReport({"Bericht", {"Aufgaben", "-", "", "Entwurf"}}, Paper::A4Portrait);
        const ReportPage &page = document.pages.front();
        const int h = lineHeight();
        const PageText heading = textNamed(page, "Aufgaben");
        // The "-" takes no height of its own: the rule lies half a line below the heading, inside
        // the slot that the empty string fills, and "Entwurf" follows one line height down, not
        // two.
        const int slot = heading.box.bottom() + 1;
        QCOMPARE(slot, 4000 + ReportMetrics::wrappedHeight(Body, "Aufgaben", heading.box.width()));
        QCOMPARE(lines(page).size(), std::size_t(1));
        QCOMPARE(lines(page).front().line, QLine(2000, slot + h / 2, 20000, slot + h / 2));
        QCOMPARE(textNamed(page, "Entwurf").box.top(), slot + h);
    }

    void longLinesWrapAndPushTheRestDown()
    {
        const QString longLine = QString(QStringLiteral("Abstimmung der Entwürfe mit dem Auftraggeber. ")).repeated(12);
        const ReportDocument document = BuildTextReport({"Bericht", {longLine, "Danach"}}, Paper::A4Portrait);
        const ReportPage &page = document.pages.front();
        const PageText wrapped = textNamed(page, longLine);
        QVERIFY(wrapped.flags & Qt::TextWordWrap);
        // Where the lines break depends on the font, so only a lower bound is checked here.
        QVERIFY(wrapped.box.height() >= 3 * lineHeight());
        QCOMPARE(textNamed(page, "Danach").box.top(), wrapped.box.bottom() + 1);
    }

    // A project report with many tasks ends with its wage line on a later page.
    void longReportContinuesOnFurtherPages()
    {
        QStringList markup {QStringLiteral("Aufgaben"), QStringLiteral("-"), QString()};
        for (int i = 0; i < 60; ++i)
            markup << QStringLiteral("Aufgabe %1: Entwurf und Abstimmung").arg(i + 1);
        markup << QString() << QStringLiteral("-")
               << QStringLiteral("Arbeitszeit 120 h 30 min    Stundenlohn 45,50 €    Arbeitslohn 5.482,75 €");
        const ReportDocument document = BuildTextReport({"Projektbericht", markup}, Paper::A4Portrait);
        QVERIFY(document.pages.size() >= 2);

        QStringList seen;
        for (std::size_t index = 0; index < document.pages.size(); ++index) {
            const ReportPage &page = document.pages[index];
            const QString footer = QStringLiteral("Seite %1").arg(index + 1);
            QCOMPARE(textNamed(page, footer).box.top(), 29700 - 1000);
            const std::vector<PageLine> rules = lines(page);
            // The rule and the top of the footer share the height 28700, which is 29700 - 1000.
            QVERIFY(std::any_of(rules.begin(), rules.end(),
                                [](const PageLine &l) { return l.line == QLine(1000, 28700, 20000, 28700); }));
            const auto body = textsWhere(page, [](const PageText &t) { return t.font == Body; });
            QVERIFY(!body.empty());
            // Only the first page leaves room for the title; later pages start their body at 2000.
            QCOMPARE(body.front().box.top(), index == 0 ? 4000 : 2000);
            for (const PageText &text : body) {
                QCOMPARE(text.box.left(), 2000);
                QVERIFY2(text.box.bottom() <= 29700 - 2000, qPrintable(text.text));
                seen << text.text;
            }
        }
        // Rules and gaps leave no text behind. What remains must match the texts gathered page by
        // page, so a line lost, doubled or moved at a page break shows up here.
        QStringList expected = markup;
        expected.removeAll(QString());
        expected.removeAll(QStringLiteral("-"));
        QCOMPARE(seen, expected);
    }
};

TEMPULIN_TEST(TestTextReport)
#include "tst_TextReport.moc"
