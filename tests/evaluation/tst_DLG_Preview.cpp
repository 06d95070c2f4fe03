#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "app/IniFile.h"
#include "app/Unit_Startup.h"
#include "app/Unit_Var.h"
#include "controls/BRVSnapLine.h"
#include "controls/BRVToolBar.h"
#include "controls/BRVToolButton.h"
#include "controls/VistaQuadButton.h"
#include "evaluation/PrinterChoice.h"
#include "evaluation/ReportPreviewView.h"
#include "evaluation/ReportThumbnails.h"
#include "evaluation/Unit_DLG_Preview.h"
#include "platform/ScriptedPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QPrinterInfo>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace ReportFixtures;

namespace {

const QString Title = QStringLiteral("Zeiterfassung Projekt Müller");

// The producer's list as the task details frame shows its time entries.
std::unique_ptr<QTreeWidget> timeEntryList(int rowCount)
{
    auto list = std::make_unique<QTreeWidget>();
    const QList<ReportColumn> columns = timeEntryColumns();
    list->setColumnCount(int(columns.size()));
    auto *header = new QTreeWidgetItem;
    for (int column = 0; column < columns.size(); ++column) {
        header->setText(column, columns[column].caption);
        header->setTextAlignment(column, columns[column].alignment);
    }
    list->setHeaderItem(header);
    for (int column = 0; column < columns.size(); ++column)
        list->setColumnWidth(column, columns[column].width);
    for (const QStringList &row : timeEntryRows(rowCount))
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString()} + row));
    return list;
}

TBRVToolButton *button(const QDialog &dialog, const char *name)
{
    return dialog.findChild<TBRVToolButton *>(QString::fromLatin1(name));
}

QString pdfInfo(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {file});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &file)
{
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(pdfInfo(file));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// CUPS-PDF names the file after the job title and writes it under the
// submitting user's home; the file is done when its size stops changing.
QString waitForPrintedFile(const QString &token, int timeoutMs)
{
    const QString configured = qEnvironmentVariable("TEMPULIN_CUPS_PDF_OUT");
    const QDir folder(configured.isEmpty() ? QDir::homePath() + QStringLiteral("/PDF") : configured);
    for (int waited = 0; waited < timeoutMs; waited += 500) {
        const QStringList found = folder.entryList({QStringLiteral("*%1*.pdf").arg(token)}, QDir::Files);
        if (!found.isEmpty()) {
            const QString path = folder.filePath(found.first());
            const qint64 size = QFileInfo(path).size();
            QTest::qWait(500);
            if (size > 0 && QFileInfo(path).size() == size)
                return path;
        }
        QTest::qWait(500);
    }
    return QString();
}

} // namespace

class TestDLG_Preview : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPlatform> FScripted;
    std::unique_ptr<QTemporaryDir> FFolder;

