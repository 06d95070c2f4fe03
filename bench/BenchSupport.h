#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <time.h>

#include <algorithm>
#include <vector>

// Shared by the benchmarks: the wall or processor time of one piece of work, the
// median of several, the folder their generated databases go to (the first
// argument, else a folder under the temporary directory), and those databases.

template<typename F> double timeMs(F work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The processor time of one piece of work in this process: steadier than the
// wall time on a machine shared with other work.
template<typename F> double cpuMs(F work)
{
    timespec before {};
    timespec after {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    work();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    return double(after.tv_sec - before.tv_sec) * 1e3 + double(after.tv_nsec - before.tv_nsec) / 1e6;
}

inline QString benchFolder(int argc, char **argv)
{
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + QStringLiteral("/tempulin-bench");
    QDir().mkpath(folder);
    return folder;
}

// The middle one of the figures (of an even number, the upper of the two middle ones).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Makes file with the data generator (bench/make_data) and its arguments, unless it is there
// already: a benchmark's data stays between runs.
inline void makeDatabase(const QString &file, const QStringList &generatorArguments)
{
    if (QFile::exists(file))
        return;
    QProcess generator;
    generator.start(QStringLiteral(MAKE_DATA_PATH), QStringList {QStringLiteral("--out"), file} + generatorArguments);
    if (!generator.waitForFinished(-1) || generator.exitCode() != 0)
        qFatal("make_data failed: %s", generator.readAllStandardError().constData());
}
