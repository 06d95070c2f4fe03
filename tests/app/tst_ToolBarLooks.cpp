/*
 * Checks the look of the captioned tool bars on four pages, in the areas dialog and in a detail
 * bar: font, captions and border lines. The expected bottom line is the only thing that varies, so
 * it is a parameter of checkCaptionedBar, and the page rows supply it along with the page. Program
 * state is reset before each row.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "app/FrameFactory.h"
#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/FrameBase.h"
#include "controls/buttons/BRVToolBar.h"
#include "projects/ui/Unit_DLG_Bereiche.h"

#include <QTest>

#include <memory>

namespace {

// The one captioned bar of a window: captions in "Roboto" 10 pt, which the
// program draws 13 pixels high; only the home page's bar draws a line, under
// itself.
void checkCaptionedBar(const QWidget &holder, bool bottomLine)
{
    const QList<TBRVToolBar *> bars = holder.findChildren<TBRVToolBar *>();
    QCOMPARE(bars.size(), 1);
    const TBRVToolBar &bar = *bars.first();
    QVERIFY(bar.ShowCaptions());
    QCOMPARE(bar.Font().family(), QStringLiteral("Roboto"));
    // QFont::pixelSize() gives -1 for a font sized in points, so this also demands that the size
    // was set in pixels.
    QCOMPARE(bar.Font().pixelSize(), 13);
    QCOMPARE(bar.ShowTopLine(), false);
    QCOMPARE(bar.ShowBottomLine(), bottomLine);
}

} // namespace

class TestToolBarLooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetProgramState(); }

    void pageBars_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("bottomLine");
        QTest::newRow("home") << int(fcTracking) << true;
        QTest::newRow("persons") << int(fcPersonen) << false;
        QTest::newRow("projects") << int(fcProjekte) << false;
        QTest::newRow("evaluation") << int(fcAuswertung) << false;
    }
    void pageBars()
    {
        QFETCH(int, page);
        QFETCH(bool, bottomLine);
        TestDatabase db;
        QWidget owner;
        // The page travels through the data table as an int and is cast back here. The database
        // object is declared earlier and so outlives the frame.
        std::unique_ptr<FrameBase> frame(CreateProgramFrame(FrameClass(page), &owner));
        QVERIFY(frame);
        checkCaptionedBar(*frame, bottomLine);
    }

    void listDialogAndDetailBars()
    {
        TestDatabase db;
        TDLG_Bereiche areas(nullptr);
        checkCaptionedBar(areas, false);
        QWidget details;
        // The returned bar is not needed: the check finds it among the children of details.
        FormParts::toolBar(&details, QStringLiteral("ToolBar_Dokumente"), 72, {});
        checkCaptionedBar(details, false);
    }
};

TEMPULIN_TEST(TestToolBarLooks)
#include "tst_ToolBarLooks.moc"
