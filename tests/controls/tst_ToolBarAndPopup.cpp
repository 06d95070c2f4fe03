/*
 * Checks a tool bar, its buttons, a popup menu and a conversion to grey. Two fixtures give the bar
 * and the menu the modern design through a designer object, and the tests then read widths, fonts
 * and painted colours. The menu is checked in two ways: by asking measureItem() directly, and by
 * showing it and reading the places Qt's own layout gave its items. Expected text widths come from
 * font metrics, not fixed numbers, so they hold with whatever font the platform supplies for the
 * one asked for.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/BRVGraphics.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVPopupMenu.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>

using namespace ControlsTestSupport;

namespace {
// Text runs from 37 pixels into the item to 4 pixels before its right edge.
constexpr int TextRoom = 37 + 4;
} // namespace

class TestToolBarAndPopup : public QObject
{
    Q_OBJECT

    struct ModernBar {
        QWidget window;
        TBRVMenuDesigner designer;
        TBRVToolBar *bar;
        ModernBar()
            : bar(new TBRVToolBar(&window))
        {
            designer.setMenuDesign(mdMODERN);
            bar->setMenuDesigner(&designer);
            bar->setFont(QFont(QStringLiteral("Roboto"), 10));
            QImage image(24, 24, QImage::Format_RGB32);
            image.fill(Qt::white);
            // The list has one picture, so buttons added with 0 show it and those added with -1
            // have none.
            bar->setImages({image});
            window.resize(400, 60);
            window.show();
        }
    };

    // A shown menu, measured and drawn by Qt's own menu code through the style.
    struct ShownMenu {
        // Declared before the menu so that it is destroyed after it, as the menu is handed its
        // address.
        TBRVMenuDesigner designer;
        TBRVPopupMenu menu;
        ShownMenu()
        {
            designer.setMenuDesign(mdMODERN);
            menu.setMenuDesigner(&designer);
            menu.setSystemFont(false);
            // The same font the tests use for their own metrics. With the system font the computed
            // widths would not match.
            menu.setFont(QFont(QStringLiteral("Roboto"), 10));
        }
        void show()
        {
            menu.popup(QPoint(10, 10));
            // popup() returns at once, so the tests wait here until the menu is on screen before
            // they read places and colours.
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
        }
    };

private Q_SLOTS:
    // Fonts given in pixels (as all of the program's are) are held to the 13
    // pixels of 10 pt as well.
    void captionFontIsAtMostTenPoints_data()
    {
        QTest::addColumn<QFont>("given");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        // QFont's constructor takes points, so a size in pixels has to be set afterwards.
        const auto pixelFont = [](int aPixels) {
            QFont font(QStringLiteral("Roboto"));
            font.setPixelSize(aPixels);
            return font;
        };
        // QFont answers -1 for the unit it was not given in, so each row also checks that the
        // caption font keeps the unit of the given one. Sizes at or below the limit pass
        // unchanged.
        QTest::newRow("12 pt") << QFont(QStringLiteral("Roboto"), 12) << 10 << -1;
        QTest::newRow("10 pt") << QFont(QStringLiteral("Roboto"), 10) << 10 << -1;
        QTest::newRow("8 pt") << QFont(QStringLiteral("Roboto"), 8) << 8 << -1;
        QTest::newRow("16 px") << pixelFont(16) << -1 << 13;
        QTest::newRow("13 px") << pixelFont(13) << -1 << 13;
        QTest::newRow("11 px") << pixelFont(11) << -1 << 11;
    }
    void captionFontIsAtMostTenPoints()
    {
        QFETCH(QFont, given);
        QFETCH(int, points);
        QFETCH(int, pixels);
        // Set on purpose: the caption font must come back without it.
        given.setBold(true);
        const QFont caption = TBRVToolBar::captionFont(given);
        QCOMPARE(caption.pointSize(), points);
        QCOMPARE(caption.pixelSize(), pixels);
        QVERIFY(!caption.bold());
    }

    void barStartsWithTheMenuFontAndFollowsANewOne()
    {
        ModernBar f;
        // The fixture has already set a font, so the default is read from a fresh bar.
        QCOMPARE(TBRVToolBar().Font(), QApplication::font("QMenu"));
        BRVToolButton *edit = f.bar->AddButton(QStringLiteral(" Bearbeiten "), -1);
        BRVToolButton *after = f.bar->AddButton(QStringLiteral(" Neu "), -1);
        const int wide = edit->width();
        QFont small(QStringLiteral("Roboto"));
        // Well below the 13 pixel limit, so the buttons really have to shrink.
        small.setPixelSize(8);
        f.bar->setFont(small);
        QVERIFY(edit->width() < wide);
        // The second button must move up to the first one's new right edge, so a new font lays out
        // the whole row again.
        QCOMPARE(after->x(), edit->width());
    }

    void buttonStatesAndSeparator()
    {
        ModernBar f;
        BRVToolButton *menu = f.bar->AddButton(QStringLiteral("  Menü  "), 0);
        BRVToolButton *separator = f.bar->AddSeparator();
        BRVToolButton *neu = f.bar->AddButton(QStringLiteral("  &Neu  "), -1);
        QCOMPARE(separator->width(), 7);
        QCOMPARE(separator->x(), menu->width());
        QCOMPARE(menu->height(), 44);
        // Column 2 lies in the button's left margin, clear of picture and caption, so it shows the
        // plain background.
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xF1, 0xF1, 0xF1));
        enter(menu);
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xDA, 0xDA, 0xDA));
        // Still hovered at this point, so the down colour must win over the hover colour.
        menu->setDown(true);
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xCD, 0xCD, 0xCD));
        menu->setDown(false);
        leave(menu);
        // With both states undone the first colour has to return.
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xF1, 0xF1, 0xF1));
        // Column 3 is the middle of the 7 pixels: a grey line with a white one to its right.
        QCOMPARE(pixelAt(separator, QPoint(3, 20)), QColor(0xCD, 0xCD, 0xCD));
        QCOMPARE(pixelAt(separator, QPoint(4, 20)), QColor(Qt::white));
        QVERIFY(neu->width() > 7);
    }

    // Pictures made for a 2x screen take their logical size in the row.
    void highDensityImageTakesItsLogicalWidth()
    {
        QWidget window;
        auto *bar = new TBRVToolBar(&window);
        // Leaves the picture alone to decide the width.
        bar->setShowCaptions(false);
        QImage sharp(48, 48, QImage::Format_ARGB32);
        sharp.fill(Qt::black);
        sharp.setDevicePixelRatio(2);
        bar->setImages({sharp});
        BRVToolButton *button = bar->AddButton(QString(), 0);
        // 48 pixels at ratio 2 are 24 in the row, plus 7. Taken as raw pixels the button would be
        // 55 wide.
        QCOMPARE(button->width(), 24 + 7);
    }

    void greyConversion_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("grey");
        // Grey is (77 * red + 151 * green + 28 * blue) / 256, rounded down. The weights add up to
        // 256, so white stays 255, and red gives 77 * 255 / 256 = 76.
        QTest::newRow("white") << QColor(255, 255, 255) << 255;
        QTest::newRow("red") << QColor(255, 0, 0) << 76;
        QTest::newRow("green") << QColor(0, 255, 0) << 150;
        QTest::newRow("blue") << QColor(0, 0, 255) << 27;
        // (1694 + 14949 + 4676) / 256 gives 83.
        QTest::newRow("mixed") << QColor(0x16, 0x63, 0xA7) << (77 * 0x16 + 151 * 0x63 + 28 * 0xA7) / 256;
    }
    void greyConversion()
    {
        QFETCH(QColor, colour);
        QFETCH(int, grey);
        QImage image(1, 1, QImage::Format_RGB32);
        image.setPixelColor(0, 0, colour);
        QCOMPARE(BRVGraphics::greyed(image).pixelColor(0, 0), QColor(grey, grey, grey));
    }

    void itemMeasuring()
    {
        TBRVPopupMenu menu;
        menu.setSystemFont(false);
        menu.setFont(QFont(QStringLiteral("Roboto"), 10));
        QFont bold(QStringLiteral("Roboto"), 10);
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        const QFontMetrics regular(QFont(QStringLiteral("Roboto"), 10));
        QAction *plain = menu.addAction(QStringLiteral("Aktuelle Woche"));
        // Captions are drawn bold, so they are measured with the bold font. The flag makes an & in
        // the text count as a mnemonic mark and not as a character.
        const int captionWidth = boldMetrics.boundingRect(QRect(), Qt::TextShowMnemonic, plain->text()).width();
        QCOMPARE(menu.measureItem(plain), QSize(captionWidth + TextRoom, boldMetrics.lineSpacing() + 8));

        QAction *hinted = menu.addAction(QStringLiteral("Heute"));
        hinted->setStatusTip(QStringLiteral("Nur die Buchungen des heutigen Tages"));
        // The hint is the action's status tip, in the regular font. Here it is wider than the
        // short caption, so it sets the item's width, and its line is added to the height.
        const int hintWidth = regular.boundingRect(QRect(), 0, hinted->statusTip()).width();
        QCOMPARE(menu.measureItem(hinted),
                 QSize(hintWidth + TextRoom, boldMetrics.lineSpacing() + regular.lineSpacing() + 8));
        menu.setShowItemHint(false);
        QCOMPARE(menu.measureItem(hinted).height(), boldMetrics.lineSpacing() + 8);
        // Switched on again, or the next check would pass merely because hints are off.
        menu.setShowItemHint(true);

        // A hint of blanks counts as none.
        hinted->setStatusTip(QStringLiteral("   "));
        QVERIFY(!menu.hasHint(hinted));

        QAction *withKey = menu.addAction(QStringLiteral("Aktuelle Woche"));
        withKey->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
        const int keyWidth
            = boldMetrics.boundingRect(QRect(), 0, withKey->shortcut().toString(QKeySequence::NativeText)).width();
        // The shortcut shares the caption's line, so its width and a gap of 8 are added to the
        // caption's.
        QCOMPARE(menu.measureItem(withKey).width(), captionWidth + keyWidth + 8 + TextRoom);
        QCOMPARE(TBRVPopupMenu::measureSeparator(), QSize(10, 4));
    }

    void checkMarkShades_data()
    {
        QTest::addColumn<ColorValue>("checked");
        QTest::addColumn<QColor>("lighter");
        QTest::addColumn<QColor>("darker");
        QTest::newRow("modern grey") << 0xF1F1F1u << QColor(255, 255, 255) << QColor(220, 220, 220);
        // The value holds blue in its highest byte and red in its lowest: 0x99E9FD is red 253,
        // green 233, blue 153, a yellow, as the expected shades are.
        QTest::newRow("blue yellow") << 0x99E9FDu << QColor(254, 242, 194) << QColor(252, 224, 112);
    }
    void checkMarkShades()
    {
        QFETCH(ColorValue, checked);
        QFETCH(QColor, lighter);
        QFETCH(QColor, darker);
        QCOMPARE(TBRVPopupMenu::checkLighter(checked), lighter);
        QCOMPARE(TBRVPopupMenu::checkDarker(checked), darker);
    }

    void shownMenuPaintsGutterBackgroundAndHighlight()
    {
        ShownMenu f;
        QAction *action = f.menu.addAction(QStringLiteral("Heute"));
        f.menu.addAction(QStringLiteral("Gestern"));
        f.show();
        const QRect item = f.menu.actionGeometry(action);
        // Column 0 at half the item's height, from which the probes step right: 5 is in the gutter
        // and 26 on the line that closes it.
        const QPoint middle(0, item.center().y());
        QCOMPARE(pixelAt(&f.menu, middle + QPoint(5, 0)), QColor(0xF1, 0xF1, 0xF1));
        QCOMPARE(pixelAt(&f.menu, middle + QPoint(26, 0)), QColor(0xDA, 0xDA, 0xDA));
        // Near the right edge and the top, away from the text, so it shows the item's background.
        QCOMPARE(pixelAt(&f.menu, QPoint(item.right() - 2, item.top() + 3)), QColor(0xFF, 0xFB, 0xFF));
        f.menu.setActiveAction(action);
        QCOMPARE(pixelAt(&f.menu, QPoint(item.right() - 2, item.top() + 3)), QColor(0xDA, 0xDA, 0xDA));
        // The highlight runs across the gutter too, not only behind the text.
        QCOMPARE(pixelAt(&f.menu, middle + QPoint(5, 0)), QColor(0xDA, 0xDA, 0xDA));
    }

    // Every item is as wide as its texts need where they are drawn, from the
    // indent to the right margin; equal captions do not share a size.
    void shownMenuFitsBoldCaptionsAndHints()
    {
        ShownMenu f;
        QAction *plain = f.menu.addAction(QStringLiteral("Wochenübersicht drucken"));
        QAction *hinted = f.menu.addAction(QStringLiteral("Wochenübersicht drucken"));
        hinted->setStatusTip(QStringLiteral("Die Buchungen der Woche auf dem Drucker"));
        // Blank, so this item has one line and serves as the measure for the other.
        plain->setStatusTip(QStringLiteral(" "));
        f.show();
        QFont bold(QStringLiteral("Roboto"), 10);
        bold.setBold(true);
        const QFontMetrics regular(QFont(QStringLiteral("Roboto"), 10));
        const int captionNeeds = QFontMetrics(bold).horizontalAdvance(plain->text()) + TextRoom;
        const int hintNeeds = regular.horizontalAdvance(hinted->statusTip()) + TextRoom;
        // At least, not exactly: Qt gives the items of a menu column one common width, that of the
        // widest.
        QVERIFY(f.menu.actionGeometry(plain).width() >= captionNeeds);
        QVERIFY(f.menu.actionGeometry(hinted).width() >= hintNeeds);
        // The same caption with a hint must be taller by one line of the regular font.
        QCOMPARE(f.menu.actionGeometry(hinted).height(),
                 f.menu.actionGeometry(plain).height() + std::max(regular.height(), regular.lineSpacing()));
    }

    void shownMenuReportsItemsAndCheckStates()
    {
        ShownMenu f;
        QAction *week = f.menu.addAction(QStringLiteral("Aktuelle &Woche"));
        week->setCheckable(true);
        week->setChecked(true);
        f.menu.addSeparator();
        QAction *today = f.menu.addAction(QStringLiteral("Heute"));
        today->setEnabled(false);
        f.show();
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(&f.menu);
        // Ends the test here if there is no interface, since the next lines use the pointer.
        QVERIFY(menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        // The separator counts as a child, so the second action is found at index 2.
        QCOMPARE(menu->childCount(), 3);
        QAccessibleInterface *first = menu->child(0);
        QCOMPARE(first->role(), QAccessible::MenuItem);
        // The & that marks the mnemonic is not part of the name that is read out.
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Aktuelle Woche"));
        QVERIFY(first->state().checkable);
        QVERIFY(first->state().checked);
        QCOMPARE(menu->child(1)->role(), QAccessible::Separator);
        QCOMPARE(menu->child(2)->text(QAccessible::Name), QStringLiteral("Heute"));
        QVERIFY(menu->child(2)->state().disabled);
    }
};

TEMPULIN_TEST(TestToolBarAndPopup)
#include "tst_ToolBarAndPopup.moc"
