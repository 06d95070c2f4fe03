#include "app/TrackerRemote.h"
#include "app/Unit_Tempulin.h"
#include "controls/AfterFirstPaint.h"
#include "platform/Platform.h"
#include "tracking/ui/TrackerControl.h"

// The main window's side of the tracker outside it: the panel icon, the
// session bus and a second start of the program.

void TForm_Tempulin::offerTrackerOutside()
{
    // A pause or a stop from any side first looks for time away up to it.
    TrackerControl::instance().setAbsenceQuestion(&FAbsenceQuestion);
    FRemote = new TrackerRemote(this);
    connect(FRemote, &TrackerRemote::showRequested, this, &TForm_Tempulin::showFromOutside);
    connect(FRemote, &TrackerRemote::quitRequested, this, &TForm_Tempulin::endProgram);
    // The top bar follows a change from any side at once, not at the next tick.
    connect(&TrackerControl::instance(), &TrackerControl::changed, this, &TForm_Tempulin::showTrackingTime);
}

// The bus name and the panel icon come once the first page is on the screen:
// both are round trips to other processes (the bus, the panel) that would
// otherwise hold up the first sight of the window by milliseconds each.
void TForm_Tempulin::publishTrackerAfterFirstPage()
{
    QWidget *page = FActiveFrame ? static_cast<QWidget *>(FActiveFrame) : Panel_Frame;
    RunAfterFirstPaint(page, this, [this] {
        if (FDestroyed || !FRemote)
            return;
        // Without a session bus, or with the name held by another process, the
        // program runs on without it.
        platform().publishOnSessionBus(FRemote);
        platform().showPanelIcon(FRemote);
    });
}

void TForm_Tempulin::endProgram()
{
    FEndAsked = true;
    close();
    FEndAsked = false;
}

void TForm_Tempulin::showFromOutside()
{
    FHiddenToTray = false;
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
