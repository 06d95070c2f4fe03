#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/pdf/ReportPdf.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportFixtures;

namespace {

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A long report's PDF, read back as text with its layout, stays exactly what it
// was when it was recorded: the same page breaks, texts and places.
class TestReportGolden : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void longReportKeepsItsTextAndPages()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
        TableReport report = timeEntryReport(3000);
        report.headerLines
            = QStringList {QStringLiteral("Aufgabe: Entwurf der Startseite"), QStringLiteral("Fällig: 31.03.2024")};
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("bericht.pdf"));
        SaveReportPdf(BuildTableReport(report, Paper::A4Portrait), pdf);

        const QString expectedFolder = QStringLiteral(TEMPULIN_TEST_DATA);
        const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
        const QString expected = fileText(expectedFolder + "/report-3000-rows.txt");
        if (text != expected) {
            // Left beside the build for a diff against the recorded text.
            QFile actual(QStringLiteral("report-3000-rows.actual.txt"));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(text.toUtf8());
        }
        QCOMPARE(pdfPages(pdf), fileText(expectedFolder + "/report-3000-rows.pages").trimmed().toInt());
        QVERIFY2(text == expected, "pdftotext output differs; see report-3000-rows.actual.txt");
    }
};

TEMPULIN_TEST(TestReportGolden)
#include "tst_ReportGolden.moc"
