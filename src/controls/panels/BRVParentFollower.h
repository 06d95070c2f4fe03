#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QWidget;

// Keeps a child widget fitted to its parent's client area: while following,
// it watches the parent's resizes and the child's moves to another parent,
// and hands the parent's area to the child's own fitting rule.
class ParentFollower final : public QObject
{
    Q_OBJECT
public:
    using FitRule = std::function<void(const QRect &aParentArea)>;

    // Owned by child; starts following.
    ParentFollower(QWidget *child, FitRule fit);

    bool Following() const { return FFollowing; }
    void setFollowing(bool value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rewatch();

    QWidget *FChild;
    FitRule FFit;
    bool FFollowing = true;
    QPointer<QWidget> FWatched;
};
