#include "tracking/ui/TrackerControl.h"

#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "data/SQLUtils.h"
#include "platform/Platform.h"
#include "tracking/Tracker.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

TrackerControl &TrackerControl::instance()
{
    // Holds nothing but its connections, which end with their receivers.
    static TrackerControl control;
    return control;
}

QString TrackerControl::whyNotTrackable()
{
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

bool TrackerControl::start()
{
    if (!Tracker::start(platform().now()))
        return false;
    Q_EMIT changed();
    return true;
}

bool TrackerControl::pause()
{
    if (!Tracker::pause(platform().now()))
        return false;
    Q_EMIT changed();
    return true;
}

bool TrackerControl::stop(QWidget *owner, bool ask)
{
    if (TrackingState == tsStopped)
        return false;
    if (ask && platform().messageDlg(QStringLiteral("Tempulin beenden?"), mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    // Another way in may have stopped it while the question was open.
    if (!Tracker::stop(platform().now()))
        return false;
    Q_EMIT changed();
    Q_EMIT stopped();
    TDLG_Tracking::saveStoppedPeriod(owner);
    Q_EMIT changed();
    return true;
}
