// Times selecting a task with 5,000 time entries on the task details page
// against a floor taken in the same run: the page's statements run in the
// sqlite3 shell plus a bare fill of the same rows into the same list control.
//
//   bench_task_details [FOLDER]
//
// The shell runs the task query, the entries query and the sums query with the
// task key bound, each several times; its own timer gives each statement's
// median. The bare fill adds the rows as the shell returns them, without
// payloads, date texts, durations or sums. Page and bare fill take turns.
#include "BenchSupport.h"

#include "common/Unit_Var.h"
#include "controls/lists/BRVDsgListView.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "evaluation/EvaluationQuery.h"
#include "platform/ScriptedPlatform.h"
#include "projects/AufgabeDetails.h"
#include "projects/ui/Unit_Frame_Aufgabe_Details.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int EntriesPerTask = 5000;
constexpr int Runs = 9;
constexpr int ShellRepeats = 3; // of each statement per shell run

// The page's three statements, as it runs them.
QStringList pageStatements()
{
    // The pieces are joined with single spaces in the return below, so none of them needs a
    // trailing blank of its own.
    QStringList sums {QStringLiteral("SELECT")};
    sums << TimeSumColumns() << QStringLiteral("FROM Erfassungen e")
         << QStringLiteral("LEFT JOIN Aufgaben a USING(Aufgabe_ID)")
         << QStringLiteral("WHERE e.Aufgabe_ID = :AufgabeID");
    // The order is relied on elsewhere: shellRows takes the entries query as number 1, and main
    // prints the shell's figures as task, entries and sums. All three use the one parameter
    // :AufgabeID, the only one the shell script sets.
    return {QStringLiteral("SELECT a.Bezeichnung, a.Beschreibung, a.Termin, a.Fertig, p.Bezeichnung AS Projektname, "
                           "p.Farbe FROM Aufgaben a LEFT JOIN Projekte p USING(Projekt_ID) WHERE a.Aufgabe_ID = "
                           ":AufgabeID"),
            ErfassungRowsSQL(), sums.join(QLatin1Char(' '))};
}

