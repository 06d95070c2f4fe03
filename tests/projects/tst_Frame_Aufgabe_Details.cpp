/*
 * Drives a task details widget against a database that the tests fill themselves, then reads back
 * its labels, list rows, buttons and drawn pixels by object name. The usual path is to insert
 * entries through the fixture, call load() to bring them into the page, and act by a click or a
 * key. Messages, dialogs and file dialogs get scripted answers, which have to be set before the
 * action that opens them, because the action runs to its end inside the click. The print and CSV
 * tests read the written files back from disk.
 */
#include "DetailsFixture.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/lists/BRVDsgListView.h"
#include "evaluation/ui/Unit_DLG_Preview.h"
#include "projects/ui/Unit_Frame_Aufgabe_Details.h"
#include "tracking/ui/Unit_DLG_Erfassung.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSplitter>
#include <QTest>
#include <QTimeEdit>

#include <memory>

namespace {

// Waits up to 30 seconds and returns what the program wrote to standard output. A program that
// cannot be started yields an empty string rather than an error, so callers notice it only through
// their own check of the text. Exit code and error output are dropped.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The task details page: its labels, its list of time entries, and what its
// buttons hand to the time-entry dialog, the preview and the CSV file.
class TestFrame_Aufgabe_Details : public QObject
{
    Q_OBJECT
    std::unique_ptr<DetailsFixture> f;
    // Declared after f, so it is destroyed before f even if cleanup() has not run: members go in
    // reverse order of declaration.
    std::unique_ptr<TFrame_Aufgabe_Details> frame;

