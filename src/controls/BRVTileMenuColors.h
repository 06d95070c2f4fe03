/*
 * Keeps the tile menu's nine colours in one array, reached through named getters and setters, next
 * to the style they can be filled from. Single changes go through setColor and whole palettes
 * through setStyle, while OnChangeColors hands the set to its listeners.
 */
#pragma once

#include "controls/BRVGraphics.h"

#include <QObject>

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
    // Slots 2 to 5 hold the Menu* group, the painted part of the set; slots 0, 1 and 6 to 8 hold
    // the rest.
    ColorValue MenuColor() const { return FColors[2]; }
    ColorValue MenuLineColor() const { return FColors[3]; }
    ColorValue MenuFontColor() const { return FColors[4]; }
    ColorValue MenuSelectColor() const { return FColors[5]; }
    ColorValue TileBackColor() const { return FColors[6]; }
    ColorValue TileFontColor() const { return FColors[7]; }
    ColorValue TileSelectColor() const { return FColors[8]; }

    void setBackColor(ColorValue aValue) { setColor(0, aValue); }
    void setFontColor(ColorValue aValue) { setColor(1, aValue); }
    // Each setter must name the slot its getter reads, here 2; the compiler would not notice a
    // mismatch.
    void setMenuColor(ColorValue aValue) { setColor(2, aValue); }
    void setMenuLineColor(ColorValue aValue) { setColor(3, aValue); }
    void setMenuFontColor(ColorValue aValue) { setColor(4, aValue); }
    void setMenuSelectColor(ColorValue aValue) { setColor(5, aValue); }
    void setTileBackColor(ColorValue aValue) { setColor(6, aValue); }
    void setTileFontColor(ColorValue aValue) { setColor(7, aValue); }
    void setTileSelectColor(ColorValue aValue) { setColor(8, aValue); }

    TTileMenuStyle Style() const { return FStyle; }
    // Writes the style's palette and notifies once.
    void setStyle(TTileMenuStyle aStyle);

Q_SIGNALS:
    void OnChangeColors(TTileMenuColors *Sender);

private:
    void setColor(int aIndex, ColorValue aValue);

    // Indexed directly by the accessors without a range check, so the size must stay above the
    // highest slot, 8.
    ColorValue FColors[9] = {};
    TTileMenuStyle FStyle = tmsBlue;
};
