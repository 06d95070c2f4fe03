#include "platform/OtherCoreThread.h"

namespace {

// The cores this thread may use without the one it runs on; false when there
// is no other.
bool otherCores(const cpu_set_t &allowed, cpu_set_t &others)
{
    const int current = sched_getcpu();
    if (current < 0 || current >= CPU_SETSIZE || !CPU_ISSET(current, &allowed) || CPU_COUNT(&allowed) < 2)
        return false;
    others = allowed;
    CPU_CLR(current, &others);
    return true;
}

} // namespace

OtherCoreThread::OtherCoreThread(std::function<void()> work)
    : FWork(std::move(work))
{
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof(FAllowed), &FAllowed) == 0 && otherCores(FAllowed, others))
        FStarted = startOn(others);
    if (!FStarted) {
        // Started as any thread: there are no cores to give back.
        CPU_ZERO(&FAllowed);
        FStarted = pthread_create(&FThread, nullptr, run, this) == 0;
    }
    if (!FStarted)
        FWork();
}

OtherCoreThread::~OtherCoreThread()
{
    if (FStarted)
        pthread_join(FThread, nullptr);
}

bool OtherCoreThread::startOn(const cpu_set_t &cores)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    const bool started = pthread_attr_setaffinity_np(&attributes, sizeof(cores), &cores) == 0
        && pthread_create(&FThread, &attributes, run, this) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

void *OtherCoreThread::run(void *self)
{
    auto *thread = static_cast<OtherCoreThread *>(self);
    if (CPU_COUNT(&thread->FAllowed) > 0)
        sched_setaffinity(0, sizeof(thread->FAllowed), &thread->FAllowed);
    thread->FWork();
    return nullptr;
}
