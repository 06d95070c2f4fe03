// Times the overlap check before a time entry is saved on a database of
// 1,000,000 time entries against the same statement with the same values in
// the sqlite3 shell.
//
//   bench_overlap [FOLDER]
//
// The database holds three years of entries (about 900 a day, some across
// midnight) and a hundred entries of several days. Each round checks the same
// periods of work, spread over the three years, in the program and in the
// shell; the shell's own timer gives its time. Both take turns in every round;
// the figures are medians of the rounds.
#include "BenchSupport.h"

#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "platform/ScriptedPlatform.h"
#include "tracking/TimeOverlaps.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int Runs = 9;
const QDate LastDay(2026, 12, 15);

// Entries of two to five days, which only the index of long entries finds.
void addLongEntries()
{
    TQuery count(QStringLiteral("SELECT count(*) AS n FROM Erfassungen WHERE Erfassung_ID LIKE 'ZL%'"));
    count.Exec();
    if (count.Next() && count.AsText(QStringLiteral("n")).toInt() > 0)
        return;
    for (int i = 0; i < 100; ++i) {
        const QDate from = LastDay.addDays(-10 * i - 5);
        TQuery insert(QStringLiteral("INSERT INTO Erfassungen VALUES (:ID, 'AG000001', :Von, '08:00:00', :Bis, "
                                     "'18:00:00', '00:00:00', 'Messe')"));
        insert.Bind(QStringLiteral("ID"), QStringLiteral("ZL%1").arg(i, 6, 10, QLatin1Char('0')))
            .Bind(QStringLiteral("Von"), from.toString(Qt::ISODate))
            .Bind(QStringLiteral("Bis"), from.addDays(2 + i % 4).toString(Qt::ISODate))
            .Exec();
    }
}

struct Period {
    QDateTime start;
    QDateTime end;
};

// Twenty periods over the three years: a morning's work, and every fourth
// one a night across midnight.
std::vector<Period> periods()
{
    std::vector<Period> all;
    for (int i = 0; i < 20; ++i) {
        const QDate day = LastDay.addDays(-53 * i);
        if (i % 4 == 3)
            all.push_back({QDateTime(day, QTime(22, 0)), QDateTime(day.addDays(1), QTime(1, 30))});
        else
            all.push_back({QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(10, 30))});
    }
    return all;
}

// A value as the shell's .parameter command takes it: the shell strips one
// level of quotes from its arguments and evaluates the rest as SQL, so a
// text goes in double quotes around the SQL literal ('2026-12-14' alone
// would be the number 2000).
QString literal(const QVariant &aValue)
{
    if (aValue.typeId() == QMetaType::Int)
        return aValue.toString();
    return QStringLiteral("\"'") + aValue.toString().replace(QLatin1Char('\''), QStringLiteral("''"))
        + QStringLiteral("'\"");
}

enum class ShellRun { Timed, Rows, Plan };

QString shellScript(const std::vector<Period> &aPeriods, ShellRun run)
{
    const bool plan = run == ShellRun::Plan;
    QString script = run == ShellRun::Timed ? QStringLiteral(".output /dev/null\n.timer on\n") : QString();
    for (const Period &period : aPeriods) {
        for (const auto &[name, value] : TimeOverlaps::parameters(period.start, period.end, {}, 5))
            script += QStringLiteral(".parameter set :%1 %2\n").arg(name, literal(value));
        script += (plan ? QStringLiteral("EXPLAIN QUERY PLAN ") : QString()) + TimeOverlaps::statement()
            + QStringLiteral(";\n");
        if (plan)
            break;
    }
    return script;
}

QString runShell(const QString &aFile, const QString &aScript)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("sqlite3"), {aFile});
    shell.write(aScript.toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        qFatal("sqlite3 failed: %s", shell.readAll().constData());
    return QString::fromUtf8(shell.readAll());
}

// The shell's real time for all periods together, in milliseconds.
double shellMs(const QString &aFile, const std::vector<Period> &aPeriods)
{
    const QString output = runShell(aFile, shellScript(aPeriods, ShellRun::Timed));
    static const QRegularExpression timer(QStringLiteral("Run Time: real ([0-9.]+)"));
    double total = 0;
    int statements = 0;
    for (auto match = timer.globalMatch(output); match.hasNext(); ++statements)
        total += match.next().captured(1).toDouble() * 1000.0;
    if (statements != int(aPeriods.size()))
        qFatal("unexpected shell output: %s", qPrintable(output));
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = benchFolder(argc, argv);
    const QString file = folder + QStringLiteral("/overlap-1000000.db");
    makeDatabase(file,
                 {QStringLiteral("--projects"), QStringLiteral("100"), QStringLiteral("--tasks"), QStringLiteral("10"),
                  QStringLiteral("--entries"), QStringLiteral("1000"), QStringLiteral("--last-day"),
                  LastDay.toString(Qt::ISODate)});

    ScriptedPlatform platform;
    setPlatform(&platform);
    OpenMainConnection(file); // also creates the indexes on a file made before them
    addLongEntries();
    const std::vector<Period> checks = periods();
    QTextStream out(stdout);
    out << QStringLiteral("Plan:\n") << runShell(file, shellScript(checks, ShellRun::Plan));

    std::vector<double> program, shell;
    size_t found = 0;
    const auto checkAll = [&] {
        found = 0;
        for (const Period &period : checks)
            found += TimeOverlaps::find(period.start, period.end, {}).size();
    };
    checkAll(); // warms the file cache for both
    // The shell must find what the program finds, or the figures compare
    // different work.
    const qsizetype shellRows
        = runShell(file, shellScript(checks, ShellRun::Rows)).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    if (size_t(shellRows) != found)
        qFatal("the shell found %lld rows, the program %zu", qlonglong(shellRows), found);
    for (int i = 0; i < Runs; ++i) {
        shell.push_back(shellMs(file, checks));
        program.push_back(timeMs(checkAll));
    }
    const double p = median(program);
    const double s = median(shell);
    out << QStringLiteral("%1 overlap checks on 1,000,000 entries (%2 overlaps shown): program %3 ms (%4 ms each); "
                          "sqlite3 shell %5 ms (%6 ms each); ratio %7 (median of %8)")
               .arg(checks.size())
               .arg(found)
               .arg(p, 0, 'f', 2)
               .arg(p / double(checks.size()), 0, 'f', 3)
               .arg(s, 0, 'f', 2)
               .arg(s / double(checks.size()), 0, 'f', 3)
               .arg(p / s, 0, 'f', 2)
               .arg(Runs)
        << Qt::endl;
    RemoveMainConnection();
    setPlatform(nullptr);
    return 0;
}
