#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The one way the live tracker is steered: the tracking page's buttons, the
// panel icon's menu and the session bus all come here, and every change is
// announced once through changed(), so that each of them shows the same state.
class TrackerControl final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerControl)

public:
    static TrackerControl &instance();

    // Why nothing can be tracked now: "Kein Projekt für die Tempulin
    // vorhanden" or "Keine Aufgaben für die Tempulin vorhanden"; empty when
    // projects and tasks exist.
    static QString whyNotTrackable();

    // Starts a new tracking or resumes a paused one; false while running.
    bool start();
    // Pauses a running tracking; false in any other state.
    bool pause();
    // Stops a running or paused tracking, after "Tempulin beenden?" when
    // ask, and hands the period to the save dialog owned by owner. False
    // when nothing was stopped (already stopped, or "Nein").
    bool stop(QWidget *owner, bool ask);

Q_SIGNALS:
    // The tracker's state, start or pause changed.
    void changed();
    // A tracking was stopped; its save dialog opens next.
    void stopped();

private:
    TrackerControl() = default;
};
