/*
 * Passes start, pause and stop on to Tracker and signals the ones that succeeded, so listeners
 * need not watch the tracker themselves. A refused call returns false and emits nothing. Stopping
 * also runs the save dialog, and questions about time away go to the AbsenceQuestion registered
 * here, if there is one.
 */
#include "tracking/ui/TrackerControl.h"

#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "data/SQLUtils.h"
#include "platform/Platform.h"
#include "tracking/Absence.h"
#include "tracking/Tracker.h"
#include "tracking/ui/AbsenceQuestion.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

namespace {

QDateTime momentOr(const QDateTime &at)
{
    // The clock is read when this is called: in stop that is after "Tempulin beenden?" was
    // answered, so the time the question stood open still counts.
    return at.isValid() ? at : platform().now();
}

} // namespace

TrackerControl &TrackerControl::instance()
{
    // Holds nothing but its connections, which end with their receivers.
    static TrackerControl control;
    return control;
}

QString TrackerControl::whyNotTrackable()
{
    // Both counts start at 0, so a read that fails gives the same text as an empty table. Tasks
    // are counted only when projects exist, since the missing project is reported first.
    int projects = 0;
    int tasks = 0;
    RunGuarded([&projects, &tasks] {
        const QSqlDatabase connection = MainConnection();
        projects = GetRecordCount(connection, QStringLiteral("Projekte"));
        if (projects > 0)
            tasks = GetRecordCount(connection, QStringLiteral("Aufgaben"));
    });
    if (projects == 0)
        return QStringLiteral("Kein Projekt für die Tempulin vorhanden");
    if (tasks == 0)
        return QStringLiteral("Keine Aufgaben für die Tempulin vorhanden");
    return {};
}

bool TrackerControl::start(const QDateTime &at)
{
    if (!Tracker::start(momentOr(at)))
        return false;
    Q_EMIT changed();
    return true;
}

bool TrackerControl::pause(const QDateTime &at)
{
    if (!Tracker::pause(momentOr(at)))
        return false;
    Q_EMIT changed();
    return true;
}

bool TrackerControl::stop(QWidget *owner, bool ask, const QDateTime &at)
{
    if (TrackingState == tsStopped)
        return false;
    if (ask && platform().messageDlg(QStringLiteral("Tempulin beenden?"), mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    // Another way in may have stopped it while the question was open.
    if (!Tracker::stop(momentOr(at)))
        return false;
    // The order matters: changed shows the stopped state, stopped lets the page set its closing
    // words before the dialog opens, and the second changed follows once the period has been
    // reset.
    Q_EMIT changed();
    Q_EMIT stopped();
    TDLG_Tracking::saveStoppedPeriod(owner);
    Q_EMIT changed();
    return true;
}

void TrackerControl::setAbsenceQuestion(AbsenceQuestion *question)
{
    FAbsence = question;
}

bool TrackerControl::absenceOpen()
{
    // Looking first brings the open question up to date before it is read below.
    if (FAbsence)
        FAbsence->lookNow();
    return TrackingState == tsRunning && Absence::openQuestion().has_value();
}

void TrackerControl::askAbsence(QWidget *owner)
{
    if (!FAbsence)
        return;
    FAbsence->lookNow();
    FAbsence->askOpen(owner);
}
