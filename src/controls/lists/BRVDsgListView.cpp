/*
 * Turns QTreeWidget into a flat report list with its own header, cell drawing, row tooltips and
 * border. The delegate sends cells to paintCell and the header reads its colours and flags from
 * the list, so changes that concern both go through Repaint. Mouse moves and tooltip events meet
 * in updateHint, which keeps the widget's tooltip equal to the text of the row under the mouse.
 * Sorting and searching work on the top-level items directly, and updateGeometries makes room for
 * header and border each time the base class lays out the view.
 */
#include "controls/lists/BRVDsgListView.h"

#include "controls/lists/BRVDsgHeaderView.h"
#include "controls/lists/BRVDsgSort.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

using BRVGraphics::toQColor;

namespace {

// In milliseconds; without it Qt would choose the time from the length of the text.
constexpr int HintShowMs = 10000;

class ListViewCellDelegate final : public QStyledItemDelegate
{
public:
    explicit ListViewCellDelegate(TBRVDsgListView *aList)
        : QStyledItemDelegate(aList)
        , FList(aList)
    { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        FList->paintCell(*painter, option.rect, index, option.state & QStyle::State_Selected);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TBRVDsgListView::RowHeight};
    }

private:
    TBRVDsgListView *FList;
};

// Restores the normal cursor however the search ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy would
    // restore twice.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

TBRVDsgListView::TBRVDsgListView(QWidget *parent)
    : QTreeWidget(parent)
    , FListViewColors(new TListViewColors(this))
    , FHeader(new BRVDsgHeaderView(this))
{
    setHeader(FHeader);
    // A new QTreeWidget starts with one column; from zero, the first AddColumn creates column 0.
    setColumnCount(0);
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    // The rows show the focus by their colours; no focus frame on top.
    setAllColumnsShowFocus(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, mouseMoveEvent would come only while a button is held, and the hint would
    // not follow the mouse.
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Arial"), 10));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setItemDelegate(new ListViewCellDelegate(this));
    connect(FListViewColors, &TListViewColors::OnChangeColors, this, &TBRVDsgListView::Repaint);
}

void TBRVDsgListView::AddColumn(const QString &caption, int width, Qt::Alignment alignment)
{
    // The old count is the new column's index: with two columns present, the third gets index 2.
    // The column has to exist before its width can be set.
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, caption);
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    setColumnWidth(column, width);
}

Qt::Alignment TBRVDsgListView::columnAlignment(int column) const
{
    // Drops the vertical bit that AddColumn stored, so the painting code can add its own vertical
    // alignment.
    return Qt::Alignment(headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask;
}

void TBRVDsgListView::Repaint()
{
    // Rows, header and border lie on three different widgets, and updating one does not repaint
    // the others.
    viewport()->update();
    FHeader->viewport()->update();
    update();
}

void TBRVDsgListView::setBorderColor(ColorValue value)
{
    if (FBorderColor == value)
        return;
    FBorderColor = value;
    update();
}

void TBRVDsgListView::setIndexDraw(bool value)
{
    if (FIndexDraw == value)
        return;
    FIndexDraw = value;
    Repaint();
}

void TBRVDsgListView::setFixedCols(bool value)
{
    if (FFixedCols == value)
        return;
    FFixedCols = value;
    Repaint();
}

void TBRVDsgListView::setCheckedOn(bool value)
{
    if (FCheckedOn == value)
        return;
    FCheckedOn = value;
    Repaint();
}

void TBRVDsgListView::setHeaderFrame(bool value)
{
    if (FHeaderFrame == value)
        return;
    FHeaderFrame = value;
    Repaint();
}

void TBRVDsgListView::setGridLines(bool value)
{
    FGridLines = value;
    Repaint();
}

void TBRVDsgListView::setListViewStyle(TDSGStyle value)
{
    FListViewStyle = value;
    FListViewColors->setStyle(value);
}

// Sorting only reorders: the current row and the selection stay where they
// were, and the window hears of no selection change, as none took place.
void TBRVDsgListView::setColumnSort(int column)
{
    // Stored before the range check, so ColumnSort() also returns a value that sorted nothing.
    FColumnSort = column;
    if (column < 0 || column >= columnCount())
        return;
    // Both must be read before the rows are taken out, because removing the items loses the
    // current row and the selection.
    QTreeWidgetItem *current = currentItem();
    const QList<QTreeWidgetItem *> selected = selectedItems();
    // This silences the list's own signals but not those of its model, so the view still follows
    // the rows as they leave and return.
    const QSignalBlocker quiet(this);
    QList<QTreeWidgetItem *> rows;
    // Taken items no longer belong to the tree; until addTopLevelItems gives them back, only this
    // list holds them, so nothing may return in between.
    while (topLevelItemCount() > 0)
        rows.append(takeTopLevelItem(0));
    const TSortStyle style = SortStyle;
    // Stable, so rows that compare equal keep their earlier order: sorting by name and then by
    // date leaves the names in order within one date.
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return BRVDsgSort::compare(style, a->text(column), b->text(column)) < 0;
    });
    addTopLevelItems(rows);
    // NoUpdate moves the current row without selecting it; the loop below restores the selection
    // separately.
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem *row : selected)
        row->setSelected(true);
    viewport()->update();
}

