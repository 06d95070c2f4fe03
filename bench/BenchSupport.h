#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QString>

// Shared by the page benchmarks: the wall time of one piece of work, and the
// folder their generated databases go to (the first argument, else a folder
// under the temporary directory).

template<typename F> double timeMs(F aWork)
{
    QElapsedTimer timer;
    timer.start();
    aWork();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline QString benchFolder(int argc, char **argv)
{
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + QStringLiteral("/tempulin-bench");
    QDir().mkpath(folder);
    return folder;
}
