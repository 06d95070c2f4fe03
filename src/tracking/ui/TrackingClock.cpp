#include "tracking/ui/TrackingClock.h"

#include "controls/HouseLook.h"

#include <mutex>

namespace {

constexpr QRgb Ink = HouseLook::WindowBack;
constexpr QRgb Ground = HouseLook::Accent;
constexpr QSize Size(313, 113);
constexpr Qt::Alignment Alignment = Qt::AlignCenter;

QFont font()
{
    return HouseLook::font(67);
}

struct RestFace {
    RestFace()
        : Picture(Promise.get_future().share())
    { }
    std::promise<TTextPicture> Promise;
    std::shared_future<TTextPicture> Picture;
    std::once_flag Drawn;
};

RestFace &restFace()
{
    static RestFace face;
    return face;
}

} // namespace

namespace TrackingClock {

QString RestText()
{
    return QStringLiteral("00:00:00");
}

void ApplyLook(QLabel *clock)
{
    clock->setFont(font());
    clock->resize(Size);
    clock->setAlignment(Alignment);
    HouseLook::paintBackground(clock, Ground, Ink);
}

void DrawRestAhead(qreal ratio)
{
    RestFace &face = restFace();
    std::call_once(face.Drawn, [&face, ratio] {
        face.Promise.set_value(DrawTextPicture(RestText(), font(), HouseLook::color(Ink), Size, Alignment, ratio));
    });
}

std::shared_future<TTextPicture> RestPicture()
{
    return restFace().Picture;
}

} // namespace TrackingClock
