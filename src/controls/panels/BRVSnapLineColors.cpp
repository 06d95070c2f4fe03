/*
 * Holds the nine colours of each style and copies a whole row into the active set when a style is
 * chosen.
 */
#include "controls/panels/BRVSnapLineColors.h"

namespace {

// Start, End, HoverStart, HoverEnd, Arrow, ArrowHover, CaptionBack, Line, Font.
constexpr ColorValue StyleTable[5][9] = {
    {0xF3F1EF, 0xCDC5BE, 0xE7E2DE, 0xA6988E, 0x5A5A5A, 0x000000, 0xF3F1EF, 0xA6988E, 0x000000},
    {0xFCF5EC, 0xEACDB5, 0xF9E9D5, 0xE3BE9F, 0x5B391E, 0x000000, 0xFCF5EC, 0xC2AE9F, 0x5B391E},
    {0xF5E9DF, 0xF5E9DF, 0xF3DCC0, 0xF3DCC0, 0x5B391E, 0x000000, 0xFCF5EC, 0xC2AE9F, 0x5B391E},
    {0xF7E6CD, 0xF7E6CD, 0xEED6B6, 0xEED6B6, 0xA76316, 0x000000, 0xFCF5EC, 0xB0AEAD, 0xA76316},
    {0xF0F0F0, 0xF0F0F0, 0xDADADA, 0xDADADA, 0x222222, 0x222222, 0xF0F0F0, 0xDADADA, 0x222222},
};

} // namespace

TSnapLineColors::TSnapLineColors(QObject *parent)
    : QObject(parent)
{ }

void TSnapLineColors::setStyle(TSnapLineStyle style)
{
    FStyle = style;
    // A style outside the table keeps the current colours, yet is still stored and announced. The
    // signal follows the loop, so listeners get one notice for all nine colours.
    if (style >= slStandard && style <= slModern)
        for (int i = 0; i < 9; ++i)
            FColors[i] = StyleTable[style][i];
    Q_EMIT OnChangeColors(this);
}

// FStyle is left alone, so Style() still names the last chosen style after a single colour was
// changed.
void TSnapLineColors::setColor(int index, ColorValue value)
{
    FColors[index] = value;
    Q_EMIT OnChangeColors(this);
}
