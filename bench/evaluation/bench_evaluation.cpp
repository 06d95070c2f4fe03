// Times the evaluation of all projects over a million time entries and the
// wage of one project with 50,000 entries, each against the sqlite3 shell
// running the same statement on the same file in the same run.
#include "BenchSupport.h"

#include "common/FormatSettings.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "evaluation/EvaluationQuery.h"
#include "platform/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each Qt::endl flushes, so the result of one comparison is visible while the next one runs.
QTextStream out(stdout);

// What one run cost; measure fills it for the program and for the shell alike.
struct Cost {
    double wallMs = 0;
    double cpuMs = 0; // this process's and its finished children's processor time
};

// A running total, useful only as a difference of two readings. Children count once they have
// ended and been waited for, so the shell's time shows up only because runShell waits for it.
double cpuMsNow()
{
    timespec own {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    rusage children {};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return double(own.tv_sec) * 1e3 + double(own.tv_nsec) / 1e6 + ms(children.ru_utime) + ms(children.ru_stime);
}

// Takes the processor reading outside the wall-clock span on both ends: the timer starts after the
// first reading, and the braces evaluate the elapsed time before the second.
Cost measure(const std::function<void()> &work)
{
    QElapsedTimer timer;
    const double cpuBefore = cpuMsNow();
    timer.start();
    work();
    return {double(timer.nsecsElapsed()) / 1e6, cpuMsNow() - cpuBefore};
}

void runShell(const QString &file, const QString &sql)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    shell.write(sql.toUtf8() + ";\n");
    // The end of input makes the shell exit; without it the unlimited wait below would not return.
    shell.closeWriteChannel();
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        qFatal("sqlite3 failed: %s", shell.readAllStandardError().constData());
    // The rows were already collected while waiting; they are dropped, as only the time matters.
    shell.readAllStandardOutput();
}

// Program and shell take turns, so that a burst of load elsewhere on the
// machine hits both alike; each side's median counts.
void compare(const QString &title, const QString &file, const QString &sql, const std::function<void()> &ours)
{
    // Opened and closed here, outside the timed runs, so that the program's queries go to the same
    // file as the shell's.
    OpenMainConnection(file);
    const auto shell = [&] { runShell(file, sql); };
    // One untimed run of each side first, so that neither pays for a cold file cache in its
    // figures.
    ours();
    shell();
    std::vector<double> programWall, programCpu, shellWall, shellCpu;
    // An odd number of rounds gives a true middle: the fourth smallest of seven.
    for (int i = 0; i < 7; ++i) {
        const Cost program = measure(ours);
        programWall.push_back(program.wallMs);
        programCpu.push_back(program.cpuMs);
        const Cost other = measure(shell);
        shellWall.push_back(other.wallMs);
        shellCpu.push_back(other.cpuMs);
    }
    CloseMainConnection();
    const auto line = [](const QString &what, double program, double shellMs) {
        // The ratio is program over shell, so 110 ms against 100 ms prints 1.100 and meets the
        // target, which is part of the text and not checked.
        return QStringLiteral("  %1: program %2 ms, sqlite3 shell %3 ms, ratio %4 (target <= 1.15)")
            .arg(what)
            .arg(program, 0, 'f', 1)
            .arg(shellMs, 0, 'f', 1)
            .arg(program / shellMs, 0, 'f', 3);
    };
    out << title << Qt::endl
        << line(QStringLiteral("wall"), median(programWall), median(shellWall)) << Qt::endl
        << line(QStringLiteral("processor"), median(programCpu), median(shellCpu)) << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ScriptedPlatform platform;
    setPlatform(&platform);
    FormatSettings::install();
    const QString folder = benchFolder(argc, argv);

    const QString million = folder + QStringLiteral("/million.db");
    // 500 x 20 x 100 = 1,000,000 entries. The file stays between runs and the chart benchmark uses
    // the same name, so a change of these numbers belongs in both and needs the old file deleted.
    makeDatabase(million,
                 {QStringLiteral("--projects"), QStringLiteral("500"), QStringLiteral("--tasks"), QStringLiteral("20"),
                  QStringLiteral("--entries"), QStringLiteral("100")});
    int rows = 0;
    // Statement and call both get an empty scope, so shell and program evaluate the same thing.
    // Each run sets rows again; the last count is printed.
    compare(QStringLiteral("Evaluation of all projects, 1,000,000 time entries"), million, EvaluationSQL({}),
            [&] { rows = int(RunEvaluation({}, 0).size()); });
    out << QStringLiteral("  %1 rows").arg(rows) << Qt::endl;

    const QString single = folder + QStringLiteral("/fifty-thousand.db");
    // Here one project has 500 tasks of 100 entries each, which makes 50,000.
    makeDatabase(single,
                 {QStringLiteral("--projects"), QStringLiteral("1"), QStringLiteral("--tasks"), QStringLiteral("500"),
                  QStringLiteral("--entries"), QStringLiteral("100")});
    QString zeit, lohn, betrag;
    QString wageSql = ProjectWageSQL();
    // The shell binds no parameters, so the ID goes in as a quoted literal. It must be the one
    // passed to CalcProjectWage below, or the two sides would work on different projects.
    wageSql.replace(QStringLiteral(":ProjektID"), QStringLiteral("'PR000001'"));
    compare(QStringLiteral("CalcProjectWage, one project with 50,000 time entries"), single, wageSql,
            [&] { CalcProjectWage(QStringLiteral("PR000001"), zeit, lohn, betrag); });
    out << QStringLiteral("  %1, %2, %3").arg(zeit, lohn, betrag) << Qt::endl;
    setPlatform(nullptr);
    return 0;
}
