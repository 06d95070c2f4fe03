#include "ControlsTestSupport.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

namespace ControlsTestSupport {

QColor pixelAt(QWidget *aWidget, const QPoint &aPoint)
{
    return aWidget->grab().toImage().pixelColor(aPoint);
}

void enter(QWidget *aWidget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(aWidget, &event);
}

void leave(QWidget *aWidget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(aWidget, &event);
}

void click(QWidget *aWidget, const QPoint &aPoint)
{
    const QPointF global = aWidget->mapToGlobal(QPointF(aPoint));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(aPoint), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(aWidget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(aPoint), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(aWidget, &release);
}

} // namespace ControlsTestSupport
