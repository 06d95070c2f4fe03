#include "controls/AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the widget's events for its first paint; lives as a child of the
// context, so that its end ends the wait too.
class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, QObject *context, std::function<void()> work, int latestMs)
        : QObject(context)
        , FWidget(widget)
        , FWork(std::move(work))
    {
        widget->installEventFilter(this);
        QTimer::singleShot(latestMs, this, &FirstPaintWatch::runOnce);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Queued: the paint, and the rest of the window's, finish first.
        if (watched == FWidget && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &FirstPaintWatch::runOnce);
        return QObject::eventFilter(watched, event);
    }

private:
    void runOnce()
    {
        if (FDone)
            return;
        FDone = true;
        if (FWidget)
            FWidget->removeEventFilter(this);
        FWork();
        deleteLater();
    }

    QPointer<QWidget> FWidget;
    std::function<void()> FWork;
    bool FDone = false;
};

} // namespace

void RunAfterFirstPaint(QWidget *widget, QObject *context, std::function<void()> work, int latestMs)
{
    new FirstPaintWatch(widget, context, std::move(work), latestMs);
}