// Milliseconds the shell's timer gives for each statement, the median of
// ShellRepeats each: the real time, and in aCpu user plus system time.
std::vector<double> shellMs(const QString &file, const QString &aufgabeID, std::vector<double> &aCpu)
{
    // The parameter is set once and holds for every statement that follows. The result rows go to
    // /dev/null, as only the timer's lines are needed from the output.
    QString script = QStringLiteral(".parameter set :AufgabeID '%1'\n.output /dev/null\n.timer on\n").arg(aufgabeID);
    const QStringList statements = pageStatements();
    // Repeats of one statement stay together, so the timings come back as 0 to 2 for the task, 3
    // to 5 for the entries and 6 to 8 for the sums. medianOf below cuts them apart by these
    // positions.
    for (const QString &statement : statements)
        for (int i = 0; i < ShellRepeats; ++i)
            script += statement + QStringLiteral(";\n");
    QProcess shell;
    // Error texts arrive in the same stream as the timings, so the failure messages below can show
    // them.
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("sqlite3"), {file});
    shell.write(script.toUtf8());
    // End of input is what makes the shell quit. Without it the wait below, which has no time
    // limit, would never return.
    shell.closeWriteChannel();
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        qFatal("sqlite3 failed: %s", shell.readAll().constData());
    const QString output = QString::fromUtf8(shell.readAll());
    // The shell reports seconds. A line with real 0.012, user 0.010 and sys 0.001 becomes 12 ms in
    // times and 11 ms in cpu.
    static const QRegularExpression timer(QStringLiteral("Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
    std::vector<double> times, cpu;
    for (auto match = timer.globalMatch(output); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        times.push_back(one.captured(1).toDouble() * 1000.0);
        cpu.push_back((one.captured(2).toDouble() + one.captured(3).toDouble()) * 1000.0);
    }
    // Three statements run three times must give nine timings. With fewer, the slices taken below
    // would mix statements or reach past the end.
    if (times.size() != size_t(statements.size() * ShellRepeats))
        qFatal("unexpected shell output: %s", qPrintable(output));
    const auto medianOf = [](const std::vector<double> &all, qsizetype aStatement) {
        return median(std::vector<double>(all.begin() + aStatement * ShellRepeats,
                                          all.begin() + (aStatement + 1) * ShellRepeats));
    };
    std::vector<double> medians;
    // The caller's vector is emptied first, so both results hold one value per statement in the
    // same order.
    aCpu.clear();
    for (qsizetype s = 0; s < statements.size(); ++s) {
        medians.push_back(medianOf(times, s));
        aCpu.push_back(medianOf(cpu, s));
    }
    return medians;
}

// Reads the entries through the program's own connection, once and outside the timed parts, so
// that the bare fill later pays for the list alone. Each row has six texts to match the six
// columns of the bare list; the first and fifth stay empty, and the second and third each join two
// fields with a blank.
QList<QStringList> shellRows(const QString &aufgabeID)
{
    QSqlQuery query(MainConnection());
    query.setForwardOnly(true);
    query.prepare(pageStatements().at(1));
    query.bindValue(QStringLiteral(":AufgabeID"), aufgabeID);
    query.exec();
    QList<QStringList> rows;
    while (query.next())
        rows.append({QString(), query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString(),
                     query.value(3).toString() + QLatin1Char(' ') + query.value(4).toString(),
                     query.value(5).toString(), QString(), query.value(6).toString()});
    return rows;
}

// Emptying the list belongs to the timed work: from the second call on it also deletes the items
// of the call before.
void bareFill(TBRVDsgListView &list, const QList<QStringList> &rows)
{
    list.clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &row : rows)
        items.append(new QTreeWidgetItem(row));
    // One call for all rows lets the control insert them as a single block instead of updating
    // itself for each row. The list owns the items from here on.
    list.addTopLevelItems(items);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication is created, which picks its platform plugin from this
    // variable.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = benchFolder(argc, argv);
    const QString file = folder + QStringLiteral("/task-details-5000.db");
    // The counts multiply: 4 projects with 5 tasks each and 5,000 entries per task come to 100,000
    // entries, so the statements have to find one task's entries among those of twenty.
    makeDatabase(file,
                 {QStringLiteral("--projects"), QStringLiteral("4"), QStringLiteral("--tasks"), QStringLiteral("5"),
                  QStringLiteral("--entries"), QString::number(EntriesPerTask), QStringLiteral("--persons"),
                  QStringLiteral("10"), QStringLiteral("--areas"), QStringLiteral("2")});

    ScriptedPlatform platform;
    setPlatform(&platform);
    IniFilePath = folder + QStringLiteral("/task-details.ini");
    OpenMainConnection(file);
    {
        // The key is taken from the data, and shell, page and single loaders all get this same
        // task.
        TQuery busiest(QStringLiteral("SELECT Aufgabe_ID, count(*) AS n FROM Erfassungen GROUP BY Aufgabe_ID "
                                      "ORDER BY n DESC LIMIT 1"));
        busiest.Exec();
        busiest.Next();
        const QString aufgabeID = busiest.AsText(QStringLiteral("Aufgabe_ID"));
        const QList<QStringList> rows = shellRows(aufgabeID);

        TFrame_Aufgabe_Details frame(nullptr);
        frame.resize(731, 545);
        TBRVDsgListView bare;
        bare.resize(731, 400);
        for (int c = 0; c < 6; ++c)
            bare.AddColumn(QString(), c == 0 ? 30 : 100);
        bare.setIndexDraw(true);
        frame.LadeAufgabeDetails(aufgabeID); // warms the file cache for all
        frame.LadeErfassungen();

        // Shell, bare fill and page take turns in every round, so that load on
        // the machine hits all three alike; each figure is the median of the rounds.
        std::vector<double> page, fill, entries, sums, shellTotal, pageCpu, fillCpu, shellCpu;
        // One list of timings for each statement of pageStatements; a fourth statement there would
        // need a fourth list here.
        std::vector<std::vector<double>> shellPart(3);
        const auto showTask = [&] {
            frame.LadeAufgabeDetails(aufgabeID);
            frame.LadeErfassungen();
        };
        for (int i = 0; i < Runs; ++i) {
            std::vector<double> cpuParts;
            const std::vector<double> parts = shellMs(file, aufgabeID, cpuParts);
            for (size_t s = 0; s < parts.size(); ++s)
                shellPart[s].push_back(parts[s]);
            // Adds the three medians, not all nine runs, because the page is compared with one
            // pass over the statements: medians of 1, 10 and 2 ms count as 13 ms.
            shellTotal.push_back(std::accumulate(parts.begin(), parts.end(), 0.0));
            shellCpu.push_back(std::accumulate(cpuParts.begin(), cpuParts.end(), 0.0));
            fill.push_back(timeMs([&] { bareFill(bare, rows); }));
            page.push_back(timeMs(showTask));
            // Processor time is taken from further runs of the same work, so it does not describe
            // the very runs timed above.
            fillCpu.push_back(cpuMs([&] { bareFill(bare, rows); }));
            pageCpu.push_back(cpuMs(showTask));
            // The two loaders are timed again on their own to show their share of the page; they
            // are not part of the page's figure or the floor.
            entries.push_back(timeMs([&] { (void)LoadErfassungRows(aufgabeID, 0); }));
            sums.push_back(timeMs([&] { (void)LoadAufgabeSummen(aufgabeID, 0); }));
        }
        const double shell = median(shellTotal);
        // Each statement gets its median over the rounds separately, so these three need not add
        // up exactly to the shell total.
        const std::vector<double> shellParts {median(shellPart[0]), median(shellPart[1]), median(shellPart[2])};
        const double p = median(page);
        const double b = median(fill);
        QTextStream out(stdout);
        out << QStringLiteral("Task %1 with %2 time entries: page %3 ms; floor %4 ms = sqlite3 shell %5 ms + bare list "
                              "fill %6 ms; ratio %7 (median of %8)")
                   .arg(aufgabeID)
                   .arg(rows.size())
                   .arg(p, 0, 'f', 1)
                   .arg(shell + b, 0, 'f', 1)
                   .arg(shell, 0, 'f', 1)
                   .arg(b, 0, 'f', 1)
                   .arg(p / (shell + b), 0, 'f', 2)
                   .arg(Runs)
            << Qt::endl;
        out << QStringLiteral("  shell: task %1 ms, entries %2 ms, sums %3 ms; page: entries with their texts %4 ms, "
                              "sums %5 ms")
                   .arg(shellParts[0], 0, 'f', 1)
                   .arg(shellParts[1], 0, 'f', 1)
                   .arg(shellParts[2], 0, 'f', 1)
                   .arg(median(entries), 0, 'f', 1)
                   .arg(median(sums), 0, 'f', 1)
            << Qt::endl;
        const double pc = median(pageCpu);
        const double fc = median(fillCpu);
        const double sc = median(shellCpu);
        out << QStringLiteral("  processor time: page %1 ms; floor %2 ms = sqlite3 shell %3 ms + bare list fill %4 ms; "
                              "ratio %5")
                   .arg(pc, 0, 'f', 1)
                   .arg(sc + fc, 0, 'f', 1)
                   .arg(sc, 0, 'f', 1)
                   .arg(fc, 0, 'f', 1)
                   .arg(pc / (sc + fc), 0, 'f', 2)
            << Qt::endl;
    }
    // The query, the page and the list went out of scope with the block above, so nothing still
    // uses the connection when it is removed. The platform is a local object and is unset before
    // main destroys it.
    RemoveMainConnection();
    setPlatform(nullptr);
    return 0;
}
