// Backup, restore and compaction of a database of a million time entries,
// each against a plain copy of the same file (cp) measured in the same run.
//
//   bench_backup [--entries N] [--from FILE]
// N entries in all: 500 projects of 20 tasks, N / 10000 entries per task.
// --from copies an existing database made by make_data instead of generating one.
#include "app/DatabaseBackup.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "platform/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

double secondsOf(const std::function<bool()> &step, bool &ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = step();
    return timer.nsecsElapsed() / 1e9;
}

bool run(const QString &aProgram, const QStringList &aArguments)
{
    return QProcess::execute(aProgram, aArguments) == 0;
}

// The page cache is warm for both sides: each step reads a file just written or read.
double plainCopy(const QString &from, const QString &to)
{
    bool ok = false;
    const double seconds = secondsOf([&] { return run(QStringLiteral("cp"), {from, to}); }, ok);
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString entries = QStringLiteral("1000000");
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--entries"));
    if (at > 0 && at + 1 < args.size())
        entries = args.at(at + 1);

    ScriptedPlatform scripted;
    setPlatform(&scripted);
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("Daten"));
    const QString backup = dir.filePath(QStringLiteral("Sicherung"));
    QDir().mkpath(data);
    const QString file = data + QStringLiteral("/Tempulin.db");
    const int from = args.indexOf(QStringLiteral("--from"));
    if (from > 0 && from + 1 < args.size()) {
        if (!run(QStringLiteral("cp"), {args.at(from + 1), file}))
            return 1;
    } else if (!run(QStringLiteral(MAKE_DATA_PATH),
                    {QStringLiteral("--out"), file, QStringLiteral("--projects"), QStringLiteral("500"),
                     QStringLiteral("--tasks"), QStringLiteral("20"), QStringLiteral("--entries"),
                     QString::number(qMax(1, entries.toInt() / 10000))})) {
        std::fprintf(stderr, "make_data failed\n");
        return 1;
    }
    DataFolder = data + QLatin1Char('/');
    DatabaseFile = file;
    OpenMainConnection(file);
    const qint64 size = QFileInfo(file).size();
    std::printf("database: %.1f MB\n", size / 1048576.0);
    std::fflush(stdout);

    const double cpForth = plainCopy(file, dir.filePath(QStringLiteral("copy.db")));
    bool ok = false;
    const double backupSeconds = secondsOf([&] { return BackupDatabase(DataFolder, backup) == BackupStep::bsOk; }, ok);
    if (!ok)
        return 2;
    const double cpBack = plainCopy(backup + QStringLiteral("/Tempulin.db"), dir.filePath(QStringLiteral("copy2.db")));
    const double restoreSeconds
        = secondsOf([&] { return RestoreDatabase(DataFolder, backup) == BackupStep::bsOk; }, ok);
    if (!ok)
        return 3;
    OpenMainConnection(file);
    const double vacuumSeconds = secondsOf(
        [] {
            TQuery(QStringLiteral("VACUUM")).Exec();
            return true;
        },
        ok);

    std::printf("cp of the file:       %7.2f s (floor)\n", cpForth);
    std::printf("backup:               %7.2f s  = %5.1f x cp\n", backupSeconds, backupSeconds / cpForth);
    std::printf("cp of the backup:     %7.2f s (floor)\n", cpBack);
    std::printf("restore:              %7.2f s  = %5.1f x cp\n", restoreSeconds, restoreSeconds / cpBack);
    std::printf("VACUUM:               %7.2f s  = %5.1f x cp\n", vacuumSeconds, vacuumSeconds / cpForth);
    RemoveMainConnection();
    setPlatform(nullptr);
    return 0;
}