    // Gives null for an unknown object name. text() dereferences the result at once, so names have
    // to match those in the page exactly.
    QLabel *label(const char *aName) const { return frame->findChild<QLabel *>(aName); }
    QString text(const char *aName) const { return label(aName)->text(); }
    TBRVDsgListView *list() const { return frame->findChild<TBRVDsgListView *>("ListView_Erfassungen"); }
    BRVToolButton *button(const char *aName) const { return frame->findChild<BRVToolButton *>(aName); }
    // Joins the cells of a row with '|' so that a whole list can be compared in one step. The rows
    // keep the list's own order, which lets a comparison check the sorting too.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < list()->topLevelItemCount(); ++row) {
            QStringList cells;
            // Starts at 1, so whatever column 0 holds takes no part in the comparisons.
            for (int column = 1; column < list()->columnCount(); ++column)
                cells << list()->topLevelItem(row)->text(column);
            texts << cells.join('|');
        }
        return texts;
    }
    void select(const QString &aErfassungID) { frame->SelectErfassung(aErfassungID); }
    // A failing QVERIFY returns only from load() itself: the list is then not loaded, but the
    // calling test goes on. The details come first because LadeErfassungen() takes no ID and
    // relies on the task chosen by the call before it.
    void load(const QString &aAufgabeID)
    {
        QVERIFY(frame->LadeAufgabeDetails(aAufgabeID));
        frame->LadeErfassungen();
    }
    // The later entry is inserted first, so a list left in insertion order would fail the
    // comparison of rows(). The gross times are 3 h 50 min and 4 h 10 min, with a pause of 30
    // minutes in both. The first text carries quotes, a line break and a semicolon to try the list
    // and the CSV output.
    void addTwoEntries()
    {
        f->addEntry("ZE000001", "AG000001", "2024-03-06", "13:00:00", "2024-03-06", "16:50:00", "00:30:00",
                    "Logo \"neu\"\r\nFarben; Schrift");
        f->addEntry("ZE000002", "AG000001", "2024-03-05", "08:00:00", "2024-03-05", "12:10:00", "00:30:00", "Skizzen");
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<DetailsFixture>();
        frame = std::make_unique<TFrame_Aufgabe_Details>(nullptr);
    }
    // The frame goes first, while the fixture with its database and ini file still exists.
    void cleanup()
    {
        frame.reset();
        f.reset();
    }

    void showsTaskEntriesAndSums()
    {
        addTwoEntries();
        // Not a member of this class, so it is not reset along with the frame. The CSV test
        // expects unrounded times and therefore needs this setting not to carry over.
        RoundTime = 1;
        load("AG000001");
        QCOMPARE(text("Label_Details_Title"), "Website - Entwurf");
        QCOMPARE(label("Label_Details_Title")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(text("Label_Beschreibung"), "Skizzen");
        QCOMPARE(text("Label_Termin"), "Fertigstellung bis 31.03.2024");
        QCOMPARE(text("Label_Fertig"), "Abgeschlossen am 02.04.2024");
        QCOMPARE(text("Label_Erfassungen_Titel"), " Tempulinen (2)");
        // Sorted by start. The net times are rounded up to the half hour: 4:10 less 0:30 is 3:40,
        // shown as 04:00, and 3:50 less 0:30 is 3:20, shown as 03:30. The line break in the text
        // becomes a slash.
        QCOMPARE(rows(),
                 (QStringList {"05.03.2024 08:00|05.03.2024 12:10|00:30|04:00|Skizzen",
                               "06.03.2024 13:00|06.03.2024 16:50|00:30|03:30|Logo \"neu\"/Farben; Schrift"}));
        // The sums use the unrounded times: 4:10 and 3:50 make 8:00, less 1:00 of pauses leaves
        // 7:00. Adding up the rounded rows would give 7:30 instead.
        QCOMPARE(text("Label_Calc_Tracking"), "Erfasst: 08 h 00 min");
        QCOMPARE(text("Label_Calc_Pausen"), "Pausen: 01 h 00 min");
        QCOMPARE(text("Label_Calc_AZ"), "Arbeitszeit: 07 h 00 min");

        // A task without dates or description shows the placeholders in their looks.
        load("AG000002");
        // The same frame now shows its second task, so texts, fonts and colours of the first have
        // to be replaced and not just left standing.
        QCOMPARE(text("Label_Beschreibung"), "Keine Beschreibung vorhanden");
        QVERIFY(label("Label_Beschreibung")->font().italic());
        QCOMPARE(label("Label_Termin")->palette().color(QPalette::WindowText), QColor(0xA0, 0xA0, 0xA0));
        QCOMPARE(text("Label_Fertig"), "Noch nicht abgeschlossen");
        QCOMPARE(label("Label_Fertig")->palette().color(QPalette::WindowText), QColor(0xDB, 0x44, 0x53));
        QCOMPARE(text("Label_Erfassungen_Titel"), " Tempulinen (0)");
        QCOMPARE(text("Label_Calc_AZ"), "Arbeitszeit: -");

        // A task that is gone keeps the title.
        load("AG000099");
        // This is the title of AG000002, so the check depends on the load before it. load() also
        // requires LadeAufgabeDetails() to return true for an ID that does not exist.
        QCOMPARE(text("Label_Details_Title"), "Website - Umsetzung");
        QCOMPARE(text("Label_Beschreibung"), "");
        QCOMPARE(text("Label_Termin"), "Keine Fertigstellung angegeben");
    }

    void looksAsDrawn()
    {
        addTwoEntries();
        load("AG000001");
        frame->SelectErfassung("ZE000002");
        // The size is fixed because the pixel checks below use absolute positions.
        frame->resize(731, 545);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        const QImage image = frame->grab().toImage();
        DetailsFixture::keepScreenshot(image, QStringLiteral("Aufgabe_Details"));
        QCOMPARE(image.pixelColor(2, 2), QColor(0x10, 0x6E, 0xBE));
        QCOMPARE(image.pixelColor(2, 40), QColor(0xF0, 0xF0, 0xF0));
        // The data panel keeps its default height; the list's band follows the splitter.
        QCOMPARE(label("Label_Erfassungen_Titel")->mapTo(frame.get(), QPoint(0, 0)).y(), 24 + 160 + 5);
    }

    void newEntryIsSelected()
    {
        addTwoEntries();
        load("AG000001");
        // Runs inside the click below, in place of a user. Any other dialog is turned down, so a
        // wrong one leads to no new entry and the checks fail.
        f->scripted().dialogHandler = [](QDialog &aDialog) {
            if (!qobject_cast<TDLG_Erfassung *>(&aDialog))
                return int(QDialog::Rejected);
            aDialog.findChild<QDateEdit *>("DatePicker_Start")->setDate(QDate(2024, 3, 5));
            aDialog.findChild<QTimeEdit *>("TimePicker_Start")->setTime(QTime(12, 30));
            aDialog.findChild<QDateEdit *>("DatePicker_Ende")->setDate(QDate(2024, 3, 5));
            aDialog.findChild<QTimeEdit *>("TimePicker_Ende")->setTime(QTime(13, 0));
            aDialog.findChild<QPlainTextEdit *>("Memo_Taetigkeiten")->setPlainText("Telefonat");
            QTest::mouseClick(aDialog.findChild<TVistaQuadButton *>("Button_Save"), Qt::LeftButton);
            // The result is read from the dialog and not assumed: if the save button does not
            // close it, this stays at Rejected.
            return aDialog.result();
        };
        QTest::mouseClick(button("TB_Erfassung_New"), Qt::LeftButton);
        QCOMPARE(frame->GetSelectedErfassungID(), "ZE000003");
        // The list stays sorted: 12:30 on 5 March falls between 08:00 on that day and 13:00 on the
        // next, so the new row is the middle one. Its 30 minutes raise the sum from 8:00 to 8:30.
        QCOMPARE(frame->IndexOfErfassung("ZE000003"), 1);
        QCOMPARE(rows().at(1), "05.03.2024 12:30|05.03.2024 13:00|00:00|00:30|Telefonat");
        QCOMPARE(text("Label_Calc_Tracking"), "Erfasst: 08 h 30 min");

        // Editing through Enter keeps the edited entry selected.
        select("ZE000001");
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(frame->GetSelectedErfassungID(), "ZE000001");
    }

    void deleteAsksFirst()
    {
        addTwoEntries();
        load("AG000001");
        select("ZE000002");
        // Queued before the click, since the question is asked and answered within it.
        f->scripted().answerNextMessage(mrNo);
        QTest::mouseClick(button("TB_Erfassung_Delete"), Qt::LeftButton);
        QCOMPARE(f->scripted().lastMessage().text, "Soll die gewählte Tempulin entfernt werden?");
        QCOMPARE(f->db().count("Erfassungen"), 2);

        f->scripted().answerNextMessage(mrYes);
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(rows().size(), 1);
        QCOMPARE(text("Label_Erfassungen_Titel"), " Tempulinen (1)");
        // What is left is ZE000001 alone, from 13:00 to 16:50; the pause is not taken off this
        // sum.
        QCOMPARE(text("Label_Calc_Tracking"), "Erfasst: 03 h 50 min");

        // The trigger makes SQLite abort the DELETE, which forces the error path. The row has to
        // stay in the list because it is still in the table.
        f->db().exec("CREATE TRIGGER NoDelete BEFORE DELETE ON Erfassungen BEGIN SELECT RAISE(ABORT, 'x'); END");
        select("ZE000001");
        f->scripted().answerNextMessage(mrYes);
        QTest::mouseClick(button("TB_Erfassung_Delete"), Qt::LeftButton);
        QCOMPARE(f->scripted().lastMessage().text, "Die Tempulin konnte nicht gelöscht werden!");
        QCOMPARE(rows().size(), 1);
    }

    void buttonsFollowTheList()
    {
        // Collects the enabled buttons in the fixed order of the names. mid(13) cuts off
        // "TB_Erfassung_", which is 13 characters long, so "TB_Erfassung_New" becomes "New".
        const auto enabled = [this] {
            QStringList on;
            for (const char *name : {"TB_Erfassung_New", "TB_Erfassung_Edit", "TB_Erfassung_Delete",
                                     "TB_Erfassung_Print", "TB_Erfassung_Save"})
                if (button(name)->isEnabled())
                    on << QString::fromLatin1(name).mid(13);
            return on;
        };
        load("AG000001");
        QCOMPARE(enabled(), (QStringList {"New"}));
        addTwoEntries();
        load("AG000001");
        QCOMPARE(enabled(), (QStringList {"New", "Print", "Save"}));
        frame->SelectErfassung("ZE000001");
        QCOMPARE(enabled(), (QStringList {"New", "Edit", "Delete", "Print", "Save"}));
        // Loading again drops the selection, so Edit and Delete go off while Print and Save, which
        // need only a filled list, stay on.
        load("AG000001");
        QCOMPARE(enabled(), (QStringList {"New", "Print", "Save"}));
        frame->ClearErfassungen();
        QCOMPARE(enabled(), (QStringList {"New"}));
    }

    void printHandsTheTableAndLinesToThePreview()
    {
        addTwoEntries();
        load("AG000001");
        const QString pdf = QDir(f->db().folder()).filePath("bericht.pdf");
        bool preview = false;
        // Captures locals by reference, which works because the handler runs during the click
        // below. The file name is queued before the preview's save button asks for it, and
        // Rejected then ends the preview.
        f->scripted().dialogHandler = [&](QDialog &aDialog) {
            preview = qobject_cast<TDLG_Preview *>(&aDialog) != nullptr;
            f->scripted().answerNextFileDialog(pdf);
            QTest::mouseClick(aDialog.findChild<BRVToolButton *>("TB_Save"), Qt::LeftButton);
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(button("TB_Erfassung_Print"), Qt::LeftButton);
        QVERIFY(preview);
        QCOMPARE(frame->printLines(),
                 (QStringList {"Skizzen", "Fertigstellung bis 31.03.2024", "Abgeschlossen am 02.04.2024", "",
                               "Erfasst: 08 h 00 min          Pausen: 01 h 00 min          Arbeitszeit: 07 h 00 min"}));
        // The final "-" sends the text to standard output, and -layout keeps the cells of a table
        // row together. simplified() folds the padding between columns into single spaces, so that
        // "05.03.2024 08:00" can be found as one piece.
        const QString pageText = toolOutput("pdftotext", {"-layout", pdf, "-"}).simplified();
        for (const QString &part :
             QStringList {"Website - Entwurf", "Fertigstellung bis 31.03.2024", "Abgeschlossen am 02.04.2024",
                          "Erfasst: 08 h 00 min", "Arbeitszeit: 07 h 00 min", "05.03.2024 08:00",
                          "Logo \"neu\"/Farben; Schrift"})
            QVERIFY2(pageText.contains(part), qPrintable(part + " missing in: " + pageText));
        // At 72 points to the inch, 297 mm is about 842 points and 210 mm about 595; the larger
        // number first means landscape.
        const QString info = toolOutput("pdfinfo", {pdf});
        QVERIFY2(info.contains("842 x 595 pts"), qPrintable(info)); // A4 landscape
    }

    void csvExportWritesTheList()
    {
        addTwoEntries();
        load("AG000001");
        const QString typed = QDir(f->db().folder()).filePath("Export");
        f->scripted().answerNextFileDialog(typed);
        f->scripted().answerNextMessage(mrNo); // do not open it now
        QTest::mouseClick(button("TB_Erfassung_Save"), Qt::LeftButton);
        // The name was given without an extension, so opening this file also checks that ".csv"
        // has been added.
        QFile file(typed + ".csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte by byte: CRLF line ends, quotes around the fields and inner quotes
        // doubled, which keeps the semicolon in the last text from splitting its field. The umlaut
        // is the single byte E4, so the file is not UTF-8. The escape ends before the "t", which
        // is no hex digit. The times are unrounded, 4:10 less 0:30 being 03:40.
        const QByteArray expected
            = QByteArray("\"Tempulinen\"\r\n\"\"\r\n\"Website - Entwurf\"\r\n\"Skizzen\"\r\n"
                         "\"Fertigstellung bis 31.03.2024\"\r\n\"Abgeschlossen am 02.04.2024\"\r\n"
                         "\"\"\r\n"
                         "\"\";\"Start\";\"Ende\";\"Pause\";\"Zeit\";\"T\xe4tigkeiten\"\r\n"
                         "\"1\";\"05.03.2024 08:00\";\"05.03.2024 12:10\";\"00:30\";\"03:40\";"
                         "\"Skizzen\"\r\n"
                         "\"2\";\"06.03.2024 13:00\";\"06.03.2024 16:50\";\"00:30\";\"03:20\";"
                         "\"Logo \"\"neu\"\"/Farben; Schrift\"\r\n");
        QCOMPARE(file.readAll(), expected);
    }

    void panelHeightIsKept()
    {
        // The frame from init() has to go before the file is written, so that nothing it stores
        // can replace the 220, and the new frame has to be built afterwards to read it.
        frame.reset();
        QFile ini(f->iniFile());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SPLITTER]\r\nAufgaben=220\r\n");
        ini.close();
        frame = std::make_unique<TFrame_Aufgabe_Details>(nullptr);
        frame->resize(731, 545);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        auto *splitter = frame->findChild<QSplitter *>("Splitter_Details");
        QCOMPARE(splitter->sizes().value(0), 220);
        frame->resize(731, 700); // the list takes the new room
        // Retries for a while, because the layout may settle only after further events have been
        // handled.
        QTRY_COMPARE(splitter->sizes().value(0), 220);

        // Handle 1 lies between the first and the second pane; Qt keeps handle 0 hidden. The drag
        // goes 40 pixels down.
        QWidget *handle = splitter->handle(1);
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 2));
        QTest::mouseMove(handle, QPoint(10, 42));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(10, 42));
        // The height reached is read back and not assumed to be 260; the file has to hold exactly
        // this number.
        const int dragged = splitter->sizes().value(0);
        QVERIFY(dragged > 220);
        // The frame is destroyed before the file is read, so a height stored as late as its
        // destruction is found too.
        frame.reset();
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("Aufgaben=" + QByteArray::number(dragged)));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc has to be included after it or
// its meta-object code would be missing.
TEMPULIN_TEST(TestFrame_Aufgabe_Details)
#include "tst_Frame_Aufgabe_Details.moc"
