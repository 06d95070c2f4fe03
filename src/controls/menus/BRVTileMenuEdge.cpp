/*
 * Paints the strips over the tile menu: paintEvent hands its area to the function given at
 * construction, and paintMoreHint is a ready-made body for the hints.
 */
#include "controls/menus/BRVTileMenuEdge.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

TileMenuEdge::TileMenuEdge(QWidget *parent, Painter paint)
    : QWidget(parent)
    , FPaint(std::move(paint))
{
    // An explicitly hidden child stays hidden when its parent is shown, so the strip appears only
    // once the menu asks for it.
    hide();
}

void TileMenuEdge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FPaint(painter, rect());
}

void TileMenuEdge::paintMoreHint(QPainter &painter, const QRect &rect, const QColor &back, const QColor &mark,
                                 bool below)
{
    // Transparent on the entries' side, solid at the menu's edge: the last
    // visible entry fades out instead of being cut off.
    QLinearGradient fade(rect.topLeft(), rect.bottomLeft());
    QColor clear = back;
    clear.setAlpha(0);
    fade.setColorAt(below ? 0.0 : 1.0, clear);
    fade.setColorAt(below ? 0.7 : 0.3, back);
    fade.setColorAt(below ? 1.0 : 0.0, back);
    painter.fillRect(rect, fade);

    const QPointF centre = QRectF(rect).center();
    const qreal half = 7.0;
    // The sign turns the chevron over: with below set, the ends lie 3.5 pixels above the centre
    // and the tip 3.5 below it, so it points down.
    const qreal rise = below ? 3.5 : -3.5;
    QPainterPath chevron;
    chevron.moveTo(centre.x() - half, centre.y() - rise);
    chevron.lineTo(centre.x(), centre.y() + rise);
    chevron.lineTo(centre.x() + half, centre.y() - rise);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(mark, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
}
