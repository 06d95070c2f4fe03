/*
 * Paints the column header of the list view directly onto the viewport, in colours read from the
 * list's colour set at each paint. paintEvent first lays the gradients across the whole width, so
 * the area beyond the last column is covered too, and then has paintColumn redraw each visible
 * section with its lines and caption. Columns are walked in visual order, while captions and
 * alignments are looked up by logical index.
 */
#include "controls/BRVDsgHeaderView.h"

#include "controls/BRVDsgListView.h"

#include <QPainter>

using BRVGraphics::toQColor;

BRVDsgHeaderView::BRVDsgHeaderView(TBRVDsgListView *aList)
    : QHeaderView(Qt::Horizontal, aList)
    , FList(aList)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

QSize BRVDsgHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    hint.setHeight(fontMetrics().lineSpacing() + 9);
    return hint;
}

void BRVDsgHeaderView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const TListViewColors &k = *FList->ListViewColors();
    const QRect area = viewport()->rect();
    const int third = area.top() + area.height() / 3;
    BRVGraphics::fillVertical(painter, QRect(area.left(), area.top(), area.width(), third - area.top()),
                              toQColor(k.HeaderColor1()), toQColor(k.HeaderColor2()));
    BRVGraphics::fillVertical(painter, QRect(QPoint(area.left(), third), area.bottomRight()),
                              toQColor(k.HeaderColor3()), toQColor(k.HeaderColor4()));
    painter.setFont(font());
    // Hidden sections at the end must not count, or the closing line at the right edge would be
    // missing.
    int last = -1;
    for (int visual = 0; visual < count(); ++visual)
        if (!isSectionHidden(logicalIndex(visual)))
            last = visual;
    for (int visual = 0; visual <= last; ++visual)
        if (!isSectionHidden(logicalIndex(visual)))
            paintColumn(painter, visual, last);
}

void BRVDsgHeaderView::paintColumn(QPainter &aPainter, int aVisual, int aLast) const
{
    const int logical = logicalIndex(aVisual);
    const TListViewColors &k = *FList->ListViewColors();
    const int y0 = 0;
    const int y1 = viewport()->height();
    // Height 25 gives 8: rows 0 to 7 take the first gradient, rows 8 to 24 the second.
    const int third = y0 + (y1 - y0) / 3;
    const int x = sectionViewportPosition(logical);
    const int x2 = x + sectionSize(logical);
    BRVGraphics::fillVertical(aPainter, QRect(x, y0, x2 - x, third - y0), toQColor(k.HeaderColor1()),
                              toQColor(k.HeaderColor2()));
    BRVGraphics::fillVertical(aPainter, QRect(x, third, x2 - x, y1 - third), toQColor(k.HeaderColor3()),
                              toQColor(k.HeaderColor4()));
    aPainter.setPen(toQColor(k.LineColor()));
    if (FList->HeaderFrame()) {
        aPainter.drawLine(x, y0, x2 - 1, y0);
        aPainter.drawLine(x, y1 - 1, x2 - 1, y1 - 1);
        // With a fixed first column this line moves one pixel left, onto the last pixel column of
        // section 0, where paintFixedCell draws its right edge. It survives because sections are
        // painted from left to right.
        const int left = (aVisual == 1 && FList->FixedCols()) ? x - 1 : x;
        aPainter.drawLine(left, y0, left, y1 - 2);
    } else {
        if (aVisual > 0)
            aPainter.drawLine(x, y0, x, y1 - 2);
        aPainter.drawLine(x, y1 - 1, x2 - 1, y1 - 1);
    }
    // Sections draw at most their left edge, so the last visible one has to close the right side.
    if (aVisual == aLast)
        aPainter.drawLine(x2 - 1, y0, x2 - 1, y1 - 2);

    Qt::Alignment horizontal = FList->columnAlignment(logical) & Qt::AlignHorizontal_Mask;
    if (aVisual == 0 && FList->CenterCaption)
        horizontal = Qt::AlignHCenter;
    aPainter.setPen(Qt::black);
    const QRect textRect(QPoint(x + 5, y0 + 3), QPoint(x2 - 6, y1 - 4));
    aPainter.drawText(textRect, int(horizontal) | Qt::AlignTop | Qt::TextSingleLine,
                      model()->headerData(logical, Qt::Horizontal).toString());
}
