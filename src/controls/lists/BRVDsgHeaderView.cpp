/*
 * Paints the whole header in one paintEvent rather than section by section: first a background
 * over the full width, then the visible columns in visual order. Colours, frame flags and
 * alignments are read from the owning list at paint time and nothing is cached, so a change there
 * shows once the list's Repaint updates this viewport.
 */
#include "controls/lists/BRVDsgHeaderView.h"

#include "controls/lists/BRVDsgListView.h"

#include <QPainter>

using BRVGraphics::toQColor;

BRVDsgHeaderView::BRVDsgHeaderView(TBRVDsgListView *list)
    : QHeaderView(Qt::Horizontal, list)
    , FList(list)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

QSize BRVDsgHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    // Only the height is replaced, and the list's updateGeometries reserves that much room above
    // the rows. A line spacing of 16 gives 25 pixels.
    hint.setHeight(fontMetrics().lineSpacing() + 9);
    return hint;
}

void BRVDsgHeaderView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const TListViewColors &k = *FList->ListViewColors();
    const QRect area = viewport()->rect();
    const int third = area.top() + area.height() / 3;
    // This first fill also covers the stretch to the right of the last column, which paintColumn
    // does not reach. A 25-pixel header changes gradient at 8.
    BRVGraphics::fillVertical(painter, QRect(area.left(), area.top(), area.width(), third - area.top()),
                              toQColor(k.HeaderColor1()), toQColor(k.HeaderColor2()));
    BRVGraphics::fillVertical(painter, QRect(QPoint(area.left(), third), area.bottomRight()),
                              toQColor(k.HeaderColor3()), toQColor(k.HeaderColor4()));
    painter.setFont(font());
    // The last visible column is needed beforehand, since it alone draws a closing line on its
    // right. If all columns are hidden this stays -1 and the second loop does not run.
    int last = -1;
    for (int visual = 0; visual < count(); ++visual)
        if (!isSectionHidden(logicalIndex(visual)))
            last = visual;
    for (int visual = 0; visual <= last; ++visual)
        if (!isSectionHidden(logicalIndex(visual)))
            paintColumn(painter, visual, last);
}

void BRVDsgHeaderView::paintColumn(QPainter &painter, int visual, int last) const
{
    const int logical = logicalIndex(visual);
    const TListViewColors &k = *FList->ListViewColors();
    const int y0 = 0;
    const int y1 = viewport()->height();
    const int third = y0 + (y1 - y0) / 3;
    const int x = sectionViewportPosition(logical);
    const int x2 = x + sectionSize(logical);
    BRVGraphics::fillVertical(painter, QRect(x, y0, x2 - x, third - y0), toQColor(k.HeaderColor1()),
                              toQColor(k.HeaderColor2()));
    BRVGraphics::fillVertical(painter, QRect(x, third, x2 - x, y1 - third), toQColor(k.HeaderColor3()),
                              toQColor(k.HeaderColor4()));
    painter.setPen(toQColor(k.LineColor()));
    if (FList->HeaderFrame()) {
        painter.drawLine(x, y0, x2 - 1, y0);
        painter.drawLine(x, y1 - 1, x2 - 1, y1 - 1);
        // Beside a fixed column the line moves one pixel left to continue the right-hand line of
        // the fixed cells below: a first column 50 wide ends at 49, the second starts at 50, and
        // both lines lie at 49.
        const int left = (visual == 1 && FList->FixedCols()) ? x - 1 : x;
        painter.drawLine(left, y0, left, y1 - 2);
    } else {
        if (visual > 0)
            painter.drawLine(x, y0, x, y1 - 2);
        painter.drawLine(x, y1 - 1, x2 - 1, y1 - 1);
    }
    if (visual == last)
        painter.drawLine(x2 - 1, y0, x2 - 1, y1 - 2);

    Qt::Alignment horizontal = FList->columnAlignment(logical) & Qt::AlignHorizontal_Mask;
    if (visual == 0 && FList->CenterCaption)
        horizontal = Qt::AlignHCenter;
    painter.setPen(Qt::black);
    const QRect textRect(QPoint(x + 5, y0 + 3), QPoint(x2 - 6, y1 - 4));
    painter.drawText(textRect, int(horizontal) | Qt::AlignTop | Qt::TextSingleLine,
                     model()->headerData(logical, Qt::Horizontal).toString());
}
