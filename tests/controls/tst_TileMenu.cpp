/*
 * Checks a menu that slides in and out, stacks its entries below a title and scrolls them when
 * they do not fit. The tests mostly use a 300x400 menu in a shown window, fill it with
 * setMenuItems() and read places, offsets, signals or pixels. The expected numbers rest on the
 * same sizes: 56 pixels of title, 40 for an entry and 20 for a separator. Results are read right
 * after ShowMenu() and HideMenu(), so both must return only when the slide is over.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/buttons/BRVTileMenuButton.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuItem.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

using namespace ControlsTestSupport;

class TestTileMenu : public QObject
{
    Q_OBJECT

    // A shown window holding a menu with quick slides.
    struct Fixture {
        // Must stay ahead of the menu, which takes it as parent when it is built.
        QWidget window;
        TBRVTileMenu *menu;
        Fixture()
            : menu(new TBRVTileMenu(&window))
        {
            window.resize(600, 400);
            menu->setGeometry(0, 0, 300, 400);
            // 10 is the shortest time the menu accepts, which keeps the slides in these tests
            // brief.
            menu->setPushTime(10);
            // A menu without a style paints black, so tests that read light colours or look for
            // dark pixels need this.
            menu->setMenuStyle(tmsLight);
            window.show();
        }
    };

    // Notes the menu's left edge at every move.
    struct MoveRecorder : QObject {
        // Refers to the caller's list, which therefore has to live at least as long as the
        // recorder.
        QList<int> &lefts;
        MoveRecorder(QWidget *aWidget, QList<int> &aLefts)
            : lefts(aLefts)
        {
            aWidget->installEventFilter(this);
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Qt sends the move event after the widget has its new place, so x() is already the
            // new left edge.
            if (event->type() == QEvent::Move)
                lefts.append(static_cast<QWidget *>(watched)->x());
            // False lets the event go on to the menu, so recording does not disturb the slide.
            return false;
        }
    };

    // n button entries named "E0", "E1", ...
    static QStringList entries(int n)
    {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("E%1").arg(i);
        return lines;
    }

    // Whether the chevron of the hint shows in the strip above the entries
    // (below false) or at the menu's bottom: dark pixels in its middle.
    static bool hintShown(TBRVTileMenu *menu, bool below)
    {
        // A grab includes the child widgets, so the picture shows what a user would see, with
        // entries and hint together.
        const QImage image = menu->grab().toImage();
        // The strips are 20 high: rows 56 to 75 above, or 380 to 399 below in a menu 400 high.
        // Columns 140 to 159 are the middle only of a menu 300 wide, and the captions must be
        // short enough to end before them. Dark pixels tell the hint apart only in the light
        // style.
        const int top = below ? menu->height() - 20 : 56;
        for (int y = top; y < top + 20; ++y)
            for (int x = 140; x < 160; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    }

    // Whether the line lies whole in the space below the title.
    static bool inView(TBRVTileMenu *menu, int line)
    {
        const QRect item = menu->Item(line)->geometry();
        // QRect's bottom() is the last row inside, so an entry that ends flush with a menu 400
        // high has bottom 399 and still counts.
        return item.top() >= 56 && item.bottom() < menu->height();
    }

    static void wheel(QWidget *widget, int angle)
    {
        const QPointF at(50, 10);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent() delivers at once, so the caller can read the new offset on its next line.
        // One notch of a wheel is 120, and negative angles turn it down.
        QApplication::sendEvent(widget, &event);
    }

private Q_SLOTS:
    void entriesAreLaidOutAndNumbered()
    {
        Fixture f;
        // The blanks around the second line's dash are dropped, so it is a separator like the
        // fourth.
        f.menu->setMenuItems({"A", " - ", "B", "-", "C"});
        QCOMPARE(f.menu->itemCount(), 5);
        // Each top is the one before plus that line's height: 56 + 40 = 96, 96 + 20 = 116 and so
        // on.
        const int tops[] = {56, 96, 116, 156, 176};
        const int heights[] = {40, 20, 40, 20, 40};
        const int indexes[] = {0, -1, 1, -1, 2};
        for (int line = 0; line < 5; ++line) {
            TTileMenuItem *item = f.menu->Item(line);
            QCOMPARE(item->geometry(), QRect(0, tops[line], 300, heights[line]));
            QCOMPARE(item->ItemIndex, indexes[line]);
        }
        QCOMPARE(f.menu->Item(1)->ItemStyle(), tisSeparator);
        QCOMPARE(f.menu->Item(1)->Caption(), QStringLiteral("-"));
    }

    void clickHidesTheMenuThenReportsTheIndex()
    {
        Fixture f;
        f.menu->setMenuItems({"A", " - ", "B", "-", "C"});
        QStringList order;
        connect(f.menu, &TBRVTileMenu::OnHideMenu, this, [&] { order << "hide"; });
        connect(f.menu, &TBRVTileMenu::OnItemClick, this,
                [&](int index) { order << QStringLiteral("click %1 hidden=%2").arg(index).arg(f.menu->isHidden()); });
        click(f.menu->Item(4), QPoint(50, 20));
        QCOMPARE(order, QStringList({"hide", "click 2 hidden=1"}));
    }

    void separatorClickDoesNothing()
    {
        Fixture f;
        f.menu->setMenuItems({"A", "-", "B"});
        QSignalSpy clicks(f.menu, &TBRVTileMenu::OnItemClick);
        QSignalSpy hides(f.menu, &TBRVTileMenu::OnHideMenu);
        click(f.menu->Item(1), QPoint(50, 10));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(hides.count(), 0);
        QVERIFY(f.menu->isVisible());
    }

    void pushTimeOutsideItsRangeFallsBack_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        // Both ends, 10 and 1000, belong to the range. One step outside gives 100, not the nearer
        // end.
        QTest::newRow("9") << 9 << 100;
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("1000") << 1000 << 1000;
        QTest::newRow("1001") << 1001 << 100;
    }
    void pushTimeOutsideItsRangeFallsBack()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        TBRVTileMenu menu;
        menu.setPushTime(given);
        QCOMPARE(menu.PushTime(), kept);
    }

    void showAndHideSlideAndEndInPlace()
    {
        Fixture f;
        f.menu->hide();
        QSignalSpy shows(f.menu, &TBRVTileMenu::OnShowMenu);
        f.menu->ShowMenu();
        QCOMPARE(shows.count(), 1);
        QVERIFY(f.menu->isVisible());
        QCOMPARE(f.menu->pos(), QPoint(0, 0));
        f.menu->HideMenu();
        QVERIFY(f.menu->isHidden());
        // The slide out ends beyond the left edge, so the hidden menu must have been put back to
        // its place.
        QCOMPARE(f.menu->pos(), QPoint(0, 0));
    }

    // The menu travels: in from beyond its left edge and back out, through
    // places in between, never jumping back.
    void slidesPassThroughPlacesInBetween()
    {
        Fixture f;
        // The fixture's time of 10 may be too short for a step in between, so this slide gets
        // more.
        f.menu->setPushTime(200);
        f.menu->hide();
        QList<int> lefts;
        MoveRecorder recorder(f.menu, lefts);
        f.menu->ShowMenu();
        // At least a start, one place on the way and an end.
        QVERIFY(lefts.size() >= 3);
        QCOMPARE(lefts.first(), -300);
        QCOMPARE(lefts.last(), 0);
        QVERIFY(std::any_of(lefts.begin(), lefts.end(), [](int x) { return x > -300 && x < 0; }));
        QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));
        // Cleared so that the way out is judged by its own moves.
        lefts.clear();
        f.menu->HideMenu();
        QVERIFY(std::any_of(lefts.begin(), lefts.end(), [](int x) { return x > -300 && x < 0; }));
        // The last move is left out of the order check: after running down towards -300 the menu
        // jumps back to 0, which would break the falling order.
        QVERIFY(std::is_sorted(lefts.begin(), lefts.end() - 1, std::greater<int>()));
        QCOMPARE(lefts.last(), 0);
        QVERIFY(f.menu->isHidden());
    }

    void entriesWithoutImageStartTheirTextAtTheMargin()
    {
        Fixture f;
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Two pictures for three entries leave the third without one.
        f.menu->setImages({image, image});
        f.menu->setMenuItems({"A", "B", "C"});
        // 16 of margin and 24 of picture end at 40, and the text starts 8 further on. Without a
        // picture it starts at the margin itself.
        QCOMPARE(f.menu->Item(0)->TextLeft(), 48);
        QCOMPARE(f.menu->Item(2)->Symbol().isNull(), true);
        QCOMPARE(f.menu->Item(2)->TextLeft(), 16);
    }

    // A symbol made for a 2x screen has 48x48 pixels for its 24x24 place:
    // all of it is drawn there, not its top-left quarter.
    void highDensitySymbolIsDrawnWhole()
    {
        Fixture f;
        QImage symbol(48, 48, QImage::Format_RGB32);
        symbol.fill(Qt::white);
        // Painted before the pixel ratio is set, so the numbers are real pixels. At ratio 2 they
        // would be doubled and the square would fall outside the image. The unnamed painter ends
        // with this line, which frees the image for use.
        QPainter(&symbol).fillRect(24, 24, 24, 24, Qt::red);
        symbol.setDevicePixelRatio(2);
        f.menu->setImages({symbol});
        f.menu->setMenuItems({"A"});
        // The picture's place starts at (16, 8). Point 18 in it is pixel 36 of the image, in the
        // red quarter. Drawn without scaling it would be pixel 18, which is white.
        QCOMPARE(pixelAt(f.menu->Item(0), QPoint(16 + 18, 8 + 18)), QColor(Qt::red));
        QCOMPARE(f.menu->Item(0)->TextLeft(), 48);
    }

    void stylesPaintTheirPalette()
    {
        Fixture f;
        f.menu->setMenuItems({"A", "B"});
        QCOMPARE(pixelAt(f.menu, QPoint(150, 30)), QColor(0xF0, 0xF0, 0xF0));
        enter(f.menu->Item(1));
        QCOMPARE(pixelAt(f.menu->Item(1), QPoint(250, 2)), QColor(0xDA, 0xDA, 0xDA));
        // The entry is still hovered, so its highlight must change to the new palette without
        // another enter.
        f.menu->setMenuStyle(tmsDark);
        QCOMPARE(f.menu->Item(0)->BackColor, ColorValue(0x262626));
        QCOMPARE(pixelAt(f.menu->Item(1), QPoint(250, 2)), QColor(0x10, 0x6E, 0xBE));
        QCOMPARE(f.menu->closeButton()->SymbolUp(), TTileMenuButton::styleSymbol(tmsDark, false));
    }

    void closeButtonShowsTheStylePicturesUnlessOneIsGiven()
    {
        Fixture f;
        f.menu->setMenuStyle(tmsDark);
        // Below, both pictures are brought to one format first, because QImage treats images of
        // different formats as unequal.
        TTileMenuButton *close = f.menu->closeButton();
        // What the button paints, not only what it answers.
        QCOMPARE(close->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 TTileMenuButton::styleSymbol(tmsDark, false).convertToFormat(QImage::Format_RGB32));

        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        f.menu->setMenuStyle(tmsLight);
        // A picture given for hover replaces that one alone, and the normal one still comes from
        // the style.
        close->setSymbolHover(red);
        QCOMPARE(close->SymbolHover(), red);
        QCOMPARE(close->SymbolUp(), TTileMenuButton::styleSymbol(tmsLight, false));
    }

    void unstyledMenuPaintsBlack()
    {
        QWidget window;
        // Built without the fixture, since that sets a style.
        auto *menu = new TBRVTileMenu(&window);
        menu->setMenuItems({"A"});
        window.show();
        QCOMPARE(pixelAt(menu, QPoint(100, 30)), QColor(Qt::black));
        QCOMPARE(pixelAt(menu->Item(0), QPoint(250, 2)), QColor(Qt::black));
    }

    void widthChangeRelaysEntriesAndCloseButton()
    {
        Fixture f;
        f.menu->setMenuItems({"A", "-"});
        f.menu->resize(250, f.menu->height());
        QCOMPARE(f.menu->Item(0)->width(), 250);
        QCOMPARE(f.menu->Item(1)->width(), 250);
        // The button keeps its left edge 40 pixels from the menu's right: 250 - 40 = 210.
        QCOMPARE(f.menu->closeButton()->x(), 210);
    }

    // 344 pixels below the title: eight entries and a separator fit, nine
    // entries do not.
    void entriesScrollOnlyWhenTallerThanTheMenu_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("maxScroll");
        // 20 + 8 * 40 = 340 fits into 344. Nine entries need 360, which is 16 too many, and twenty
        // need 800, which is 456 too many.
        QTest::newRow("fit") << QStringList {"-"} + entries(8) << 0;
        QTest::newRow("overflow by 16") << entries(9) << 16;
        QTest::newRow("overflow by 456") << entries(20) << 456;
    }
    void entriesScrollOnlyWhenTallerThanTheMenu()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, maxScroll);
        Fixture f;
        f.menu->setMenuItems(lines);
        QCOMPARE(f.menu->overflows(), maxScroll > 0);
        // At the top only the lower hint can show, and at the end only the upper one.
        QCOMPARE(hintShown(f.menu, true), maxScroll > 0);
        QVERIFY(!hintShown(f.menu, false));
        // Far beyond the end, so the offset must be cut to the largest useful one.
        f.menu->setScrollOffset(10000);
        QCOMPARE(f.menu->scrollOffset(), maxScroll);
        QCOMPARE(f.menu->Item(0)->y(), 56 - maxScroll);
        const int last = f.menu->itemCount() - 1;
        // Scrolled to the end, the last line closes flush with the menu at 400. The lines that fit
        // end at 56 + 340 = 396.
        QCOMPARE(f.menu->Item(last)->geometry().bottom() + 1, maxScroll > 0 ? 400 : 396);
        QVERIFY(!hintShown(f.menu, true));
        QCOMPARE(hintShown(f.menu, false), maxScroll > 0);
        // A taller menu has room again.
        f.window.resize(600, 1000);
        // The menu grows with its window to 1000, which leaves 944 for at most 800, so the old
        // offset must fall back to 0.
        QVERIFY(!f.menu->overflows());
        QCOMPARE(f.menu->Item(0)->y(), 56);
    }

    void wheelScrollsByEntriesWithinTheEnds()
    {
        Fixture f;
        f.menu->setMenuItems(entries(20));
        // The entry receives the event, but the menu has to scroll.
        wheel(f.menu->Item(2), -120); // one notch down, over an entry
        QCOMPARE(f.menu->scrollOffset(), 40);
        QCOMPARE(f.menu->Item(0)->y(), 16);
        // Steps of 40 reach 440, and the next is cut to 456 at the end. Further notches change
        // nothing.
        for (int notch = 0; notch < 20; ++notch)
            wheel(f.menu, -120);
        QCOMPARE(f.menu->scrollOffset(), 456);
        // Three notches in one event count as three entries, 120 pixels, measured from the cut
        // end.
        wheel(f.menu, 3 * 120);
        QCOMPARE(f.menu->scrollOffset(), 456 - 120);
        for (int notch = 0; notch < 20; ++notch)
            wheel(f.menu, 120);
        QCOMPARE(f.menu->scrollOffset(), 0);
    }

    void keyboardFocusScrollsTheEntryIntoView()
    {
        Fixture f;
        f.menu->setMenuItems(entries(12) + QStringList {"-"} + entries(8));
        f.menu->hide();
        f.menu->ShowMenu();
        // Focus can arrive later through window events, so this check is repeated until it holds.
        QTRY_VERIFY(f.menu->hasFocus());
        QTest::keyClick(f.menu, Qt::Key_End);
        const int last = f.menu->itemCount() - 1;
        QVERIFY(f.menu->Item(last)->hasFocus());
        QVERIFY(inView(f.menu, last));
        QTest::keyClick(f.menu->Item(last), Qt::Key_Down); // wraps to the first
        QVERIFY(f.menu->Item(0)->hasFocus());
        QCOMPARE(f.menu->scrollOffset(), 0);
        // Tab walks the entries; each one it reaches is in view, clear of the hint below.
        for (int line = 1; line < 10; ++line) {
            // Sent to whatever has the focus now, since each Tab moves it on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(f.menu->Item(line)->hasFocus());
            QVERIFY(inView(f.menu, line));
            // The hint covers the lowest 20 rows, so an entry must end above row 380 to be
            // readable.
            QVERIFY(f.menu->Item(line)->geometry().bottom() < 400 - 20);
        }
        QVERIFY(f.menu->scrollOffset() > 0);
        // A new opening starts at the top.
        f.menu->HideMenu();
        f.menu->ShowMenu();
        QCOMPARE(f.menu->scrollOffset(), 0);
    }

    // Scrolled entries pass beneath the title and the close button: the title
    // area looks the same at every scroll position.
    void titleAreaStaysUntouchedByScrolledEntries()
    {
        Fixture f;
        f.menu->setCaption(QStringLiteral("Tempulin"));
        f.menu->setShowMenuLine(true);
        f.menu->setMenuItems(entries(20));
        // Taken at offset 0 as the picture for comparison.
        const QImage title = f.menu->grab(QRect(0, 0, 300, 56)).toImage();
        for (int offset : {1, 30, 40, 200, 456}) {
            f.menu->setScrollOffset(offset);
            // The division finds the entry at the title's lower edge. At 456 it is entry 11, whose
            // top is 56 + 440 - 456 = 40, so 16 of its rows lie beneath the title.
            enter(f.menu->Item(offset / 40)); // the entry beneath the title is highlighted
            QCOMPARE(f.menu->grab(QRect(0, 0, 300, 56)).toImage(), title);
        }
        f.menu->setScrollOffset(100);
        QSignalSpy hides(f.menu, &TBRVTileMenu::OnHideMenu);
        // Entries now lie beneath the title area, yet the click must still reach the button.
        click(f.menu->closeButton(), QPoint(16, 16));
        QCOMPARE(hides.count(), 1);
    }

    void heightFollowsTheParent()
    {
        Fixture f;
        f.window.resize(600, 520);
        // Height follows the window without a layout, while the width stays as it was set.
        QCOMPARE(f.menu->height(), 520);
        QCOMPARE(f.menu->width(), 300);
    }
};

TEMPULIN_TEST(TestTileMenu)
#include "tst_TileMenu.moc"
