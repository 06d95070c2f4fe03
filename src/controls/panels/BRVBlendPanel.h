#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class ParentFollower;

// A container panel that fades itself in and out. The main window lays it over
// its client area while the tile menu is open.
class TBRVBlendPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit TBRVBlendPanel(QWidget *parent = nullptr);
    ~TBRVBlendPanel() override;

    int BlendTime() const { return FBlendTime; }
    void setBlendTime(int milliseconds);

    // Each fires its event first and returns when the fade is over; neither
    // checks whether the panel is already shown or hidden.
    void BlendIn();
    void BlendOut();

    // Follows the parent's client size while this is on (the default); turn it
    // off when a layout places the panel.
    bool followParentSize() const;
    void setFollowParentSize(bool value);

    QColor Color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void OnBlendIn();
    void OnBlendOut();
    void OnClick();
    void onResize();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Fade(bool in);

    int FBlendTime = 100;
    ParentFollower *FFollower = nullptr;
};
