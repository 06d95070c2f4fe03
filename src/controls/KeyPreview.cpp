#include "controls/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window)
    , FWindow(window)
    , FHandler(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A handler that ran a modal dialog may leave the window without focus
    // for a moment; the key then reaches the window itself on its way up and
    // would count as a second key. That way up follows the handler at once,
    // so any other event ends it.
    const bool onItsWayUp = event == FLastEvent && event->type() == QEvent::KeyPress;
    if (!onItsWayUp)
        FLastEvent = nullptr;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !FHandler)
        return false;
    // An unhandled key travels on to the parents of its receiver; only its
    // first receiver counts, or the window would see the key twice.
    auto *receiver = static_cast<QWidget *>(watched);
    QWidget *focus = QApplication::focusWidget();
    const bool firstReceiver = focus ? receiver == focus : receiver->isWindow();
    if (!firstReceiver || receiver->window() != FWindow)
        return false;
    if (onItsWayUp && FLastReceiver && receiver->isAncestorOf(FLastReceiver))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool consumed = FHandler(key->key(), key->modifiers());
    // Marked after the handler: a modal dialog's events in between must not end the mark.
    FLastEvent = event;
    FLastReceiver = receiver;
    return consumed;
}
