#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : FThread([] { FcInit(); })
{ }

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (FThread.joinable())
        FThread.join();
}