private Q_SLOTS:
    void init()
    {
        ResetProgramState();
        FFolder = std::make_unique<QTemporaryDir>();
        IniFilePath = FFolder->filePath(QStringLiteral("Tempulin.ini"));
        FScripted = std::make_unique<ScriptedPlatform>();
        FScripted->printers = QStringList{"Büro", "Etage 2", "Empfang"};
        FScripted->documents = FFolder->path() + QLatin1Char('/');
        PrinterIndex = 1;
        setPlatform(FScripted.get());
    }
    void cleanup()
    {
        setPlatform(nullptr);
        FScripted.reset();
        FFolder.reset();
        ResetProgramState();
    }

    void tableReportInTheWindow()
    {
        const auto list = timeEntryList(80);
        const QStringList lines{"Projekt: Müller", "Aufgabe: Umbau"};
        TDLG_Preview dialog(nullptr, list.get(), Title, &lines, QPageLayout::Landscape);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Druckvorschau"));
        QCOMPARE(dialog.minimumSize(), QSize(500, 500));
        QCOMPARE(dialog.size(), QSize(800, 600));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Printer")->text(), QStringLiteral(" Drucker: Etage 2 "));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Info")->text(), " " + Title + " ");
        QVERIFY(FScripted->messages().isEmpty());

        const auto *preview = dialog.findChild<ReportPreviewView *>("PrintPreview");
        QVERIFY(preview->pageCount() >= 3);
        QCOMPARE(dialog.findChild<ReportThumbnails *>("ThumbnailPreview")->model()->rowCount(), preview->pageCount());
        QVERIFY(button(dialog, "TB_Print")->isEnabled());
        QVERIFY(button(dialog, "TB_Close")->isEnabled());

        QCOMPARE(dialog.findChild<TBRVToolBar *>("ToolBar_Seite")->height(), 32);
        QCOMPARE(button(dialog, "TB_Print")->width(), 31);
        QCOMPARE(dialog.findChild<QWidget *>("Panel_Thumbs")->width(), 150);
        QCOMPARE(dialog.findChild<ReportThumbnails *>("ThumbnailPreview")->width(), 142);
        QCOMPARE(dialog.findChild<QWidget *>("Panel_Status")->height(), 21);

        QStringList hints;
        for (const TBRVToolButton *each : dialog.findChild<TBRVToolBar *>("ToolBar_Seite")->Buttons())
            hints << (each->IsSeparator() ? QStringLiteral("|") : each->toolTip());
        QCOMPARE(hints.join(','), QStringLiteral("An Fensterbreite anpassen,An Fensterhöhe anpassen,"
                                                 "An Fenstergröße anpassen,Keine Anpassung,|,Verkleinern,"
                                                 "Vergrößern,|,Drucken,|,Als PDF-Datei speichern,|,Hilfe,|,"
                                                 "Druckvorschau schließen"));
    }

    void zoomButtons_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("starts whole page") << QStringList{} << "TB_PageWhole";
        QTest::newRow("page width") << QStringList{"TB_PageWidth"} << "TB_PageWidth";
        QTest::newRow("page height") << QStringList{"TB_PageHeight"} << "TB_PageHeight";
        QTest::newRow("100 %") << QStringList{"TB_PageWidth", "TB_ZoomOrg"} << "TB_ZoomOrg";
        QTest::newRow("the chosen one again") << QStringList{"TB_PageWhole", "TB_PageWhole"} << "TB_PageWhole";
        QTest::newRow("a step releases all") << QStringList{"TB_PageHeight", "TB_ZoomIn"} << "";
        QTest::newRow("fit after a step") << QStringList{"TB_ZoomOut", "TB_PageWidth"} << "TB_PageWidth";
    }
    void zoomButtons()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, pressed);
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QString &name : clicks)
            QTest::mouseClick(button(dialog, qPrintable(name)), Qt::LeftButton);
        for (const char *fit : {"TB_PageWidth", "TB_PageHeight", "TB_PageWhole", "TB_ZoomOrg"}) {
            const bool chosen = pressed == QLatin1String(fit);
            QVERIFY2(button(dialog, fit)->isChecked() == chosen, fit);
            QVERIFY2(button(dialog, fit)->isDown() == chosen, fit);
        }
    }

    void zoomStepsByTen()
    {
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        const auto *preview = dialog.findChild<ReportPreviewView *>("PrintPreview");
        QTest::mouseClick(button(dialog, "TB_ZoomOrg"), Qt::LeftButton);
        QCOMPARE(preview->zoom(), 100);
        QTest::mouseClick(button(dialog, "TB_ZoomIn"), Qt::LeftButton);
        QCOMPARE(preview->zoom(), 90);
        QTest::mouseClick(button(dialog, "TB_ZoomOut"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "TB_ZoomOut"), Qt::LeftButton);
        QCOMPARE(preview->zoom(), 110);
    }

    void printerInTheStatusBar_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("messages");
        const QStringList three{"Büro", "Etage 2", "Empfang"};
        QTest::newRow("remembered third") << three << 2 << " Drucker: Empfang " << "";
        QTest::newRow("out of range") << three << 5 << " Drucker: [Unbekannt] " << "";
        QTest::newRow("none chosen") << three << -1 << " Drucker: [Unbekannt] " << "";
        QTest::newRow("no printer") << QStringList() << -1 << " Drucker: [Unbekannt] " << "messageBox";
    }
    void printerInTheStatusBar()
    {
        QFETCH(QStringList, printers);
        QFETCH(int, index);
        QFETCH(QString, status);
        QFETCH(QString, messages);
        FScripted->printers = printers;
        PrinterIndex = index;
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Printer")->text(), status);
        QStringList kinds;
        for (const RecordedCall &call : FScripted->messages())
            kinds << call.kind;
        QCOMPARE(kinds.join(','), messages);
        if (!messages.isEmpty())
            QCOMPARE(FScripted->lastMessage().text,
                     PrinterChoice::NoPrinterText(PrinterChoice::NoPrinterForm::MessageBox));
        // Pages are built either way; printing needs a printer.
        QCOMPARE(dialog.findChild<ReportPreviewView *>("PrintPreview")->pageCount(), 1);
        QCOMPARE(button(dialog, "TB_Print")->isEnabled(), !printers.isEmpty());
    }

    void textReportIsOnePortraitPage()
    {
        TDLG_Preview dialog(nullptr, QStringLiteral("Projektbericht"), {"Aufgaben", "-", "", "Umbau"});
        const auto *preview = dialog.findChild<ReportPreviewView *>("PrintPreview");
        QCOMPARE(preview->pageCount(), 1);
        const QRect paper = preview->paperRect();
        QVERIFY(paper.height() > paper.width());
    }

    void noListNoPages()
    {
        TDLG_Preview dialog(nullptr, nullptr, Title, nullptr, QPageLayout::Landscape);
        QCOMPARE(dialog.findChild<ReportPreviewView *>("PrintPreview")->pageCount(), 0);
        QVERIFY(!button(dialog, "TB_Print")->isEnabled());
    }

    void saveAsPdf_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("without extension") << "bericht" << "bericht.pdf";
        QTest::newRow("extension in mixed case") << "Bericht.PdF" << "Bericht.PdF";
        QTest::newRow("other extension") << "bericht.txt" << "bericht.txt.pdf";
    }
    void saveAsPdf()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const auto list = timeEntryList(80);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        FScripted->answerNextFileDialog(FFolder->filePath(typed));
        QTest::mouseClick(button(dialog, "TB_Save"), Qt::LeftButton);
        QCOMPARE(FScripted->lastFileRequest.caption, QStringLiteral("Speichern unter..."));
        QCOMPARE(FScripted->lastFileRequest.fileName, Title);
        QCOMPARE(FScripted->lastFileRequest.folder, FScripted->documents);
        QVERIFY(FScripted->lastFileRequest.filter.contains("*.pdf"));
        const QString pdf = FFolder->filePath(written);
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(pdfPages(pdf), dialog.findChild<ReportPreviewView *>("PrintPreview")->pageCount());
    }

    void existingPdfIsKeptUnlessConfirmed()
    {
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        const QString pdf = FFolder->filePath(QStringLiteral("alt.pdf"));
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

    void keysOfTheForm()
    {
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The form sees the keys first, whichever control has the focus.
        QTest::keyClick(dialog.findChild<ReportThumbnails *>("ThumbnailPreview"), Qt::Key_F1);
        QCOMPARE(FScripted->count("showHelp"), 1);
        QCOMPARE(FScripted->calls.last().type, 1007);
        QCOMPARE(FScripted->calls.last().text, HelpFolder());
        QTest::mouseClick(button(dialog, "TB_Help"), Qt::LeftButton);
        QCOMPARE(FScripted->count("showHelp"), 2);
        QTest::keyClick(dialog.findChild<ReportPreviewView *>("PrintPreview"), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void thumbnailsFoldAway()
    {
        const auto list = timeEntryList(80);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *panel = dialog.findChild<QWidget *>("Panel_Thumbs");
        auto *snap = dialog.findChild<TBRVSnapLine *>("SnapLine_Themen");
        QCOMPARE(panel->width(), 150);
        QCOMPARE(snap->toolTip(), QStringLiteral("Thumbnails ausblenden"));
        snap->DoClick();
        QApplication::processEvents();
        QCOMPARE(panel->width(), 8);
        QCOMPARE(snap->toolTip(), QStringLiteral("Thumbnails einblenden"));
        snap->DoClick();
        QApplication::processEvents();
        QCOMPARE(panel->width(), 150);

        auto *thumbnails = dialog.findChild<ReportThumbnails *>("ThumbnailPreview");
        thumbnails->setCurrentPage(2);
        QCOMPARE(dialog.findChild<ReportPreviewView *>("PrintPreview")->currentPage(), 2);
    }

    void placementInItsOwnSection()
    {
        writeFile(IniFilePath, "[WINDOW]\r\nMaximized=0\r\nLeft=11\r\n[PREVIEW]\r\nLeft=-20\r\nTop=30\r\n"
                               "Width=700\r\nHeight=550\r\n[PRINTER]\r\nIndex=1\r\n");
        {
            const auto list = timeEntryList(5);
            TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
            QCOMPARE(dialog.pos(), QPoint(0, 30));
            QCOMPARE(dialog.size(), QSize(700, 550));
            QVERIFY(!dialog.isMaximized());
            dialog.move(40, 50);
            dialog.resize(640, 520);
        }
        const IniFile ini(IniFilePath);
        const QString preview = QStringLiteral("PREVIEW");
        QCOMPARE(ini.ReadString(preview, "Maximized", "?"), QStringLiteral("0"));
        QCOMPARE(ini.ReadInteger(preview, "Left", -1), 40);
        QCOMPARE(ini.ReadInteger(preview, "Top", -1), 50);
        QCOMPARE(ini.ReadInteger(preview, "Width", -1), 640);
        QCOMPARE(ini.ReadInteger(preview, "Height", -1), 520);
        QCOMPARE(ini.ReadString("WINDOW", "Maximized", "?"), QStringLiteral("0"));
        QCOMPARE(ini.ReadInteger("WINDOW", "Left", -1), 11);
        QCOMPARE(ini.ReadInteger("PRINTER", "Index", -1), 1);
    }

    void maximisedKeepsTheNormalPlace()
    {
        writeFile(IniFilePath, "[PREVIEW]\r\nMaximized=1\r\nLeft=5\r\nTop=6\r\nWidth=700\r\nHeight=550\r\n");
        {
            const auto list = timeEntryList(5);
            TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
            QVERIFY(dialog.windowState() & Qt::WindowMaximized);
        }
        const IniFile ini(IniFilePath);
        QCOMPARE(ini.ReadString("PREVIEW", "Maximized", "?"), QStringLiteral("1"));
        QCOMPARE(ini.ReadInteger("PREVIEW", "Left", -1), 5);
        QCOMPARE(ini.ReadInteger("PREVIEW", "Width", -1), 700);
    }

    void cancelledPrinterDialogPrintsNothing()
    {
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        dialog.show();
        bool seen = false;
        QTimer::singleShot(0, this, [&seen] {
            QWidget *modal = QApplication::activeModalWidget();
            seen = modal && modal->objectName() == QLatin1String("DLG_Printer");
            if (auto *printerDialog = qobject_cast<QDialog *>(modal))
                printerDialog->reject();
        });
        QTest::mouseClick(button(dialog, "TB_Print"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(PrinterIndex, 1);
        QVERIFY(FScripted->messages().isEmpty());
    }

    void printsOnTheChosenPrinter()
    {
        const QStringList queues = QPrinterInfo::availablePrinterNames();
        const int queue = int(queues.indexOf(QStringLiteral("Tempulin-PDF")));
        if (queue < 0)
            QSKIP("no CUPS-PDF queue \"Tempulin-PDF\" (scripts/cups-pdf start could not set one up)");
        FScripted->printers = queues;
        PrinterIndex = -1;
        const QString token = QString::number(QDateTime::currentMSecsSinceEpoch());
        const auto list = timeEntryList(80);
        TDLG_Preview dialog(nullptr, list.get(), QStringLiteral("Tempulin Vorschau ") + token, nullptr,
                            QPageLayout::Landscape);
        const auto *preview = dialog.findChild<ReportPreviewView *>("PrintPreview");
        const int pages = preview->pageCount();
        const QString status = dialog.findChild<QLabel *>("Label_Status_Printer")->text();
        dialog.show();
        QTimer::singleShot(0, this, [queue] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto *list = modal->findChild<QComboBox *>("ComboBox_Printer"))
                list->setCurrentIndex(queue);
            if (auto *print = modal->findChild<TVistaQuadButton *>("Button_Print"))
                print->Click();
        });
        QTest::mouseClick(button(dialog, "TB_Print"), Qt::LeftButton);
        QCOMPARE(PrinterIndex, queue);
        QVERIFY2(FScripted->messages().isEmpty(), qPrintable(FScripted->messageTexts().join('\n')));
        // The preview keeps its pages and its status text.
        QCOMPARE(preview->pageCount(), pages);
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Printer")->text(), status);

        const QString printed = waitForPrintedFile(token, 60000);
        QVERIFY2(!printed.isEmpty(), "nothing arrived from the CUPS-PDF queue");
        QCOMPARE(pdfPages(printed), pages);
        QFile::remove(printed);
    }
};

TEMPULIN_TEST(TestDLG_Preview)
#include "tst_DLG_Preview.moc"
