/*
 * Sets the resting text and the fixed look of the clock label, with centred text 67 pixels high on
 * the accent colour.
 */
#include "tracking/ui/TrackingClock.h"

#include "controls/HouseLook.h"

#include <QLabel>

namespace TrackingClock {

QString restText()
{
    return QStringLiteral("00:00:00");
}

void applyLook(QLabel *clock)
{
    clock->setFont(HouseLook::font(67));
    clock->resize(313, 113);
    clock->setAlignment(Qt::AlignCenter);
    HouseLook::paintBackground(clock, HouseLook::Accent, HouseLook::WindowBack);
}

} // namespace TrackingClock
