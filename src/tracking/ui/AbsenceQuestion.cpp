#include "tracking/ui/AbsenceQuestion.h"

#include "common/Unit_Var.h"
#include "platform/Platform.h"
#include "tracking/ui/ChoiceDialog.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QApplication>

bool AbsenceQuestion::onTick(QWidget *owner)
{
    if (FAsking)
        return false;
    if (TrackingState != tsRunning) {
        FWatch.reset();
        return false;
    }
    Platform &p = platform();
    if (const std::optional<AbsencePeriod> found = FWatch.look(
            p.now(), p.monotonicMSecs(), [&p] { return p.idleMSecs(); }, p.takeSleepBegin(), AbsenceMinutes))
        Absence::Note(*found);
    const std::optional<AbsencePeriod> open = Absence::OpenQuestion();
    if (!open || QApplication::activeModalWidget())
        return false;
    return ask(owner, *open);
}

bool AbsenceQuestion::ask(QWidget *owner, const AbsencePeriod &period)
{
    FAsking = true;
    ChoiceDialog question(owner, QStringLiteral("DLG_Absence"), QStringLiteral("Tempulin"),
                          Absence::QuestionText(period),
                          {{QStringLiteral("Button_Pause"), QStringLiteral("Als Pause abziehen")},
                           {QStringLiteral("Button_Stop"), Absence::StopCaption(period)},
                           {QStringLiteral("Button_Keep"), QStringLiteral("Als Arbeitszeit behalten")}});
    const int answer = question.ask();
    // The time the question stood open is no absence of its own.
    FWatch.reset();
    bool stopped = false;
    if (answer == 0) {
        Absence::SubtractAsPause();
    } else if (answer == 1) {
        Absence::StopAtStart();
        TDLG_Tracking::saveStoppedPeriod(owner);
        stopped = true;
    } else {
        Absence::KeepAsWork();
    }
    FAsking = false;
    return stopped;
}
