#pragma once

#include <functional>

// Runs an effect of a fixed duration and returns only when it is over. The
// window keeps painting meanwhile (a local event loop, not a sleep); user input
// waits until the effect has finished, so a click cannot re-enter it.
namespace BRVLocalLoop {

// step receives the progress 0.0 .. 1.0; the last call always passes 1.0.
void runTimed(int durationMs, const std::function<void(double aProgress)> &step);

} // namespace BRVLocalLoop
