#include "app/TrackerRemote.h"
#include "app/Unit_Tempulin.h"
#include "platform/Platform.h"
#include "tracking/ui/TrackerControl.h"

// The main window's side of the tracker outside it: the panel icon, the
// session bus and a second start of the program.

void TForm_Tempulin::offerTrackerOutside()
{
    FRemote = new TrackerRemote(this);
    connect(FRemote, &TrackerRemote::showRequested, this, &TForm_Tempulin::showFromOutside);
    connect(FRemote, &TrackerRemote::quitRequested, this, &TForm_Tempulin::endProgram);
    // The top bar follows a change from any side at once, not at the next tick.
    connect(&TrackerControl::instance(), &TrackerControl::changed, this, &TForm_Tempulin::showTrackingTime);
    // Without a session bus, or with the name held by another process, the
    // program runs on without it.
    platform().publishOnSessionBus(FRemote);
    platform().showPanelIcon(FRemote);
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
