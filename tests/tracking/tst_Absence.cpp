#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TimeEntryFixtures.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/buttons/VistaQuadButton.h"
#include "tracking/Absence.h"
#include "tracking/Tracker.h"
#include "tracking/ui/AbsenceQuestion.h"
#include "tracking/ui/ChoiceDialog.h"
#include "tracking/ui/TrackerControl.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>

#include <functional>
#include <memory>

namespace {

const QDateTime T0(QDate(2024, 3, 1), QTime(10, 0, 0));

struct Step {
    qint64 wall = 1; // seconds the wall clock moves
    qint64 monotonic = 1; // seconds the monotonic clock moves
    qint64 idle = -1; // seconds without input; -1: no idle service
    qint64 sleepBegin = -1; // announced sleep, seconds after T0; -1: none
};
using Steps = QList<Step>;

// One tick a second for aTicks seconds, with the idle time growing from
// aIdleFrom seconds on (-1: no idle service).
Steps ticks(int aTicks, qint64 aIdleFrom = -1)
{
    Steps steps;
    for (int i = 0; i < aTicks; ++i)
        steps << Step {1, 1, aIdleFrom < 0 ? -1 : aIdleFrom + i, -1};
    return steps;
}

// One tick a second for aTicks seconds with input all the time.
Steps working(int aTicks)
{
    return Steps(aTicks, Step {1, 1, 0, -1});
}

QString storedTracking(const QString &aKey)
{
    return IniFile(IniFilePath).readString("TRACKING", aKey, QString());
}

// Clicks the answer aButton in the absence question and lets the save dialog
// that may follow be cancelled; the save dialog's proposed end is kept.
struct Person {
    explicit Person(const QString &button)
        : answer(button)
    { }
    QString answer;
    QStringList questions;
    QString storedAtQuestion;
    QDateTime proposedEnd;
    std::function<void()> whileFirstAsked; // what happens while the first question is open
    int operator()(QDialog &aDialog)
    {
        if (qobject_cast<ChoiceDialog *>(&aDialog)) {
            questions << aDialog.findChild<QLabel *>("Label_Text")->text();
            storedAtQuestion = storedTracking("AwayFrom") + " - " + storedTracking("AwayTo");
            if (questions.size() == 1 && whileFirstAsked)
                whileFirstAsked();
            if (auto *button = aDialog.findChild<TVistaQuadButton *>(answer))
                QTest::mouseClick(button, Qt::LeftButton);
            return aDialog.result();
        }
        if (qobject_cast<TDLG_Tracking *>(&aDialog))
            proposedEnd = QDateTime(aDialog.findChild<QDateEdit *>("DatePicker_Ende")->date(),
                                    aDialog.findChild<QTimeEdit *>("TimePicker_Ende")->time());
        return int(QDialog::Rejected);
    }
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestAbsence : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    QWidget owner;

    ScriptedPlatform &scripted() { return db->scripted(); }

    // A tracking running since T0, ticked once so the watch has its bearings.
    void startTracking(AbsenceQuestion &aQuestion)
    {
        scripted().setNow(T0);
        QVERIFY(Tracker::start(T0));
        aQuestion.onTick(&owner);
    }
    void play(AbsenceQuestion &aQuestion, const Steps &aSteps)
    {
        for (const Step &step : aSteps) {
            scripted().setNow(scripted().now().addSecs(step.wall));
            scripted().monotonic += step.monotonic * 1000;
            scripted().idle = step.idle < 0 ? std::nullopt : std::optional<qint64>(step.idle * 1000);
            if (step.sleepBegin >= 0)
                scripted().sleepBegin = T0.addSecs(step.sleepBegin);
            aQuestion.onTick(&owner);
        }
    }

