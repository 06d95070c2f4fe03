#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Lets a window see every key pressed in it before the focused control does,
// the way a form with key preview works. The control still receives the key
// unless the handler returns true.
class KeyPreview final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyPreview)

public:
    // Handler: key code and modifiers; true consumes the key.
    using Handler = std::function<bool(int, Qt::KeyboardModifiers)>;

    // Watches the keys of window (and the widgets inside it) for its lifetime.
    KeyPreview(QWidget *window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
    Handler FHandler;
    // The key last handed over and where: the same key travelling on to the
    // parents of that widget is not handed over again.
    const QEvent *FLastEvent = nullptr;
    QPointer<QWidget> FLastReceiver;
};
