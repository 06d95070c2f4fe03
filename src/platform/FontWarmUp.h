#pragma once

#include "platform/OtherCoreThread.h"

#include <functional>
#include <future>

// Reading the desktop's font configuration (every file under /etc/fonts and
// the font caches) is the largest single piece of a start: the first text a
// window measures waits for it. This reads it on a second thread while the
// toolkit connects to the display and the program settles in.
//
// Start it before the application object and wait for it before anything
// measures or draws text: two threads loading the configuration at once would
// each load all of it.
class FontWarmUp
{
public:
    FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the configuration is read; at once after the first call.
    void wait();

private:
    // In this order: the thread sets the first, and goes (joined) first.
    std::promise<void> FReadDone;
    std::shared_future<void> FRead;
    OtherCoreThread FThread;
};

// The toolkit's list of the desktop's fonts, filled on a second thread once
// the configuration is read, while the window is built without text: the
// first text measured waits for it under the toolkit's own lock instead of
// filling it itself. Text to draw ahead follows on the same thread (then).
// Create it after the application object; it waits for its thread before
// that goes.
class FontListAhead
{
public:
    explicit FontListAhead(FontWarmUp &configuration, std::function<void()> then = {});
    FontListAhead(const FontListAhead &) = delete;
    FontListAhead &operator=(const FontListAhead &) = delete;

private:
    OtherCoreThread FThread;
};
