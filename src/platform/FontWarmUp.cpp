/*
 * Reads the fontconfig configuration on one thread, then fills Qt's font list on another.
 */
#include "platform/FontWarmUp.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : FRead(FReadDone.get_future().share())
    , FThread([this] {
        FcInit();
        FReadDone.set_value();
    })
{ }

void FontWarmUp::wait()
{
    FRead.wait();
}

FontListAhead::FontListAhead(FontWarmUp &configuration, std::function<void()> then)
    : FThread([&configuration, then = std::move(then)] {
        configuration.wait();
        // The returned list is dropped; the call is made to load the font database.
        QFontDatabase::families();
        if (then)
            then();
    })
{ }
