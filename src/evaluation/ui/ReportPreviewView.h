#pragma once

#include "evaluation/PreviewZoom.h"

#include <QAbstractScrollArea>

#include <memory>

struct ReportDocument;

// Shows one page of a report as paper on the preview's background, zoomed by
// the preview's zoom modes and scrolled while the scroll box is dragged.
class ReportPreviewView final : public QAbstractScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportPreviewView)

public:
    explicit ReportPreviewView(QWidget *parent = nullptr);

    void setDocument(std::shared_ptr<const ReportDocument> document);
    int pageCount() const;
    int currentPage() const { return FCurrentPage; }
    void setCurrentPage(int page);

    void SetZoomMode(int mode);
    int zoom() const;
    int pressedZoomButton() const { return FZoom.pressedButton(); }

    // Where the current page's paper lies in the viewport.
    QRect paperRect() const;

Q_SIGNALS:
    void zoomChanged(int aZoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF paperAt100() const;
    QSizeF room() const;
    QSize paperPixels() const;
    void updateScrollBars();

    std::shared_ptr<const ReportDocument> FDocument;
    int FCurrentPage = 0;
    PreviewZoom FZoom;
};
