#include "platform/FontWarmUp.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
{
    auto read = std::make_shared<std::packaged_task<void()>>([] { FcInit(); });
    FRead = read->get_future().share();
    FThread.emplace([read] { (*read)(); });
}

void FontWarmUp::wait()
{
    FRead.wait();
}

FontListAhead::FontListAhead(FontWarmUp &configuration, std::function<void()> then)
    : FThread([&configuration, then = std::move(then)] {
        configuration.wait();
        QFontDatabase::families();
        if (then)
            then();
    })
{ }
