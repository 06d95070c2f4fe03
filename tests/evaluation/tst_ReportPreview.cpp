/*
 * Tests the zoom arithmetic on its own, with plain sizes for paper and room, and then the preview
 * widget together with the thumbnail list. Both widgets share one document, and a signal
 * connection carries the chosen page from the list to the view. The widget test builds on its own
 * earlier steps: the view must be on screen before its geometry and pixels are read.
 */
#include "ReportFixtures.h"
#include "TestRegistry.h"
#include "evaluation/PreviewZoom.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/ui/ReportPreviewView.h"
#include "evaluation/ui/ReportThumbnails.h"

#include <QIcon>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace ReportFixtures;

class TestReportPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zoomModes_data()
    {
        // The modes are applied in order to a fresh state. 1 to 4 choose a fit or 100 %, 5 and 6
        // step down and up by 10, and after a step no button is pressed, which reads as 0.
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("pressed");
        // Paper 800 x 1100 at 100 % in a room of 400 x 1100.
        QTest::newRow("starts whole page") << QList<int> {} << 50 << 3;
        // 400 / 800 gives 50 % for the width and 1100 / 1100 gives 100 % for the height; whole
        // page takes the smaller.
        QTest::newRow("page width") << QList<int> {1} << 50 << 1;
        QTest::newRow("page height") << QList<int> {2} << 100 << 2;
        QTest::newRow("100 %") << QList<int> {4} << 100 << 4;
        QTest::newRow("minus a step from the fit") << QList<int> {3, 5} << 40 << 0;
        QTest::newRow("plus two steps") << QList<int> {4, 6, 6} << 120 << 0;
        // The first four steps go from 50 to 10, and the fifth must change nothing.
        QTest::newRow("not below 10 %") << QList<int> {3, 5, 5, 5, 5, 5} << 10 << 0;
        QTest::newRow("unknown mode is whole page") << QList<int> {4, 99} << 50 << 3;
    }
    void zoomModes()
    {
        QFETCH(QList<int>, modes);
        QFETCH(int, zoom);
        QFETCH(int, pressed);
        const QSizeF paper(800, 1100);
        const QSizeF room(400, 1100);
        PreviewZoom state;
        for (int mode : modes)
            state.SetZoomMode(mode, paper, room);
        QCOMPARE(state.zoom(paper, room), zoom);
        QCOMPARE(state.pressedButton(), pressed);
    }

    void fitModesFollowTheWindowButStepsStay()
    {
        const QSizeF paper(800, 1100);
        PreviewZoom state;
        state.SetZoomMode(1, paper, QSizeF(400, 500));
        QCOMPARE(state.zoom(paper, QSizeF(1600, 500)), 200);
        // The width alone would give 12500 %, so this checks the upper limit.
        QCOMPARE(state.zoom(paper, QSizeF(100000, 500)), 1000);
        // The step starts from the 200 % that fit this room and fixes 210 %, which the narrower
        // room below no longer changes.
        state.SetZoomMode(6, paper, QSizeF(1600, 500));
        QCOMPARE(state.zoom(paper, QSizeF(400, 500)), 210);
    }

    void viewShowsTheChosenPageOnPaper()
    {
        auto document = std::make_shared<ReportDocument>(BuildTableReport(timeEntryReport(80), Paper::A4Portrait));
        ReportPreviewView view;
        view.resize(700, 520);
        view.setDocument(document);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.pressedZoomButton(), 3);
        const QRect paper = view.paperRect();
        // The whole landscape page fits: its width is the limit.
        QVERIFY(paper.width() <= 700 - 24 && paper.width() > 600);
        // Only the viewport is grabbed, so coordinates from paperRect index the image directly as
        // long as one widget unit is one pixel.
        const QImage shot = view.viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(2, 2), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(shot.pixelColor(paper.right() + 2, paper.center().y()), QColor(0xDA, 0xDA, 0xDA));
        QCOMPARE(shot.pixelColor(paper.left() + 5, paper.top() + 5), QColor(Qt::white));

        ReportThumbnails thumbnails;
        thumbnails.setDocument(document);
        QCOMPARE(thumbnails.model()->rowCount(), 3);
        // The connection has to exist before the page is chosen, as the view learns of it only
        // through this signal.
        connect(&thumbnails, &ReportThumbnails::pageChosen, &view, &ReportPreviewView::setCurrentPage);
        thumbnails.setCurrentPage(2);
        QCOMPARE(view.currentPage(), 2);
        QVERIFY(!thumbnails.model()->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

        // The spy records from here on, so the first entry belongs to the mode set next.
        QSignalSpy zoomed(&view, &ReportPreviewView::zoomChanged);
        view.SetZoomMode(4);
        QCOMPARE(zoomed.takeFirst().at(0).toInt(), 100);
        QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    }
};

TEMPULIN_TEST(TestReportPreview)
#include "tst_ReportPreview.moc"
