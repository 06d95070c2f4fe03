#include "TestRegistry.h"

#include "controls/BRVMenuDesigner.h"
#include "controls/BRVPopupMenu.h"
#include "controls/BRVToolBar.h"

#include <QSignalSpy>
#include <QTest>

class TestMenuDesigner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void schemeColours_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<TColor>("gutter");
        QTest::addColumn<TColor>("itemBack");
        QTest::addColumn<TColor>("itemFont");
        QTest::addColumn<TColor>("hoverFont");
        QTest::addColumn<TColor>("downFrame");
        QTest::addColumn<TColor>("checkedArrow");
        QTest::newRow("blue") << int(mdBLUE) << 0xEFEFEFu << 0xFFFBFFu << 0x6E1500u << 0x6E1500u << 0x44657Au << 0x7A3330u;
        QTest::newRow("silver") << int(mdSILVER) << 0xE5E2DDu << 0xF0F1EFu << 0x020000u << 0x020000u << 0x968A7Cu << 0x514040u;
        QTest::newRow("sand") << int(mdSAND) << 0xC7DADEu << 0xE2E9EBu << 0x000000u << 0x000000u << 0x748E66u << 0x000000u;
        QTest::newRow("flat") << int(mdFLAT) << 0xEFEFEFu << 0xFFFBFFu << 0x6E1500u << 0x0A0A0Au << 0xF7C991u << 0x6E1500u;
        QTest::newRow("modern") << int(mdMODERN) << 0xF1F1F1u << 0xFFFBFFu << 0x000000u << 0x000000u << 0xCDCDCDu << 0x333333u;
        QTest::newRow("office") << int(mdOFFICE) << 0xF1F1F1u << 0xFFFBFFu << 0x000000u << 0x000000u << 0xE8D2BFu << 0x333333u;
        QTest::newRow("windows10") << int(mdWINDOWS10) << 0xF1F1F1u << 0xF1F1F1u << 0x2B2B2Bu << 0x2B2B2Bu << 0x00A5FFu << 0x2B2B2Bu;
    }
    void schemeColours()
    {
        QFETCH(int, design);
        QFETCH(TColor, gutter);
        QFETCH(TColor, itemBack);
        QFETCH(TColor, itemFont);
        QFETCH(TColor, hoverFont);
        QFETCH(TColor, downFrame);
        QFETCH(TColor, checkedArrow);
        TBRVMenuDesigner designer;
        designer.setMenuDesign(TMenuDesign(design));
        const TMenuColors &k = designer.MenuColors();
        QCOMPARE(k.GutterColor, gutter);
        QCOMPARE(k.ItemBackColor, itemBack);
        QCOMPARE(k.ItemFontColor, itemFont);
        QCOMPARE(k.MenuHoverFontColor, hoverFont);
        QCOMPARE(k.ItemDownFrame, downFrame);
        QCOMPARE(k.CheckedArrow, checkedArrow);
    }

    void modernSchemeAsTheFormsUseIt()
    {
        const TMenuColors k = TBRVMenuDesigner::SchemeColors(mdMODERN);
        QCOMPARE(k.ToolBarBackColor, 0xF1F1F1u);
        QCOMPARE(k.ItemHoverColor1, 0xDADADAu);
        QCOMPARE(k.ItemHoverFrame, 0xDADADAu);
        QCOMPARE(k.ItemDownColor4, 0xCDCDCDu);
        QCOMPARE(k.ToolBarFrame, 0xCDCDCDu);
        QCOMPARE(k.CheckedColor, 0xF1F1F1u);
        QCOMPARE(k.MenuBackColor, 0xFFFFFFu);
    }

    void setColorsKeepsTheDesign()
    {
        TBRVMenuDesigner designer;
        designer.SetModernColors();
        QCOMPARE(designer.MenuDesign(), mdBLUE);
        QCOMPARE(designer.MenuColors(), TBRVMenuDesigner::SchemeColors(mdMODERN));
    }

    void subscribersFirstThenTheDesigner()
    {
        TBRVMenuDesigner designer;
        QStringList order;
        auto *first = new TEventChange{[&](QObject *sender) { order << (sender == &designer ? "first" : "?"); }};
        auto *second = new TEventChange{[&](QObject *) { order << "second"; }};
        designer.AddChangeEvent(first);
        designer.AddChangeEvent(second);
        designer.AddChangeEvent(nullptr);
        connect(&designer, &TBRVMenuDesigner::OnChange, this, [&] { order << "designer"; });
        designer.setMenuDesign(mdMODERN);
        designer.setMenuDesign(mdMODERN);
        QCOMPARE(order, QStringList({"first", "second", "designer", "first", "second", "designer"}));
        order.clear();
        designer.DeleteChangeEvent(first);
        designer.setMenuColors(designer.MenuColors());
        QCOMPARE(order, QStringList({"second", "designer"}));
        QCOMPARE(designer.SubscriberCount(), 1);
    }

    void linkedControlsFollowAndUnlink()
    {
        TBRVMenuDesigner designer;
        TBRVToolBar bar;
        TBRVPopupMenu menu;
        bar.setMenuDesigner(&designer);
        menu.setMenuDesigner(&designer);
        QCOMPARE(designer.SubscriberCount(), 2);
        QStringList seenByDesigner;
        connect(&designer, &TBRVMenuDesigner::OnChange, this, [&] {
            seenByDesigner << QString::number(bar.Colors().ToolBarBackColor, 16)
                           << QString::number(menu.Colors().GutterColor, 16);
        });
        designer.setMenuDesign(mdFLAT);
        QCOMPARE(seenByDesigner, QStringList({"f5e9df", "efefef"}));
        bar.setMenuDesigner(nullptr);
        QCOMPARE(designer.SubscriberCount(), 1);
        designer.setMenuDesign(mdMODERN);
        QCOMPARE(bar.Colors().ToolBarBackColor, 0xF5E9DFu);
        QCOMPARE(menu.Colors().GutterColor, 0xF1F1F1u);
    }

    void controlDestroyedFirstLeavesNoCallback()
    {
        TBRVMenuDesigner designer;
        {
            TBRVToolBar bar;
            bar.setMenuDesigner(&designer);
        }
        QCOMPARE(designer.SubscriberCount(), 0);
        designer.setMenuDesign(mdSAND);
    }
};

TEMPULIN_TEST(TestMenuDesigner)
#include "tst_MenuDesigner.moc"
