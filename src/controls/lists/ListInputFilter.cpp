/*
 * Routes keyboard and mouse input of a scroll area to two callbacks through Qt's event filter
 * mechanism. Keys are caught on the list itself, double clicks on its viewport, because Qt
 * delivers mouse events there.
 */
#include "controls/lists/ListInputFilter.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>

#include <utility>

ListInputFilter::ListInputFilter(QAbstractScrollArea *list, KeyHandler keyDown, DoubleClickHandler doubleClick)
    : QObject(list)
    , FList(list)
    , FKeyDown(std::move(keyDown))
    , FDoubleClick(std::move(doubleClick))
{ }

void ListInputFilter::install(QAbstractScrollArea *aList, KeyHandler aKeyDown, DoubleClickHandler aDoubleClick)
{
    // The constructor makes the list the filter's parent, so the list deletes the filter and FList
    // stays valid for its whole life.
    auto *filter = new ListInputFilter(aList, std::move(aKeyDown), std::move(aDoubleClick));
    aList->installEventFilter(filter);
    if (filter->FDoubleClick)
        aList->viewport()->installEventFilter(filter);
}

bool ListInputFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            return FKeyDown(key->key());
    }
    if (event->type() == QEvent::MouseButtonDblClick && FDoubleClick && watched == FList->viewport())
        FDoubleClick();
    return false;
}
