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

// Captions in "Roboto" 10 pt, which the program draws 13 pixels high.
void checkCaptionFonts(const QWidget &holder, int expectedBars)
{
    const QList<TBRVToolBar *> bars = holder.findChildren<TBRVToolBar *>();
    QCOMPARE(bars.size(), expectedBars);
    for (const TBRVToolBar *bar : bars) {
        QVERIFY2(bar->ShowCaptions(), qPrintable(bar->objectName()));
        QCOMPARE(bar->Font().family(), QStringLiteral("Roboto"));
        QCOMPARE(bar->Font().pixelSize(), 13);
    }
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
        QTest::addColumn<int>("bars");
        QTest::newRow("home") << int(fcTracking) << 1;
        QTest::newRow("persons") << int(fcPersonen) << 1;
        QTest::newRow("projects") << int(fcProjekte) << 1;
        QTest::newRow("evaluation") << int(fcAuswertung) << 1;
    }
    void captionedBarsUseTheHouseFont()
    {
        QFETCH(int, page);
        QFETCH(int, bars);
        TestDatabase db;
        QWidget owner;
        std::unique_ptr<FrameBase> frame(CreateProgramFrame(FrameClass(page), &owner));
        QVERIFY(frame);
        checkCaptionFonts(*frame, bars);
    }

    void theListDialogsAndDetailBarsToo()
    {
        TestDatabase db;
        TDLG_Bereiche areas(nullptr);
        checkCaptionFonts(areas, 1);
        QWidget details;
        FormParts::toolBar(&details, QStringLiteral("ToolBar_Dokumente"), 72, {});
        checkCaptionFonts(details, 1);
    }
};

TEMPULIN_TEST(TestToolBarFonts)
#include "tst_ToolBarFonts.moc"