    // Steps separated by ", ": "start" (without input, as a call on the bus),
    // "pause" (the page's button: a click, so input), "work N" and "idle N"
    // (N seconds of ticks with and without input), "sleep N" (the machine
    // sleeps N seconds), "window" and "closed" (another modal window opens and
    // closes).
    void act(AbsenceQuestion &aQuestion, const QString &aScript)
    {
        TrackerControl &control = TrackerControl::instance();
        for (const QString &step : aScript.split(", ", Qt::SkipEmptyParts)) {
            const QString what = step.section(' ', 0, 0);
            const int seconds = step.section(' ', 1, 1).toInt();
            if (what == "start") {
                control.start();
            } else if (what == "pause") {
                scripted().idle = 0;
                control.askAbsence(&owner);
                control.pause();
            } else if (what == "sleep") {
                scripted().sleep(seconds * 1000LL);
            } else if (what == "window") {
                otherWindow = std::make_unique<QDialog>(&owner);
                otherWindow->setModal(true);
                otherWindow->show();
            } else if (what == "closed") {
                otherWindow.reset();
            } else {
                QVERIFY(what == "work" || what == "idle");
                for (int i = 0; i < seconds; ++i) {
                    scripted().advance(1000);
                    scripted().idle = what == "work" ? 0 : scripted().idle.value_or(0) + 1000;
                    aQuestion.onTick(&owner);
                }
            }
        }
    }
    std::unique_ptr<QDialog> otherWindow;

private Q_SLOTS:
    void init()
    {
        ResetProgramState();
        db = std::make_unique<TestDatabase>();
        seedProjectsAndTasks(*db);
        IniFilePath = db->folder() + "/Tempulin.ini";
    }
    void cleanup()
    {
        TrackerControl::instance().setAbsenceQuestion(nullptr);
        otherWindow.reset();
        db.reset();
        ResetProgramState();
    }

    void noticesTimeAway_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("question"); // empty: none asked
        const QString slept = "Sie waren von 10:00 bis 11:00 nicht am Rechner.";
        QTest::newRow("an hour of work") << working(3600) << 15 << QString();
        QTest::newRow("slept an hour") << Steps {{3600, 0}} << 15 << slept;
        QTest::newRow("slept, no idle service and idle never asked") << Steps {{3600, 0}} << 0 << slept;
        QTest::newRow("clock set back an hour") << Steps {{-3600, 1}, {1, 1}} << 15 << QString();
        QTest::newRow("clock corrected forward by 90 s") << Steps {{90, 1}} << 15 << QString();
        QTest::newRow("announced sleep, no clock jump seen") << Steps {{3600, 3600, -1, 0}} << 15 << slept;
        QTest::newRow("slept overnight") << Steps {{24 * 3600, 0}} << 15
                                         << "Sie waren von 01.03.2024 10:00 bis 02.03.2024 10:00 nicht am Rechner.";
        // Idle from 10:00:05 on; after 20 minutes a key is pressed.
        QTest::newRow("idle past the limit, then back")
            << ticks(5) + ticks(1200, 0) + Steps {{1, 1, 0}} << 15 << "Sie waren von 10:00 bis 10:20 nicht am Rechner.";
        QTest::newRow("idle below the limit") << ticks(5) + ticks(840, 0) + Steps {{1, 1, 0}} << 15 << QString();
        QTest::newRow("idle never asked") << ticks(5) + ticks(1200, 0) + Steps {{1, 1, 0}} << 0 << QString();
        QTest::newRow("idle service gone mid-way") << ticks(5) + ticks(1200, 0) + ticks(2) << 15 << QString();
        QTest::newRow("no idle service") << ticks(1200, -1) << 15 << QString();
    }
    void noticesTimeAway()
    {
        QFETCH(Steps, steps);
        QFETCH(int, minutes);
        QFETCH(QString, question);
        AbsenceMinutes = minutes;
        Person person {"Button_Keep"};
        scripted().dialogHandler = std::ref(person);
        AbsenceQuestion watch;
        startTracking(watch);
        play(watch, steps);
        QCOMPARE(person.questions, question.isEmpty() ? QStringList() : QStringList {question});
        QCOMPARE(TrackingState, tsRunning);
        QCOMPARE(TrackingPause, qint64(0));
        QVERIFY(!Absence::openQuestion());
    }

