#include "platform/qt/SessionPresence.h"

#include "platform/IdleAnswer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

// Each answer is waited for in the one-second tick: a slow service must not
// hold up the window.
constexpr int BusTimeoutMSecs = 250;

Display *x11Display()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

SessionPresence::SessionPresence()
{
    int eventBase = 0;
    int errorBase = 0;
    // Under Wayland an X display is XWayland's, which sees only the input to
    // X windows: its idle time would call a busy person away.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (Display *display = wayland ? nullptr : x11Display();
        display && XScreenSaverQueryExtension(display, &eventBase, &errorBase))
        FSource = Source::X11;
    else if (QDBusConnection::sessionBus().isConnected())
        FSource = Source::Bus;
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

SessionPresence::~SessionPresence() = default;

std::optional<qint64> SessionPresence::idleMSecs()
{
    std::optional<qint64> idle;
    if (FSource == Source::X11)
        idle = x11Idle();
    else if (FSource == Source::Bus)
        idle = busIdle();
    if (!idle)
        FSource = Source::Nothing;
    return idle;
}

std::optional<qint64> SessionPresence::x11Idle()
{
    Display *display = x11Display();
    if (!display)
        return std::nullopt;
    XScreenSaverInfo info {};
    if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), &info))
        return std::nullopt;
    return ReadIdleAnswer(QVariant::fromValue(quint64(info.idle)));
}

std::optional<qint64> SessionPresence::busIdle()
{
    // A plain call: an interface object would first ask the service to
    // describe itself, a wait at start for nothing.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, BusTimeoutMSecs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    return ReadIdleAnswer(reply.arguments().constFirst());
}

void SessionPresence::prepareForSleep(bool going)
{
    if (going) {
        FSleepBegin = QDateTime::currentDateTime();
        FAwake = false;
    } else {
        FAwake = true;
    }
}

QDateTime SessionPresence::takeSleepBegin()
{
    if (!FAwake)
        return {};
    return std::exchange(FSleepBegin, QDateTime());
}
