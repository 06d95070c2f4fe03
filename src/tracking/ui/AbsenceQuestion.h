#pragma once

#include "tracking/Absence.h"

class QWidget;

// Asks about time away while a tracking runs. The main window hands it every
// tick of its timer: it looks at the clocks and the idle time then (no timer
// of its own), also while a question is open, and asks once the person is
// back, never over another modal window (the questions wait for the next
// tick, kept in the settings file). It never asks inside a change of the
// tracker's state: a pause or a stop looks first (lookNow) and asks or waits.
class AbsenceQuestion final
{
public:
    // Looks, then asks the open questions unless a modal window is open.
    void onTick(QWidget *owner);
    // Looks for time away up to now, between ticks: the person may be back
    // just now, and a pause or a stop is about to act on that time.
    void lookNow();
    // Asks the open questions one after the other, each with its own answer,
    // unless a modal window is open (a question among them).
    void askOpen(QWidget *owner);

private:
    void ask(QWidget *owner, const AbsencePeriod &period);

    AbsenceWatch FWatch;
    // The tracker's last start or resume the watch took its bearings at.
    QDateTime FWatchedSince;
    bool FAsking = false;
};
