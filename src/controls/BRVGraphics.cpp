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

QColor toQColor(ColorValue aColor)
{
    return QColor(int(aColor & 0xFF), int((aColor >> 8) & 0xFF), int((aColor >> 16) & 0xFF));
}

ColorValue fromQColor(const QColor &aColor)
{
    return ColorValue(aColor.red()) | (ColorValue(aColor.green()) << 8) | (ColorValue(aColor.blue()) << 16);
}

void fillVertical(QPainter &aPainter, const QRect &aRect, const QColor &aFrom, const QColor &aTo)
{
    if (aRect.isEmpty())
        return;
    if (aFrom == aTo) {
        aPainter.fillRect(aRect, aFrom);
        return;
    }
    // From the centre of the first row to the centre of the last: both end colours land exactly.
    QLinearGradient gradient(0, aRect.top() + 0.5, 0, aRect.bottom() + 0.5);
    gradient.setColorAt(0, aFrom);
    gradient.setColorAt(1, aTo);
    aPainter.fillRect(aRect, gradient);
}

void fillHorizontal(QPainter &aPainter, const QRect &aRect, const QColor &aFrom, const QColor &aTo)
{
    if (aRect.isEmpty())
        return;
    if (aFrom == aTo) {
        aPainter.fillRect(aRect, aFrom);
        return;
    }
    QLinearGradient gradient(aRect.left() + 0.5, 0, aRect.right() + 0.5, 0);
    gradient.setColorAt(0, aFrom);
    gradient.setColorAt(1, aTo);
    aPainter.fillRect(aRect, gradient);
}

int greyLevel(const QColor &aColor)
{
    return (77 * aColor.red() + 151 * aColor.green() + 28 * aColor.blue()) / 256;
}

QImage greyed(const QImage &aImage)
{
    QImage result = aImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int grey = greyLevel(QColor(line[x]));
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return result;
}

QPixmap keyedPixmap(const QImage &aImage)
{
    if (aImage.isNull())
        return {};
    if (aImage.hasAlphaChannel())
        return QPixmap::fromImage(aImage);
    QImage result = aImage.convertToFormat(QImage::Format_ARGB32);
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
    if (hls.hue < 0)
        hls.hue += HlsMax;
    if (hls.hue > HlsMax)
        hls.hue -= HlsMax;
    return hls;
}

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

QColor shiftLuminance(const QColor &aColor, int aDelta)
{
    Hls hls = toHls(aColor.red(), aColor.green(), aColor.blue());
    hls.luminance += aDelta;
    return fromHls(hls);
}

namespace {

QImage drawnSymbol(const QString &aName, int aSize, qreal aRatio)
{
    const QSize devicePixels = QSize(aSize, aSize) * aRatio;
    const QIcon icon = ProgramSymbols::icon(aName);
    if (!icon.isNull()) {
        QImage image = icon.pixmap(QSize(aSize, aSize)).toImage();
        if (!image.isNull()) {
            if (image.size() != devicePixels)
                image = image.scaled(devicePixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            image.setDevicePixelRatio(aRatio);
            return image;
        }
    }
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(aRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    painter.drawRoundedRect(QRectF(2, 2, aSize - 4, aSize - 4), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(aSize / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, aSize, aSize), Qt::AlignCenter, aName.left(1).toUpper());
    return image;
}

} // namespace

QImage themeImage(const QString &aName, int aSize)
{
    // A picture of aSize device pixels would shrink to a quarter on a 2x screen.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QImage image = SymbolCache::load(aName, aSize, ratio);
    if (!image.isNull())
        return image;
    image = drawnSymbol(aName, aSize, ratio);
    SymbolCache::store(aName, aSize, ratio, image);
    return image;
}

QSize logicalSize(const QImage &aImage)
{
    return aImage.deviceIndependentSize().toSize();
}

QImage logicalCopy(const QImage &aImage, int aWidth, int aHeight)
{
    const qreal ratio = aImage.devicePixelRatio();
    QImage part = aImage.copy(0, 0, qRound(aWidth * ratio), qRound(aHeight * ratio));
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace BRVGraphics
