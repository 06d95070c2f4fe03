// What watching for time away costs the running program: one question to the
// idle service (the X server's screen-saver extension), one look of the
// absence watch (both clocks, the sleep notice; the idle service only when
// its answer could matter) and the program's wake-ups with and without it.
//
//   xvfb-run -a bench_idle [SECONDS]
//
// Needs an X display (the screen-saver extension is asked). The wake-ups are
// the process's context switches from /proc/self/status while the event loop
// runs a one-second timer like the main window's tick for SECONDS (default
// 10): once with the tick alone, once with the tick taking a look each time.
#include "BenchSupport.h"

#include "platform/qt/QtPlatform.h"
#include "tracking/Absence.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int Looks = 2000;

qint64 contextSwitches()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return total;
}

// Context switches per second while a one-second timer runs aSeconds, doing work.
double wakeUps(int aSeconds, const std::function<void()> &work)
{
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, work);
    QEventLoop loop;
    QTimer::singleShot(aSeconds * 1000, &loop, &QEventLoop::quit);
    const qint64 before = contextSwitches();
    tick.start();
    loop.exec();
    return double(contextSwitches() - before) / aSeconds;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QtPlatform platform;
    AbsenceWatch watch;
    int found = 0;
    const auto idle = [&platform] { return platform.idleMSecs(); };
    const auto look = [&] {
        found += watch.look(platform.now(), platform.monotonicMSecs(), idle, platform.takeSleepBegin(), 15) ? 1 : 0;
    };
    QTextStream out(stdout);
    const std::optional<qint64> idleNow = platform.idleMSecs();
    out << QStringLiteral("Platform %1; idle time %2")
               .arg(QGuiApplication::platformName(),
                    idleNow ? QString::number(*idleNow) + QStringLiteral(" ms") : QStringLiteral("not available"))
        << Qt::endl;

    const auto each = [](const auto &work) {
        return [&work] {
            for (int i = 0; i < Looks; ++i)
                work();
        };
    };
    const auto askIdle = [&] { (void)platform.idleMSecs(); };
    out << QStringLiteral("One question to the idle service: %1 µs wall, %2 µs processor; one look of the watch "
                          "between them: %3 µs wall (means of %4)")
               .arg(timeMs(each(askIdle)) * 1000.0 / Looks, 0, 'f', 1)
               .arg(cpuMs(each(askIdle)) * 1000.0 / Looks, 0, 'f', 1)
               .arg(timeMs(each(look)) * 1000.0 / Looks, 0, 'f', 1)
               .arg(Looks)
        << Qt::endl;
    watch.reset();

    const double tickAlone = wakeUps(seconds, [] {});
    const double tickLooking = wakeUps(seconds, look);
    out << QStringLiteral("Context switches per second over %1 s: one-second tick alone %2, tick with a look %3")
               .arg(seconds)
               .arg(tickAlone, 0, 'f', 1)
               .arg(tickLooking, 0, 'f', 1)
        << Qt::endl;
    return found >= 0 ? 0 : 1;
}
