/*
 * Applies a fitting rule when the child gets a new parent or that parent resizes, using event
 * filters on both widgets.
 */
#include "controls/panels/BRVParentFollower.h"

#include <QEvent>
#include <QWidget>

ParentFollower::ParentFollower(QWidget *child, FitRule fit)
    : QObject(child)
    , FChild(child)
    , FFit(std::move(fit))
{
    FChild->installEventFilter(this);
    rewatch();
}

void ParentFollower::setFollowing(bool value)
{
    FFollowing = value;
    rewatch();
}

void ParentFollower::rewatch()
{
    // With following off the target is null, which removes the parent's filter and skips the fit;
    // with it on, the rule runs even if the parent is unchanged.
    QWidget *target = FFollowing ? FChild->parentWidget() : nullptr;
    if (target != FWatched) {
        if (FWatched)
            FWatched->removeEventFilter(this);
        FWatched = target;
        if (target)
            target->installEventFilter(this);
    }
    if (target)
        FFit(target->contentsRect());
}

bool ParentFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FChild && event->type() == QEvent::ParentChange)
        rewatch();
    else if (watched == FWatched && event->type() == QEvent::Resize)
        FFit(FWatched->contentsRect());
    return QObject::eventFilter(watched, event);
}
