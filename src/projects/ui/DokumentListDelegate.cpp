/*
 * Paints the cells of the document list entirely by itself: background, then grid lines, then
 * text. Column 0 holds what matters for the whole row: its payload decides whether text is drawn,
 * its VorhandenRole the colour of the path. The list passed to the constructor is also the parent
 * and is asked for focus, font and column alignment while painting.
 */
#include "projects/ui/DokumentListDelegate.h"

#include "common/SharedTypes.h"
#include "controls/HouseLook.h"
#include "controls/lists/BRVDsgListView.h"
#include "projects/DokumentList.h"

#include <QPainter>

namespace {

// Selection wins over striping. Rows count from 0, so the first row is white and the second gets
// the alternate colour.
QColor rowBackground(bool selected, bool focused, int row)
{
    if (selected)
        return HouseLook::color(focused ? HouseLook::SelectedRow : HouseLook::Divider);
    return HouseLook::color(row % 2 == 1 ? HouseLook::AlternateRow : HouseLook::White);
}

} // namespace

DokumentListDelegate::DokumentListDelegate(TBRVDsgListView *list)
    : QStyledItemDelegate(list)
    , FList(list)
{ }

void DokumentListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QModelIndex first = index.siblingAtColumn(0);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(option.rect, rowBackground(selected, FList->hasFocus(), index.row()));
    painter->setPen(HouseLook::color(HouseLook::Line));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    // Rows without payload stay empty.
    if (first.data(Qt::UserRole).canConvert<TDokumentData>()) {
        // The margins take 12 pixels of width: a cell 100 wide leaves 88, which is also the width
        // the text is shortened to.
        const QRect text = option.rect.adjusted(4, 2, -8, 0);
        // The font has to be set before painter->fontMetrics() measures the text below.
        painter->setFont(FList->font());
        QColor colour = HouseLook::color(HouseLook::Text);
        QString shown;
        Qt::Alignment alignment = FList->columnAlignment(index.column());
        if (index.column() == 0) {
            // The number is the row's current place in the list, not a stored value.
            shown = QString::number(index.row() + 1);
            alignment = Qt::AlignRight;
        } else if (index.column() == DateiColumn) {
            shown = ElidePathMiddle(index.data().toString(), painter->fontMetrics(), text.width());
            if (!first.data(VorhandenRole).toBool())
                colour = HouseLook::color(HouseLook::MissingFile);
        } else {
            shown = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width());
        }
        painter->setPen(colour);
        painter->drawText(text, int(alignment) | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
    painter->restore();
}

QSize DokumentListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), TBRVDsgListView::RowHeight};
}
