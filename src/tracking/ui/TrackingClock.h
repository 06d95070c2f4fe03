#pragma once

#include <QString>

class QLabel;

// The tracking page's clock: its look in one place, and its face at rest
// ("00:00:00", what every start without a running tracking shows).
namespace TrackingClock {

QString restText();

// The clock's font, colours, size and alignment.
void applyLook(QLabel *clock);

} // namespace TrackingClock
