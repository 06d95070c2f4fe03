#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QWidget;

// Keeps a child widget fitted to its parent's client area: while following,
// it watches the parent's resizes and the child's moves to another parent,
// and hands the parent's area to the child's own fitting rule.
class TParentFollower final : public QObject
{
    Q_OBJECT
public:
    using TFit = std::function<void(const QRect &aParentArea)>;

    // Owned by aChild; starts following.
    TParentFollower(QWidget *aChild, TFit aFit);

    bool Following() const { return FFollowing; }
    void setFollowing(bool aValue);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Rewatch();

    QWidget *FChild;
    TFit FFit;
    bool FFollowing = true;
    QPointer<QWidget> FWatched;
};
