/*
 * Pins down the colour schemes of the menu designer and the way it announces changes. A design
 * picks a full set of colours, while colours can also be set without touching the design. Each
 * such change runs the registered subscribers in the order they were added and then emits
 * OnChange. Toolbars and popup menus subscribe when they are linked to a designer, copy its
 * colours on a change, and must unsubscribe when unlinked or destroyed.
 */
#include "TestRegistry.h"

#include "controls/buttons/BRVToolBar.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVPopupMenu.h"

#include <QSignalSpy>
#include <QTest>

#include <array>

using ColourField = ColorValue TMenuColors::*;
using Scheme = std::array<ColorValue, 7>;
// QTest can carry these types in its data table only once they are declared as metatypes, at
// global scope and before their first use there. The aliases are needed too: the comma in
// std::array<ColorValue, 7> would split the macro argument in two.
Q_DECLARE_METATYPE(ColourField)
Q_DECLARE_METATYPE(Scheme)

class TestMenuDesigner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One row per colour of the scheme, one column per design, in the order
    // blue, silver, sand, flat, modern, office, windows10.
    void schemeColours_data()
    {
        // The column holds a pointer to member, so a single test body can read whichever colour
        // the row names.
        QTest::addColumn<ColourField>("field");
        QTest::addColumn<Scheme>("expected");
        // A value's position is its only link to a design. Here the third one, 0xC7DADE, is the
        // gutter of sand. Inserting a design means inserting a value at the same place in every
        // row and in the designs array below.
        QTest::newRow("GutterColor") << &TMenuColors::GutterColor << Scheme {0xEFEFEFu, 0xE5E2DDu, 0xC7DADEu, 0xEFEFEFu,
                                                                             0xF1F1F1u, 0xF1F1F1u, 0xF1F1F1u};
        QTest::newRow("LineColor") << &TMenuColors::LineColor << Scheme {0xC6C7C6u, 0xC6C7C6u, 0x748E66u, 0xC6C7C6u,
                                                                         0xDADADAu, 0xDADADAu, 0xD5D5D5u};
        QTest::newRow("ItemBackColor") << &TMenuColors::ItemBackColor
                                       << Scheme {0xFFFBFFu, 0xF0F1EFu, 0xE2E9EBu, 0xFFFBFFu,
                                                  0xFFFBFFu, 0xFFFBFFu, 0xF1F1F1u};
        QTest::newRow("ItemFontColor") << &TMenuColors::ItemFontColor
                                       << Scheme {0x6E1500u, 0x020000u, 0x000000u, 0x6E1500u,
                                                  0x000000u, 0x000000u, 0x2B2B2Bu};
        QTest::newRow("ItemHintColor") << &TMenuColors::ItemHintColor
                                       << Scheme {0x4F4D4Cu, 0x6E6C6Bu, 0x414849u, 0x282828u,
                                                  0x646464u, 0x646464u, 0x5E5E5Eu};
        QTest::newRow("ItemFontDisabled")
            << &TMenuColors::ItemFontDisabled
            << Scheme {0x8D8D8Du, 0x838180u, 0x808080u, 0x8D8D8Du, 0x8D8D8Du, 0x8D8D8Du, 0xD5D5D5u};
        // The four hover colours differ from each other only in blue, silver and sand. From flat
        // onwards they are one colour, which the hover frame repeats: 0xF3DCC0 in all five rows
        // for flat.
        QTest::newRow("ItemHoverColor1") << &TMenuColors::ItemHoverColor1
                                         << Scheme {0xE8FDFFu, 0xEEECEBu, 0xE2EBDBu, 0xF3DCC0u,
                                                    0xDADADAu, 0xF0E1D5u, 0x6FCBFEu};
        QTest::newRow("ItemHoverColor2") << &TMenuColors::ItemHoverColor2
                                         << Scheme {0x95E3FFu, 0xDDDAD5u, 0xCEDFC2u, 0xF3DCC0u,
                                                    0xDADADAu, 0xF0E1D5u, 0x6FCBFEu};
        QTest::newRow("ItemHoverColor3") << &TMenuColors::ItemHoverColor3
                                         << Scheme {0x4CD8FFu, 0xCFC7C0u, 0xC8DBBAu, 0xF3DCC0u,
                                                    0xDADADAu, 0xF0E1D5u, 0x6FCBFEu};
        QTest::newRow("ItemHoverColor4") << &TMenuColors::ItemHoverColor4
                                         << Scheme {0x9DE6FFu, 0xE2DFDAu, 0xDBE7D2u, 0xF3DCC0u,
                                                    0xDADADAu, 0xF0E1D5u, 0x6FCBFEu};
        QTest::newRow("ItemHoverFrame") << &TMenuColors::ItemHoverFrame
                                        << Scheme {0x89BBCEu, 0x969795u, 0x748E66u, 0xF3DCC0u,
                                                   0xDADADAu, 0xF0E1D5u, 0x6FCBFEu};
        // Sand joins the single-colour designs here, with 0xC7DADE in all four rows, although its
        // hover colours vary. Only blue and silver have four different values.
        QTest::newRow("ItemDownColor1") << &TMenuColors::ItemDownColor1
                                        << Scheme {0x72B1FBu, 0xCDC6BDu, 0xC7DADEu, 0xF7C991u,
                                                   0xCDCDCDu, 0xE8D2BFu, 0x00A5FFu};
        QTest::newRow("ItemDownColor2") << &TMenuColors::ItemDownColor2
                                        << Scheme {0x4085ECu, 0xB9AEA2u, 0xC7DADEu, 0xF7C991u,
                                                   0xCDCDCDu, 0xE8D2BFu, 0x00A5FFu};
        QTest::newRow("ItemDownColor3") << &TMenuColors::ItemDownColor3
                                        << Scheme {0x0B5AE1u, 0xA99C8Fu, 0xC7DADEu, 0xF7C991u,
                                                   0xCDCDCDu, 0xE8D2BFu, 0x00A5FFu};
        QTest::newRow("ItemDownColor4") << &TMenuColors::ItemDownColor4
                                        << Scheme {0x4C9FFCu, 0xCEC7BFu, 0xC7DADEu, 0xF7C991u,
                                                   0xCDCDCDu, 0xE8D2BFu, 0x00A5FFu};
        QTest::newRow("ItemDownFrame") << &TMenuColors::ItemDownFrame
                                       << Scheme {0x44657Au, 0x968A7Cu, 0x748E66u, 0xF7C991u,
                                                  0xCDCDCDu, 0xE8D2BFu, 0x00A5FFu};
        QTest::newRow("MenuBackColor") << &TMenuColors::MenuBackColor
                                       << Scheme {0xEBD0BAu, 0x464646u, 0xE2E9EBu, 0xF5E9DFu,
                                                  0xFFFFFFu, 0xFFFFFFu, 0xF1F1F1u};
        QTest::newRow("MenuFontColor") << &TMenuColors::MenuFontColor
                                       << Scheme {0x6E1500u, 0xFFFFFFu, 0x000000u, 0x6E1500u,
                                                  0x000000u, 0x000000u, 0x2B2B2Bu};
        // Differs from MenuFontColor in two designs: silver goes from 0xFFFFFF to 0x020000 and
        // flat from 0x6E1500 to 0x0A0A0A.
        QTest::newRow("MenuHoverFontColor")
            << &TMenuColors::MenuHoverFontColor
            << Scheme {0x6E1500u, 0x020000u, 0x000000u, 0x0A0A0Au, 0x000000u, 0x000000u, 0x2B2B2Bu};
        QTest::newRow("MenuFrameColor") << &TMenuColors::MenuFrameColor
                                        << Scheme {0x868686u, 0x464646u, 0x748E66u, 0x868686u,
                                                   0xDADADAu, 0xDADADAu, 0xD5D5D5u};
        QTest::newRow("MenuHoverColor1") << &TMenuColors::MenuHoverColor1
                                         << Scheme {0xC8F4FFu, 0xF8F6F5u, 0xD2E2E6u, 0xF3DCC0u,
                                                    0xDADADAu, 0xF0E1D5u, 0xF1F1F1u};
        // Equal to MenuHoverColor1 from flat onwards; blue, silver and sand need both values.
        QTest::newRow("MenuHoverColor2") << &TMenuColors::MenuHoverColor2
                                         << Scheme {0x79DCFFu, 0xD5D0CDu, 0xA5C4CBu, 0xF3DCC0u,
                                                    0xDADADAu, 0xF0E1D5u, 0xF1F1F1u};
        QTest::newRow("MenuHoverFrame") << &TMenuColors::MenuHoverFrame
                                        << Scheme {0x69BDFFu, 0x7A7877u, 0x748E66u, 0xF3DCC0u,
                                                   0xDADADAu, 0xF0E1D5u, 0xF1F1F1u};
        QTest::newRow("ToolBarBackColor")
            << &TMenuColors::ToolBarBackColor
            << Scheme {0xF5E9DFu, 0xE5E2DDu, 0xE2E9EBu, 0xF5E9DFu, 0xF1F1F1u, 0xF1F1F1u, 0xF1F1F1u};
        QTest::newRow("ToolBarFrame") << &TMenuColors::ToolBarFrame
                                      << Scheme {0xCEA27Eu, 0xAFA99Fu, 0x748E66u, 0xCEA27Eu,
                                                 0xCDCDCDu, 0xE8D2BFu, 0x2B2B2Bu};
        // Matches ToolBarFrame except in blue and silver, so a change to one of the two fields
        // must not be copied blindly to the other.
        QTest::newRow("CheckedFrame") << &TMenuColors::CheckedFrame
                                      << Scheme {0x3695F2u, 0x908080u, 0x748E66u, 0xCEA27Eu,
                                                 0xCDCDCDu, 0xE8D2BFu, 0x2B2B2Bu};
        QTest::newRow("CheckedColor") << &TMenuColors::CheckedColor
                                      << Scheme {0x99E9FDu, 0xE3DFDFu, 0xC7DADEu, 0xF5E9DFu,
                                                 0xF1F1F1u, 0xF1F1F1u, 0xF1F1F1u};
        QTest::newRow("CheckedArrow") << &TMenuColors::CheckedArrow
                                      << Scheme {0x7A3330u, 0x514040u, 0x000000u, 0x6E1500u,
                                                 0x333333u, 0x333333u, 0x2B2B2Bu};
    }
    void schemeColours()
    {
        QFETCH(ColourField, field);
        QFETCH(Scheme, expected);
        // Must keep the order of the values in each Scheme, because index i pairs a design with
        // its expected colour.
        const TMenuDesign designs[] = {mdBLUE, mdSILVER, mdSAND, mdFLAT, mdMODERN, mdOFFICE, mdWINDOWS10};
        for (size_t i = 0; i < std::size(designs); ++i) {
            // A new designer for each design keeps colours of the previous one from hiding a field
            // that was not set.
            TBRVMenuDesigner designer;
            designer.setMenuDesign(designs[i]);
            // The check is written out instead of using QCOMPARE so that the message can name the
            // design; the data row only names the field.
            if (designer.MenuColors().*field != expected[i])
                QFAIL(qPrintable(QStringLiteral("design %1: %2 instead of %3")
                                     .arg(i)
                                     .arg(designer.MenuColors().*field, 6, 16, QLatin1Char('0'))
                                     .arg(expected[i], 6, 16, QLatin1Char('0'))));
        }
    }

    void modernSchemeAsTheFormsUseIt()
    {
        // Reads the scheme through the static function, without a designer object; the values are
        // those of the fifth position in the table above.
        const TMenuColors k = TBRVMenuDesigner::schemeColors(mdMODERN);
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
        // The colours are now modern while the design still reads mdBLUE, so MenuDesign() alone
        // doesn't tell which colours are in use.
        QCOMPARE(designer.MenuDesign(), mdBLUE);
        QCOMPARE(designer.MenuColors(), TBRVMenuDesigner::schemeColors(mdMODERN));
    }

    void subscribersFirstThenTheDesigner()
    {
        TBRVMenuDesigner designer;
        QStringList order;
        // Writes "first" only if the sender passed in is the designer itself; any other object
        // would leave "?" in the list and fail the comparison.
        auto *first = new TEventChange {[&](QObject *sender) { order << (sender == &designer ? "first" : "?"); }};
        auto *second = new TEventChange {[&](QObject *) { order << "second"; }};
        designer.AddChangeEvent(first);
        designer.AddChangeEvent(second);
        // A null subscriber is accepted and dropped: it adds nothing to the order and isn't
        // counted at the end.
        designer.AddChangeEvent(nullptr);
        connect(&designer, &TBRVMenuDesigner::OnChange, this, [&] { order << "designer"; });
        designer.setMenuDesign(mdMODERN);
        // Setting the design it already has still notifies everyone, which is why the expected
        // list holds the three names twice.
        designer.setMenuDesign(mdMODERN);
        QCOMPARE(order, QStringList({"first", "second", "designer", "first", "second", "designer"}));
        order.clear();
        designer.DeleteChangeEvent(first);
        // Handing back the unchanged colours also counts as a change. The removed subscriber stays
        // silent, and the remaining one still runs before the signal.
        designer.setMenuColors(designer.MenuColors());
        QCOMPARE(order, QStringList({"second", "designer"}));
        QCOMPARE(designer.subscriberCount(), 1);
    }

    void linkedControlsFollowAndUnlink()
    {
        TBRVMenuDesigner designer;
        TBRVToolBar bar;
        TBRVPopupMenu menu;
        bar.setMenuDesigner(&designer);
        menu.setMenuDesigner(&designer);
        QCOMPARE(designer.subscriberCount(), 2);
        QStringList seenByDesigner;
        // The colours are sampled inside the OnChange handler, not after the call, because
        // listeners there may rely on the linked controls having been updated already.
        connect(&designer, &TBRVMenuDesigner::OnChange, this, [&] {
            seenByDesigner << QString::number(bar.Colors().ToolBarBackColor, 16)
                           << QString::number(menu.Colors().GutterColor, 16);
        });
        designer.setMenuDesign(mdFLAT);
        QCOMPARE(seenByDesigner, QStringList({"f5e9df", "efefef"}));
        // Passing null unlinks the bar, and the subscriber count falls from 2 to 1. The bar keeps
        // the colours it had: after the switch to modern it still shows flat's 0xF5E9DF, while the
        // linked menu moves on to 0xF1F1F1.
        bar.setMenuDesigner(nullptr);
        QCOMPARE(designer.subscriberCount(), 1);
        designer.setMenuDesign(mdMODERN);
        QCOMPARE(bar.Colors().ToolBarBackColor, 0xF5E9DFu);
        QCOMPARE(menu.Colors().GutterColor, 0xF1F1F1u);
    }

    void controlDestroyedFirstLeavesNoCallback()
    {
        TBRVMenuDesigner designer;
        {
            // The inner scope destroys the bar while the designer lives on. Its subscription has
            // to go with it, or the design change below would call into a destroyed object.
            TBRVToolBar bar;
            bar.setMenuDesigner(&designer);
        }
        QCOMPARE(designer.subscriberCount(), 0);
        designer.setMenuDesign(mdSAND);
    }
};

TEMPULIN_TEST(TestMenuDesigner)
#include "tst_MenuDesigner.moc"
