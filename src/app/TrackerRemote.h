#pragma once

#include "platform/RemoteTarget.h"

#include <QDateTime>
#include <QIcon>
#include <QObject>
#include <QQueue>

class QWidget;

// The tracker as the panel icon and the session bus see it: their commands go
// to the tracker control, and its changes go out to them. A command that comes
// while a modal window waits for a person (a question, a save dialog) waits
// itself until no modal window is open, so that none is lost and none cuts
// into the open one.
class TrackerRemote final : public QObject, public RemoteTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerRemote)

public:
    // Belongs to aWindow, which also owns the save dialog of a Stop from outside.
    explicit TrackerRemote(QWidget *window);
    ~TrackerRemote() override;

    QString command(RemoteCommand aCommand, RemoteOrigin origin) override;
    TrackerSnapshot snapshot() override;
    bool canTrack() override;

    // Every second: the commands that waited run once no modal window is
    // open, the panel icon's clock moves on, and a change of state that came
    // another way goes out to the panel and the bus.
    void tick();
    int waitingCommands() const { return int(FWaiting.size()); }

    // The tooltip for the tracker's state at now.
    static QString toolTipText(const QDateTime &now);

Q_SIGNALS:
    // The window is wanted on the screen.
    void showRequested();
    // "Beenden" from the panel: the program closes, asking as the window's close does.
    void quitRequested();

private:
    struct Waiting {
        RemoteCommand command;
        RemoteOrigin origin;
        QDateTime sent;
    };
    void run(RemoteCommand command, RemoteOrigin origin, const QDateTime &at);
    QString whyRefused(RemoteCommand command) const;
    // A person has to answer first: a modal window, the save dialog of a
    // Stop about to open, a question about time away.
    bool blocked() const;
    bool mustWait() const;
    void runWaiting();
    void announce();

    QWidget *FWindow;
    QQueue<Waiting> FWaiting;
    // A Stop from outside whose save dialog is about to open.
    bool FStopPending = false;
    QString FLastState;
    QIcon FIcons[3]; // by TTrackingState, drawn when first shown
};
