#pragma once

#include <thread>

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
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the configuration is read; at once after the first call.
    void wait();

private:
    std::thread FThread;
};
