#pragma once

#include "common/HouseLookColours.h"
#include "controls/BRVGraphics.h"

#include <QColor>
#include <QFont>

class QWidget;
class TVistaGradPanel;
struct TMenuColors;

// The program's one look: its colours, its fonts by pixel size, and the call
// that gives a window its background, font and text colour. Windows take their
// colours from here instead of typing them.
namespace HouseLook {

// The same colour as the own controls store it (0x00BBGGRR).
inline ColorValue tcolor(QRgb rgb)
{
    return BRVGraphics::fromQColor(QColor::fromRgb(rgb));
}
// "#RRGGBB" for the few style sheets.
QString css(QRgb rgb);

// "Roboto" at a pixel size, the program's font.
QFont font(int pixels, bool bold = false);
// "Roboto" at a point size, where a window's metrics are given in points.
QFont pointFont(int points);
// The captions of the tool bars: "Roboto" 10 pt as the system draws it at 96
// dots per inch, 13 pixels high (the windows' own text size).
QFont toolBarFont();
// The popup menus' font.
QFont menuFont(int points);
// The colours of the popup menus and tool bars until a menu designer gives
// them its own: one set for both, each drawing the parts it has.
TMenuColors menuColors();

// Background, font and text colour of a window or frame: back behind it,
// "Roboto" at fontPixels, #222222 text; edit fields stay white.
void applyWindowLook(QWidget *widget, int fontPixels = 13, QRgb back = WindowBack);
// Only the background (and text colour) of a panel inside a window.
void paintBackground(QWidget *widget, QRgb back, QRgb text = Text);
// A flat band in the window's colour with a #D4D4D4 line and #222222 text:
// the top bar and the status lines of the pages.
void flatBand(TVistaGradPanel *panel, int height, int fontPixels);

} // namespace HouseLook
