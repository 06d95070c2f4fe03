/*
 * Shows text rows through a delegate that hands the drawing back to the list's paintRow, which
 * lays down the background, then the text, then the lines. Colours come from a TListColors child
 * whose change signal repaints the viewport. The border belongs to the outer widget and is drawn
 * in event(), in the margin the constructor keeps free around the viewport.
 */
#include "controls/lists/BRVDsgListBox.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

using BRVGraphics::toQColor;

namespace {

class ListBoxRowDelegate final : public QStyledItemDelegate
{
public:
    explicit ListBoxRowDelegate(TBRVDsgListBox *aList)
        : QStyledItemDelegate(aList)
        , FList(aList)
    { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only the rectangle, the selection bit and the display text go on to the list, so fonts,
        // colours, icons or check marks set on single items do not appear.
        FList->paintRow(*painter, option.rect, index.row(), option.state & QStyle::State_Selected,
                        index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The width follows the item's content; the height is fixed whatever the font.
        return {QStyledItemDelegate::sizeHint(option, index).width(), TBRVDsgListBox::RowHeight};
    }

private:
    TBRVDsgListBox *FList;
};

} // namespace

TBRVDsgListBox::TBRVDsgListBox(QWidget *parent)
    : QListWidget(parent)
    , FListColors(new TListColors(this))
{
    setFrameShape(QFrame::NoFrame);
    // The rows cannot paint over this one-pixel margin, which is where event() draws the border.
    setViewportMargins(1, 1, 1, 1);
    setUniformItemSizes(true);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setFontColor(Qt::black);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setItemDelegate(new ListBoxRowDelegate(this));
    connect(FListColors, &TListColors::OnChangeColors, viewport(), qOverload<>(&QWidget::update));
}

void TBRVDsgListBox::setBorderColor(ColorValue value)
{
    if (FBorderColor == value)
        return;
    FBorderColor = value;
    update();
}

void TBRVDsgListBox::setAlignment(TDsgAlign value)
{
    if (FAlignment == value)
        return;
    FAlignment = value;
    viewport()->update();
}

void TBRVDsgListBox::setListStyle(TDSGStyle value)
{
    FListStyle = value;
    // There is no update call here: repainting is left to OnChangeColors, connected in the
    // constructor.
    FListColors->setStyle(value);
}

void TBRVDsgListBox::setFontColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

void TBRVDsgListBox::paintRowBackground(QPainter &painter, const QRect &rect, int row, bool selected) const
{
    PaintDsgRowBackground(painter, rect, *FListColors, row, selected, hasFocus(), DrawMods);
}

void TBRVDsgListBox::paintRow(QPainter &painter, const QRect &rect, int row, bool selected, const QString &text) const
{
    // The view uses the same painter for the following rows, so font and pen must be put back at
    // the end.
    painter.save();
    paintRowBackground(painter, rect, row, selected);
    QFont rowFont = font();
    rowFont.setBold(SelBold && selected);
    painter.setFont(rowFont);
    painter.setPen(palette().color(QPalette::Text));
    const Qt::Alignment horizontal = FAlignment == daCenter ? Qt::AlignHCenter
        : FAlignment == daRight                             ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    const QRect textRect(QPoint(rect.left() + 2, rect.top() + 1), QPoint(rect.right() - 2, rect.bottom()));
    painter.drawText(textRect, int(horizontal) | Qt::AlignTop | Qt::TextSingleLine, text);
    if (ShowLines) {
        painter.setPen(toQColor(selected && hasFocus() ? FListColors->LineFocused() : FListColors->LineColor()));
        // The upper line falls on the bottom line of the row before, so a focused selected row
        // shows its line colour on both edges. Row 3 spans 60 to 79 and draws at 59 and 79; row 0
        // has no row above it.
        if (row > 0)
            painter.drawLine(rect.left(), rect.top() - 1, rect.right(), rect.top() - 1);
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    painter.restore();
}

bool TBRVDsgListBox::event(QEvent *event)
{
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Paint) {
        // Paint events of the viewport go through viewportEvent, so a paint event arriving here is
        // for the outer widget, and a painter on it is allowed.
        QPainter painter(this);
        painter.setPen(toQColor(FBorderColor));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

void TBRVDsgListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The selected row's background and lines depend on hasFocus(), so the rows are redrawn on
    // both focus changes.
    viewport()->update();
}

void TBRVDsgListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}