QTreeWidgetItem *TBRVDsgListView::FindSubItem(int aSubIndex, const QString &aFindString, bool aAutoSelect)
{
    // Every text contains the empty string, so an empty search would hit the first row.
    if (aFindString.isEmpty() || topLevelItemCount() == 0)
        return nullptr;
    const BusyCursor busy;
    const QString wanted = aFindString.toUpper();
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = topLevelItem(row);
        // Sub-item 0 is column 1, since column 0 holds the caption. An index that is negative or
        // beyond the columns matches no row, but the loop still runs and deselects them.
        const int column = aSubIndex + 1;
        const bool hasSubItem = aSubIndex >= 0 && column < columnCount();
        if (hasSubItem && item->text(column).toUpper().contains(wanted)) {
            if (aAutoSelect) {
                setCurrentItem(item);
                item->setSelected(true);
                scrollToItem(item);
            }
            return item;
        }
        // Rows passed over lose their selection even without aAutoSelect; the search then reports
        // its hit through the return value alone.
        item->setSelected(false);
    }
    return nullptr;
}

QString TBRVDsgListView::rowHintText(const QTreeWidgetItem *item) const
{
    // itemAt gives null below the last row, which leads to an empty tooltip.
    if (!item)
        return {};
    QString text;
    // With FIndexDraw the first column shows a row number instead of this text.
    if (!FIndexDraw)
        text = headerItem()->text(0) + QStringLiteral(": ") + item->text(0) + QLatin1Char('\n');
    // Only the sub-items the row has and that have a column of their own.
    QStringList lines;
    const int lastColumn = std::min(item->columnCount(), columnCount());
    // A row with five texts in a list of three columns gives lines for columns 1 and 2 only.
    for (int column = 1; column < lastColumn; ++column) {
        const QString caption = headerItem()->text(column);
        lines.append(caption.isEmpty() ? item->text(column) : caption + QStringLiteral(": ") + item->text(column));
    }
    return text + lines.join(QLatin1Char('\n'));
}

void TBRVDsgListView::updateHint(const QPoint &viewportPos)
{
    const QString hint = rowHintText(itemAt(viewportPos));
    // Moving within one row gives the same text, and returning here keeps the visible tooltip from
    // being hidden at each mouse move.
    if (hint == toolTip())
        return;
    setToolTip(hint);
    QToolTip::hideText();
}

void TBRVDsgListView::mouseMoveEvent(QMouseEvent *event)
{
    QTreeWidget::mouseMoveEvent(event);
    updateHint(event->position().toPoint());
}

bool TBRVDsgListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Worked out afresh because scrolling can bring another row under a mouse that has not
        // moved. The position is relative to the viewport, as itemAt expects.
        updateHint(help->pos());
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTip(), viewport(), {}, HintShowMs);
        // Handled here, so the base class does not go on to ask the delegate for an item tooltip.
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

bool TBRVDsgListView::event(QEvent *event)
{
    const bool handled = QTreeWidget::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        painter.setPen(toQColor(FBorderColor));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

void TBRVDsgListView::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    // Selected rows look different with and without the focus, so the viewport is redrawn on both
    // changes.
    viewport()->update();
}

void TBRVDsgListView::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void TBRVDsgListView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    viewport()->update();
}

// The tree view gives the header and the rows the whole widget; the border
// needs one pixel on every side.
void TBRVDsgListView::updateGeometries()
{
    // The base class has to run first, as it sets margins and header position itself; the values
    // below replace them.
    QTreeWidget::updateGeometries();
    // setViewportMargins can resize the viewport and so lead back into this method. The flag ends
    // that nested call here, which would otherwise recurse.
    if (FPlacing)
        return;
    FPlacing = true;
    const int headerHeight = FHeader->isHidden() ? 0 : FHeader->sizeHint().height();
    setViewportMargins(1, headerHeight + 1, 1, 1);
    // Read only after the margins are set. With a 25-pixel header the rows start at y 26 and the
    // header takes 1 to 25, leaving y 0 for the border.
    const QRect rows = viewport()->geometry();
    FHeader->setGeometry(rows.left(), rows.top() - headerHeight, rows.width(), headerHeight);
    FPlacing = false;
}
