#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/pdf/ReportPdf.h"
#include "evaluation/ui/ReportPrinting.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportFixtures;

namespace {

// The queue scripts/cups-pdf sets up; CUPS-PDF files arrive under the user's home.
const QString CupsPdfQueue = QStringLiteral("Tempulin-PDF");

// Runs of stripe grey along a line through the middle of the page image.
int greyRuns(const QImage &image, bool alongWidth)
{
    const int length = alongWidth ? image.width() : image.height();
    int runs = 0;
    int run = 0;
    for (int at = 0; at < length; ++at) {
        const QColor c
            = alongWidth ? image.pixelColor(at, image.height() / 2) : image.pixelColor(image.width() / 2, at);
        const bool grey = qAbs(c.red() - 0xDA) < 12 && qAbs(c.blue() - 0xDB) < 12;
        run = grey ? run + 1 : 0;
        if (run == 2)
            ++runs;
    }
    return runs;
}

// Landscape content has its row stripes parallel to the paper's long edge,
// whether the queue turned the sheet or the content.
bool stripesRunAlongTheLongEdge(const QString &pdf, const QString &folder)
{
    const QString prefix = folder + QStringLiteral("/page");
    runTool(QStringLiteral("pdftoppm"), {"-png", "-r", "40", "-f", "1", "-l", "1", "-singlefile", pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull())
        return false;
    const bool portraitSheet = image.height() > image.width();
    const int acrossStripes = greyRuns(image, portraitSheet);
    const int alongStripes = greyRuns(image, !portraitSheet);
    return acrossStripes >= 10 && alongStripes <= 3;
}

} // namespace

class TestReportPrinting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unknownPrinterIsReportedAndSettingsRestored()
    {
        // Without CUPS, Qt turns an unknown printer name into PDF output without a
        // file, where begin() fails; with CUPS it keeps the old printer. Put the
        // printer into that state directly so the test means the same everywhere.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(QPageLayout::Portrait);
        QVERIFY_THROWS_EXCEPTION(ReportOutputError, ReportPrinting::printTableReport(printer, timeEntryReport(5)));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QVERIFY(!printer.fullPage());
    }

    void threeLandscapePagesArriveAtTheCupsPdfQueue()
    {
        const QPrinterInfo queue = QPrinterInfo::printerInfo(CupsPdfQueue);
        if (queue.isNull())
            QSKIP("no CUPS-PDF queue \"Tempulin-PDF\" (scripts/cups-pdf start could not set one up)");
        TableReport report = timeEntryReport(80);
        const QString token = QString::number(QDateTime::currentMSecsSinceEpoch());
        report.title = QStringLiteral("Tempulin Drucktest ") + token;
        QCOMPARE(BuildTableReport(report, Paper::A4Portrait).pages.size(), std::size_t(3));

        QPrinter printer(queue);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        ReportPrinting::printTableReport(printer, report);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);

        const QString printed = waitForPrintedFile(token, 60000);
        QVERIFY2(!printed.isEmpty(), qPrintable("nothing arrived in " + cupsPdfFolder()));
        const QString info = runTool(QStringLiteral("pdfinfo"), {printed});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
        // A4 either way round: CUPS hands landscape jobs on as turned portrait sheets.
        const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        const double shortSide = qMin(size.captured(1).toDouble(), size.captured(2).toDouble());
        const double longSide = qMax(size.captured(1).toDouble(), size.captured(2).toDouble());
        QVERIFY2(qAbs(shortSide - 595) < 2 && qAbs(longSide - 842) < 2, qPrintable(info));
        QTemporaryDir scratch;
        QVERIFY(stripesRunAlongTheLongEdge(printed, scratch.path()));
        QFile::remove(printed);
    }
};

TEMPULIN_TEST(TestReportPrinting)
#include "tst_ReportPrinting.moc"
