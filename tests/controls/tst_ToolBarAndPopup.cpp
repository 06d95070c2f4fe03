#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/BRVGraphics.h"
#include "controls/BRVMenuDesigner.h"
#include "controls/BRVPopupMenu.h"
#include "controls/BRVToolBar.h"
#include "controls/BRVToolButton.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>

using namespace ControlsTestSupport;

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
            bar->setImages({image});
            window.resize(400, 60);
            window.show();
        }
    };

private Q_SLOTS:
    void captionFontIsAtMostTenPoints_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("drawn");
        QTest::newRow("12 pt") << 12 << 10;
        QTest::newRow("10 pt") << 10 << 10;
        QTest::newRow("8 pt") << 8 << 8;
    }
    void captionFontIsAtMostTenPoints()
    {
        QFETCH(int, given);
        QFETCH(int, drawn);
        QFont font(QStringLiteral("Roboto"), given);
        font.setBold(true);
        const QFont caption = TBRVToolBar::CaptionFont(font);
        QCOMPARE(caption.pointSize(), drawn);
        QVERIFY(!caption.bold());
    }

    void buttonStatesAndSeparator()
    {
        ModernBar f;
        TBRVToolButton *menu = f.bar->AddButton(QStringLiteral("  Menü  "), 0);
        TBRVToolButton *separator = f.bar->AddSeparator();
        TBRVToolButton *neu = f.bar->AddButton(QStringLiteral("  &Neu  "), -1);
        QCOMPARE(separator->width(), 7);
        QCOMPARE(separator->x(), menu->width());
        QCOMPARE(menu->height(), 44);
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xF1, 0xF1, 0xF1));
        enter(menu);
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xDA, 0xDA, 0xDA));
        menu->setDown(true);
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xCD, 0xCD, 0xCD));
        menu->setDown(false);
        leave(menu);
        QCOMPARE(pixelAt(menu, QPoint(2, 20)), QColor(0xF1, 0xF1, 0xF1));
        QCOMPARE(pixelAt(separator, QPoint(3, 20)), QColor(0xCD, 0xCD, 0xCD));
        QCOMPARE(pixelAt(separator, QPoint(4, 20)), QColor(Qt::white));
        QVERIFY(neu->width() > 7);
    }

    void greyConversion_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("grey");
        QTest::newRow("white") << QColor(255, 255, 255) << 255;
        QTest::newRow("red") << QColor(255, 0, 0) << 76;
        QTest::newRow("green") << QColor(0, 255, 0) << 150;
        QTest::newRow("blue") << QColor(0, 0, 255) << 27;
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
        const int captionWidth = boldMetrics.boundingRect(QRect(), Qt::TextShowMnemonic, plain->text()).width();
        QCOMPARE(menu.MeasureItem(plain), QSize(captionWidth + 34, boldMetrics.lineSpacing() + 8));

        QAction *hinted = menu.addAction(QStringLiteral("Heute"));
        hinted->setStatusTip(QStringLiteral("Nur die Buchungen des heutigen Tages"));
        const int hintWidth = regular.boundingRect(QRect(), 0, hinted->statusTip()).width();
        QCOMPARE(menu.MeasureItem(hinted),
                 QSize(hintWidth + 34, boldMetrics.lineSpacing() + regular.lineSpacing() + 8));
        menu.setShowItemHint(false);
        QCOMPARE(menu.MeasureItem(hinted).height(), boldMetrics.lineSpacing() + 8);
        menu.setShowItemHint(true);

        hinted->setStatusTip(QStringLiteral("   "));
        QVERIFY(!menu.HasHint(hinted));

        QAction *withKey = menu.addAction(QStringLiteral("Aktuelle Woche"));
        withKey->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
        const int keyWidth = boldMetrics.boundingRect(QRect(), 0, withKey->shortcut().toString(QKeySequence::NativeText)).width();
        QCOMPARE(menu.MeasureItem(withKey).width(), captionWidth + keyWidth + 8 + 34);
        QCOMPARE(TBRVPopupMenu::MeasureSeparator(), QSize(10, 4));
    }

    void checkMarkShades_data()
    {
        QTest::addColumn<TColor>("checked");
        QTest::addColumn<QColor>("lighter");
        QTest::addColumn<QColor>("darker");
        QTest::newRow("modern grey") << 0xF1F1F1u << QColor(255, 255, 255) << QColor(220, 220, 220);
        QTest::newRow("blue yellow") << 0x99E9FDu << QColor(254, 242, 194) << QColor(252, 224, 112);
    }
    void checkMarkShades()
    {
        QFETCH(TColor, checked);
        QFETCH(QColor, lighter);
        QFETCH(QColor, darker);
        QCOMPARE(TBRVPopupMenu::CheckLighter(checked), lighter);
        QCOMPARE(TBRVPopupMenu::CheckDarker(checked), darker);
    }

    void itemPaintsGutterBackgroundAndHighlight()
    {
        TBRVMenuDesigner designer;
        designer.setMenuDesign(mdMODERN);
        TBRVPopupMenu menu;
        menu.setMenuDesigner(&designer);
        QAction *action = menu.addAction(QStringLiteral("Heute"));
        QImage canvas(120, 24, QImage::Format_RGB32);
        QStyleOptionMenuItem option;
        option.rect = QRect(0, 0, 120, 24);
        option.state = QStyle::State_Enabled;
        {
            QPainter painter(&canvas);
            menu.DrawItem(painter, option, action);
        }
        QCOMPARE(canvas.pixelColor(5, 12), QColor(0xF1, 0xF1, 0xF1));
        QCOMPARE(canvas.pixelColor(26, 12), QColor(0xDA, 0xDA, 0xDA));
        QCOMPARE(canvas.pixelColor(100, 3), QColor(0xFF, 0xFB, 0xFF));
        option.state |= QStyle::State_Selected;
        {
            QPainter painter(&canvas);
            menu.DrawItem(painter, option, action);
        }
        QCOMPARE(canvas.pixelColor(100, 3), QColor(0xDA, 0xDA, 0xDA));
        QCOMPARE(canvas.pixelColor(5, 12), QColor(0xDA, 0xDA, 0xDA));
    }
};

TEMPULIN_TEST(TestToolBarAndPopup)
#include "tst_ToolBarAndPopup.moc"
