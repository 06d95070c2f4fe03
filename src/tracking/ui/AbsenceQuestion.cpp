#include "tracking/ui/AbsenceQuestion.h"

#include "common/Unit_Var.h"
#include "platform/Platform.h"
#include "tracking/ui/ChoiceDialog.h"
#include "tracking/ui/TrackerControl.h"

#include <QApplication>

void AbsenceQuestion::onTick(QWidget *owner)
{
    lookNow();
    askOpen(owner);
}

void AbsenceQuestion::lookNow()
{
    if (TrackingState != tsRunning) {
        FWatch.reset();
        return;
    }
    // A start or resume since the last look: the clocks and the idle time are
    // read afresh, so a pause in between never turns into time away.
    if (FWatchedSince != TrackingLastChange) {
        FWatch.reset();
        FWatchedSince = TrackingLastChange;
    }
    Platform &p = platform();
    QDateTime sleepBegin = p.takeSleepBegin();
    // A sleep that began before the tracking last started or resumed ended
    // before that too: nobody presses Start on a sleeping machine.
    if (sleepBegin.isValid() && sleepBegin < TrackingLastChange)
        sleepBegin = QDateTime();
    if (const std::optional<AbsencePeriod> found = FWatch.look(
            p.now(), p.monotonicMSecs(), [&p] { return p.idleMSecs(); }, sleepBegin, AbsenceMinutes))
        Absence::note(*found);
}

void AbsenceQuestion::askOpen(QWidget *owner)
{
    if (FAsking)
        return;
    while (TrackingState == tsRunning && !QApplication::activeModalWidget() && !platform().modalOpen()) {
        const std::optional<AbsencePeriod> open = Absence::openQuestion();
        if (!open)
            return;
        ask(owner, *open);
    }
}

void AbsenceQuestion::ask(QWidget *owner, const AbsencePeriod &period)
{
    FAsking = true;
    ChoiceDialog question(owner, QStringLiteral("DLG_Absence"), QStringLiteral("Tempulin"),
                          Absence::questionText(period),
                          {{QStringLiteral("Button_Pause"), QStringLiteral("Als Pause abziehen")},
                           {QStringLiteral("Button_Stop"), Absence::stopCaption(period)},
                           {QStringLiteral("Button_Keep"), QStringLiteral("Als Arbeitszeit behalten")}});
    const int answer = question.ask();
    FAsking = false;
    if (answer == 0)
        Absence::subtractAsPause(period);
    else if (answer == 1)
        // Through the control like every stop: the page, the panel and the
        // bus learn of it, and the save dialog follows.
        TrackerControl::instance().stop(owner, false, period.from);
    else
        Absence::keepAsWork(period);
}
