/*
 * Calls a step function with the elapsed progress from a 10 ms timer inside a nested event loop,
 * holding the caller until progress reaches 1.0.
 */
#include "controls/panels/BRVLocalLoop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace BRVLocalLoop {

void runTimed(int durationMs, const std::function<void(double aProgress)> &step)
{
    if (durationMs <= 0) {
        step(1.0);
        return;
    }
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        // A late tick, say at 205 of 200 ms, is clamped to 1.0, which also ends the loop.
        const double progress = std::min(1.0, double(clock.elapsed()) / durationMs);
        step(progress);
        if (progress >= 1.0)
            loop.quit();
    });
    clock.start();
    step(0.0);
    ticker.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace BRVLocalLoop
