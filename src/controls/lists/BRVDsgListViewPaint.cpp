// Row and cell painting of TBRVDsgListView.
#include "controls/lists/BRVDsgListView.h"

#include <QHeaderView>
#include <QPainter>

using BRVGraphics::toQColor;

namespace {
// Not taken from TListViewColors, so the grid keeps its colour when the list style changes.
constexpr ColorValue GridLineColor = 0xF0F0F0;
}

void TBRVDsgListView::paintRowBackground(QPainter &painter, const QRect &rect, int row, bool selected) const
{
    // hasFocus() is asked at paint time, which is why the focus handlers have to update the
    // viewport.
    PaintDsgRowBackground(painter, rect, *FListViewColors, row, selected, hasFocus(), DrawMods);
}

void TBRVDsgListView::paintCell(QPainter &painter, const QRect &rect, const QModelIndex &index, bool selected) const
{
    painter.save();
    // Decided by the position on screen, not by the model column, so the leftmost column gets the
    // special treatment even if the columns are reordered.
    const bool firstColumn = header()->visualIndex(index.column()) == 0;
    if (firstColumn && FFixedCols)
        paintFixedCell(painter, rect, selected);
    else
        paintRowBackground(painter, rect, index.row(), selected);
    paintCellText(painter, rect, index, selected);
    if (FGridLines) {
        painter.setPen(toQColor(GridLineColor));
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    painter.restore();
}

// The first column painted like a header cell.
void TBRVDsgListView::paintFixedCell(QPainter &painter, const QRect &rect, bool selected) const
{
    const TListViewColors &k = *FListViewColors;
    // An unselected cell splits at a third, like the header; a selected one splits in the middle
    // and runs the same two colours back again. A 20-pixel row splits at 6 or at 10.
    const int split = rect.top() + (selected ? rect.height() / 2 : rect.height() / 3);
    BRVGraphics::fillVertical(painter, QRect(rect.left(), rect.top(), rect.width(), split - rect.top()),
                              toQColor(k.HeaderColor1()), toQColor(k.HeaderColor2()));
    // Starts exactly at split, as the upper part ends one pixel before it, so there is neither a
    // gap nor an overlap.
    const QRect lower(QPoint(rect.left(), split), rect.bottomRight());
    if (selected)
        BRVGraphics::fillVertical(painter, lower, toQColor(k.HeaderColor2()), toQColor(k.HeaderColor1()));
    else
        BRVGraphics::fillVertical(painter, lower, toQColor(k.HeaderColor3()), toQColor(k.HeaderColor4()));
    if (FHeaderFrame) {
        painter.setPen(toQColor(k.LineColor()));
        // The last pixel row is left out: in a cell from 0 to 19 the bottom line lies at 18 and
        // the right-hand line stops at 17.
        painter.drawLine(rect.left(), rect.bottom() - 1, rect.right(), rect.bottom() - 1);
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom() - 2);
    }
}

QColor TBRVDsgListView::TextColor(const QModelIndex &index) const
{
    // The check state is read from column 0 whatever column is being painted, so a checked row
    // changes colour as a whole. An item without a check state yields 0 and counts as unchecked.
    const bool checked = FCheckedOn && index.siblingAtColumn(0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (isEnabled())
        return checked ? toQColor(0x00008B) : QColor(Qt::black);
    return checked ? toQColor(0x3A3A8B) : toQColor(0x808080);
}

void TBRVDsgListView::paintCellText(QPainter &painter, const QRect &rect, const QModelIndex &index, bool selected) const
{
    QFont cellFont = font();
    cellFont.setBold(SelBold && selected);
    painter.setFont(cellFont);
    painter.setPen(TextColor(index));
    const bool firstColumn = header()->visualIndex(index.column()) == 0;
    // The number replaces the caption and counts positions from 1, so after a sort the rows are
    // numbered anew from the top.
    if (firstColumn && FIndexDraw) {
        const QRect numberRect(QPoint(rect.left(), rect.top() + 1), QPoint(rect.right() - 6, rect.bottom()));
        painter.drawText(numberRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                         QString::number(index.row() + 1));
        return;
    }
    Qt::Alignment horizontal = columnAlignment(index.column());
    if (firstColumn && CenterCaption)
        horizontal = Qt::AlignHCenter;
    const int left = rect.left() + 6;
    // This is one past the end of the text. In a cell from 0 to 99 the text starts at 6;
    // right-aligned text ends at 93, keeping the same 6 pixels free on the other side, while other
    // text may run up to 99.
    const int right = horizontal & Qt::AlignRight ? left + rect.width() - 12 : left + rect.width() - 6;
    const QRect textRect(QPoint(left, rect.top() + 1), QPoint(right - 1, rect.bottom()));
    painter.setClipRect(textRect.intersected(rect));
    painter.drawText(textRect, int(horizontal) | Qt::AlignTop | Qt::TextSingleLine,
                     index.data(Qt::DisplayRole).toString());
}
