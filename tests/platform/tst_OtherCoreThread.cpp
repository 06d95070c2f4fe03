#include "TestRegistry.h"
#include "platform/OtherCoreThread.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

// Work done ahead on a second thread that starts on another core than its
// creator's and is then free to use every core the process may; its owner
// waits for it when it goes.
class TestOtherCoreThread : public QObject
{
    Q_OBJECT
private:
    struct Seen {
        std::thread::id where;
        cpu_set_t cores {};
    };
    static Seen runOnce()
    {
        Seen seen;
        OtherCoreThread thread([&seen] {
            seen.where = std::this_thread::get_id();
            sched_getaffinity(0, sizeof(seen.cores), &seen.cores);
        });
        return seen;
    }

private Q_SLOTS:
    void runsOnASecondThreadFreeToUseEveryCore_data()
    {
        QTest::addColumn<bool>("oneCore");
        QTest::newRow("every core") << false;
        QTest::newRow("one core") << true;
    }
    void runsOnASecondThreadFreeToUseEveryCore()
    {
        QFETCH(bool, oneCore);
        cpu_set_t before;
        QCOMPARE(sched_getaffinity(0, sizeof(before), &before), 0);
        cpu_set_t mine = before;
        if (oneCore) {
            CPU_ZERO(&mine);
            CPU_SET(sched_getcpu(), &mine);
            QCOMPARE(sched_setaffinity(0, sizeof(mine), &mine), 0);
        }
        const Seen seen = runOnce();
        sched_setaffinity(0, sizeof(before), &before);
        QVERIFY(seen.where != std::thread::id());
        QVERIFY(seen.where != std::this_thread::get_id());
        // Not held to the cores it started on.
        QVERIFY(CPU_EQUAL(&seen.cores, &mine));
    }
    void ownerWaitsForTheWork()
    {
        std::atomic<bool> done = false;
        {
            OtherCoreThread thread([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                done = true;
            });
        }
        QVERIFY(done);
    }
};

TEMPULIN_TEST(TestOtherCoreThread)
#include "tst_OtherCoreThread.moc"
