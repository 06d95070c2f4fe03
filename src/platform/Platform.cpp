#include "platform/Platform.h"

#include "platform/RemoteTarget.h"

#include <stdexcept>

namespace {
Platform *currentPlatform = nullptr;
}

Platform::~Platform() = default;
RemoteTarget::~RemoteTarget() = default;

Platform &platform()
{
    if (!currentPlatform)
        throw std::logic_error("no platform installed");
    return *currentPlatform;
}

void setPlatform(Platform *instance)
{
    currentPlatform = instance;
}

int ShowMessageBox(const QString &text, int flags)
{
    return platform().messageBox(text, flags);
}
