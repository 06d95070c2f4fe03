/*
 * Keeps nine colours in one array, with a getter and a setter for each slot. The setters share
 * setColor, which stores the value and emits OnChangeColors, the signal on which the tile menu
 * recolours itself.
 */
#pragma once

#include "controls/BRVGraphics.h"

#include <QObject>

// The values pick the palette row in setStyle, whose range check ends at tmsLight; a further style
// needs a row at its own position and a wider check.
enum TTileMenuStyle { tmsBlue, tmsDark, tmsLight };

// The colours of the tile menu. Only the Menu* colours are painted; the others
// travel with the set so that stored forms keep them.
class TTileMenuColors final : public QObject
{
    Q_OBJECT
public:
    explicit TTileMenuColors(QObject *parent = nullptr);

    ColorValue BackColor() const { return FColors[0]; }
    ColorValue FontColor() const { return FColors[1]; }
    ColorValue MenuColor() const { return FColors[2]; }
    ColorValue MenuLineColor() const { return FColors[3]; }
    ColorValue MenuFontColor() const { return FColors[4]; }
    ColorValue MenuSelectColor() const { return FColors[5]; }
    ColorValue TileBackColor() const { return FColors[6]; }
    ColorValue TileFontColor() const { return FColors[7]; }
    ColorValue TileSelectColor() const { return FColors[8]; }

    void setBackColor(ColorValue value) { setColor(0, value); }
    void setFontColor(ColorValue value) { setColor(1, value); }
    void setMenuColor(ColorValue value) { setColor(2, value); }
    void setMenuLineColor(ColorValue value) { setColor(3, value); }
    void setMenuFontColor(ColorValue value) { setColor(4, value); }
    void setMenuSelectColor(ColorValue value) { setColor(5, value); }
    void setTileBackColor(ColorValue value) { setColor(6, value); }
    void setTileFontColor(ColorValue value) { setColor(7, value); }
    void setTileSelectColor(ColorValue value) { setColor(8, value); }

    TTileMenuStyle Style() const { return FStyle; }
    // Writes the style's palette and notifies once.
    void setStyle(TTileMenuStyle style);

Q_SIGNALS:
    void OnChangeColors(TTileMenuColors *Sender);

private:
    // Notifies even when the value is unchanged, and leaves Style() as it was.
    void setColor(int index, ColorValue value);

    // Getters, setters and palette rows share this order: slot 2 is MenuColor() and comes from the
    // third value of a row.
    ColorValue FColors[9] = {};
    TTileMenuStyle FStyle = tmsBlue;
};
