#include "controls/buttons/ColorShape.h"

#include <QMouseEvent>
#include <QPainter>

ColorShape::ColorShape(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ColorShape::setFill(const QColor &fill)
{
    FFill = fill;
    update();
}

void ColorShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), FFill);
    painter.setPen(frameColor());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // A dotted inner frame shows the keyboard focus on any fill.
        QPen focus(Qt::black, 1, Qt::DotLine);
        painter.setPen(focus);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void ColorShape::enterEvent(QEnterEvent *event)
{
    FPointer.enter();
    QAbstractButton::enterEvent(event);
}

void ColorShape::leaveEvent(QEvent *event)
{
    FPointer.leave();
    QAbstractButton::leaveEvent(event);
}

void ColorShape::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release of the same button comes here as well.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void ColorShape::mouseReleaseEvent(QMouseEvent *event)
{
    // The left button goes the usual way; the others choose as well.
    if (event->button() != Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}
