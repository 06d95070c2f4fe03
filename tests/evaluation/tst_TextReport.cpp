#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/ReportMetrics.h"
#include "evaluation/TextReportBuilder.h"

#include <QTest>

using namespace ReportFixtures;

namespace {
constexpr PageFont Body{12, false};
int lineHeight() { return ReportMetrics::textHeight(Body); }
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
        QCOMPARE(title.font, (PageFont{18, false}));
        QCOMPARE(title.box.top(), 1500);
        QCOMPARE(title.box.left(), 21000 / 2 - ReportMetrics::textWidth(title.font, title.text) / 2);
        const PageText first = textNamed(page, "Zeile");
        QCOMPARE(first.box.topLeft(), QPoint(2000, 4000));
        QCOMPARE(first.box.right() + 1, 21000 - 1000);
        QVERIFY(textNamed(page, "Seite 1").text.isEmpty());
    }

    void ruleSitsInTheMiddleOfTheNextSlot()
    {
        const ReportDocument document =
            BuildTextReport({"Bericht", {"Aufgaben", "-", "", "Entwurf"}}, Paper::A4Portrait);
        const ReportPage &page = document.pages.front();
        const int h = lineHeight();
        const PageText heading = textNamed(page, "Aufgaben");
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
        QVERIFY(wrapped.box.height() >= 3 * lineHeight());
        QCOMPARE(textNamed(page, "Danach").box.top(), wrapped.box.bottom() + 1);
    }
};

TEMPULIN_TEST(TestTextReport)
#include "tst_TextReport.moc"
