/*
 * Opens the preview dialog on small generated reports and checks what its child widgets show after
 * construction, clicks and keys. The widgets are looked up by object name, so renaming one in the
 * dialog leaves the tests with a null pointer. Settings such as the printer list and PrinterIndex
 * must be in place before the dialog is constructed, because it reads them there. The dialog is a
 * local variable of each test and is therefore gone before cleanup drops the environment it works
 * with.
 */
#include "PreviewFixtures.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/panels/BRVSnapLine.h"
#include "evaluation/PrinterChoice.h"
#include "evaluation/ui/ReportPreviewView.h"
#include "evaluation/ui/ReportThumbnails.h"
#include "evaluation/ui/Unit_DLG_Preview.h"
#include "platform/HelpTopics.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

using namespace PreviewFixtures;

// The preview window: its controls, zoom, status bar, keys and thumbnails.
class TestDLG_Preview : public QObject
{
    Q_OBJECT

    std::unique_ptr<PreviewEnvironment> FEnvironment;
    // Borrowed pointers into FEnvironment, valid from init to cleanup; they must never be deleted
    // here.
    ScriptedPlatform *FScripted = nullptr;
    QTemporaryDir *FFolder = nullptr;

private Q_SLOTS:
    void init()
    {
        // Has to come first, since both pointers are taken from inside the new environment.
        FEnvironment = std::make_unique<PreviewEnvironment>();
        FScripted = &FEnvironment->scripted;
        FFolder = &FEnvironment->folder;
    }
    void cleanup() { FEnvironment.reset(); }

