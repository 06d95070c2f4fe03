/*
 * Fades a plain coloured panel in or out over its parent. BlendIn and BlendOut emit their signal
 * and then run Fade, which drives a temporary opacity effect. Outside the fades the panel fills
 * itself with its palette's window colour, follows the parent's size and reports left clicks.
 */
#include "controls/panels/BRVBlendPanel.h"

#include "controls/panels/BRVLocalLoop.h"
#include "controls/panels/BRVParentFollower.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TBRVBlendPanel::TBRVBlendPanel(QWidget *parent)
    : QWidget(parent)
{
    resize(400, 500);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FFollower = new ParentFollower(this, [this](const QRect &aArea) { resize(aArea.size()); });
}

TBRVBlendPanel::~TBRVBlendPanel() = default;

void TBRVBlendPanel::setBlendTime(int milliseconds)
{
    FBlendTime = (milliseconds < 10 || milliseconds > 1000) ? 100 : milliseconds;
}

QColor TBRVBlendPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TBRVBlendPanel::setColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    update();
}

void TBRVBlendPanel::BlendIn()
{
    Q_EMIT OnBlendIn();
    Fade(true);
}

void TBRVBlendPanel::BlendOut()
{
    Q_EMIT OnBlendOut();
    Fade(false);
}

// The opacity effect lives only during the fade: it renders the panel through
// an off-screen picture, which would slow down its children afterwards.
void TBRVBlendPanel::Fade(bool in)
{
    auto *effect = new QGraphicsOpacityEffect(this);
    // Set before show(), so the panel does not appear at full strength for a moment.
    effect->setOpacity(in ? 0.0 : 1.0);
    setGraphicsEffect(effect);
    if (in) {
        show();
        raise();
    }
    BRVLocalLoop::runTimed(FBlendTime, [&](double progress) { effect->setOpacity(in ? progress : 1.0 - progress); });
    // Hidden while the effect still applies; removing the effect first would make the panel opaque
    // again.
    if (!in)
        hide();
    // Qt deletes the installed effect here, so the local pointer must not be used afterwards.
    setGraphicsEffect(nullptr);
    if (in)
        activateWindow();
}

void TBRVBlendPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Color());
}

void TBRVBlendPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
    Q_EMIT onResize();
}

void TBRVBlendPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the panel does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
    QWidget::mouseReleaseEvent(event);
}

bool TBRVBlendPanel::followParentSize() const
{
    return FFollower->Following();
}

void TBRVBlendPanel::setFollowParentSize(bool value)
{
    FFollower->setFollowing(value);
}
