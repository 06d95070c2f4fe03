/*
 * Feeds a callback its progress up to 1.0; for positive durations it blocks the caller in a nested
 * event loop while a 10 ms ticker runs.
 */
#include "controls/BRVLocalLoop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace BRVLocalLoop {

void runTimed(int aDurationMs, const std::function<void(double aProgress)> &aStep)
{
    if (aDurationMs <= 0) {
        aStep(1.0);
        return;
    }
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        // Late ticks are capped: 250 ms into a 200 ms run gives 1.0.
        const double progress = std::min(1.0, double(clock.elapsed()) / aDurationMs);
        aStep(progress);
        if (progress >= 1.0)
            loop.quit();
    });
    clock.start();
    aStep(0.0);
    ticker.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace BRVLocalLoop
