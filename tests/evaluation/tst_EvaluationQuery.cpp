/*
 * Checks how time entries become hours, wages and chart rows, and how named periods become date
 * ranges. The database tests build an EvaluationData, insert projects, tasks and entries in that
 * order, and then call CalcProjectWage or RunEvaluation, which read the same database. Program
 * state is reset when the data object comes and goes, so globals such as RoundTime are set after
 * it is built. The tests of the SQL text and of the periods need no data at all.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "data/TQuery.h"
#include "evaluation/EvaluationQuery.h"

#include <QScopeGuard>
#include <QTest>

#include <ctime>

namespace {

// A fresh database with helpers to add projects, tasks and time entries.
class EvaluationData final
{
public:
    // FDatabase is a member, so it is constructed before this body and destroyed after the
    // destructor's body. Both resets therefore run while the test database exists.
    EvaluationData() { ResetProgramState(); }
    ~EvaluationData() { ResetProgramState(); }

    void project(const QString &id, const QString &name, const QString &rate, const QString &colour = {},
                 const QString &area = {})
    {
        TQuery(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Bezeichnung, Stundenlohn, Farbe) "
                              "VALUES (:id, :area, :name, :rate, :colour)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("area"), area)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("rate"), rate)
            .Bind(QStringLiteral("colour"), colour)
            .Exec();
    }
    void task(const QString &id, const QString &project, const QString &name)
    {
        TQuery(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, Bezeichnung) VALUES (:id, :p, :n)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("p"), project)
            .Bind(QStringLiteral("n"), name)
            .Exec();
    }
    // "2024-03-01 08:00:00" style moments; an empty end leaves the entry open.
    void entry(const QString &task, const QString &from, const QString &to,
               const QString &pause = QStringLiteral("00:00:00"))
    {
        // Date and time go into separate columns, so the text is cut at its one blank: "2024-03-01
        // 08:00:00" gives the date at 0 and the time at 1. An open entry binds two empty texts
        // instead of an end.
        const QStringList f = from.split(QLatin1Char(' '));
        const QStringList t = to.isEmpty() ? QStringList {QString(), QString()} : to.split(QLatin1Char(' '));
        TQuery(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID, VonDatum, VonZeit, BisDatum, "
                              "BisZeit, Pause) VALUES (:id, :t, :vd, :vz, :bd, :bz, :p)"))
            .Bind(QStringLiteral("id"), QStringLiteral("ZE%1").arg(++FEntries, 6, 10, QLatin1Char('0')))
            .Bind(QStringLiteral("t"), task)
            .Bind(QStringLiteral("vd"), f.at(0))
            .Bind(QStringLiteral("vz"), f.at(1))
            .Bind(QStringLiteral("bd"), t.at(0))
            .Bind(QStringLiteral("bz"), t.at(1))
            .Bind(QStringLiteral("p"), pause)
            .Exec();
    }

private:
    TestDatabase FDatabase;
    int FEntries = 0;
};

using Entries = QList<QStringList>; // {from, to, pause}

} // namespace

class TestEvaluationQuery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void projectWage_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("roundTime");
        QTest::addColumn<QStringList>("texts"); // Arbeitszeit, Stundenlohn, Arbeitslohn
        // 16:15 less 08:00 is 8:15, less the pause 7:45. That is 7.75 hours, times 60 makes
        // 465,00.
        QTest::newRow("8:15 minus 30 min pause") << Entries {{"2024-03-01 08:00:00", "2024-03-01 16:15:00", "00:30:00"}}
                                                 << "60" << 0 << QStringList {"07 h 45 min", "60,00", "465,00"};
        // The end date counts as well as the time: 22:00 to 01:30 on the next day is 3:30, not a
        // negative span.
        QTest::newRow("over midnight") << Entries {{"2024-03-01 22:00:00", "2024-03-02 01:30:00"}} << "60" << 0
                                       << QStringList {"03 h 30 min", "60,00", "210,00"};
        // Minutes are summed before the money is worked out: 80 minutes at 60 make 80,00. Rounding
        // each entry to 0.67 hours first would give 80,40.
        QTest::newRow("two 40-minute entries")
            << Entries {{"2024-03-01 08:00:00", "2024-03-01 08:40:00"}, {"2024-03-02 09:10:00", "2024-03-02 09:50:00"}}
            << "60" << 0 << QStringList {"01 h 20 min", "60,00", "80,00"};
        // 7.75 times 45.50 is exactly 352.625, and the half cent goes up to 352,63. Rounding
        // halves to the even digit would give 352,62.
        QTest::newRow("half-way money 7.75 x 45,50") << Entries {{"2024-03-01 08:00:00", "2024-03-01 15:45:00"}}
                                                     << "45,50" << 0 << QStringList {"07 h 45 min", "45,50", "352,63"};
        // RoundTime 1 goes up to the next half hour, not to the nearest one: 7:10 becomes 7:30
        // although 7:00 is closer. The wage follows the rounded time, 7.5 times 10.
        QTest::newRow("round 1: 7:10 to 7:30") << Entries {{"2024-03-01 08:00:00", "2024-03-01 15:10:00"}} << "10" << 1
                                               << QStringList {"07 h 30 min", "10,00", "75,00"};
        QTest::newRow("round 1: 7:40 to 8:00") << Entries {{"2024-03-01 08:00:00", "2024-03-01 15:40:00"}} << "10" << 1
                                               << QStringList {"08 h 00 min", "10,00", "80,00"};
        // RoundTime 2 goes up to the next full hour, so a single minute past seven is enough to
        // reach 8:00.
        QTest::newRow("round 2: 7:01 to 8:00") << Entries {{"2024-03-01 08:00:00", "2024-03-01 15:01:00"}} << "10" << 2
                                               << QStringList {"08 h 00 min", "10,00", "80,00"};
        // 10 minutes of work less 30 of pause are -20 minutes, and neither time nor wage is cut
        // off at zero. The text rounds the hour down and counts the minutes forward from there: -1
        // hour plus 40 minutes is -20 minutes.
        QTest::newRow("pause longer than work") << Entries {{"2024-03-01 08:00:00", "2024-03-01 08:10:00", "00:30:00"}}
                                                << "60" << 0 << QStringList {"-01 h 40 min", "60,00", "-20,00"};
        // Blanks around the rate are dropped and a full stop is taken as the decimal sign, so "
        // 60.5 " reads as 60,50.
        QTest::newRow("rate with a full stop") << Entries {{"2024-03-01 08:00:00", "2024-03-01 10:00:00"}} << " 60.5 "
                                               << 0 << QStringList {"02 h 00 min", "60,50", "121,00"};
        // A rate that cannot be read as a number leaves rate and wage empty, but the working time
        // is still reported and the call still succeeds. Dot and comma together count as
        // unreadable, just like the letters in the next row.
        QTest::newRow("rate with a thousands dot") << Entries {{"2024-03-01 08:00:00", "2024-03-01 10:00:00"}}
                                                   << "1.200,50" << 0 << QStringList {"02 h 00 min", "", ""};
        QTest::newRow("rate of letters") << Entries {{"2024-03-01 08:00:00", "2024-03-01 10:00:00"}} << "viel" << 0
                                         << QStringList {"02 h 00 min", "", ""};
        // The second entry has no end and is left out of the sum, so 2 hours remain and the wage
        // is 120,00.
        QTest::newRow("open entry not counted")
            << Entries {{"2024-03-01 08:00:00", "2024-03-01 10:00:00"}, {"2024-03-02 08:00:00", ""}} << "60" << 0
            << QStringList {"02 h 00 min", "60,00", "120,00"};
    }
    void projectWage()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, rate);
        QFETCH(int, roundTime);
        QFETCH(QStringList, texts);
        EvaluationData db;
        // This has to follow the construction of db, whose constructor resets the program state.
        RoundTime = roundTime;
        db.project(QStringLiteral("PR000001"), QStringLiteral("Website"), rate);
        db.task(QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("Entwurf"));
        // Rows without a pause hold two texts, so value() supplies zero for the third where at(2)
        // would fail.
        for (const QStringList &e : entries)
            db.entry(QStringLiteral("AG000001"), e.at(0), e.at(1), e.value(2, QStringLiteral("00:00:00")));
        QString zeit, lohn, betrag;
        QVERIFY(CalcProjectWage(QStringLiteral("PR000001"), zeit, lohn, betrag));
        QCOMPARE((QStringList {zeit, lohn, betrag}), texts);
    }

    void projectWithoutSummableTime()
    {
        EvaluationData db;
        db.project(QStringLiteral("PR000001"), QStringLiteral("Leer"), QStringLiteral("60"));
        db.task(QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("Offen"));
        // The texts start as "x" so that the check below can tell emptied results from untouched
        // ones.
        QString zeit = QStringLiteral("x"), lohn = QStringLiteral("x"), betrag = QStringLiteral("x");
        QVERIFY(!CalcProjectWage(QStringLiteral("PR000001"), zeit, lohn, betrag));
        QVERIFY(zeit.isEmpty() && lohn.isEmpty() && betrag.isEmpty());
        // An open entry alone has no length to sum, so the result stays false, just as with no
        // entry at all.
        db.entry(QStringLiteral("AG000001"), QStringLiteral("2024-03-01 08:00:00"), QString());
        QVERIFY(!CalcProjectWage(QStringLiteral("PR000001"), zeit, lohn, betrag));
    }

    void evaluationRowsPerProjectAndPerTask()
    {
        EvaluationData db;
        // The four projects cover the colour cases: a colour name that can be read, a blank, a
        // word that is no colour name, and a project without tasks or entries.
        db.project(QStringLiteral("PR000001"), QStringLiteral("Blau"), QStringLiteral("1"), QStringLiteral("clBlue"),
                   QStringLiteral("BR000001"));
        db.project(QStringLiteral("PR000002"), QStringLiteral("Ohne Farbe"), QStringLiteral("1"), QStringLiteral(" "));
        db.project(QStringLiteral("PR000003"), QStringLiteral("Kaputt"), QStringLiteral("1"), QStringLiteral("blau"));
        db.project(QStringLiteral("PR000004"), QStringLiteral("Ohne Zeit"), QStringLiteral("1"));
        db.task(QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("A"));
        db.task(QStringLiteral("AG000002"), QStringLiteral("PR000001"), QStringLiteral("B"));
        db.task(QStringLiteral("AG000003"), QStringLiteral("PR000002"), QStringLiteral("C"));
        db.task(QStringLiteral("AG000004"), QStringLiteral("PR000003"), QStringLiteral("D"));
        // Two hours across the turn of the year. Together with the 1.5 hours of the second task
        // they make the 3.5 hours of "Blau"; the period check further down needs the split between
        // the years.
        db.entry(QStringLiteral("AG000001"), QStringLiteral("2023-12-31 23:00:00"),
                 QStringLiteral("2024-01-01 01:00:00"));
        db.entry(QStringLiteral("AG000002"), QStringLiteral("2024-01-01 08:00:00"),
                 QStringLiteral("2024-01-01 09:30:00"));
        db.entry(QStringLiteral("AG000003"), QStringLiteral("2024-02-01 08:00:00"),
                 QStringLiteral("2024-02-01 08:00:00"));
        db.entry(QStringLiteral("AG000004"), QStringLiteral("2024-02-01 08:00:00"),
                 QStringLiteral("2024-02-01 08:45:00"));

        // An empty scope gives one row per project, but "Ohne Zeit" has no entries and so no row:
        // three rows from four projects.
        const QList<EvaluationRow> all = RunEvaluation({}, 0);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).Label, QStringLiteral("Blau"));
        QCOMPARE(all.at(0).hours, 3.5);
        QCOMPARE(all.at(0).Color, std::optional<QColor>(QColor(0, 0, 255)));
        QCOMPARE(all.at(1).hours, 0.0); // entries of no length still give a row
        // The blank and the unreadable name "blau" end up with the same default colour, so a
        // project row has a colour either way.
        QCOMPARE(all.at(1).Color, std::optional<QColor>(QColor(0x00, 0x80, 0xFF)));
        QCOMPARE(all.at(2).Color, std::optional<QColor>(QColor(0x00, 0x80, 0xFF)));

        EvaluationScope oneProject;
        // Once a project is named, the rows are its tasks instead of projects, and they come
        // without a colour.
        oneProject.ProjektID = QStringLiteral("PR000001");
        const QList<EvaluationRow> tasks = RunEvaluation(oneProject, 0);
        QCOMPARE(tasks.size(), 2);
        QCOMPARE(tasks.at(0).Label, QStringLiteral("A"));
        QVERIFY(!tasks.at(0).Color);

        EvaluationScope oldYear;
        oldYear.BereichID = QStringLiteral("BR000001");
        oldYear.von = QDate(2023, 1, 1);
        oldYear.bis = QDate(2023, 12, 31);
        const QList<EvaluationRow> inOldYear = RunEvaluation(oldYear, 0);
        QCOMPARE(inOldYear.size(), 1);
        // Only the entry starting on 31 December 2023 falls in the period. It keeps both hours
        // although one of them lies in 2024, and the 1.5 hours of 1 January are left out.
        QCOMPARE(inOldYear.at(0).hours, 2.0); // counted entirely by its start date
    }

    // Wall-clock texts: a night across the spring change counts its eight
    // written hours, not seven real ones, on either store.
    void nightsAcrossMidnightAndTheClockChanges_data()
    {
        QTest::addColumn<QString>("projekt");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("hours");
        // Nacht is 7.5 + 5.5 hours for the watch plus 6 for New Year's Eve, 19 in all. Schaltjahr
        // is 26 hours from 28 February 23:00 to 1 March 01:00, since 2024 has a 29 February, plus
        // 1 hour on 31 March.
        QTest::newRow("all projects") << QString() << QDate() << QDate() << QStringList {"Nacht", "Schaltjahr"}
                                      << QList<double> {19.0, 27.0};
        QTest::newRow("tasks of one project")
            << "PR000001" << QDate() << QDate() << QStringList {"Wache", "Silvester"} << QList<double> {13.0, 6.0};
        // The February entry ends on 1 March but starts before the period, so Schaltjahr keeps
        // only its single hour of 31 March. Nacht keeps the 7.5 hours of 30 March, though that
        // night ends on the 31st.
        QTest::newRow("March by start date") << QString() << QDate(2024, 3, 1) << QDate(2024, 3, 31)
                                             << QStringList {"Nacht", "Schaltjahr"} << QList<double> {7.5, 1.0};
    }
    void nightsAcrossMidnightAndTheClockChanges()
    {
        QFETCH(QString, projekt);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, hours);
        EvaluationData db;
        db.project(QStringLiteral("PR000001"), QStringLiteral("Nacht"), QStringLiteral("10"));
        db.project(QStringLiteral("PR000002"), QStringLiteral("Schaltjahr"), QStringLiteral("10"));
        db.task(QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("Wache"));
        db.task(QStringLiteral("AG000002"), QStringLiteral("PR000001"), QStringLiteral("Silvester"));
        db.task(QStringLiteral("AG000003"), QStringLiteral("PR000002"), QStringLiteral("Februar"));
        db.entry(QStringLiteral("AG000001"), "2024-03-30 22:00:00", "2024-03-31 06:00:00", "00:30:00");
        db.entry(QStringLiteral("AG000001"), "2024-10-26 23:15:00", "2024-10-27 04:45:00");
        db.entry(QStringLiteral("AG000002"), "2024-12-31 20:00:00", "2025-01-01 02:10:00", "00:10:00");
        db.entry(QStringLiteral("AG000003"), "2024-02-28 23:00:00", "2024-03-01 01:00:00");
        // In Central Europe 02:30 does not exist on this day, because the clock jumps from 2 to 3.
        // As plain text it still gives one hour to 03:30.
        db.entry(QStringLiteral("AG000003"), "2024-03-31 02:30:00", "2024-03-31 03:30:00");

        EvaluationScope scope;
        scope.ProjektID = projekt;
        // Rows without dates pass invalid ones; the scope then keeps its defaults and the
        // evaluation runs without a period.
        if (von.isValid()) {
            scope.von = von;
            scope.bis = bis;
        }
        QStringList gotLabels;
        QList<double> gotHours;
        for (const EvaluationRow &row : RunEvaluation(scope, 0)) {
            gotLabels << row.Label;
            gotHours << row.hours;
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotHours, hours);
        // For the row without any limits, the wage calculation has to agree with the chart: the
        // same 27 hours, at 10 an hour 270,00.
        if (projekt.isEmpty() && !von.isValid()) {
            QString zeit, lohn, betrag;
            QVERIFY(CalcProjectWage(QStringLiteral("PR000002"), zeit, lohn, betrag));
            QCOMPARE((QStringList {zeit, lohn, betrag}), (QStringList {"27 h 00 min", "10,00", "270,00"}));
        }
    }

    void evaluationSqlKeepsTheConditionOrder()
    {
        EvaluationScope scope;
        scope.ProjektID = QStringLiteral("PR000001");
        scope.BereichID = QStringLiteral("BR000001");
        scope.von = QDate(2024, 1, 1);
        scope.bis = QDate(2024, 1, 31);
        // Only the text is built here, so no database is needed. The lines are counted from the
        // end, which leaves the length of the column and join part free to change.
        const QStringList lines = EvaluationSQL(scope).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("SELECT"));
        // The first condition present opens with WHERE and the later ones with AND, in the order
        // project, area, period. With an empty scope the WHERE has to vanish as well, as the last
        // check shows.
        QCOMPARE(lines.at(lines.size() - 4), QStringLiteral("WHERE (p.Projekt_ID = :ProjektID)"));
        QVERIFY(lines.at(lines.size() - 3).startsWith(QStringLiteral("AND (p.Bereich_ID")));
        QVERIFY(lines.at(lines.size() - 2).startsWith(QStringLiteral("AND (e.VonDatum")));
        QCOMPARE(lines.last(), QStringLiteral("GROUP BY Aufgabe_ID"));
        QVERIFY(!EvaluationSQL({}).contains(QStringLiteral("WHERE")));
    }

    void fixedPeriods_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::newRow("current quarter in May")
            << QDate(2024, 5, 15) << int(fpmCurrentQuartal) << QDate(2024, 4, 1) << QDate(2024, 6, 30);
        // January belongs to the first quarter, so the last one lies in the year before.
        QTest::newRow("last quarter in January")
            << QDate(2024, 1, 15) << int(fpmLastQuartal) << QDate(2023, 10, 1) << QDate(2023, 12, 31);
        // February has no 31st, so the month has to be stepped back as a month and not by keeping
        // the day. It ends on the 29th in the leap year 2024.
        QTest::newRow("last month on 31 March")
            << QDate(2024, 3, 31) << int(fpmLastMonth) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        // Weeks run from Monday to Sunday. Sunday 10 March 2024 therefore still belongs to the
        // week that began on the 4th, and one day later the same week is the last one.
        QTest::newRow("current week on a Sunday")
            << QDate(2024, 3, 10) << int(fpmCurrentWeek) << QDate(2024, 3, 4) << QDate(2024, 3, 10);
        QTest::newRow("last week on a Monday")
            << QDate(2024, 3, 11) << int(fpmLastWeek) << QDate(2024, 3, 4) << QDate(2024, 3, 10);
        QTest::newRow("current month") << QDate(2023, 2, 10) << int(fpmCurrentMonth) << QDate(2023, 2, 1)
                                       << QDate(2023, 2, 28);
        QTest::newRow("yesterday over new year")
            << QDate(2024, 1, 1) << int(fpmYesterday) << QDate(2023, 12, 31) << QDate(2023, 12, 31);
        QTest::newRow("today") << QDate(2024, 7, 4) << int(fpmToday) << QDate(2024, 7, 4) << QDate(2024, 7, 4);
        QTest::newRow("current year") << QDate(2024, 7, 4) << int(fpmCurrentYear) << QDate(2024, 1, 1)
                                      << QDate(2024, 12, 31);
        QTest::newRow("last year") << QDate(2024, 7, 4) << int(fpmLastYear) << QDate(2023, 1, 1) << QDate(2023, 12, 31);
    }
    void fixedPeriods()
    {
        QFETCH(QDate, today);
        QFETCH(int, mode);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QDateTime from, to;
        // The current moment is passed in, so the result does not depend on the day the test runs.
        QVERIFY(GetFixedPeriod(TFixedPeriodMode(mode), from, to, QDateTime(today, QTime(10, 30))));
        QCOMPARE(from.date(), von);
        QCOMPARE(to.date(), bis);
        // For the longer periods the end has to reach past 23:59, so that the last day counts in
        // full. For today and yesterday the time of the end is left open here.
        QVERIFY(mode == fpmToday || mode == fpmYesterday || to.time() > QTime(23, 59));
        // fpmNone stands for no period and is answered with false.
        QVERIFY(!GetFixedPeriod(fpmNone, from, to));
    }

    void yesterdayIsThePreviousCalendarDayAcrossTheClockChange_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("yesterday");
        // Summer time begins on 29 March 2026: half past midnight on the 30th
        // is only 23 real hours after the 29th began.
        QTest::newRow("night after spring change") << QDateTime(QDate(2026, 3, 30), QTime(0, 30)) << QDate(2026, 3, 29);
        QTest::newRow("on the spring change day") << QDateTime(QDate(2026, 3, 29), QTime(3, 30)) << QDate(2026, 3, 28);
        // 25 October 2026 has 25 hours, so this moment is 25.5 real hours after that day began; it
        // is still yesterday.
        QTest::newRow("night after autumn change")
            << QDateTime(QDate(2026, 10, 26), QTime(0, 30)) << QDate(2026, 10, 25);
    }
    void yesterdayIsThePreviousCalendarDayAcrossTheClockChange()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDate, yesterday);
        // A null result means that TZ was not set, an empty one that it was set to nothing. The
        // guard below needs the difference to restore the variable or remove it.
        const QByteArray oldZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // The C library keeps the zone it has read; without this call the new TZ might not take
        // effect.
        tzset();
        // A failing check leaves the function early. The guard runs then too, so later tests do
        // not inherit Berlin time.
        const auto restore = qScopeGuard([&oldZone] {
            if (oldZone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", oldZone);
            tzset();
        });
        // The row's value was built under the former zone, so its date and time are put together
        // again now that Berlin time applies.
        const QDateTime local(now.date(), now.time(), Qt::LocalTime);
        // Berlin is 3600 seconds ahead of UTC in winter and 7200 in summer. Any other offset means
        // the zone was not found, and the test would then say nothing about the clock change.
        QVERIFY2(local.offsetFromUtc() == 3600 || local.offsetFromUtc() == 7200, "Berlin time not in effect");
        QDateTime from, to;
        QVERIFY(GetFixedPeriod(fpmYesterday, from, to, local));
        QCOMPARE(from.date(), yesterday);
        QCOMPARE(to.date(), yesterday);
    }
};

TEMPULIN_TEST(TestEvaluationQuery)
#include "tst_EvaluationQuery.moc"
