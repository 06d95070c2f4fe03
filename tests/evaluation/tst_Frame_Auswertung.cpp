/*
 * Builds the evaluation frame on a fresh database and checks its chart, export, clipboard copy and
 * printing. The base class provides FDb, whose scripted platform fixes the clock, answers dialogs
 * and records calls. Constructing a frame runs one evaluation, so a count of 2 after a user action
 * means that the action evaluated exactly once. The chosen view outlives the frame in program
 * state, which is why init() sets it back before each test.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "controls/panels/VistaGradPanel.h"
#include "evaluation/ChartExport.h"
#include "evaluation/EvaluationQuery.h"
#include "evaluation/ui/Unit_Frame_Auswertung.h"
#include "evaluation/ui/chart/PieChartPrinting.h"
#include "evaluation/ui/chart/PieChartView.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The periods are measured from this day: the current year covers all the entries below, while
// last month is April and holds one of them.
const QDateTime Now(QDate(2026, 5, 15), QTime(10, 0));

} // namespace

class TestFrameAuswertung : public FreshDatabaseTest
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The base class has to go first, since the lines below already use FDb.
        FreshDatabaseTest::init();
        // The remembered view is shared by all frames, so it goes back to the default for this
        // year; otherwise a test would start with the period or project left by the one before.
        RestoreChartView = DefaultChartView(Now.date());
        FDb->scripted().setNow(Now);
        FDb->exec("INSERT INTO Bereiche (Bereich_ID, Bezeichnung, PositionNr) VALUES ('BR000001', 'Büro', 1)");
        // Quotes and a slash in the first name put the export's quoting to the test. Its colour is
        // empty, and the second project belongs to no area.
        FDb->exec("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Bezeichnung, Farbe, PositionNr) VALUES "
                  "('PR000001', 'BR000001', 'Alpha \"A\"/B', '', 1), ('PR000002', '', 'Beta', 'clRed', 2)");
        FDb->exec("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, Bezeichnung) VALUES "
                  "('AG000001', 'PR000001', 'Entwurf'), ('AG000002', 'PR000001', 'Bau'), "
                  "('AG000003', 'PR000002', 'Leer')");
        // Alpha: 7 h 45 min in April; Beta: nothing but a zero-length entry in May.
        FDb->exec("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID, VonDatum, VonZeit, BisDatum, BisZeit, Pause) "
                  "VALUES ('ZE000001', 'AG000001', '2026-04-02', '08:00:00', '2026-04-02', '16:15:00', '00:30:00'), "
                  "('ZE000002', 'AG000002', '2026-05-02', '08:00:00', '2026-05-02', '09:00:00', '00:00:00'), "
                  "('ZE000003', 'AG000003', '2026-05-03', '08:00:00', '2026-05-03', '08:00:00', '00:00:00')");
    }

    void firstVisitShowsTheCurrentYearForAllProjects()
    {
        TFrame_Auswertung frame(nullptr);
        QCOMPARE(frame.evaluationCount(), 1);
        QCOMPARE(label(frame, "Label_Chart_Title")->text(),
                 QStringLiteral(" Auswertung vom 01.01.2026 bis 31.12.2026"));
        const PieChart &chart = chartOf(frame);
        QCOMPARE(chart.Title, QStringLiteral("Alle Projekte"));
        QCOMPARE(chart.subTitle, QStringLiteral("Zeitraum 01.01.2026 - 31.12.2026"));
        // Alpha sums both its tasks: 8:15 less a 30-minute pause is 7.75, plus 1 hour in May gives
        // 8.75. Beta has an entry of no length and still gets its line.
        QCOMPARE(legend(chart), QStringList({"Alpha \"A\"/B=8,75", "Beta=0,00"}));
        QCOMPARE(chart.colorOf(0), QColor(0x00, 0x80, 0xFF)); // empty Farbe
        QCOMPARE(frame.findChild<TVistaGradPanel *>("VGradPanel_Auswertung_Status")->Caption(),
                 QStringLiteral("Auswertung"));
        // The frame itself is not shown, so isVisible() would be false for every child.
        // isVisibleTo() asks whether the bar would appear along with the frame.
        QVERIFY(!frame.findChild<QWidget *>("ScrollBar_Chart")->isVisibleTo(&frame));
    }

    void periodMenuSetsTheDatesOfTheFixedPeriodAndEvaluatesOnce_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("mode");
        // The names are the endings of the menu items' object names. "All" is paired with fpmNone,
        // for which GetFixedPeriod returns false.
        const struct {
            const char *name;
            TFixedPeriodMode mode;
        } entries[] = {{"Today", fpmToday},
                       {"Yesterday", fpmYesterday},
                       {"CurrentWeek", fpmCurrentWeek},
                       {"LastWeek", fpmLastWeek},
                       {"CurrentMonth", fpmCurrentMonth},
                       {"LastMonth", fpmLastMonth},
                       {"CurrentQuartal", fpmCurrentQuartal},
                       {"LastQuartal", fpmLastQuartal},
                       {"CurrentYear", fpmCurrentYear},
                       {"LastYear", fpmLastYear},
                       {"All", fpmNone}};
        for (const auto &entry : entries)
            QTest::newRow(entry.name) << QStringLiteral("MenuItem_Period_") + QLatin1String(entry.name)
                                      << int(entry.mode);
    }
    void periodMenuSetsTheDatesOfTheFixedPeriodAndEvaluatesOnce()
    {
        QFETCH(QString, entry);
        QFETCH(int, mode);
        TFrame_Auswertung frame(nullptr);
        // Separators and unnamed actions are taken off, which leaves one action for each of the 11
        // rows above.
        QCOMPARE(frame.findChildren<QAction *>().size() - separators(frame), 11);
        frame.findChild<QAction *>(entry)->trigger();
        // One evaluation comes from the constructor and one from the menu, although both date
        // fields may change.
        QCOMPARE(frame.evaluationCount(), 2);
        QCOMPARE(int(frame.PeriodMode()), mode);
        QDateEdit *vom = frame.findChild<QDateEdit *>("DateTimePicker_Vom");
        QDateEdit *bis = frame.findChild<QDateEdit *>("DateTimePicker_Bis");
        QCOMPARE(vom->isEnabled(), mode != fpmNone);
        QDateTime from, to;
        // The expected dates come from the same function with the same clock, so this checks that
        // the frame passes them on to fields and chart. It holds for periods without entries too,
        // such as today, 15 May.
        if (GetFixedPeriod(TFixedPeriodMode(mode), from, to, Now)) {
            QCOMPARE(vom->date(), from.date());
            QCOMPARE(bis->date(), to.date());
            QCOMPARE(chartOf(frame).subTitle,
                     "Zeitraum " + from.date().toString("dd.MM.yyyy") + " - " + to.date().toString("dd.MM.yyyy"));
        } else {
            QCOMPARE(label(frame, "Label_Chart_Title")->text(), QStringLiteral(" Auswertung aller Erfassungen"));
            QVERIFY(chartOf(frame).subTitle.isEmpty());
            QCOMPARE(legend(chartOf(frame)).size(), 2);
        }
    }

    void fromAfterToMovesToOneMonthOnAndEvaluatesOnce()
    {
        TFrame_Auswertung frame(nullptr);
        frame.findChild<QDateEdit *>("DateTimePicker_Vom")->setDate(QDate(2027, 1, 31));
        // The new start lies after the old end, 31 December 2026, so the end moves to one month
        // after the start. 31 January plus a month is cut to 28 February.
        QCOMPARE(frame.findChild<QDateEdit *>("DateTimePicker_Bis")->date(), QDate(2027, 2, 28));
        // The end field changes as a result of the start field, and that second change must not
        // evaluate again.
        QCOMPARE(frame.evaluationCount(), 2);
        // Editing a date by hand leaves the period mode as it was, even though the dates no longer
        // match it.
        QCOMPARE(frame.PeriodMode(), fpmCurrentYear);
    }

    void oneProjectShowsItsTasksAndTheViewComesBack()
    {
        {
            TFrame_Auswertung frame(nullptr);
            // Row 0 stands for all projects, so Alpha is row 1.
            frame.findChild<QListWidget *>("ListBox_Projekte")->setCurrentRow(1);
            QCOMPARE(frame.evaluationCount(), 2);
            frame.findChild<QAction *>("MenuItem_Period_LastMonth")->trigger();
            // The task "Bau" has its hour in May and drops out of April, which leaves 7,75 for
            // "Entwurf".
            QCOMPARE(legend(chartOf(frame)), QStringList({"Entwurf=7,75"}));
            QCOMPARE(chartOf(frame).colorOf(0), QColor(0x44, 0x66, 0xA3));
        }
        // The first frame is destroyed by now, so project and period can only come from the view
        // kept outside it.
        TFrame_Auswertung again(nullptr);
        QCOMPARE(again.findChild<QListWidget *>("ListBox_Projekte")->currentRow(), 1);
        QCOMPARE(again.PeriodMode(), fpmLastMonth);
        QCOMPARE(again.findChild<QDateEdit *>("DateTimePicker_Vom")->date(), QDate(2026, 4, 1));
        QCOMPARE(legend(chartOf(again)), QStringList({"Entwurf=7,75"}));
        // Restoring project, period and dates must not evaluate for each of them; the count is the
        // same as on a first visit.
        QCOMPARE(again.evaluationCount(), 1);
    }

    void areaNarrowsTheProjects()
    {
        TFrame_Auswertung frame(nullptr);
        QComboBox *area = frame.findChild<QComboBox *>("ComboBox_Bereich");
        QCOMPARE(area->count(), 2);
        area->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the test sends it itself.
        Q_EMIT area->activated(1);
        // What remains is the row for all projects and Alpha; Beta has no area and drops out.
        QCOMPARE(frame.findChild<QListWidget *>("ListBox_Projekte")->count(), 2);
        QCOMPARE(legend(chartOf(frame)), QStringList({"Alpha \"A\"/B=8,75"}));
        QCOMPARE(frame.evaluationCount(), 2);
    }

    void exportWritesEveryLegendRowWithQuotesDoubled()
    {
        TFrame_Auswertung frame(nullptr);
        frame.findChild<QAction *>("MenuItem_Period_All")->trigger();
        // The name is given without an ending, and the export has to add ".csv" itself, as the
        // file opened below shows.
        const QString file = FDb->folder() + "/auswertung";
        FDb->scripted().answerNextFileDialog(file);
        // The export asks whether to open the file. The answer is no, so no openFile call may be
        // recorded.
        FDb->scripted().answerNextMessage(mrNo);
        click(frame, "TB_Chart_Export");
        QCOMPARE(FDb->scripted().lastFileRequest.caption, QStringLiteral("Auswertung exportieren..."));
        QCOMPARE(FDb->scripted().lastFileRequest.fileName, QStringLiteral("Alle Projekte.csv"));
        QFile written(file + ".csv");
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Fields are quoted and parted by semicolons, with a quote inside a name written twice and
        // CRLF ending each row. The numbers keep their decimal comma.
        QCOMPARE(written.readAll(), QByteArray("\"Alpha \"\"A\"\"/B\";\"8,75\"\r\n\"Beta\";\"0,00\"\r\n"));
        QCOMPARE(FDb->scripted().lastMessage().text,
                 QStringLiteral("Soll die exportierte Datei jetzt geöffnet werden?"));
        QCOMPARE(FDb->scripted().count("openFile"), 0);
    }

    void proposedFileNameHoldsNoPathOrControlCharacters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Alle Projekte"
                               << "Alle Projekte.csv";
        // Both kinds of slash become underscores, since either could be taken for a folder.
        QTest::newRow("slashes") << "Alpha/Beta\\Gamma"
                                 << "Alpha_Beta_Gamma.csv";
        // The tab becomes an underscore too, but at the line break the title ends, so the second
        // line is dropped and not joined on.
        QTest::newRow("controls and second line") << "A\tB\nzweite Zeile"
                                                  << "A_B.csv";
        // The title is cut to 100 characters and the ending comes on top, so the cut does not cost
        // the file its type.
        QTest::newRow("very long") << QString(5000, 'x') << QString(100, 'x') + ".csv";
    }
    void proposedFileNameHoldsNoPathOrControlCharacters()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(ProposedChartFileName(title), name);
    }

    void copyAndEmptyExport()
    {
        FDb->exec("DELETE FROM Erfassungen");
        TFrame_Auswertung frame(nullptr);
        frame.resize(811, 527);
        click(frame, "TB_Chart_Export");
        QCOMPARE(FDb->scripted().lastMessage().text, QStringLiteral("Es sind keine Daten für den Export vorhanden."));
        // The missing data is noticed before the user is asked for a file name. Copying, by
        // contrast, works with an empty chart.
        QCOMPARE(FDb->scripted().count("saveFileName"), 0);
        click(frame, "TB_Chart_Copy");
        QCOMPARE(FDb->scripted().lastClipboardImage.size(), frame.findChild<QWidget *>("Chart1")->size());
        QCOMPARE(FDb->scripted().lastMessage().text,
                 QStringLiteral("Die Auswertung wurde in die Zwischenablage kopiert."));
    }

    void printingIsLandscapeAndRestoresTheOrientation()
    {
        PieChart chart;
        chart.Add(1, "A");
        QPrinter printer(QPrinter::HighResolution);
        // Portrait is set on purpose: the page must come out in landscape and the printer must be
        // back in portrait afterwards.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setOutputFileName(FDb->folder() + "/chart.pdf");
        PrintPieChart(printer, chart);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QProcess info;
        // The printer has its old orientation again, so the page itself must tell. The external
        // program pdfinfo reports its size and has to be installed; if it cannot start, the wait
        // below fails.
        info.start("pdfinfo", {FDb->folder() + "/chart.pdf"});
        QVERIFY(info.waitForFinished(30000));
        const QRegularExpressionMatch size
            = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(QString::fromUtf8(info.readAll()));
        QVERIFY(size.hasMatch());
        // The first number is the width, so a landscape page has the larger one in front.
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());

        // What Qt makes of an unknown printer without CUPS: PDF output without a file.
        QPrinter missing(QPrinter::HighResolution);
        missing.setOutputFormat(QPrinter::PdfFormat);
        missing.setPageOrientation(QPageLayout::Portrait);
        bool failed = false;
        try {
            PrintPieChart(missing, chart);
        } catch (const std::runtime_error &error) {
            failed = QString::fromUtf8(error.what()).endsWith("kann nicht benutzt werden.");
        }
        QVERIFY(failed);
        // The orientation has to be restored on the way out through the exception as well.
        QCOMPARE(missing.pageLayout().orientation(), QPageLayout::Portrait);
    }

    void cancelledPrinterDialogPrintsNothing()
    {
        TFrame_Auswertung frame(nullptr);
        click(frame, "TB_Chart_Print");
        // The dialog was opened once and got no accepting answer from the test, so nothing may be
        // printed or reported.
        QCOMPARE(FDb->scripted().count("execDialog"), 1);
        QCOMPARE(FDb->scripted().count("showMessage"), 0);
    }

private:
    static QLabel *label(QObject &aFrame, const char *aName) { return aFrame.findChild<QLabel *>(aName); }
    static const PieChart &chartOf(QObject &aFrame) { return aFrame.findChild<PieChartView *>("Chart1")->Chart(); }
    static void click(QObject &aFrame, const char *aName)
    {
        // The click goes by name through the meta-object, so buttons of different classes can
        // share this helper without a cast.
        QMetaObject::invokeMethod(aFrame.findChild<QWidget *>(aName), "click");
    }
    static int separators(QObject &aFrame)
    {
        int count = 0;
        // The search goes through all levels below the frame, so it can also meet actions that
        // widgets bring along. Those without an object name are counted out together with the
        // separators.
        for (const QAction *action : aFrame.findChildren<QAction *>())
            count += action->isSeparator() || action->objectName().isEmpty() ? 1 : 0;
        return count;
    }
    static QStringList legend(const PieChart &aChart)
    {
        QStringList out;
        // The entries are joined in chart order, as in "Beta=0,00", so one comparison covers
        // number, order, names and formatted values.
        for (const PieChart::LegendEntry &entry : aChart.legendEntries())
            out << entry.Label + "=" + entry.valueText;
        return out;
    }
};

TEMPULIN_TEST(TestFrameAuswertung)
#include "tst_Frame_Auswertung.moc"
