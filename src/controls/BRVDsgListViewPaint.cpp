// Row and cell painting of TBRVDsgListView.
#include "controls/BRVDsgListView.h"

#include <QHeaderView>
#include <QPainter>

using BRVGraphics::toQColor;

namespace {
// Light grey, 240 in each channel.
constexpr ColorValue GridLineColor = 0xF0F0F0;
}

void TBRVDsgListView::paintRowBackground(QPainter &aPainter, const QRect &aRect, int aRow, bool aSelected) const
{
    PaintDsgRowBackground(aPainter, aRect, *FListViewColors, aRow, aSelected, hasFocus(), DrawMods);
}

// Picks the background by the column's visual position, so whichever column stands first gets the
// fixed look. The save and restore pair also ends the clip set in paintCellText, which would
// otherwise cut off the next cell.
void TBRVDsgListView::paintCell(QPainter &aPainter, const QRect &aRect, const QModelIndex &aIndex, bool aSelected) const
{
    aPainter.save();
    const bool firstColumn = header()->visualIndex(aIndex.column()) == 0;
    if (firstColumn && FFixedCols)
        paintFixedCell(aPainter, aRect, aSelected);
    else
        paintRowBackground(aPainter, aRect, aIndex.row(), aSelected);
    paintCellText(aPainter, aRect, aIndex, aSelected);
    if (FGridLines) {
        aPainter.setPen(toQColor(GridLineColor));
        aPainter.drawLine(aRect.right(), aRect.top(), aRect.right(), aRect.bottom());
        aPainter.drawLine(aRect.left(), aRect.bottom(), aRect.right(), aRect.bottom());
    }
    aPainter.restore();
}

// The first column painted like a header cell.
void TBRVDsgListView::paintFixedCell(QPainter &aPainter, const QRect &aRect, bool aSelected) const
{
    const TListViewColors &k = *FListViewColors;
    // A selected cell is split in the middle and its lower half mirrors the upper one; otherwise
    // the split is at a third, as in the header. Height 18 gives 9 or 6 rows above the split.
    const int split = aRect.top() + (aSelected ? aRect.height() / 2 : aRect.height() / 3);
    BRVGraphics::fillVertical(aPainter, QRect(aRect.left(), aRect.top(), aRect.width(), split - aRect.top()),
                              toQColor(k.HeaderColor1()), toQColor(k.HeaderColor2()));
    const QRect lower(QPoint(aRect.left(), split), aRect.bottomRight());
    if (aSelected)
        BRVGraphics::fillVertical(aPainter, lower, toQColor(k.HeaderColor2()), toQColor(k.HeaderColor1()));
    else
        BRVGraphics::fillVertical(aPainter, lower, toQColor(k.HeaderColor3()), toQColor(k.HeaderColor4()));
    if (FHeaderFrame) {
        aPainter.setPen(toQColor(k.LineColor()));
        aPainter.drawLine(aRect.left(), aRect.bottom() - 1, aRect.right(), aRect.bottom() - 1);
        // Stops just above the bottom line, so the two meet without overlapping.
        aPainter.drawLine(aRect.right(), aRect.top(), aRect.right(), aRect.bottom() - 2);
    }
}

// The check state is read from logical column 0, so all cells of a row take one colour; a row
// without a check state reads as 0 and counts as unchecked. ColorValue has red in its lowest byte,
// so 0x00008B is the dark red (139, 0, 0).
QColor TBRVDsgListView::TextColor(const QModelIndex &aIndex) const
{
    const bool checked = FCheckedOn && aIndex.siblingAtColumn(0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (isEnabled())
        return checked ? toQColor(0x00008B) : QColor(Qt::black);
    return checked ? toQColor(0x3A3A8B) : toQColor(0x808080);
}

void TBRVDsgListView::paintCellText(QPainter &aPainter, const QRect &aRect, const QModelIndex &aIndex,
                                    bool aSelected) const
{
    QFont cellFont = font();
    cellFont.setBold(SelBold && aSelected);
    aPainter.setFont(cellFont);
    aPainter.setPen(TextColor(aIndex));
    const bool firstColumn = header()->visualIndex(aIndex.column()) == 0;
    // The row number, counted from 1, replaces the cell's own text; neither the column's alignment
    // nor CenterCaption applies to it.
    if (firstColumn && FIndexDraw) {
        const QRect numberRect(QPoint(aRect.left(), aRect.top() + 1), QPoint(aRect.right() - 6, aRect.bottom()));
        aPainter.drawText(numberRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                          QString::number(aIndex.row() + 1));
        return;
    }
    Qt::Alignment horizontal = columnAlignment(aIndex.column());
    if (firstColumn && CenterCaption)
        horizontal = Qt::AlignHCenter;
    const int left = aRect.left() + 6;
    // In a cell 100 wide starting at 0, the text rectangle begins at 6. For right-aligned text it
    // ends at pixel 93, leaving 6 free; otherwise it runs to the cell's last pixel, 99.
    const int right = horizontal & Qt::AlignRight ? left + aRect.width() - 12 : left + aRect.width() - 6;
    const QRect textRect(QPoint(left, aRect.top() + 1), QPoint(right - 1, aRect.bottom()));
    // Long text is cut at the cell instead of running into the next column.
    aPainter.setClipRect(textRect.intersected(aRect));
    aPainter.drawText(textRect, int(horizontal) | Qt::AlignTop | Qt::TextSingleLine,
                      aIndex.data(Qt::DisplayRole).toString());
}
