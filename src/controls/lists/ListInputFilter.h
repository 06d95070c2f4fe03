#pragma once

#include <QObject>

#include <functional>

class QAbstractScrollArea;

// Hands the plain keys of a list (no modifier, or only the keypad's) to its key
// handler and double clicks on its rows to its double-click handler. The key
// handler's true consumes the key; a double click always travels on.
class ListInputFilter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListInputFilter)

public:
    using KeyHandler = std::function<bool(int)>;
    using DoubleClickHandler = std::function<void()>;

    // Watches aList for its lifetime; its rows only when there is a double-click handler.
    static void install(QAbstractScrollArea *aList, KeyHandler aKeyDown, DoubleClickHandler aDoubleClick = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ListInputFilter(QAbstractScrollArea *list, KeyHandler keyDown, DoubleClickHandler doubleClick);

    QAbstractScrollArea *FList;
    KeyHandler FKeyDown;
    DoubleClickHandler FDoubleClick;
};
