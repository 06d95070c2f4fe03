/*
 * Paints the rows of a two-level tree, where a row without a parent is a project and one with a
 * parent is a task. The project's colour and the task's done state come from the payload in
 * Qt::UserRole. sizeHint and paint belong together: the text and picture offsets in paint are
 * fixed and count on the row heights sizeHint returns.
 */
#include "projects/ui/ProjektTreeDelegate.h"

#include "common/SharedTypes.h"
#include "controls/HouseLook.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace {

// Project rows below this height are doubled: a normal height of 20 becomes 40, while 32 stays 32.
constexpr int ProjektMinHeight = 30;
constexpr int StateSize = 14;

bool isProjektRow(const QModelIndex &index)
{
    return !index.parent().isValid();
}

// Leaves 2 pixels above and below the taller of text and picture: a font height of 12 gives 18
// because of the picture, one of 20 gives 24.
int normalRowHeight(const QStyleOptionViewItem &option)
{
    return qMax(option.fontMetrics.height() + 4, StateSize + 4);
}

QColor backgroundOf(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Selected))
        return HouseLook::color(HouseLook::White);
    // An option without a widget counts as unfocused.
    const bool focused = option.widget && option.widget->hasFocus();
    // The same light blue as a hovered tile of the menu.
    return HouseLook::color(focused ? HouseLook::TileSelection : HouseLook::Divider);
}

QImage drawStateImage(int index)
{
    QImage image(StateSize, StateSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (index == 1) {
        painter.setPen(QPen(HouseLook::color(HouseLook::DoneMark), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(2.5, 7.5), QPointF(5.5, 10.5), QPointF(11.5, 3.5)}));
    } else {
        // A pencil lying from the lower left to the upper right.
        painter.translate(7, 7);
        // The origin is now the centre of the picture. Turning by -45 degrees is counter-clockwise
        // on screen, so the tip at (-7, 0) lands at about (-5, 5), the lower left.
        painter.rotate(-45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(HouseLook::color(HouseLook::OpenMark));
        painter.drawRect(QRectF(-4, -2, 8, 4));
        QPainterPath tip;
        tip.moveTo(-4, -2);
        tip.lineTo(-7, 0);
        tip.lineTo(-4, 2);
        tip.closeSubpath();
        painter.drawPath(tip);
        painter.setBrush(HouseLook::color(HouseLook::OpenMarkEnd));
        painter.drawRect(QRectF(4.5, -2, 2, 4));
    }
    return image;
}

} // namespace

ProjektTreeDelegate::ProjektTreeDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

QImage ProjektTreeDelegate::stateImage(int index)
{
    // Both pictures are drawn at the first call and kept; QImage shares its pixels, so returning
    // one by value is cheap.
    static const QImage images[2] = {drawStateImage(0), drawStateImage(1)};
    return images[index == 1 ? 1 : 0];
}

QSize ProjektTreeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    int height = normalRowHeight(option);
    // Project rows always stand in double height.
    if (isProjektRow(index) && height < ProjektMinHeight)
        height *= 2;
    // The width falls back to 100 when the option carries no usable rectangle.
    return {option.rect.width() > 0 ? option.rect.width() : 100, height};
}

void ProjektTreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect row = option.rect;
    painter->fillRect(row, backgroundOf(option));
    const QString text = index.data(Qt::DisplayRole).toString();
    QFont font = HouseLook::font(13);
    if (isProjektRow(index)) {
        const QVariant payload = index.data(Qt::UserRole);
        font.setPointSize(12);
        painter->setFont(font);
        // A project row without a fitting payload is written in black.
        painter->setPen(payload.canConvert<TProjektData>() ? payload.value<TProjektData>().Farbe : QColor(Qt::black));
        painter->drawText(row.adjusted(4, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    } else {
        // Without a fitting payload, value() yields a default-constructed TAufgabeData, so the row
        // is still drawn.
        const bool fertig = index.data(Qt::UserRole).value<TAufgabeData>().Fertig;
        painter->drawImage(row.topLeft() + QPoint(10, 2), stateImage(fertig ? 1 : 0));
        font.setPointSize(10);
        painter->setFont(font);
        painter->setPen(Qt::black);
        // The picture ends at 10 + 14 = 24, so text starting at 32 keeps a gap of 8.
        painter->drawText(row.adjusted(32, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    if ((option.state & QStyle::State_Selected) && option.widget && option.widget->hasFocus()) {
        painter->setPen(QPen(HouseLook::color(HouseLook::Text), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A pen one pixel wide draws the right and bottom edges just outside the rectangle, hence
        // one pixel less each way to stay within the row.
        painter->drawRect(row.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
