/*
 * Checks a bar that folds its container down to the bar's own width and opens it again. A fixture
 * shows a container of a chosen width with a bar docked at its right, and the tests click the bar
 * and read widths, state and pixels. The same click folds or unfolds depending on the current
 * width, so the order of clicks within a test matters.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/panels/BRVSnapLine.h"

#include <QSignalSpy>
#include <QTest>

using namespace ControlsTestSupport;

class TestSnapLine : public QObject
{
    Q_OBJECT

    struct Thumbnails {
        // Declared first because members are built in this order and the container needs the
        // window as its parent. The window then deletes the container.
        QWidget window;
        QWidget *container;
        TBRVSnapLine *bar;
        explicit Thumbnails(int aWidth)
            : container(new QWidget(&window))
        {
            container->resize(aWidth, 200);
            bar = new TBRVSnapLine(container);
            bar->setAlignSnap(TBRVSnapLine::alRight);
            bar->setSnapStyle(slModern);
            window.resize(400, 200);
            window.show();
        }
    };

private Q_SLOTS:
    void foldsAndRestoresItsContainer()
    {
        Thumbnails f(150);
        // The bar takes the last 8 of 150 pixels, so it starts at 142 and runs the full height.
        QCOMPARE(f.bar->geometry(), QRect(142, 0, 8, 200));
        QSignalSpy changes(f.bar, &TBRVSnapLine::OnChange);
        click(f.bar);
        QCOMPARE(f.container->width(), 8);
        QVERIFY(f.bar->IsSnapped);
        QCOMPARE(f.bar->toolTip(), f.bar->SnappedHint);
        QCOMPARE(f.bar->x(), 0);
        // DoClick() does the same as a mouse click and also sends OnChange, which makes two
        // changes in all.
        f.bar->DoClick();
        QCOMPARE(f.container->width(), 150);
        QVERIFY(!f.bar->IsSnapped);
        QCOMPARE(f.bar->toolTip(), QStringLiteral("Einklappen"));
        QCOMPARE(changes.count(), 2);
    }

    void triangleShowsTheWay()
    {
        Thumbnails f(150);
        // Expanded, a right-docked bar points left: the tip is left of the centre.
        QCOMPARE(pixelAt(f.bar, QPoint(5, 97)), QColor(0x22, 0x22, 0x22));
        // Row 97 lies off the middle row, so it meets the triangle near its base but misses it
        // near the tip. Folding swaps the two columns.
        QCOMPARE(pixelAt(f.bar, QPoint(2, 97)), QColor(0xF0, 0xF0, 0xF0));
        f.bar->DoClick();
        QCOMPARE(pixelAt(f.bar, QPoint(2, 97)), QColor(0x22, 0x22, 0x22));
        QCOMPARE(pixelAt(f.bar, QPoint(5, 97)), QColor(0xF0, 0xF0, 0xF0));
    }

    void smallContainerExpandsToTheRememberedSize()
    {
        Thumbnails f(8);
        f.bar->DoClick();
        // At 8 pixels there is nothing to fold, so the first click opens the container, to 100 as
        // no wider size was seen before.
        QCOMPARE(f.container->width(), 100);
        QVERIFY(!f.bar->IsSnapped);
    }

    void edgeTooLargeForTheContainerIsDropped()
    {
        // The collapse test alone (25 > 8 + 20) would grow the container to 100.
        Thumbnails f(25);
        f.bar->EdgeSize = 20;
        f.bar->DoClick();
        // With the edge at 0 the test becomes 25 > 8, so this click folds, and the next one brings
        // back 25.
        QCOMPARE(f.bar->EdgeSize, 0);
        QCOMPARE(f.container->width(), 8);
        f.bar->DoClick();
        QCOMPARE(f.container->width(), 25);
    }

    void edgeStaysVisibleWhenFolded()
    {
        Thumbnails f(150);
        f.bar->EdgeSize = 20;
        f.bar->DoClick();
        // Folded width is bar plus edge, 8 + 20 = 28. As 28 is not more than 28, the next click
        // unfolds.
        QCOMPARE(f.container->width(), 28);
        f.bar->DoClick();
        QCOMPARE(f.container->width(), 150);
    }

    void sizeAndAlignmentRules()
    {
        TBRVSnapLine bar;
        bar.setSnapSize(3);
        // A size of 3 is raised to 6.
        QCOMPARE(bar.SnapSize(), 6);
        QCOMPARE(bar.width(), 6);
        bar.setAlignSnap(TBRVSnapLine::alClient);
        // A bar cannot fill its container, so alClient turns into alLeft.
        QCOMPARE(bar.AlignSnap(), TBRVSnapLine::alLeft);
        bar.setAlignSnap(TBRVSnapLine::alTop);
        // Docked at the top the bar lies flat, and its size counts as height.
        QCOMPARE(bar.height(), 6);
    }
};

TEMPULIN_TEST(TestSnapLine)
#include "tst_SnapLine.moc"
