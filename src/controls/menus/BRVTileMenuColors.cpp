/*
 * Fills the colour set from one of three built-in palettes or changes a single slot, and emits
 * OnChangeColors after either.
 */
#include "controls/menus/BRVTileMenuColors.h"

#include <algorithm>
#include <iterator>

namespace {

// Back, Font, Menu, MenuLine, MenuFont, MenuSelect, TileBack, TileFont, TileSelect.
constexpr ColorValue Palettes[3][9] = {
    {0xF1F1F1, 0xFFFFFF, 0xBE6E10, 0xD48D2A, 0xFFFFFF, 0xD77800, 0xFDFDFD, 0x000000, 0xF7E6CD},
    {0x666666, 0xFFFFFF, 0x262626, 0x666666, 0xFFFFFF, 0xBE6E10, 0xD4D4D4, 0x000000, 0xF7E6CD},
    {0xF0F0F0, 0x222222, 0xF0F0F0, 0xD4D4D4, 0x222222, 0xDADADA, 0xD4D4D4, 0x000000, 0xF7E6CD},
};

} // namespace

TTileMenuColors::TTileMenuColors(QObject *parent)
    : QObject(parent)
{ }

void TTileMenuColors::setStyle(TTileMenuStyle style)
{
    FStyle = style;
    // The style is also the row number, so the rows must keep the order of the enum. A value
    // outside it leaves the colours unchanged, yet the signal still goes out.
    if (style >= tmsBlue && style <= tmsLight)
        std::copy(std::begin(Palettes[style]), std::end(Palettes[style]), std::begin(FColors));
    Q_EMIT OnChangeColors(this);
}

void TTileMenuColors::setColor(int index, ColorValue value)
{
    FColors[index] = value;
    Q_EMIT OnChangeColors(this);
}
