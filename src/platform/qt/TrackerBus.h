#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

class RemoteTarget;
enum class RemoteCommand;

// The tracker on the session bus: the program's well-known name with one
// object and one interface, so that desktop shortcuts and scripts can steer
// the tracker. Method, property and signal names are the interface's own.
class TrackerBus final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "de.brenvale.tempulin.Tracker")
    Q_PROPERTY(QString State READ State)
    Q_PROPERTY(QString Started READ Started)
    Q_PROPERTY(qlonglong Elapsed READ Elapsed)

public:
    static inline const QString ServiceName = QStringLiteral("de.brenvale.tempulin");
    static inline const QString ObjectPath = QStringLiteral("/de/brenvale/tempulin");
    static inline const QString InterfaceName = QStringLiteral("de.brenvale.tempulin.Tracker");
    // The error a refused Start answers with; its text says why.
    static inline const QString RefusedError = QStringLiteral("de.brenvale.tempulin.Error.Refused");

    explicit TrackerBus(RemoteTarget *target);
    ~TrackerBus() override;
    Q_DISABLE_COPY_MOVE(TrackerBus)

    // Registers the object and then takes the name; false (and nothing left
    // registered) when there is no session bus or the name is taken.
    bool publish();
    // Sends StateChanged with the tracker's state.
    void announceState();

    // Asks the process holding the name to show its window.
    static bool callShow();

    QString State() const;
    QString Started() const;
    qlonglong Elapsed() const;

public Q_SLOTS:
    void Start();
    void Pause();
    // Stops at once and shows the window with the save dialog; the call
    // returns without waiting for it.
    void Stop();
    void Show();

Q_SIGNALS:
    void StateChanged(const QString &State);

private:
    void run(RemoteCommand command);

    RemoteTarget *FTarget;
    bool FPublished = false;
};
