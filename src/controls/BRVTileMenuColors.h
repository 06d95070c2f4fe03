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

    TColor BackColor() const { return FColors[0]; }
    TColor FontColor() const { return FColors[1]; }
    TColor MenuColor() const { return FColors[2]; }
    TColor MenuLineColor() const { return FColors[3]; }
    TColor MenuFontColor() const { return FColors[4]; }
    TColor MenuSelectColor() const { return FColors[5]; }
    TColor TileBackColor() const { return FColors[6]; }
    TColor TileFontColor() const { return FColors[7]; }
    TColor TileSelectColor() const { return FColors[8]; }

    void setBackColor(TColor aValue) { setColor(0, aValue); }
    void setFontColor(TColor aValue) { setColor(1, aValue); }
    void setMenuColor(TColor aValue) { setColor(2, aValue); }
    void setMenuLineColor(TColor aValue) { setColor(3, aValue); }
    void setMenuFontColor(TColor aValue) { setColor(4, aValue); }
    void setMenuSelectColor(TColor aValue) { setColor(5, aValue); }
    void setTileBackColor(TColor aValue) { setColor(6, aValue); }
    void setTileFontColor(TColor aValue) { setColor(7, aValue); }
    void setTileSelectColor(TColor aValue) { setColor(8, aValue); }

    TTileMenuStyle Style() const { return FStyle; }
    // Writes the style's palette and notifies once.
    void setStyle(TTileMenuStyle aStyle);

Q_SIGNALS:
    void OnChangeColors(TTileMenuColors *Sender);

private:
    void setColor(int aIndex, TColor aValue);

    TColor FColors[9] = {};
    TTileMenuStyle FStyle = tmsBlue;
};
