#pragma once

#include <functional>

#include <pthread.h>
#include <sched.h>

// A thread for work done ahead of its use while the window is built, started
// on another core than its creator's. A new thread is otherwise put on its
// creator's core, and there it either waits behind the creator or takes the
// core from it, for milliseconds while the other core stands idle. Once
// running it may move to any core the process may use.
//
// With a single core it starts as any thread; where no thread can be started
// the work is done at once.
class OtherCoreThread
{
public:
    explicit OtherCoreThread(std::function<void()> work);
    // Waits for the work to end.
    ~OtherCoreThread();
    OtherCoreThread(const OtherCoreThread &) = delete;
    OtherCoreThread &operator=(const OtherCoreThread &) = delete;

private:
    bool startOn(const cpu_set_t &cores);
    static void *run(void *self);

    std::function<void()> FWork;
    cpu_set_t FAllowed {};
    pthread_t FThread {};
    bool FStarted = false;
};
