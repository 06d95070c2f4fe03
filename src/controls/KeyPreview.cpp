#include "controls/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TKeyPreview::TKeyPreview(QWidget *aWindow, Handler aHandler)
    : QObject(aWindow)
    , FWindow(aWindow)
    , FHandler(std::move(aHandler))
{
    qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview()
{
    qApp->removeEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !FHandler)
        return false;
    // An unhandled key travels on to the parents of its receiver; only its
    // first receiver counts, or the window would see the key twice.
    auto *receiver = static_cast<QWidget *>(watched);
    QWidget *focus = QApplication::focusWidget();
    const bool firstReceiver = focus ? receiver == focus : receiver->isWindow();
    if (!firstReceiver || receiver->window() != FWindow)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    return FHandler(key->key(), key->modifiers());
}
