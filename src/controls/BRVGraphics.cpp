/*
 * Converts colours, fills gradients and prepares pictures for the controls. The hue, luminance and
 * saturation helpers work in integers and serve shiftLuminance: toHls, then the shift, then
 * fromHls. themeImage asks SymbolCache first, calls drawnSymbol only on a miss and then stores the
 * result; themeIcon collects such images in several sizes. Theme images carry their device pixel
 * ratio, which logicalSize and logicalCopy use to count in logical pixels.
 */
#include "controls/BRVGraphics.h"

#include "controls/ProgramSymbols.h"
#include "controls/SymbolCache.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <algorithm>

namespace BRVGraphics {

// Bits above the third byte are ignored and the colour is opaque: 0x0000FF gives pure red.
QColor toQColor(ColorValue color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorValue fromQColor(const QColor &color)
{
    return ColorValue(color.red()) | (ColorValue(color.green()) << 8) | (ColorValue(color.blue()) << 16);
}

void fillVertical(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to)
{
    if (rect.isEmpty())
        return;
    if (from == to) {
        painter.fillRect(rect, from);
        return;
    }
    // From the centre of the first row to the centre of the last: both end colours land exactly.
    QLinearGradient gradient(0, rect.top() + 0.5, 0, rect.bottom() + 0.5);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(rect, gradient);
}

void fillHorizontal(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to)
{
    if (rect.isEmpty())
        return;
    if (from == to) {
        painter.fillRect(rect, from);
        return;
    }
    // Runs between pixel centres, as in fillVertical: left 10 and width 5 give 10.5 to 14.5.
    QLinearGradient gradient(rect.left() + 0.5, 0, rect.right() + 0.5, 0);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(rect, gradient);
}

// The weights add up to 256, so the result stays within 0 to 255 without clamping: white gives
// 255, pure red 76.
int greyLevel(const QColor &color)
{
    return (77 * color.red() + 151 * color.green() + 28 * color.blue()) / 256;
}

QImage greyed(const QImage &image)
{
    // Unpremultiplied 32-bit pixels let the colour change without touching alpha; writing through
    // scanLine detaches, so the caller's image stays as it was.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int grey = greyLevel(QColor(line[x]));
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return result;
}

QPixmap keyedPixmap(const QImage &image)
{
    if (image.isNull())
        return {};
    if (image.hasAlphaChannel())
        return QPixmap::fromImage(image);
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this very pixel first. Only exact matches turn
    // transparent, but also those inside the picture.
    const QRgb key = result.pixel(0, 0);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return QPixmap::fromImage(result);
}

namespace {

constexpr int HlsMax = 240;
constexpr int RgbMax = 255;
constexpr int HueUndefined = HlsMax * 2 / 3;

struct Hls {
    int hue = 0;
    int luminance = 0;
    int saturation = 0;
};

// Adds half the divisor to round in integers. Pure red gives hue 0, luminance 120 and saturation
// 240. Equal channels leave early, which keeps the divisions below from dividing by zero: spread
// is then at least 1, and the channel sum lies strictly between 0 and 510.
Hls toHls(int r, int g, int b)
{
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    Hls hls;
    hls.luminance = ((cMax + cMin) * HlsMax + RgbMax) / (2 * RgbMax);
    if (cMax == cMin) {
        hls.hue = HueUndefined;
        return hls;
    }
    const int spread = cMax - cMin;
    if (hls.luminance <= HlsMax / 2)
        hls.saturation = (spread * HlsMax + (cMax + cMin) / 2) / (cMax + cMin);
    else
        hls.saturation = (spread * HlsMax + (2 * RgbMax - cMax - cMin) / 2) / (2 * RgbMax - cMax - cMin);
    const int rDelta = ((cMax - r) * (HlsMax / 6) + spread / 2) / spread;
    const int gDelta = ((cMax - g) * (HlsMax / 6) + spread / 2) / spread;
    const int bDelta = ((cMax - b) * (HlsMax / 6) + spread / 2) / spread;
    if (r == cMax)
        hls.hue = bDelta - gDelta;
    else if (g == cMax)
        hls.hue = HlsMax / 3 + rDelta - bDelta;
    else
        hls.hue = 2 * HlsMax / 3 + gDelta - rDelta;
    // The red case can fall below 0: (255, 0, 128) gives 20 - 40 = -20, which wraps to 220.
    if (hls.hue < 0)
        hls.hue += HlsMax;
    if (hls.hue > HlsMax)
        hls.hue -= HlsMax;
    return hls;
}

// One channel as a function of hue: it rises from n1 to n2 up to 40, holds n2 up to 120, falls
// back by 160 and then stays at n1. fromHls passes hues shifted by 80 either way, hence the wrap.
int hueToRgb(int n1, int n2, int hue)
{
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    if (hue < HlsMax / 6)
        return n1 + ((n2 - n1) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2)
        return n2;
    if (hue < HlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return n1;
}

QColor fromHls(const Hls &hls)
{
    const auto channel = [](int value) { return std::clamp(value, 0, RgbMax); };
    if (hls.saturation == 0) {
        const int grey = channel((hls.luminance * RgbMax + HlsMax / 2) / HlsMax);
        return QColor(grey, grey, grey);
    }
    const int magic2 = hls.luminance <= HlsMax / 2
        ? (hls.luminance * (HlsMax + hls.saturation) + HlsMax / 2) / HlsMax
        : hls.luminance + hls.saturation - (hls.luminance * hls.saturation + HlsMax / 2) / HlsMax;
    const int magic1 = 2 * hls.luminance - magic2;
    const auto rgb = [&](int hue) { return channel((hueToRgb(magic1, magic2, hue) * RgbMax + HlsMax / 2) / HlsMax); };
    return QColor(rgb(hls.hue + HlsMax / 3), rgb(hls.hue), rgb(hls.hue - HlsMax / 3));
}

} // namespace

// Luminance may leave 0..240 here, as fromHls clamps the finished channels instead. Pure red plus
// 60 reaches luminance 180 and becomes (255, 128, 128). Rounding can change a colour even with
// delta 0: grey 8 comes back as 9. Alpha is not kept.
QColor shiftLuminance(const QColor &color, int delta)
{
    Hls hls = toHls(color.red(), color.green(), color.blue());
    hls.luminance += delta;
    return fromHls(hls);
}

namespace {

QImage drawnSymbol(const QString &name, int aSize, qreal ratio)
{
    const QSize devicePixels = QSize(aSize, aSize) * ratio;
    const QIcon icon = ProgramSymbols::icon(name);
    if (!icon.isNull()) {
        QImage image = icon.pixmap(QSize(aSize, aSize)).toImage();
        if (!image.isNull()) {
            if (image.size() != devicePixels)
                image = image.scaled(devicePixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            image.setDevicePixelRatio(ratio);
            return image;
        }
    }
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so that the painter works in logical pixels. The fill after it is
    // needed because a new QImage starts uninitialised.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    painter.drawRoundedRect(QRectF(2, 2, aSize - 4, aSize - 4), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(aSize / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, aSize, aSize), Qt::AlignCenter, name.left(1).toUpper());
    return image;
}

} // namespace

QImage themeImage(const QString &name, int size)
{
    // A picture of size device pixels would shrink to a quarter on a 2x screen.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QImage image = SymbolCache::load(name, size, ratio);
    if (!image.isNull())
        return image;
    // The result is stored under the same name, size and ratio that load was asked for, the framed
    // initial included.
    image = drawnSymbol(name, size, ratio);
    SymbolCache::store(name, size, ratio, image);
    return image;
}

QIcon themeIcon(const QString &name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(QPixmap::fromImage(themeImage(name, size)));
    return icon;
}

QSize logicalSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}

QImage logicalCopy(const QImage &image, int width, int height)
{
    const qreal ratio = image.devicePixelRatio();
    // Rounded to whole device pixels: width 25 at ratio 1.5 gives 38.
    QImage part = image.copy(0, 0, qRound(width * ratio), qRound(height * ratio));
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace BRVGraphics
