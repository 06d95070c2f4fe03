#include "platform/FontWarmUp.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
{
    std::packaged_task<void()> read([] { FcInit(); });
    FRead = read.get_future().share();
    FThread = std::thread(std::move(read));
}

FontWarmUp::~FontWarmUp()
{
    if (FThread.joinable())
        FThread.join();
}

void FontWarmUp::wait()
{
    FRead.wait();
}

FontListAhead::FontListAhead(FontWarmUp &configuration)
    : FThread([&configuration] {
        configuration.wait();
        QFontDatabase::families();
    })
{ }

FontListAhead::~FontListAhead()
{
    FThread.join();
}
