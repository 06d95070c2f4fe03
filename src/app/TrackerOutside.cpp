#include "app/TrackerOutside.h"

#include "app/TrackerRemote.h"
#include "app/Unit_Tempulin.h"
#include "controls/AfterFirstPaint.h"
#include "platform/Platform.h"
#include "tracking/ui/TrackerControl.h"

TrackerOutside::TrackerOutside(TForm_Tempulin &window)
    : FWindow(window)
{
    // A pause or a stop from any side first looks for time away up to it.
    TrackerControl::instance().setAbsenceQuestion(&FAbsenceQuestion);
    // The remote belongs to the window, which owns the save dialog of a Stop from outside.
    FRemote = new TrackerRemote(&window);
    connect(FRemote, &TrackerRemote::showRequested, &window, &TForm_Tempulin::showFromOutside);
    connect(FRemote, &TrackerRemote::quitRequested, &window, &TForm_Tempulin::endProgram);
}

TrackerOutside::~TrackerOutside()
{
    TrackerControl &control = TrackerControl::instance();
    if (control.absenceQuestion() == &FAbsenceQuestion)
        control.setAbsenceQuestion(nullptr);
    // The panel icon and the bus call the remote, which goes with the window.
    platform().withdrawTracker();
}

// The bus name and the panel icon come once the first page is on the screen:
// both are round trips to other processes (the bus, the panel) that would
// otherwise hold up the first sight of the window by milliseconds each.
void TrackerOutside::publishAfterFirstPage(QWidget *page)
{
    RunAfterFirstPaint(page, this, [this] {
        // Without a session bus, or with the name held by another process, the
        // program runs on without it.
        platform().publishOnSessionBus(FRemote);
        platform().showPanelIcon(FRemote);
    });
}

void TrackerOutside::tick()
{
    // Time away is asked about here only, never inside a change of the
    // tracker's state: a click or a call on the bus that changes it returns
    // before a question opens. A stop from the question reaches the page, the
    // panel and the bus as every stop does.
    FAbsenceQuestion.onTick(&FWindow);
    FRemote->tick();
    // A window hidden to a panel that has gone could only come back through
    // the bus or a second start: it comes back by itself.
    if (FWindow.hiddenToTray() && !platform().panelAvailable())
        FWindow.showFromOutside();
}
