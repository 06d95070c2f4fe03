#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/buttons/BRVTileMenuButton.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuItem.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace ControlsTestSupport;

class TestTileMenu : public QObject
{
    Q_OBJECT

    // A shown window holding a menu with quick slides.
    struct Fixture {
        QWidget window;
        TBRVTileMenu *menu;
        Fixture()
            : menu(new TBRVTileMenu(&window))
        {
            window.resize(600, 400);
            menu->setGeometry(0, 0, 300, 400);
            menu->setPushTime(10);
            menu->setMenuStyle(tmsLight);
            window.show();
        }
    };

    // Notes the menu's left edge at every move.
    struct MoveRecorder : QObject {
        QList<int> &lefts;
        MoveRecorder(QWidget *aWidget, QList<int> &aLefts)
            : lefts(aLefts)
        {
            aWidget->installEventFilter(this);
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Move)
                lefts.append(static_cast<QWidget *>(watched)->x());
            return false;
        }
    };

private Q_SLOTS:
    void entriesAreLaidOutAndNumbered()
    {
        Fixture f;
        f.menu->setMenuItems({"A", " - ", "B", "-", "C"});
        QCOMPARE(f.menu->itemCount(), 5);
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
        QCOMPARE(f.menu->pos(), QPoint(0, 0));
    }

    // The menu travels: in from beyond its left edge and back out, through
    // places in between, never jumping back.
    void slidesPassThroughPlacesInBetween()
    {
        Fixture f;
        f.menu->setPushTime(200);
        f.menu->hide();
        QList<int> lefts;
        MoveRecorder recorder(f.menu, lefts);
        f.menu->ShowMenu();
        QVERIFY(lefts.size() >= 3);
        QCOMPARE(lefts.first(), -300);
        QCOMPARE(lefts.last(), 0);
        QVERIFY(std::any_of(lefts.begin(), lefts.end(), [](int x) { return x > -300 && x < 0; }));
        QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));
        lefts.clear();
        f.menu->HideMenu();
        QVERIFY(std::any_of(lefts.begin(), lefts.end(), [](int x) { return x > -300 && x < 0; }));
        QVERIFY(std::is_sorted(lefts.begin(), lefts.end() - 1, std::greater<int>()));
        QCOMPARE(lefts.last(), 0);
        QVERIFY(f.menu->isHidden());
    }

    void entriesWithoutImageStartTheirTextAtTheMargin()
    {
        Fixture f;
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(Qt::red);
        f.menu->setImages({image, image});
        f.menu->setMenuItems({"A", "B", "C"});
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
        QPainter(&symbol).fillRect(24, 24, 24, 24, Qt::red);
        symbol.setDevicePixelRatio(2);
        f.menu->setImages({symbol});
        f.menu->setMenuItems({"A"});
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
        f.menu->setMenuStyle(tmsDark);
        QCOMPARE(f.menu->Item(0)->BackColor, ColorValue(0x262626));
        QCOMPARE(pixelAt(f.menu->Item(1), QPoint(250, 2)), QColor(0x10, 0x6E, 0xBE));
        QCOMPARE(f.menu->closeButton()->SymbolUp(), TTileMenuButton::styleSymbol(tmsDark, false));
    }

    void closeButtonShowsTheStylePicturesUnlessOneIsGiven()
    {
        Fixture f;
        f.menu->setMenuStyle(tmsDark);
        TTileMenuButton *close = f.menu->closeButton();
        // What the button paints, not only what it answers.
        QCOMPARE(close->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 TTileMenuButton::styleSymbol(tmsDark, false).convertToFormat(QImage::Format_RGB32));

        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        f.menu->setMenuStyle(tmsLight);
        close->setSymbolHover(red);
        QCOMPARE(close->SymbolHover(), red);
        QCOMPARE(close->SymbolUp(), TTileMenuButton::styleSymbol(tmsLight, false));
    }

    void unstyledMenuPaintsBlack()
    {
        QWidget window;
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
        QCOMPARE(f.menu->closeButton()->x(), 210);
    }

    void heightFollowsTheParent()
    {
        Fixture f;
        f.window.resize(600, 520);
        QCOMPARE(f.menu->height(), 520);
        QCOMPARE(f.menu->width(), 300);
    }
};

TEMPULIN_TEST(TestTileMenu)
#include "tst_TileMenu.moc"
