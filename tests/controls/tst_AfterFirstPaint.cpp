#include "TestRegistry.h"
#include "controls/AfterFirstPaint.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class CountedPaints final : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class TestAfterFirstPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Not before the first paint, once after it, and not again for later paints
    // or when the latest moment passes.
    void runsOnceRightAfterTheFirstPaint()
    {
        CountedPaints window;
        QObject context;
        int runs = 0;
        int paintsBefore = 0;
        window.resize(80, 40);
        const auto work = [&] {
            ++runs;
            paintsBefore = window.paints;
        };
        RunAfterFirstPaint(&window, &context, work, 300);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QTRY_COMPARE(runs, 1);
        QCOMPARE(paintsBefore, 1);
        window.repaint();
        QTest::qWait(400);
        QCOMPARE(runs, 1);
    }

    // A widget never painted (a window started minimised) gets the work at the
    // latest moment; a context that went takes the work with it.
    void theLatestMomentAndAContextThatWent()
    {
        QWidget hidden;
        QObject context;
        int runs = 0;
        const auto count = [&] { ++runs; };
        RunAfterFirstPaint(&hidden, &context, count, 50);
        QTRY_COMPARE(runs, 1);

        auto gone = std::make_unique<QObject>();
        int goneRuns = 0;
        const auto countGone = [&] { ++goneRuns; };
        RunAfterFirstPaint(&hidden, gone.get(), countGone, 50);
        gone.reset();
        QTest::qWait(150);
        QCOMPARE(goneRuns, 0);
    }
};

TEMPULIN_TEST(TestAfterFirstPaint)
#include "tst_AfterFirstPaint.moc"
