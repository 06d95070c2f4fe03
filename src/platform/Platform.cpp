/*
 * Holds the process-wide platform pointer that callers reach through platform(), and the busy
 * cursor shared by its implementations.
 */
#include "platform/Platform.h"

#include "platform/RemoteTarget.h"

#include <QCursor>
#include <QGuiApplication>

#include <stdexcept>

namespace {
Platform *currentPlatform = nullptr;
}

Platform::~Platform() = default;
RemoteTarget::~RemoteTarget() = default;

namespace {
bool hasCursor()
{
    // The cast gives null both without an application object and with a plain QCoreApplication.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

void Platform::showBusyCursor()
{
    if (hasCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void Platform::hideBusyCursor()
{
    if (hasCursor())
        QGuiApplication::restoreOverrideCursor();
}

Platform &platform()
{
    if (!currentPlatform)
        throw std::logic_error("no platform installed");
    return *currentPlatform;
}

void setPlatform(Platform *instance)
{
    // Not owned, so the instance must outlive its use; nullptr makes platform() throw again.
    currentPlatform = instance;
}

int ShowMessageBox(const QString &text, int flags)
{
    return platform().messageBox(text, flags);
}
