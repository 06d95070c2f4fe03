// Times the evaluation of all projects over a million time entries and the
// wage of one project with 50,000 entries, each against the sqlite3 shell
// running the same statement on the same file in the same run.
#include "app/FormatSettings.h"
#include "app/Unit_Var.h"
#include "data/MainConnection.h"
#include "evaluation/EvaluationQuery.h"
#include "platform/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QTextStream out(stdout);

void makeDatabase(const QString &file, const QStringList &sizes)
{
    if (QFile::exists(file))
        return;
    QProcess generator;
    generator.start(QStringLiteral(MAKE_DATA_PATH), QStringList{QStringLiteral("--out"), file} + sizes);
    if (!generator.waitForFinished(-1) || generator.exitCode() != 0)
        qFatal("make_data failed: %s", generator.readAllStandardError().constData());
}

double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    work(); // warm the page cache and the statement
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void runShell(const QString &file, const QString &sql)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    shell.write(sql.toUtf8() + ";\n");
    shell.closeWriteChannel();
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        qFatal("sqlite3 failed: %s", shell.readAllStandardError().constData());
    shell.readAllStandardOutput();
}

void compare(const QString &title, const QString &file, const QString &sql, const std::function<void()> &ours)
{
    OpenMainConnection(file);
    const double program = medianMs(7, ours);
    CloseMainConnection();
    const double shell = medianMs(7, [&] { runShell(file, sql); });
    out << title << Qt::endl
        << QStringLiteral("  program %1 ms, sqlite3 shell %2 ms, ratio %3 (target <= 1.15)")
               .arg(program, 0, 'f', 1).arg(shell, 0, 'f', 1).arg(program / shell, 0, 'f', 3)
        << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ScriptedPlatform platform;
    setPlatform(&platform);
    FormatSettings::Install();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + QStringLiteral("/tempulin-bench");
    QDir().mkpath(folder);

    const QString million = folder + QStringLiteral("/million.db");
    makeDatabase(million, {QStringLiteral("--projects"), QStringLiteral("500"), QStringLiteral("--tasks"),
                           QStringLiteral("20"), QStringLiteral("--entries"), QStringLiteral("100")});
    int rows = 0;
    compare(QStringLiteral("Evaluation of all projects, 1,000,000 time entries"), million, EvaluationSQL({}),
            [&] { rows = int(RunEvaluation({}, 0).size()); });
    out << QStringLiteral("  %1 rows").arg(rows) << Qt::endl;

    const QString single = folder + QStringLiteral("/fifty-thousand.db");
    makeDatabase(single, {QStringLiteral("--projects"), QStringLiteral("1"), QStringLiteral("--tasks"),
                          QStringLiteral("500"), QStringLiteral("--entries"), QStringLiteral("100")});
    QString zeit, lohn, betrag;
    QString wageSql = ProjectWageSQL();
    wageSql.replace(QStringLiteral(":ProjektID"), QStringLiteral("'PR000001'"));
    compare(QStringLiteral("CalcProjectWage, one project with 50,000 time entries"), single, wageSql,
            [&] { CalcProjectWage(QStringLiteral("PR000001"), zeit, lohn, betrag); });
    out << QStringLiteral("  %1, %2, %3").arg(zeit, lohn, betrag) << Qt::endl;
    setPlatform(nullptr);
    return 0;
}
