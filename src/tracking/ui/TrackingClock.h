#pragma once

#include "controls/AheadTextLabel.h"

// The tracking page's clock: its look in one place, and its face at rest
// ("00:00:00", what every start without a running tracking shows) drawn
// ahead on a second thread while the window is built. Its font is the only
// one on the first page that no other part of it uses, and at its size each
// digit is filled as an outline.
namespace TrackingClock {

QString RestText();

// The clock's font, colours, size and alignment.
void ApplyLook(QLabel *clock);

// Draws the face at rest for a screen of this pixel ratio; once per run, on
// any thread where fonts work.
void DrawRestAhead(qreal ratio);

// The face drawn ahead; never ready when nothing draws it.
std::shared_future<TTextPicture> RestPicture();

} // namespace TrackingClock