    // Input all the time: the idle service is asked once at the start and then
    // only when the limit could have been reached, not at every tick.
    void idleAskedOnlyWhenItCouldMatter_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("queries");
        QTest::newRow("every 15 minutes") << 15 << 5;
        QTest::newRow("never") << 0 << 0;
    }
    void idleAskedOnlyWhenItCouldMatter()
    {
        QFETCH(int, minutes);
        QFETCH(int, queries);
        AbsenceMinutes = minutes;
        AbsenceQuestion watch;
        startTracking(watch);
        play(watch, working(3600));
        QCOMPARE(scripted().idleQueries, queries);
    }

    void answeredThreeWays_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("pauseSeconds");
        QTest::newRow("keep as working time") << "Button_Keep" << int(tsRunning) << qint64(0);
        QTest::newRow("subtract as pause") << "Button_Pause" << int(tsRunning) << qint64(3600);
        QTest::newRow("stop at its start") << "Button_Stop" << int(tsStopped) << qint64(0);
    }
    void answeredThreeWays()
    {
        QFETCH(QString, button);
        QFETCH(int, state);
        QFETCH(qint64, pauseSeconds);
        Person person {button};
        scripted().dialogHandler = std::ref(person);
        AbsenceQuestion watch;
        startTracking(watch);
        play(watch, Steps {{1800, 1800}, {3600, 0}, {60, 60}});

        QCOMPARE(person.questions, QStringList {"Sie waren von 10:30 bis 11:30 nicht am Rechner."});
        // Stored before it was asked, so a run that dies under it asks again.
        QCOMPARE(person.storedAtQuestion, "2024-03-01 10:30:00.000 - 2024-03-01 11:30:00.000");
        QCOMPARE(int(TrackingState), state);
        QCOMPARE(TrackingPause, pauseSeconds * 1000);
        // Written at once: the file holds the answer, no open question.
        QCOMPARE(storedTracking("AwayFrom"), QString());
        QCOMPARE(storedTracking("Pause"), state == tsRunning ? QString::number(pauseSeconds * 1000) : QString());
        if (state == tsRunning) {
            QCOMPARE(Tracker::elapsedText(scripted().now()), pauseSeconds ? "00:31:00" : "01:31:00");
            QVERIFY(!person.proposedEnd.isValid());
        } else {
            QCOMPARE(person.proposedEnd, T0.addSecs(1800)); // the save dialog ends at 10:30
        }
    }

    void unansweredQuestionSurvivesARestart()
    {
        QVERIFY(Tracker::start(T0));
        Absence::note({T0.addSecs(1800), T0.addSecs(5400)});
        // The run dies here; the next one reads the file.
        const QString iniFile = IniFilePath;
        ResetProgramState();
        IniFilePath = iniFile;
        const QDateTime later = T0.addSecs(6000);
        Tracker::loadState(later);
        QCOMPARE(TrackingState, tsRunning);
        QVERIFY(Absence::openQuestion());

        Person person {"Button_Pause"};
        scripted().dialogHandler = std::ref(person);
        scripted().setNow(later);
        AbsenceQuestion afterRestart;
        afterRestart.onTick(&owner);
        QCOMPARE(person.questions, QStringList {"Sie waren von 10:30 bis 11:30 nicht am Rechner."});
        QCOMPARE(TrackingPause, qint64(3600 * 1000));
        QVERIFY(!Absence::openQuestion());
    }

    void storedQuestionReadBackOnlyWhenItFits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("kept");
        QTest::newRow("within the tracking") << "2024-03-01 10:30:00.000"
                                             << "2024-03-01 11:30:00.000" << true;
        QTest::newRow("before the start") << "2024-03-01 09:30:00.000"
                                          << "2024-03-01 11:30:00.000" << false;
        QTest::newRow("ends in the future") << "2024-03-01 10:30:00.000"
                                            << "2024-03-01 13:30:00.000" << false;
        QTest::newRow("ends before it begins") << "2024-03-01 11:30:00.000"
                                               << "2024-03-01 10:30:00.000" << false;
        QTest::newRow("garbage") << "gestern"
                                 << "heute" << false;
    }
    void storedQuestionReadBackOnlyWhenItFits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, kept);
        QVERIFY(Tracker::start(T0));
        IniFile ini(IniFilePath);
        ini.writeString("TRACKING", "AwayFrom", from);
        ini.writeString("TRACKING", "AwayTo", to);
        Tracker::loadState(T0.addSecs(3 * 3600));
        QCOMPARE(TrackingState, tsRunning);
        QCOMPARE(Absence::openQuestion().has_value(), kept);
    }

    // Each absence is asked about once, only for time the tracking ran since
    // its last start or resume, and every answer "Als Pause abziehen" leaves a
    // tracking the next run reads back.
    void timeAwayAroundPausesAndStarts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("whileAsked"); // steps while the first question is open
        QTest::addColumn<QStringList>("questions"); // "von … bis …" of each, in order
        QTest::addColumn<QString>("elapsed"); // the clock at the end
        QTest::newRow("slept while stopped, then started") << "sleep 3600, start, work 5"
                                                           << "" << QStringList {} << "00:00:05";
        QTest::newRow("slept while paused, then resumed") << "start, work 40, pause, sleep 3600, start, work 5"
                                                          << "" << QStringList {} << "00:00:45";
        QTest::newRow("slept while running") << "start, work 40, sleep 3600, work 5"
                                             << "" << QStringList {"10:00 bis 11:00"} << "00:00:44";
        QTest::newRow("idle across a resume without input")
            << "start, work 10, pause, idle 600, start, idle 600, work 1"
            << "" << QStringList {"10:10 bis 10:20"} << "00:00:10";
        QTest::newRow("paused at the return") << "start, work 10, idle 120, pause, work 5"
                                              << "" << QStringList {"10:00 bis 10:02"} << "00:00:10";
        QTest::newRow("two absences while another window is open")
            << "start, work 60, window, sleep 1800, work 600, sleep 1800, work 60, closed, work 1"
            << "" << QStringList {"10:01 bis 10:31", "10:41 bis 11:11"} << "00:11:59";
        QTest::newRow("away again while the question is open")
            << "start, work 60, sleep 1800, work 1"
            << "sleep 1800, work 5" << QStringList {"10:01 bis 10:31", "10:31 bis 11:01"} << "00:01:04";
    }
    void timeAwayAroundPausesAndStarts()
    {
        QFETCH(QString, script);
        QFETCH(QString, whileAsked);
        QFETCH(QStringList, questions);
        QFETCH(QString, elapsed);
        AbsenceMinutes = 1;
        AbsenceQuestion watch;
        TrackerControl::instance().setAbsenceQuestion(&watch);
        Person person {"Button_Pause"};
        if (!whileAsked.isEmpty())
            person.whileFirstAsked = [&] { act(watch, whileAsked); };
        scripted().dialogHandler = std::ref(person);
        scripted().setNow(T0);
        act(watch, script);

        QStringList asked;
        for (const QString &question : std::as_const(questions))
            asked << "Sie waren von " + question + " nicht am Rechner.";
        QCOMPARE(person.questions, asked);
        QCOMPARE(Tracker::elapsedText(scripted().now()), elapsed);
        QVERIFY(!Absence::openQuestion());
        const TTrackingState state = TrackingState;
        Tracker::loadState(scripted().now()); // the next run
        QCOMPARE(TrackingState, state);
        QCOMPARE(Tracker::elapsedText(scripted().now()), elapsed);
    }

    // Forty minutes away across the end of summer time: by the clock's face
    // 02:31 to 02:11, twenty minutes less than nothing.
    void awayAcrossTheEndOfSummerTimeCountsItsElapsedTime()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid())
            QSKIP("no time zone data");
        AbsenceQuestion watch;
        Person person {"Button_Pause"};
        scripted().dialogHandler = std::ref(person);
        // 02:30 summer time: the first of the two.
        scripted().setNow(QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC).toTimeZone(berlin));
        QVERIFY(Tracker::start(scripted().now()));
        act(watch, "work 60, sleep 2400, work 5");
        QCOMPARE(person.questions, QStringList {"Sie waren von 02:31 bis 02:11 nicht am Rechner."});
        QCOMPARE(TrackingPause, 2401 * 1000);
    }

    void noQuestionOutsideARunningTracking()
    {
        Person person {"Button_Keep"};
        scripted().dialogHandler = std::ref(person);
        AbsenceQuestion watch;
        startTracking(watch);
        QVERIFY(Tracker::pause(T0.addSecs(1)));
        play(watch, Steps {{1, 1}, {3600, 0}});
        QVERIFY(Tracker::start(scripted().now()));
        play(watch, Steps {{1, 1}});
        QVERIFY(person.questions.isEmpty());
        QVERIFY(!Absence::openQuestion());
    }
};

TEMPULIN_TEST(TestAbsence)
#include "tst_Absence.moc"
