#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;
class ReportPage;

// The one painter of report pages: preview, thumbnails, printer and PDF all draw
// through it, so they show the same page.
namespace ReportPainter {

// Draws the page so that its paper fills the target, given in the painter's
// device coordinates. The painter's state is left as it was.
void drawPage(QPainter &painter, const ReportPage &page, const QRectF &target);

// The page on white paper as an image of that size (preview page, thumbnail).
QImage pageImage(const ReportPage &page, QSize pixelSize);

} // namespace ReportPainter
