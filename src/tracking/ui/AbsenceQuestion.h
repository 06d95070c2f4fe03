#pragma once

#include "tracking/Absence.h"

class QWidget;

// Asks about time away while a tracking runs. The main window hands it every
// tick of its timer: it looks at the clocks and the idle time then (no timer
// of its own), and asks once the person is back, never over another modal
// window (the question waits for the next tick, kept in the settings file).
class AbsenceQuestion final
{
public:
    // True when the tracker's state changed (stopped at the absence's start
    // and its save dialog shown), so the tracking page shows it anew.
    bool onTick(QWidget *owner);

private:
    bool ask(QWidget *owner, const AbsencePeriod &period);

    AbsenceWatch FWatch;
    bool FAsking = false;
};
