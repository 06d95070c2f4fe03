#pragma once

#include <QDateTime>
#include <QIcon>
#include <QString>

// What the panel icon's menu and the session bus ask of the running program.
enum class RemoteCommand { Start, Pause, Stop, Show, Quit };

// Who asks: the panel icon's menu is worked by the person at the desk and asks
// the tracker's questions as its buttons do; a call on the bus comes from a
// script or a shortcut and is not asked back.
enum class RemoteOrigin { Panel, Bus };

// The tracker as the panel icon and the bus show it.
struct TrackerSnapshot {
    QString state; // "running", "paused" or "stopped"
    QDateTime started; // the first start of the tracking; invalid when stopped
    qint64 elapsedSeconds = 0; // net of pauses; 0 when stopped
    QString toolTip;
    QIcon icon;
};

// The program's side of the panel icon and the bus object. The platform calls
// it on the user-interface thread only.
class RemoteTarget
{
public:
    virtual ~RemoteTarget();

    // Runs the command, or keeps it until no modal window waits for a person.
    // Returns why it cannot be done (the tracker's own message), empty when it
    // was taken.
    virtual QString command(RemoteCommand request, RemoteOrigin origin) = 0;
    virtual TrackerSnapshot snapshot() = 0;
    // Whether Start, Pause and Stop can act at all (projects and tasks
    // exist); asked when the panel icon's menu opens.
    virtual bool canTrack() = 0;
};
