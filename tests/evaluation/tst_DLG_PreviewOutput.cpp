/*
 * Checks what leaves the preview dialog: the PDF written by the save button, the job sent by the
 * print button and the window placement kept in the ini file. File dialogs and messages are
 * answered by the ScriptedPlatform, whose answers must be queued before the click that needs them.
 * The printer dialog is a real modal window, so the tests operate it from timers started before
 * the click. Results are read back from disk where possible, which includes the file that the
 * CUPS-PDF queue delivers.
 */
#include "PreviewFixtures.h"
#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/buttons/VistaQuadButton.h"
#include "evaluation/ui/ReportPreviewView.h"
#include "evaluation/ui/Unit_DLG_Preview.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <optional>
#include <utility>

using namespace PreviewFixtures;

namespace {

QString fileText(const QString &path)
{
    // An unreadable file gives an empty text, which differs from any content the tests expect.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY leaves only this function when it fails, so the test is marked as failed but its
    // caller goes on. It also needs a function that returns void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// What the preview hands on: PDF files, print jobs and its window placement.
class TestDLG_PreviewOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<PreviewEnvironment> FEnvironment;
    // Both point into FEnvironment, which owns the objects, and are set anew by init for each
    // test.
    ScriptedPlatform *FScripted = nullptr;
    QTemporaryDir *FFolder = nullptr;

private Q_SLOTS:
    void init()
    {
        FEnvironment = std::make_unique<PreviewEnvironment>();
        FScripted = &FEnvironment->scripted;
        FFolder = &FEnvironment->folder;
    }
    void cleanup() { FEnvironment.reset(); }

    void saveAsPdf_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // ".pdf" is appended unless the name already ends in it, whatever the case of the letters.
        // "Bericht.PdF" therefore stays as typed, while "bericht.txt" becomes "bericht.txt.pdf".
        QTest::newRow("without extension") << "bericht"
                                           << "bericht.pdf";
        QTest::newRow("extension in mixed case") << "Bericht.PdF"
                                                 << "Bericht.PdF";
        QTest::newRow("other extension") << "bericht.txt"
                                         << "bericht.txt.pdf";
    }
    void saveAsPdf()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const auto list = timeEntryList(80);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        // The click below asks for the file name and saves before it returns, so the answer has to
        // be waiting by then.
        FScripted->answerNextFileDialog(FFolder->filePath(typed));
        QTest::mouseClick(button(dialog, "TB_Save"), Qt::LeftButton);
        QCOMPARE(FScripted->lastFileRequest.caption, QStringLiteral("Speichern unter..."));
        QCOMPARE(FScripted->lastFileRequest.fileName, Title);
        QCOMPARE(FScripted->lastFileRequest.folder, FScripted->documents);
        QVERIFY(FScripted->lastFileRequest.filter.contains("*.pdf"));
        const QString pdf = FFolder->filePath(written);
        QVERIFY(QFile::exists(pdf));
        // The number is read from the written file, so pages lost or added on the way to the PDF
        // would show up here.
        QCOMPARE(pdfPages(pdf), dialog.findChild<ReportPreviewView *>("PrintPreview")->pageCount());
    }

    void existingPdfIsKeptUnlessConfirmed()
    {
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        const QString pdf = FFolder->filePath(QStringLiteral("alt.pdf"));
        // The text "alt" is not a PDF. It can be recognised as long as the file is kept, and a
        // page count of 1 after the second click proves that it was replaced.
        writeFile(pdf, "alt");
        FScripted->answerNextFileDialog(pdf);
        FScripted->answerNextMessage(mrNo);
        QTest::mouseClick(button(dialog, "TB_Save"), Qt::LeftButton);
        QCOMPARE(FScripted->lastMessage().text, "Die Datei \"" + pdf + "\" existiert bereits! Überschreiben?");
        QCOMPARE(fileText(pdf), QStringLiteral("alt"));

        FScripted->answerNextFileDialog(pdf);
        FScripted->answerNextMessage(mrYes);
        QTest::mouseClick(button(dialog, "TB_Save"), Qt::LeftButton);
        QCOMPARE(pdfPages(pdf), 1);
    }

    void reportWithoutPagesIsNotSaved()
    {
        TDLG_Preview dialog(nullptr, nullptr, Title, nullptr, QPageLayout::Landscape);
        // This answer must stay unused. If the file dialog were opened after all, the count below
        // would no longer be 0, and leer.pdf could appear.
        FScripted->answerNextFileDialog(FFolder->filePath(QStringLiteral("leer.pdf")));
        QTest::mouseClick(button(dialog, "TB_Save"), Qt::LeftButton);
        QCOMPARE(FScripted->count(QStringLiteral("saveFileName")), 0);
        QCOMPARE(FScripted->lastMessage().text,
                 QStringLiteral("Der Bericht hat keine Seiten, die gespeichert werden könnten."));
        QCOMPARE(FScripted->lastMessage().type, int(mtInformation));
        QVERIFY(!QFile::exists(FFolder->filePath(QStringLiteral("leer.pdf"))));
    }

    void placementInItsOwnSection()
    {
        // Written before the dialog exists, because the placement is read during construction.
        // [PREVIEW] has no Maximized entry, which has to count as not maximised. The other two
        // sections are there to show that saving leaves them alone.
        writeFile(IniFilePath,
                  "[WINDOW]\r\nMaximized=0\r\nLeft=11\r\n[PREVIEW]\r\nLeft=-20\r\nTop=30\r\n"
                  "Width=700\r\nHeight=550\r\n[PRINTER]\r\nIndex=1\r\n");
        {
            // The inner block matters: the dialog is destroyed at its end, and by then the
            // placement must be in the ini file that is read below.
            const auto list = timeEntryList(5);
            TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
            // The negative Left of -20 is raised to 0 so that the window does not start beyond the
            // left edge, while Top stays at 30.
            QCOMPARE(dialog.pos(), QPoint(0, 30));
            QCOMPARE(dialog.size(), QSize(700, 550));
            QVERIFY(!dialog.isMaximized());
            // New values for all four numbers, so none of the checks below can pass on what was in
            // the file before. The size stays above the minimum of 500 by 500.
            dialog.move(40, 50);
            dialog.resize(640, 520);
        }
        // The defaults "?" and -1 match no expected value, so a missing entry fails instead of
        // passing unnoticed.
        const IniFile ini(IniFilePath);
        const QString preview = QStringLiteral("PREVIEW");
        QCOMPARE(ini.readString(preview, "Maximized", "?"), QStringLiteral("0"));
        QCOMPARE(ini.readInteger(preview, "Left", -1), 40);
        QCOMPARE(ini.readInteger(preview, "Top", -1), 50);
        QCOMPARE(ini.readInteger(preview, "Width", -1), 640);
        QCOMPARE(ini.readInteger(preview, "Height", -1), 520);
        QCOMPARE(ini.readString("WINDOW", "Maximized", "?"), QStringLiteral("0"));
        QCOMPARE(ini.readInteger("WINDOW", "Left", -1), 11);
        QCOMPARE(ini.readInteger("PRINTER", "Index", -1), 1);
    }

    void maximisedKeepsTheNormalPlace()
    {
        writeFile(IniFilePath, "[PREVIEW]\r\nMaximized=1\r\nLeft=5\r\nTop=6\r\nWidth=700\r\nHeight=550\r\n");
        {
            const auto list = timeEntryList(5);
            TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
            // The state is a set of flags, so only the maximised bit is tested.
            QVERIFY(dialog.windowState() & Qt::WindowMaximized);
        }
        const IniFile ini(IniFilePath);
        QCOMPARE(ini.readString("PREVIEW", "Maximized", "?"), QStringLiteral("1"));
        // The old position and size must survive while the window is maximised, or it would have
        // no normal place to return to.
        QCOMPARE(ini.readInteger("PREVIEW", "Left", -1), 5);
        QCOMPARE(ini.readInteger("PREVIEW", "Width", -1), 700);
    }

    void cancelledPrinterDialogPrintsNothing()
    {
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        dialog.show();
        bool seen = false;
        // The click on TB_Print does not return while the printer dialog is open, so the timer has
        // to be started first; it then fires in the dialog's own event loop. If no modal window is
        // found, seen stays false and the test fails.
        QTimer::singleShot(0, this, [&seen] {
            QWidget *modal = QApplication::activeModalWidget();
            seen = modal && modal->objectName() == QLatin1String("DLG_Printer");
            if (auto *printerDialog = qobject_cast<QDialog *>(modal))
                printerDialog->reject();
        });
        QTest::mouseClick(button(dialog, "TB_Print"), Qt::LeftButton);
        QVERIFY(seen);
        // Cancelling must leave the printer that was chosen before.
        QCOMPARE(PrinterIndex, 1);
        QVERIFY(FScripted->messages().isEmpty());
    }

    void printsOnTheChosenPrinter()
    {
        const QStringList queues = QPrinterInfo::availablePrinterNames();
        // indexOf gives -1 when the queue is not installed, and the test is then skipped, not
        // failed.
        const int queue = int(queues.indexOf(QStringLiteral("Tempulin-PDF")));
        if (queue < 0)
            QSKIP("no CUPS-PDF queue \"Tempulin-PDF\" (scripts/cups-pdf start could not set one up)");
        // The real queue names replace the scripted ones, so that the index found above also fits
        // the printer dialog's list.
        FScripted->printers = queues;
        // Starts with no printer chosen, so the check for the queue's index further down can only
        // pass if the dialog has set it.
        PrinterIndex = -1;
        // The time in milliseconds becomes part of the report title and so of the printed file's
        // name, which keeps files of earlier runs from being taken for this one.
        const QString token = QString::number(QDateTime::currentMSecsSinceEpoch());
        const auto list = timeEntryList(80);
        TDLG_Preview dialog(nullptr, list.get(), QStringLiteral("Tempulin Vorschau ") + token, nullptr,
                            QPageLayout::Landscape);
        const auto *preview = dialog.findChild<ReportPreviewView *>("PrintPreview");
        const int pages = preview->pageCount();
        const QString status = dialog.findChild<QLabel *>("Label_Status_Printer")->text();
        dialog.show();
        // Takes the user's part in the printer dialog: it picks the queue and presses print.
        // Without a modal window it does nothing.
        QTimer::singleShot(0, this, [queue] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto *list = modal->findChild<QComboBox *>("ComboBox_Printer"))
                list->setCurrentIndex(queue);
            if (auto *print = modal->findChild<TVistaQuadButton *>("Button_Print"))
                print->Click();
        });
        // Runs at the first chance the window gets to handle events: while the job is going out.
        std::optional<std::pair<bool, bool>> enabledWhilePrinting;
        // Two timers are nested because the outer one fires while the printer dialog is still
        // running its events, too early to see the job. The inner one waits for the next round of
        // events.
        QTimer::singleShot(0, this, [&] {
            QTimer::singleShot(0, this, [&] {
                enabledWhilePrinting
                    = {button(dialog, "TB_Print")->isEnabled(), button(dialog, "TB_Close")->isEnabled()};
            });
        });
        QTest::mouseClick(button(dialog, "TB_Print"), Qt::LeftButton);
        // An empty optional means that the window handled no events during the job, which is a
        // different failure from buttons that stayed enabled.
        QVERIFY(enabledWhilePrinting.has_value());
        QCOMPARE(*enabledWhilePrinting, std::make_pair(false, false));
        QVERIFY(button(dialog, "TB_Print")->isEnabled());
        QVERIFY(button(dialog, "TB_Close")->isEnabled());
        QCOMPARE(PrinterIndex, queue);
        QVERIFY2(FScripted->messages().isEmpty(), qPrintable(FScripted->messageTexts().join('\n')));
        // The preview keeps its pages and its status text.
        QCOMPARE(preview->pageCount(), pages);
        // The text is the one read before printing, although PrinterIndex has moved from -1 to the
        // queue in the meantime.
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Printer")->text(), status);

        // The job is delivered by another process after the print call has returned, hence the
        // wait of up to about a minute.
        const QString printed = ReportFixtures::waitForPrintedFile(token, 60000);
        QVERIFY2(!printed.isEmpty(), "nothing arrived from the CUPS-PDF queue");
        QCOMPARE(pdfPages(printed), pages);
        // Removes the delivered file from the shared folder. A failed check above returns first,
        // and the file then stays there to be looked at.
        QFile::remove(printed);
    }
};

TEMPULIN_TEST(TestDLG_PreviewOutput)
#include "tst_DLG_PreviewOutput.moc"
