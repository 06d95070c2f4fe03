/*
 * Builds the program's pages, the areas dialog and a detail bar, and checks the caption font of
 * the tool bar in each. All cases go through checkCaptionFont, which searches the widget tree, so
 * a bar counts only if it is a descendant of the widget passed in.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "app/FrameFactory.h"
#include "common/Unit_Var.h"
#include "controls/BRVToolBar.h"
#include "controls/FormParts.h"
#include "controls/FrameBase.h"
#include "projects/ui/Unit_DLG_Bereiche.h"

#include <QTest>

#include <memory>

namespace {

// The one captioned bar of a window: captions in "Roboto" 10 pt, which the
// program draws 13 pixels high.
void checkCaptionFont(const QWidget &holder)
{
    const QList<TBRVToolBar *> bars = holder.findChildren<TBRVToolBar *>();
    // Guards the calls to first(), which needs a non-empty list. A failure returns from this
    // helper only; the calling test carries on, marked as failed.
    QCOMPARE(bars.size(), 1);
    QVERIFY(bars.first()->ShowCaptions());
    QCOMPARE(bars.first()->Font().family(), QStringLiteral("Roboto"));
    QCOMPARE(bars.first()->Font().pixelSize(), 13);
}

} // namespace

class TestToolBarFonts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetProgramState(); }

    void captionedBarsUseTheHouseFont_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("home") << int(fcTracking);
        QTest::newRow("persons") << int(fcPersonen);
        QTest::newRow("projects") << int(fcProjekte);
        QTest::newRow("evaluation") << int(fcAuswertung);
    }
    void captionedBarsUseTheHouseFont()
    {
        QFETCH(int, page);
        TestDatabase db;
        QWidget owner;
        // Declared after the owner, so the frame is deleted first and the owner cannot delete it a
        // second time.
        std::unique_ptr<FrameBase> frame(CreateProgramFrame(FrameClass(page), &owner));
        QVERIFY(frame);
        checkCaptionFont(*frame);
    }

    void theListDialogsAndDetailBarsToo()
    {
        TestDatabase db;
        TDLG_Bereiche areas(nullptr);
        checkCaptionFont(areas);
        QWidget details;
        FormParts::toolBar(&details, QStringLiteral("ToolBar_Dokumente"), 72, {});
        checkCaptionFont(details);
    }
};

TEMPULIN_TEST(TestToolBarFonts)
#include "tst_ToolBarFonts.moc"
