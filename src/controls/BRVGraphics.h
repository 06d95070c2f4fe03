#pragma once

#include <QColor>
#include <QtGlobal>

class QImage;
class QPainter;
class QPixmap;
class QRect;

// Colour values as the forms store them: 0x00BBGGRR, red in the lowest byte.
using TColor = quint32;

// Drawing pieces shared by the own controls.
namespace BRVGraphics {

QColor toQColor(TColor aColor);
TColor fromQColor(const QColor &aColor);

// Fills aRect from aFrom at the first row (column) to aTo at the last one.
void fillVertical(QPainter &aPainter, const QRect &aRect, const QColor &aFrom, const QColor &aTo);
void fillHorizontal(QPainter &aPainter, const QRect &aRect, const QColor &aFrom, const QColor &aTo);

// Each pixel's red, green and blue set to (77·R + 151·G + 28·B) div 256.
QImage greyed(const QImage &aImage);
int greyLevel(const QColor &aColor);

// Pictures without an alpha channel take the colour of their top-left pixel as
// transparent, the way the bitmaps of the forms were drawn; pictures that bring
// their own alpha keep it.
QPixmap keyedPixmap(const QImage &aImage);

// Luminance shift on the 0..240 hue/luminance/saturation scale of the classic
// colour picker; results clamped to 0..255 per channel.
QColor shiftLuminance(const QColor &aColor, int aDelta);

} // namespace BRVGraphics
