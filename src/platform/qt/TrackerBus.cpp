#include "platform/qt/TrackerBus.h"

#include "platform/RemoteTarget.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

// A second copy waits this long for the first to answer; a hung first copy
// must not hold up the second one's end for longer.
constexpr int ShowCallTimeoutMs = 3000;

} // namespace

TrackerBus::TrackerBus(RemoteTarget *target)
    : FTarget(target)
{ }

TrackerBus::~TrackerBus()
{
    if (!FPublished)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(ServiceName);
    bus.unregisterObject(ObjectPath);
}

bool TrackerBus::publish()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(ObjectPath, this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                | QDBusConnection::ExportAllProperties))
        return false;
    // The name is asked for without queueing and without letting others take
    // it over: a name held by another copy stays with it.
    if (!bus.registerService(ServiceName)) {
        bus.unregisterObject(ObjectPath);
        return false;
    }
    FPublished = true;
    return true;
}

void TrackerBus::announceState()
{
    Q_EMIT StateChanged(State());
}

bool TrackerBus::callShow()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call
        = QDBusMessage::createMethodCall(ServiceName, ObjectPath, InterfaceName, QStringLiteral("Show"));
    return bus.call(call, QDBus::Block, ShowCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

QString TrackerBus::State() const
{
    return FTarget->snapshot().state;
}

QString TrackerBus::Started() const
{
    const QDateTime started = FTarget->snapshot().started;
    return started.isValid() ? started.toString(Qt::ISODate) : QString();
}

qlonglong TrackerBus::Elapsed() const
{
    return FTarget->snapshot().elapsedSeconds;
}

void TrackerBus::run(RemoteCommand command)
{
    const QString refused = FTarget->command(command, RemoteOrigin::Bus);
    if (!refused.isEmpty() && calledFromDBus())
        sendErrorReply(RefusedError, refused);
}

void TrackerBus::Start()
{
    run(RemoteCommand::Start);
}

void TrackerBus::Pause()
{
    run(RemoteCommand::Pause);
}

void TrackerBus::Stop()
{
    run(RemoteCommand::Stop);
}

void TrackerBus::Show()
{
    run(RemoteCommand::Show);
}
