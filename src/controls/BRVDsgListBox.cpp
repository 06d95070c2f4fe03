/*
 * Draws the rows of a list widget itself and puts a one-pixel border around them. The delegate
 * passes each item's rectangle, selection state and text to paintRow, which layers background,
 * text and separator lines. Colours come from FListColors, whose change signal repaints the
 * viewport; focus changes repaint it as well, because row colours depend on hasFocus(). The border
 * belongs to the widget and not to the viewport, so it is drawn in event() and refreshed by
 * update().
 */
#include "controls/BRVDsgListBox.h"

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
        FList->paintRow(*painter, option.rect, index.row(), option.state & QStyle::State_Selected,
                        index.data(Qt::DisplayRole).toString());
    }

    // The width follows the item but the height is fixed, which fits the uniform item sizes the
    // constructor switches on.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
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
    // Keeps one pixel free on each side for the border that event() draws; without it the viewport
    // would cover the border.
    setViewportMargins(1, 1, 1, 1);
    setUniformItemSizes(true);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setFontColor(Qt::black);
    // Copied after setFontColor, so the text colour set there is kept.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setItemDelegate(new ListBoxRowDelegate(this));
    connect(FListColors, &TListColors::OnChangeColors, viewport(), qOverload<>(&QWidget::update));
}

void TBRVDsgListBox::setBorderColor(ColorValue aValue)
{
    if (FBorderColor == aValue)
        return;
    FBorderColor = aValue;
    update();
}

void TBRVDsgListBox::setAlignment(TDsgAlign aValue)
{
    if (FAlignment == aValue)
        return;
    FAlignment = aValue;
    viewport()->update();
}

// Has no check for an unchanged value, so assigning the same style again still reaches setStyle.
void TBRVDsgListBox::setListStyle(TDSGStyle aValue)
{
    FListStyle = aValue;
    FListColors->setStyle(aValue);
}

void TBRVDsgListBox::setFontColor(const QColor &aColor)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, aColor);
    setPalette(colours);
}

void TBRVDsgListBox::paintRowBackground(QPainter &aPainter, const QRect &aRect, int aRow, bool aSelected) const
{
    PaintDsgRowBackground(aPainter, aRect, *FListColors, aRow, aSelected, hasFocus(), DrawMods);
}

void TBRVDsgListBox::paintRow(QPainter &aPainter, const QRect &aRect, int aRow, bool aSelected,
                              const QString &aText) const
{
    // The painter goes on to other rows, so font and pen must be put back at the end.
    aPainter.save();
    paintRowBackground(aPainter, aRect, aRow, aSelected);
    QFont rowFont = font();
    rowFont.setBold(SelBold && aSelected);
    aPainter.setFont(rowFont);
    aPainter.setPen(palette().color(QPalette::Text));
    const Qt::Alignment horizontal = FAlignment == daCenter ? Qt::AlignHCenter
        : FAlignment == daRight                             ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    const QRect textRect(QPoint(aRect.left() + 2, aRect.top() + 1), QPoint(aRect.right() - 2, aRect.bottom()));
    aPainter.drawText(textRect, int(horizontal) | Qt::AlignTop | Qt::TextSingleLine, aText);
    if (ShowLines) {
        aPainter.setPen(toQColor(aSelected && hasFocus() ? FListColors->LineFocused() : FListColors->LineColor()));
        // The upper line lies on the bottom pixel row of the item above and recolours its line;
        // row 0 has nothing above it.
        if (aRow > 0)
            aPainter.drawLine(aRect.left(), aRect.top() - 1, aRect.right(), aRect.top() - 1);
        aPainter.drawLine(aRect.left(), aRect.bottom(), aRect.right(), aRect.bottom());
    }
    aPainter.restore();
}

bool TBRVDsgListBox::event(QEvent *event)
{
    const bool handled = QListWidget::event(event);
    // Runs after the base class so that the border lies on top. drawRect reaches one pixel past
    // the given width and height, hence the -1: a 200 by 100 widget gets pixels 0 to 199 and 0 to
    // 99.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        painter.setPen(toQColor(FBorderColor));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

void TBRVDsgListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void TBRVDsgListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}
