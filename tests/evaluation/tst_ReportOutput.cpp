/*
 * Saves reports as PDF and paints pages into images, then examines the results from outside: with
 * the poppler tools, by single pixels, and by what is left in the folder after a failed save. The
 * file choice runs against a ScriptedPlatform, whose answers are queued before the call and whose
 * recorded questions are read after it. init gives each test and each data row a new folder and a
 * reset platform, so neither files nor queued answers carry over.
 */
#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/TextReportBuilder.h"
#include "evaluation/page/ReportPainter.h"
#include "evaluation/pdf/ReportPdf.h"
#include "platform/ScriptedPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace ReportFixtures;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so a caller that
// compares contents has to rule out emptiness first.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files of this process cannot grow past the limit while it stands (also for
// root, unlike a read-only folder); writes beyond it fail instead of raising SIGXFSZ.
class FileSizeLimit final
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        // The signal is ignored before the limit drops. In the other order a write in between
        // could end the process, which is the default effect of SIGXFSZ.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        // Only the soft limit is lowered. The hard limit stays, so that the destructor may raise
        // the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse: the limit goes up first, while the signal is still ignored, and then
        // the old handler returns.
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    // A copy would restore the limit a second time, possibly while another object still relies on
    // it.
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
};

} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folder;
    ScriptedPlatform scripted;
    QString path(const QString &name) const { return folder->filePath(name); }

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        scripted = ScriptedPlatform();
        // The platform's document folder is given with a trailing slash, and the file dialog test
        // expects it back in exactly this form.
        scripted.documents = folder->path() + QLatin1Char('/');
        setPlatform(&scripted);
    }
    void cleanup() { setPlatform(nullptr); }

    void pdfHasOnePagePerReportPageWithRealText()
    {
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext, pdffonts) are not installed");
        TableReport report = timeEntryReport(80);
        report.headerLines = QStringList {QStringLiteral("Fällig: 31.03.2024")};
        const ReportDocument document = BuildTableReport(report, Paper::A4Portrait);
        QCOMPARE(document.pages.size(), std::size_t(3));
        const QString file = path("bericht.pdf");
        SaveReportPdf(document, file);

        const QString info = runTool("pdfinfo", {file});
        QCOMPARE(pdfInfoField(info, "Pages"), QStringLiteral("3"));
        // The size is in points and describes an A4 sheet lying on its side, although the paper
        // constant is called A4Portrait.
        QVERIFY2(pdfInfoField(info, "Page size").startsWith("842 x 595"), qPrintable(info));
        const QString text = runTool("pdftotext", {"-layout", file, "-"});
        QVERIFY(text.contains("Zeiterfassung Projekt Müller"));
        QVERIFY(text.contains("Fällig: 31.03.2024"));
        // The text of the last of the 80 rows shows that the table was written to its end.
        QVERIFY(text.contains("Änderungen Nr. 80 eingearbeitet"));
        for (const char *footer : {"Seite 1", "Seite 2", "Seite 3"})
            QVERIFY(text.contains(footer));
        const QString fonts = runTool("pdffonts", {file});
        QVERIFY2(QRegularExpression("Roboto-Regular\\s.*\\syes\\s").match(fonts).hasMatch(), qPrintable(fonts));
    }

    void unwritablePdfIsReported()
    {
        const ReportDocument document = BuildTableReport(timeEntryReport(1), Paper::A4Portrait);
        // The subfolder does not exist, so the file cannot be created.
        QVERIFY_THROWS_EXCEPTION(ReportOutputError, SaveReportPdf(document, path("fehlt/bericht.pdf")));
        // A document without pages is refused as well, and the refusal must not leave a file
        // behind.
        QVERIFY_THROWS_EXCEPTION(ReportOutputError, SaveReportPdf(ReportDocument {"leer", {}}, path("leer.pdf")));
        QVERIFY(!QFileInfo::exists(path("leer.pdf")));
    }

    void pageImageShowsBandsAndStripes()
    {
        const ReportDocument document = BuildTableReport(timeEntryReport(3), Paper::A4Portrait);
        // One pixel per 0.25 mm.
        const QImage image = ReportPainter::pageImage(document.pages.front(), QSize(1188, 840));
        // Page coordinates are hundredths of a millimetre on a sheet of 29700 by 21000. For
        // example x = 27000 becomes 27000 * 1188 / 29700 = 1080, and y = 3200 becomes 128.
        const auto pixelAt = [&](int x, int y) { return image.pixelColor(x * 1188 / 29700, y * 840 / 21000); };
        const int bandY = 3000 + 200;
        const PageFill secondRow = fills(document.pages.front()).at(2);
        QCOMPARE(pixelAt(27000, bandY), QColor(0xDA, 0xDA, 0xDB));
        QCOMPARE(pixelAt(27000, secondRow.rect.center().y()), QColor(0xDA, 0xDA, 0xDB));
        // 200 units are 2 mm or 8 pixels below the stripe, which is inside the next, unstriped
        // row.
        QCOMPARE(pixelAt(27000, secondRow.rect.bottom() + 200), QColor(Qt::white));
        QCOMPARE(pixelAt(500, 500), QColor(Qt::white));
    }

    void nothingIsDrawnBeyondThePaper()
    {
        ReportPage page(Paper::A4Portrait);
        const QString text = QString(QStringLiteral("Zeile des Berichts, die zu weit nach unten läuft. ")).repeated(60);
        // The text box starts at 27000 and is 8000 high, so it ends at 35000, well past the
        // sheet's lower edge at 29700.
        page.addText(QRect(2000, 27000, 17000, 8000), text, PageFont {12, false},
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false);
        QImage canvas(300, 500, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(QColor(0xF0, 0xF0, 0xF0));
        {
            // The inner block ends the painter before pixels of the canvas are read.
            QPainter painter(&canvas);
            // The sheet is drawn at one pixel per millimetre and away from the canvas edges, so
            // ink outside it would land on visible gray.
            ReportPainter::drawPage(painter, page, QRectF(50, 20, 210, 297));
        }
        // The text reaches the bottom edge and would go on below it.
        bool inkNearBottom = false;
        // Without ink near the edge the check below would pass even if nothing were clipped, so
        // this row, three pixels above the end of the sheet, has to contain some.
        for (int x = 60; x < 250; ++x)
            inkNearBottom = inkNearBottom || canvas.pixelColor(x, 20 + 297 - 3).lightness() < 200;
        QVERIFY(inkNearBottom);
        // The sheet ends at y = 317. The search starts at 318, which leaves one row for a softened
        // edge.
        for (int y = 20 + 297 + 1; y < 500; ++y) {
            for (int x = 0; x < 300; x += 3)
                QCOMPARE(canvas.pixelColor(x, y), QColor(0xF0, 0xF0, 0xF0));
        }
    }

    void fullDiskIsReported()
    {
        // This device can be opened like a file but answers each write with the error for a full
        // disk.
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full on this system");
        const ReportDocument document = BuildTableReport(timeEntryReport(80), Paper::A4Portrait);
        QCOMPARE(document.pages.size(), std::size_t(3));
        QVERIFY_THROWS_EXCEPTION(ReportOutputError, SaveReportPdf(document, "/dev/full"));
    }

    void failedSaveKeepsTheExistingFile_data()
    {
        QTest::addColumn<bool>("painter");
        QTest::addColumn<int>("rows");
        QTest::newRow("direct writer, longer report") << false << 80;
        // Small enough to stay in the file's write buffer until it is closed.
        QTest::newRow("general painter, short report") << true << 3;
    }

    // The disk fills up while the new file is written: the old one stays whole.
    void failedSaveKeepsTheExistingFile()
    {
        QFETCH(bool, painter);
        QFETCH(int, rows);
        const PdfWriterChoice writer = painter ? PdfWriterChoice::GeneralPainter : PdfWriterChoice::Fastest;
        const QString file = path("bericht.pdf");
        SaveReportPdf(BuildTableReport(timeEntryReport(3), Paper::A4Portrait), file, writer);
        const QByteArray old = fileBytes(file);
        // An empty old file would make the limit below zero bytes and the final comparison
        // meaningless.
        QVERIFY(!old.isEmpty());
        {
            // Half the old size is too little for a report at least as long as the old one. The
            // block lifts the limit again before the files are examined.
            const FileSizeLimit limit(old.size() / 2);
            QVERIFY_THROWS_EXCEPTION(
                ReportOutputError,
                SaveReportPdf(BuildTableReport(timeEntryReport(rows), Paper::A4Portrait), file, writer));
        }
        QCOMPARE(fileBytes(file), old);
        // The old report must be the only file left, so a failed save also has to clear away
        // whatever it wrote in the meantime.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList {"bericht.pdf"});
    }

    void pdfFileChoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "bericht"
                                      << "bericht.pdf";
        QTest::newRow("lower case") << "bericht.pdf"
                                    << "bericht.pdf";
        // The extension is recognised in any case and left as typed, so no second one is added.
        QTest::newRow("mixed case") << "bericht.PdF"
                                    << "bericht.PdF";
        // A foreign extension is kept as part of the name and .pdf is appended, not put in its
        // place.
        QTest::newRow("other extension") << "bericht.txt"
                                         << "bericht.txt.pdf";
    }
    void pdfFileChoice()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        scripted.answerNextFileDialog(path(typed));
        QCOMPARE(ChooseReportPdfFile("Projekt Müller"), std::optional<QString>(path(expected)));
        QCOMPARE(scripted.lastFileRequest.caption, QStringLiteral("Speichern unter..."));
        QCOMPARE(scripted.lastFileRequest.fileName, QStringLiteral("Projekt Müller"));
        QCOMPARE(scripted.lastFileRequest.folder, scripted.documents);
        // The chosen file does not exist yet, so there is nothing to ask about.
        QCOMPARE(scripted.messages().size(), 0);
    }

    void existingPdfIsReplacedOnlyOnYes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("yes") << int(mrYes) << true;
        QTest::newRow("no") << int(mrNo) << false;
    }
    void existingPdfIsReplacedOnlyOnYes()
    {
        QFETCH(int, answer);
        QFETCH(bool, chosen);
        const QString file = path("alt.pdf");
        // Opening for writing creates the file, which is all the existence check needs.
        QFile(file).open(QIODevice::WriteOnly);
        // The name is typed without its extension, while the question must name alt.pdf. The check
        // for an existing file therefore has to come after the extension is added.
        scripted.answerNextFileDialog(path("alt"));
        // Both answers are queued beforehand, because the call goes through the file dialog and
        // the question before it returns.
        scripted.answerNextMessage(answer);
        QCOMPARE(ChooseReportPdfFile("x").has_value(), chosen);
        const RecordedCall question = scripted.lastMessage();
        QCOMPARE(question.text, QStringLiteral("Die Datei \"%1\" existiert bereits! Überschreiben?").arg(file));
        QCOMPARE(question.type, int(mtConfirmation));
        QCOMPARE(question.buttons, unsigned(mbYes | mbNo));
    }

    // No answer has been queued since init, and the scripted dialog then counts as cancelled.
    void cancelledPdfDialogChoosesNothing() { QVERIFY(!ChooseReportPdfFile("x").has_value()); }
};

TEMPULIN_TEST(TestReportOutput)
#include "tst_ReportOutput.moc"
