#pragma once

#include <QColor>
#include <QtGlobal>

#include <initializer_list>

class QIcon;
class QImage;
class QPainter;
class QPixmap;
class QRect;
class QSize;
class QString;

// Colour values as the forms store them: 0x00BBGGRR, red in the lowest byte.
using ColorValue = quint32;

// Drawing pieces shared by the own controls.
namespace BRVGraphics {

QColor toQColor(ColorValue color);
ColorValue fromQColor(const QColor &color);

// Fills rect from from at the first row (column) to to at the last one.
void fillVertical(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to);
void fillHorizontal(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to);

// Each pixel's red, green and blue set to (77·R + 151·G + 28·B) div 256.
QImage greyed(const QImage &image);
int greyLevel(const QColor &color);

// Pictures without an alpha channel take the colour of their top-left pixel as
// transparent, the way the bitmaps of the forms were drawn; pictures that bring
// their own alpha keep it.
QPixmap keyedPixmap(const QImage &image);

// Luminance shift on the 0..240 hue/luminance/saturation scale of the classic
// colour picker; results clamped to 0..255 per channel.
QColor shiftLuminance(const QColor &color, int delta);

// A symbol (ProgramSymbols) as a square picture of size logical pixels, with as
// many device pixels as the screen has per logical one; where no theme and no own
// picture has the name, a drawn stand-in (a framed initial) keeps the place.
QImage themeImage(const QString &name, int size);

// The same symbol as an icon of those pictures, one for each of sizes. Made
// from the pictures kept between runs, it spares the start the icon theme's
// index, which the first lookup of a theme symbol reads whole.
QIcon themeIcon(const QString &name, std::initializer_list<int> sizes);

// The size a picture takes on the screen, whatever its pixel density.
QSize logicalSize(const QImage &image);
// The top-left width x height logical pixels of a picture, density kept.
QImage logicalCopy(const QImage &image, int width, int height);

} // namespace BRVGraphics
