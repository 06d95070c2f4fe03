/*
 * Paints one page of a report as a white sheet on grey and scrolls it by hand. A change of
 * document, page, zoom or window size goes through updateScrollBars(), and paintEvent() then asks
 * paperRect() where the sheet lies. Sizes come from one chain: paperAt100() gives the real size,
 * zoom() fits it to room(), and paperPixels() scales and rounds it. FCurrentPage stays inside the
 * page list, or at 0 when there are no pages, so pageCount() is tested before the list is indexed.
 */
#include "evaluation/ui/ReportPreviewView.h"

#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportPainter.h"

#include <QPainter>
#include <QScrollBar>

namespace {

const QColor Background(0xF0, 0xF0, 0xF0);
const QColor PaperEdge(0xDA, 0xDA, 0xDA);
constexpr int ShadowWidth = 4;
constexpr int ScrollMargin = 10;

} // namespace

ReportPreviewView::ReportPreviewView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
}

void ReportPreviewView::setDocument(std::shared_ptr<const ReportDocument> document)
{
    FDocument = std::move(document);
    FCurrentPage = 0;
    updateScrollBars();
    viewport()->update();
}

int ReportPreviewView::pageCount() const
{
    return FDocument ? int(FDocument->pages.size()) : 0;
}

void ReportPreviewView::setCurrentPage(int page)
{
    // Choosing the current page again is ignored too, which keeps its scroll position.
    if (page < 0 || page >= pageCount() || page == FCurrentPage)
        return;
    FCurrentPage = page;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void ReportPreviewView::SetZoomMode(int aMode)
{
    FZoom.SetZoomMode(aMode, paperAt100(), room());
    updateScrollBars();
    viewport()->update();
    emit zoomChanged(zoom());
}

int ReportPreviewView::zoom() const
{
    return FZoom.zoom(paperAt100(), room());
}

// The paper at 100 %: its real size on this screen.
QSizeF ReportPreviewView::paperAt100() const
{
    if (pageCount() == 0)
        return {};
    const QSize paper = FDocument->pages[std::size_t(FCurrentPage)].paper();
    // Paper is measured in hundredths of a millimetre, 2540 to the inch: 21000 wide at 96 dpi
    // gives about 794 pixels.
    return QSizeF(paper.width() / 2540.0 * logicalDpiX(), paper.height() / 2540.0 * logicalDpiY());
}

QSizeF ReportPreviewView::room() const
{
    // Both margins and the shadow take 2 * 10 + 4 = 24 pixels, so a viewport 800 wide leaves 776.
    const int around = 2 * ScrollMargin + ShadowWidth;
    return QSizeF(qMax(1, viewport()->width() - around), qMax(1, viewport()->height() - around));
}

QSize ReportPreviewView::paperPixels() const
{
    return (paperAt100() * zoom() / 100.0).toSize();
}

// With paper 794 wide in a viewport of 1000, contentWidth is 818 and left is (1000 - 794 - 4) / 2
// = 101. Vertically the paper is not centred.
QRect ReportPreviewView::paperRect() const
{
    const QSize paper = paperPixels();
    const int contentWidth = paper.width() + 2 * ScrollMargin + ShadowWidth;
    // Narrower than the window: centred; wider: scrolled.
    const int left = contentWidth < viewport()->width() ? (viewport()->width() - paper.width() - ShadowWidth) / 2
                                                        : ScrollMargin - horizontalScrollBar()->value();
    return QRect(QPoint(left, ScrollMargin - verticalScrollBar()->value()), paper);
}

void ReportPreviewView::updateScrollBars()
{
    const QSize paper = paperPixels();
    const QSize content(paper.width() + 2 * ScrollMargin + ShadowWidth,
                        paper.height() + 2 * ScrollMargin + ShadowWidth);
    // Content 1147 high in a viewport of 600 scrolls from 0 to 547; content that fits gets the
    // range 0 to 0.
    horizontalScrollBar()->setRange(0, qMax(0, content.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, qMax(0, content.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ReportPreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Background);
    if (pageCount() == 0)
        return;
    const QRect paper = paperRect();
    painter.fillRect(paper.translated(ShadowWidth, ShadowWidth), PaperEdge);
    painter.fillRect(paper, Qt::white);
    ReportPainter::drawPage(painter, FDocument->pages[std::size_t(FCurrentPage)], paper);
    painter.setPen(PaperEdge);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
    // -1.
    painter.drawRect(paper.adjusted(0, 0, -1, -1));
}

void ReportPreviewView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportPreviewView::scrollContentsBy(int, int)
{
    viewport()->update();
}
