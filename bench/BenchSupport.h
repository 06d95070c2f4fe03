#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QString>

#include <time.h>

// Shared by the page benchmarks: the wall or processor time of one piece of work, and the
// folder their generated databases go to (the first argument, else a folder
// under the temporary directory).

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