    void tableReportInTheWindow()
    {
        // 80 entries are enough for several pages, while the 5 used in other tests fit on one.
        const auto list = timeEntryList(80);
        const QStringList lines {"Projekt: Müller", "Aufgabe: Umbau"};
        // The dialog gets a plain pointer, so the list stays owned by the test. The heading lines
        // are optional, and other tests pass nullptr for them.
        TDLG_Preview dialog(nullptr, list.get(), Title, &lines, QPageLayout::Landscape);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Druckvorschau"));
        QCOMPARE(dialog.minimumSize(), QSize(500, 500));
        QCOMPARE(dialog.size(), QSize(800, 600));
        // The spaces at both ends belong to the label texts, so the comparison has to include
        // them.
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Printer")->text(), QStringLiteral(" Drucker: Etage 2 "));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Info")->text(), " " + Title + " ");
        QVERIFY(FScripted->messages().isEmpty());

        const auto *preview = dialog.findChild<ReportPreviewView *>("PrintPreview");
        // A lower bound is enough here, as the exact number depends on how many rows fit on a
        // page. The thumbnails must match it exactly, with one model row for each page.
        QVERIFY(preview->pageCount() >= 3);
        QCOMPARE(dialog.findChild<ReportThumbnails *>("ThumbnailPreview")->model()->rowCount(), preview->pageCount());
        QVERIFY(button(dialog, "TB_Print")->isEnabled());
        QVERIFY(button(dialog, "TB_Close")->isEnabled());

        // The window has not been shown yet, so these sizes must already hold after construction.
        QCOMPARE(dialog.findChild<TBRVToolBar *>("ToolBar_Seite")->height(), 32);
        QCOMPARE(button(dialog, "TB_Print")->width(), 31);
        QCOMPARE(dialog.findChild<QWidget *>("Panel_Thumbs")->width(), 150);
        // The thumbnails leave 8 of the panel's 150 pixels free, which is also the width the panel
        // keeps when it is folded away.
        QCOMPARE(dialog.findChild<ReportThumbnails *>("ThumbnailPreview")->width(), 142);
        QCOMPARE(dialog.findChild<QWidget *>("Panel_Status")->height(), 21);

        // Writing a separator as "|" lets one comparison check the order, the grouping and the
        // tool tips of the buttons together.
        QStringList hints;
        for (const BRVToolButton *each : dialog.findChild<TBRVToolBar *>("ToolBar_Seite")->Buttons())
            hints << (each->IsSeparator() ? QStringLiteral("|") : each->toolTip());
        QCOMPARE(hints.join(','),
                 QStringLiteral("An Fensterbreite anpassen,An Fensterhöhe anpassen,"
                                "An Fenstergröße anpassen,Keine Anpassung,|,Verkleinern,"
                                "Vergrößern,|,Drucken,|,Als PDF-Datei speichern,|,Hilfe,|,"
                                "Druckvorschau schließen"));
    }

    void zoomButtons_data()
    {
        // Clicks are carried out from left to right; "pressed" names the one fit button that must
        // be down afterwards, and an empty text means none.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("starts whole page") << QStringList {} << "TB_PageWhole";
        QTest::newRow("page width") << QStringList {"TB_PageWidth"} << "TB_PageWidth";
        QTest::newRow("page height") << QStringList {"TB_PageHeight"} << "TB_PageHeight";
        QTest::newRow("100 %") << QStringList {"TB_PageWidth", "TB_ZoomOrg"} << "TB_ZoomOrg";
        // Clicking the active button again must not release it, or the window would be left
        // without a marked fit although none was given up.
        QTest::newRow("the chosen one again") << QStringList {"TB_PageWhole", "TB_PageWhole"} << "TB_PageWhole";
        // After a step the zoom no longer follows a fit, so no fit button may stay down.
        QTest::newRow("a step releases all") << QStringList {"TB_PageHeight", "TB_ZoomIn"} << "";
        QTest::newRow("fit after a step") << QStringList {"TB_ZoomOut", "TB_PageWidth"} << "TB_PageWidth";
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
        // All four are checked, not just the expected one, so two buttons down at once would fail.
        // With an empty "pressed" chosen is false for each of them. The name is passed as the
        // failure message to show which button was wrong.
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
        // Starts from a known figure, because the window opens in the whole page fit, where the
        // zoom results from the size of window and paper.
        QTest::mouseClick(button(dialog, "TB_ZoomOrg"), Qt::LeftButton);
        QCOMPARE(preview->zoom(), 100);
        // TB_ZoomIn takes 10 off the zoom and TB_ZoomOut adds 10: 100 goes to 90, and the two
        // clicks that follow lead over 100 to 110.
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
        const QStringList three {"Büro", "Etage 2", "Empfang"};
        // The index counts from 0, so 2 is "Empfang". With three printers, 5 and -1 both lie
        // outside 0 to 2 and give the unknown text without a message; only an empty printer list
        // brings up a message box.
        QTest::newRow("remembered third") << three << 2 << " Drucker: Empfang "
                                          << "";
        QTest::newRow("out of range") << three << 5 << " Drucker: [Unbekannt] "
                                      << "";
        QTest::newRow("none chosen") << three << -1 << " Drucker: [Unbekannt] "
                                     << "";
        QTest::newRow("no printer") << QStringList() << -1 << " Drucker: [Unbekannt] "
                                    << "messageBox";
    }
    void printerInTheStatusBar()
    {
        QFETCH(QStringList, printers);
        QFETCH(int, index);
        QFETCH(QString, status);
        QFETCH(QString, messages);
        // Both replace the values set up by the environment and must be set before the dialog is
        // built, since the status text and the message come from its construction.
        FScripted->printers = printers;
        PrinterIndex = index;
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        QCOMPARE(dialog.findChild<QLabel *>("Label_Status_Printer")->text(), status);
        // Joining the kinds checks number and kind at once: an empty text stands for no message,
        // "messageBox" for exactly one.
        QStringList kinds;
        for (const RecordedCall &call : FScripted->messages())
            kinds << call.kind;
        QCOMPARE(kinds.join(','), messages);
        if (!messages.isEmpty())
            QCOMPARE(FScripted->lastMessage().text,
                     PrinterChoice::noPrinterText(PrinterChoice::NoPrinterForm::MessageBox));
        // Pages are built either way; printing needs a printer.
        QCOMPARE(dialog.findChild<ReportPreviewView *>("PrintPreview")->pageCount(), 1);
        // The button depends on there being a printer at all, not on a valid index: with three
        // printers and index -1 it stays enabled.
        QCOMPARE(button(dialog, "TB_Print")->isEnabled(), !printers.isEmpty());
    }

    void textReportIsOnePortraitPage()
    {
        // This constructor takes the report as a title and text lines instead of a list. No
        // orientation is passed, and the paper comes out higher than wide.
        TDLG_Preview dialog(nullptr, QStringLiteral("Projektbericht"), {"Aufgaben", "-", "", "Umbau"});
        const auto *preview = dialog.findChild<ReportPreviewView *>("PrintPreview");
        QCOMPARE(preview->pageCount(), 1);
        const QRect paper = preview->paperRect();
        QVERIFY(paper.height() > paper.width());
    }

    void noListNoPages()
    {
        // A null list still opens the window, only without pages. Printing is off although the
        // environment has a printer, so it needs both a printer and at least one page.
        TDLG_Preview dialog(nullptr, nullptr, Title, nullptr, QPageLayout::Landscape);
        QCOMPARE(dialog.findChild<ReportPreviewView *>("PrintPreview")->pageCount(), 0);
        QVERIFY(!button(dialog, "TB_Print")->isEnabled());
    }

    void keysOfTheForm()
    {
        const auto list = timeEntryList(5);
        TDLG_Preview dialog(nullptr, list.get(), Title, nullptr, QPageLayout::Landscape);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The form sees the keys first, whichever control has the focus.
        QTest::keyClick(dialog.findChild<ReportThumbnails *>("ThumbnailPreview"), Qt::Key_F1);
        // The help button below raises this count to 2, so key and button end in the same platform
        // call.
        QCOMPARE(FScripted->count("showHelp"), 1);
        QCOMPARE(FScripted->calls.last().type, 1007);
        QCOMPARE(FScripted->calls.last().text, HelpFolder());
        QTest::mouseClick(button(dialog, "TB_Help"), Qt::LeftButton);
        QCOMPARE(FScripted->count("showHelp"), 2);
        // Sent to a different control than F1, so the keys are shown to work from both sides of
        // the window. Escape closes it with the result Rejected.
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
        // Each click toggles the panel. The tool tip names what the next click will do, so it
        // changes along with the width.
        snap->DoClick();
        // Qt posts layout changes as events, so the new width can be read only after they have
        // been handled.
        QApplication::processEvents();
        QCOMPARE(panel->width(), 8);
        QCOMPARE(snap->toolTip(), QStringLiteral("Thumbnails einblenden"));
        snap->DoClick();
        QApplication::processEvents();
        QCOMPARE(panel->width(), 150);

        auto *thumbnails = dialog.findChild<ReportThumbnails *>("ThumbnailPreview");
        // Choosing a page in the thumbnails must move the preview to the same one. The 80 entries
        // make sure that page 2 exists.
        thumbnails->setCurrentPage(2);
        QCOMPARE(dialog.findChild<ReportPreviewView *>("PrintPreview")->currentPage(), 2);
    }
};

TEMPULIN_TEST(TestDLG_Preview)
#include "tst_DLG_Preview.moc"
