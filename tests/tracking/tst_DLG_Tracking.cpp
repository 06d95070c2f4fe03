/*
 * Drives the time entry dialog through its own widgets and compares what reaches the fields, the
 * scripted messages and the Erfassungen table. The dialog draws on shared program state, namely
 * TrackingStart, TrackingPause, TrackingStop, LastTrackingTaskID and the scripted clock, so a test
 * sets these before it constructs the dialog. TrackingForm then finds the widgets by object name,
 * and the test can fill them in and click a button. Where closing matters, a spy on
 * QDialog::finished or the dialog's visibility shows it. init() and cleanup() surround every test
 * with fresh state and a new database.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TimeEntryFixtures.h"
#include "common/Unit_Var.h"
#include "controls/HouseLook.h"
#include "controls/buttons/VistaQuadButton.h"
#include "tracking/Tracker.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <memory>

namespace {

// A tracking started at 22:15:07 and stopped after midnight, with a pause of 5:37.
const QDateTime Started(QDate(2026, 12, 14), QTime(22, 15, 7, 400));
// The odd 900 ms, like the 400 ms of the start, show that fractions are cut off and not rounded:
// the tests expect 00:30:59, where rounding would give 00:31:00.
const QDateTime Stopped(QDate(2026, 12, 15), QTime(0, 30, 59, 900));
// 337 s plus 250 ms, so 337250 ms. The quarter second must vanish as well, leaving 00:05:37 in the
// field and in the table.
constexpr qint64 PausedMs = (5 * 60 + 37) * 1000 + 250;

// The dialog's parts as the user meets them.
struct TrackingForm {
    // The pointers are borrowed from the dialog, so a form must not outlive it; the tests declare
    // it after the dialog for that reason. findChild() gives null when the name or the widget type
    // does not match, and the tests use the pointers unchecked, so a renamed widget crashes the
    // test instead of failing a comparison.
    explicit TrackingForm(TDLG_Tracking &dialog)
        : projekt(dialog.findChild<QComboBox *>("ComboBox_Projekt"))
        , aufgabe(dialog.findChild<QComboBox *>("ComboBox_Aufgabe"))
        , startDate(dialog.findChild<QDateEdit *>("DatePicker_Start"))
        , startTime(dialog.findChild<QTimeEdit *>("TimePicker_Start"))
        , endDate(dialog.findChild<QDateEdit *>("DatePicker_Ende"))
        , endTime(dialog.findChild<QTimeEdit *>("TimePicker_Ende"))
        , pause(dialog.findChild<QTimeEdit *>("TimePicker_Pause"))
        , memo(dialog.findChild<QPlainTextEdit *>("Memo_Taetigkeiten"))
        , save(dialog.findChild<TVistaQuadButton *>("Button_Save"))
        , cancel(dialog.findChild<TVistaQuadButton *>("Button_Cancel"))
    { }
    // As a click of the user picks an entry.
    void chooseProjekt(int index)
    {
        // setCurrentIndex() changes the entry without emitting activated(), which Qt keeps for
        // choices made by the user.
        projekt->setCurrentIndex(index);
        // Emitted by hand for that reason. It also fires when the index stays the same, where
        // setCurrentIndex() alone would give no signal whatever.
        Q_EMIT projekt->activated(index);
    }
    // Returns the task list as shown, with the "Bitte wählen..." entry at index 0, so the first
    // real task has index 1.
    QStringList aufgaben() const
    {
        QStringList texts;
        for (int i = 0; i < aufgabe->count(); ++i)
            texts << aufgabe->itemText(i);
        return texts;
    }
    QComboBox *projekt, *aufgabe;
    QDateEdit *startDate;
    QTimeEdit *startTime;
    QDateEdit *endDate;
    QTimeEdit *endTime, *pause;
    QPlainTextEdit *memo;
    TVistaQuadButton *save, *cancel;
};

} // namespace

// QTest runs each private slot as a test, apart from init(), cleanup() and those ending in _data.
// A _data slot supplies the rows for the slot of the same name, and init() and cleanup() run
// around each row, not once for the whole table.
class TestDLG_Tracking : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Valid only between init() and cleanup(), because the platform is reached through the
    // database object.
    ScriptedPlatform &scripted() { return db->scripted(); }

private Q_SLOTS:
    void init()
    {
        // The reset comes first and the tracked period is assigned further down, so the values a
        // test starts from are those set here. failedChecksKeepTheDialogOpen() also relies on
        // LastTrackingTaskID being empty afterwards.
        ResetProgramState();
        db = std::make_unique<TestDatabase>();
        seedProjectsAndTasks(*db);
        TrackingStart = Started;
        TrackingPause = PausedMs;
        // TrackingStop is left alone here, so the dialog takes the end of the period from the
        // clock. A test that needs a stored stop sets it itself.
        scripted().setNow(Stopped);
    }
    void cleanup()
    {
        // The database goes before the program state is reset, the reverse of the order in init().
        db.reset();
        ResetProgramState();
    }

    void formAsDrawn()
    {
        TDLG_Tracking dialog(nullptr);
        const TrackingForm form(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tempulin"));
        QCOMPARE(dialog.size(), QSize(457, 441));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.palette().color(QPalette::Window), HouseLook::color(0xF0F0F0));
        QCOMPARE(dialog.font().family(), QStringLiteral("Roboto"));
        QCOMPARE(dialog.font().pixelSize(), 13);
        QCOMPARE(form.save->Caption(), QStringLiteral("Speichern"));
        QCOMPARE(form.cancel->Caption(), QStringLiteral("Abbrechen"));
        QVERIFY(form.cancel->Cancel());
        QVERIFY(!form.projekt->isEditable());
        // Start and Ende each have a date and a time field but one label, which belongs to the
        // date field. The time fields are therefore missing from this list.
        const QList<std::pair<QString, QWidget *>> labelled {{"Projekt:", form.projekt}, {"Aufgabe:", form.aufgabe},
                                                             {"Start:", form.startDate}, {"Ende:", form.endDate},
                                                             {"Pause:", form.pause},     {"Tätigkeiten:", form.memo}};
        for (const auto &[text, field] : labelled) {
            // Stays null when no label has the wanted text, so the check after the search fails
            // with that text instead of dereferencing a null pointer.
            QLabel *label = nullptr;
            for (QLabel *candidate : dialog.findChildren<QLabel *>())
                if (candidate->text() == text)
                    label = candidate;
            QVERIFY2(label, qPrintable(text));
            QCOMPARE(label->buddy(), field);
            // Ties the name read out by assistive tools to the visible label: "Projekt" plus the
            // colon has to equal "Projekt:".
            QCOMPARE(field->accessibleName() + ':', text);
        }
        // The format hides the seconds, yet the field still holds them, as
        // proposesTheTrackedTimes() shows.
        QCOMPARE(form.startTime->displayFormat(), QStringLiteral("HH:mm"));
        QCOMPARE(form.startDate->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    }

    void tabOrderAsLaidOut()
    {
        TDLG_Tracking dialog(nullptr);
        dialog.show();
        // Keyboard focus moves only within an active window, so the walk along the fields has to
        // wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The first field appears again at the end, which checks that Tab wraps round from the
        // last button to the top.
        const QStringList order {"ComboBox_Projekt", "ComboBox_Aufgabe", "DatePicker_Start", "TimePicker_Start",
                                 "DatePicker_Ende",  "TimePicker_Ende",  "TimePicker_Pause", "Memo_Taetigkeiten",
                                 "Button_Save",      "Button_Cancel",    "ComboBox_Projekt"};
        QCOMPARE(tabOrder(dialog, order), order);
    }

    // The two rows separate the sources of the end time. In the first the clock supplies it. In
    // the second a stored TrackingStop has to win over a clock that is two days further on, so the
    // end stays on 15 December and does not move to the 17th.
    void proposesTheTrackedTimes_data()
    {
        QTest::addColumn<bool>("storedStop");
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("stopped just now") << false << Stopped;
        QTest::newRow("stopped in a run that ended under the dialog") << true << Stopped.addDays(2);
    }
    void proposesTheTrackedTimes()
    {
        QFETCH(bool, storedStop);
        QFETCH(QDateTime, now);
        if (storedStop)
            TrackingStop = Stopped;
        // Must precede the constructor, since the fields are read straight after it.
        scripted().setNow(now);
        TDLG_Tracking dialog(nullptr);
        const TrackingForm form(dialog);
        QCOMPARE(form.startDate->date(), QDate(2026, 12, 14));
        // QTime compares down to the millisecond, so this holds only if the 400 ms of the start
        // are gone, while the 7 seconds hidden from view are kept.
        QCOMPARE(form.startTime->time(), QTime(22, 15, 7));
        QCOMPARE(form.startTime->text(), QStringLiteral("22:15"));
        QCOMPARE(form.endDate->date(), QDate(2026, 12, 15));
        QCOMPARE(form.endTime->time(), QTime(0, 30, 59));
        QCOMPARE(form.pause->time(), QTime(0, 5, 37));
        QCOMPARE(form.pause->text(), QStringLiteral("00:05"));
        QVERIFY(form.memo->toPlainText().isEmpty());
    }

    void lastTaskPreselected_data()
    {
        QTest::addColumn<QString>("lastTask");
        QTest::addColumn<QString>("projekt");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QStringList>("aufgaben");
        const QString none = "Bitte wählen...";
        // A finished task is still offered when it was the last one used.
        QTest::newRow("done task of the second project") << "AG000003"
                                                         << "Buchhaltung"
                                                         << "Belege" << QStringList {none, "Belege"};
        QTest::newRow("second task") << "AG000002"
                                     << "Website"
                                     << "Umsetzung" << QStringList {none, "Entwurf", "Umsetzung"};
        QTest::newRow("nothing remembered") << "" << none << none << QStringList {none};
        // An ID that leads to no usable task or project falls back to the placeholders, and does
        // so silently: the test expects no message.
        QTest::newRow("task deleted meanwhile") << "AG000099" << none << none << QStringList {none};
        QTest::newRow("project of the task deleted") << "AG000004" << none << none << QStringList {none};
    }
    void lastTaskPreselected()
    {
        QFETCH(QString, lastTask);
        QFETCH(QString, projekt);
        QFETCH(QString, aufgabe);
        QFETCH(QStringList, aufgaben);
        LastTrackingTaskID = lastTask;
        TDLG_Tracking dialog(nullptr);
        const TrackingForm form(dialog);
        // The placeholder plus the two projects Website and Buchhaltung. The deleted project that
        // AG000004 belongs to must not appear.
        QCOMPARE(form.projekt->count(), 3);
        QCOMPARE(form.projekt->itemText(0), QStringLiteral("Bitte wählen..."));
        QCOMPARE(form.projekt->currentText(), projekt);
        QCOMPARE(form.aufgabe->currentText(), aufgabe);
        QCOMPARE(form.aufgaben(), aufgaben);
        QVERIFY(scripted().messages().isEmpty());
    }

    void changingTheProjectResetsTheTask()
    {
        LastTrackingTaskID = "AG000002";
        TDLG_Tracking dialog(nullptr);
        TrackingForm form(dialog);
        // Index 2 is Buchhaltung, whose one task replaces the two of Website. The preselected
        // "Umsetzung" must not survive the change.
        form.chooseProjekt(2);
        QCOMPARE(form.aufgaben(), QStringList({"Bitte wählen...", "Belege"}));
        QCOMPARE(form.aufgabe->currentIndex(), 0);
        form.aufgabe->setCurrentIndex(1);
        // The index does not change here, so the reset has to come from activated(). A dialog that
        // listened to currentIndexChanged() alone would keep "Belege" selected.
        form.chooseProjekt(2); // the same project again
        QCOMPARE(form.aufgabe->currentIndex(), 0);
        form.chooseProjekt(0);
        QCOMPARE(form.aufgaben(), QStringList({"Bitte wählen..."}));
    }

    void failedChecksKeepTheDialogOpen_data()
    {
        QTest::addColumn<int>("projekt");
        QTest::addColumn<int>("aufgabe");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("message");
        // Index 0 is the placeholder and counts as no choice, and a memo of blanks and line breaks
        // counts as empty. All three faults share one message, joined by "\r\n" without a trailing
        // break.
        QTest::newRow("three at once") << 0 << 0 << Stopped << "\n  \n"
                                       << "Folgende Angaben sind fehlerhaft:\r\n\r\nEs wurde kein Projekt gewählt!\r\n"
                                          "Es wurde keine Aufgabe gewählt!\r\nEs wurde keine Tätigkeit angegeben!";
        QTest::newRow("task missing") << 1 << 0 << Stopped << "x"
                                      << "Folgende Angaben sind fehlerhaft:\r\n\r\nEs wurde keine Aufgabe gewählt!";
        // Ends at 22:14:07, a minute before the start. Project and task are valid, so the order of
        // the times is the one fault reported.
        QTest::newRow("end before start") << 1 << 1 << Started.addSecs(-60) << "x"
                                          << "Folgende Angaben sind fehlerhaft:\r\n\r\nStart muss vor dem Ende liegen!";
    }
    void failedChecksKeepTheDialogOpen()
    {
        QFETCH(int, projekt);
        QFETCH(int, aufgabe);
        QFETCH(QDateTime, end);
        QFETCH(QString, memo);
        QFETCH(QString, message);
        TDLG_Tracking dialog(nullptr);
        TrackingForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        form.chooseProjekt(projekt);
        form.aufgabe->setCurrentIndex(aufgabe);
        form.endDate->setDate(end.date());
        form.endTime->setTime(end.time());
        form.memo->setPlainText(memo);
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(scripted().messages().size(), 1);
        QCOMPARE(scripted().lastMessage().text, message);
        QCOMPARE(scripted().lastMessage().type, int(mtInformation));
        QCOMPARE(scripted().lastMessage().buttons, unsigned(mbOK));
        QCOMPARE(closed.count(), 0);
        QCOMPARE(db->count("Erfassungen"), 0);
        // Holds even in the row with a valid task: the choice is not remembered until the checks
        // have passed. A failing write is different, see aDatabaseErrorKeepsTheDialogOpen().
        QCOMPARE(LastTrackingTaskID, QString());
    }

    void savesTheTrackedEntry()
    {
        LastTrackingTaskID = "AG000003";
        // The old entry sets the highest number in the table. The new one must become ZE000010,
        // which carries the 9 over and keeps six digits. Its date lies far from the tracked night,
        // so no overlap question gets in the way.
        storeErfassung({"ZE000009", "AG000001", "2024-01-01", "08:00:00", "2024-01-01", "09:00:00", "00:00:00", "alt"});
        TDLG_Tracking dialog(nullptr);
        TrackingForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        form.memo->setFocus();
        QTest::keyClicks(form.memo, "Belege sortiert ");
        // Return has to start a new line in the memo and not trigger a button. The break is stored
        // as "\r\n", and the blank typed before it is kept.
        QTest::keyClick(form.memo, Qt::Key_Return);
        QTest::keyClicks(form.memo, "Kasse");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QVERIFY(scripted().messages().isEmpty());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().toInt(), int(QDialog::Accepted));
        QCOMPARE(erfassungRows().last(),
                 QStringLiteral("ZE000010|AG000003|2026-12-14|22:15:07|2026-12-15|00:30:59|00:05:37|"
                                "Belege sortiert \r\nKasse"));
        QCOMPARE(LastTrackingTaskID, QStringLiteral("AG000003"));
    }

    // The tracked night from 22:15 to 00:30 overlaps an entry after midnight:
    // "Zurück" leaves the dialog open with nothing written.
    void overlapAskedBeforeWriting()
    {
        LastTrackingTaskID = "AG000003";
        storeErfassung({"ZE000009", "AG000001", "2026-12-15", "00:00:00", "2026-12-15", "01:00:00", "00:00:00", "alt"});
        QStringList asked;
        // Answers the question in place of a user: it notes the text, clicks "Zurück" and hands
        // back the result that the click left in the dialog. The list is captured by reference, so
        // it has to live as long as the handler may be called.
        scripted().dialogHandler = [&asked](QDialog &question) {
            asked << question.findChild<QLabel *>("Label_Text")->text();
            QTest::mouseClick(question.findChild<TVistaQuadButton *>("Button_Back"), Qt::LeftButton);
            return question.result();
        };
        TDLG_Tracking dialog(nullptr);
        TrackingForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        form.memo->setPlainText("Belege");
        QTest::mouseClick(form.save, Qt::LeftButton);
        // The task ID of the stored entry is shown as project and task name, here AG000001 as
        // "Website : Entwurf".
        QCOMPARE(asked,
                 QStringList {"Der Zeitraum überschneidet sich mit:\n\n"
                              "15.12.2026 00:00 - 01:00  Website : Entwurf"});
        QCOMPARE(closed.count(), 0);
        // The one row is the entry stored at the top of the test.
        QCOMPARE(db->count("Erfassungen"), 1);
    }

    // The tracker's own start, pause and stop feed the dialog, to the second.
    void savesAPeriodTheTrackerMeasured()
    {
        const QDateTime morning(QDate(2024, 3, 1), QTime(8, 0, 0));
        scripted().setNow(morning);
        // Replaces the start and pause set by init(). If that older pause were added to the
        // measured one, the row would show 00:11:14 instead of 00:05:37.
        QVERIFY(Tracker::start(scripted().now()));
        // The clock goes from 08:00:00 to 09:00:00 for the pause, to 09:05:37 for the second start
        // and to 09:35:37.5 for the stop. The half second is dropped on saving.
        scripted().advance(3'600'000);
        QVERIFY(Tracker::pause(scripted().now()));
        scripted().advance(337'000);
        QVERIFY(Tracker::start(scripted().now()));
        scripted().advance(1'800'500);
        QVERIFY(Tracker::stop(scripted().now()));
        LastTrackingTaskID = "AG000001";
        TDLG_Tracking dialog(nullptr);
        TrackingForm form(dialog);
        form.memo->setPlainText("Startseite");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QVERIFY(scripted().messages().isEmpty());
        QCOMPARE(erfassungRows(),
                 QStringList {"ZE000001|AG000001|2024-03-01|08:00:00|2024-03-01|09:35:37|00:05:37|Startseite"});
    }

    void aDatabaseErrorKeepsTheDialogOpen()
    {
        failInserts(*db, "Datenträger voll");
        TDLG_Tracking dialog(nullptr);
        TrackingForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        form.chooseProjekt(1);
        // Task 2 of project 1 is "Umsetzung", AG000002, the ID expected in LastTrackingTaskID
        // further down.
        form.aufgabe->setCurrentIndex(2);
        form.memo->setPlainText("Seite gebaut");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(scripted().messages().size(), 1);
        QCOMPARE(scripted().lastMessage().kind, QStringLiteral("showMessage"));
        QVERIFY2(scripted().lastMessage().text.contains("Datenträger voll"), qPrintable(scripted().lastMessage().text));
        QCOMPARE(closed.count(), 0);
        QCOMPARE(db->count("Erfassungen"), 0);
        // The task is remembered all the same.
        QCOMPARE(LastTrackingTaskID, QStringLiteral("AG000002"));

        db->exec("DROP TRIGGER FailInsert");
        // The same dialog is used again without new input, so the fields must have survived the
        // error. The number ZE000001 shows that the failed attempt did not use one up.
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(erfassungRows().size(), 1);
        QVERIFY(erfassungRows().first().startsWith("ZE000001|AG000002|"));
    }

    void cancelDropsTheTrackedTime_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelDropsTheTrackedTime()
    {
        QFETCH(bool, byEscape);
        LastTrackingTaskID = "AG000001";
        TDLG_Tracking dialog(nullptr);
        TrackingForm form(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        form.memo->setPlainText("nicht speichern");
        // The key goes to the memo, where a user would be typing, so the text field must let
        // Escape through to the dialog.
        if (byEscape)
            QTest::keyClick(form.memo, Qt::Key_Escape);
        else
            QTest::mouseClick(form.cancel, Qt::LeftButton);
        // Carries the proof that the dialog closed: Rejected is also the result of a dialog that
        // nobody has answered yet.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(db->count("Erfassungen"), 0);
        QVERIFY(scripted().messages().isEmpty());
    }
};

// The .moc file has to be included below because a class with Q_OBJECT is defined in this .cpp and
// not in a header.
TEMPULIN_TEST(TestDLG_Tracking)
#include "tst_DLG_Tracking.moc"
