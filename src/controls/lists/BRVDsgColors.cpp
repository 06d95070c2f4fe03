/*
 * Keeps the colours of the list controls as one flat array per set, filled from a table with one
 * column per style. Setters and style changes raise the same signal, so an owner needs one
 * connection to learn of both. The row painter reads a finished set and picks two colours for a
 * vertical gradient.
 */
#include "controls/lists/BRVDsgColors.h"

namespace {

// Styles in the order dsStandard, dsWindows7, dsFlat, dsWindows10, dsModern.
constexpr ColorValue ListViewTable[14][5] = {
    {0xECEBE8, 0xF8EEE7, 0xECD3BD, 0xF0F0F0, 0xF1F1F1}, // HeaderColor1
    {0xE2DFDA, 0xF1DECF, 0xECD3BD, 0xF0F0F0, 0xF1F1F1}, // HeaderColor2
    {0xDCD7D2, 0xF1DECF, 0xECD2BD, 0xF0F0F0, 0xF1F1F1}, // HeaderColor3
    {0xD4CDC6, 0xF8EEE7, 0xECD3BD, 0xF0F0F0, 0xF1F1F1}, // HeaderColor4
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, // BarColor1
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, // BarColor2
    {0xF0E8DF, 0xF0E8DF, 0xEADACC, 0xE1E1E1, 0xDADADA}, // BarSelected1
    {0xE4D6C5, 0xE4D6C5, 0xEADACC, 0xE1E1E1, 0xDADADA}, // BarSelected2
    {0xF4E3CF, 0xF4E3CF, 0xFFCB9B, 0xF7E6CC, 0xF7E6CD}, // BarFocused1
    {0xECD1AF, 0xECD1AF, 0xFFCB9B, 0xF7E6CC, 0xF7E6CD}, // BarFocused2
    {0x918B7B, 0x918B7B, 0x918B7B, 0xD4D4D4, 0xD4D4D4}, // LineColor
    {0x605B4F, 0x605B4F, 0x605B4F, 0xB0AEAD, 0xB0AEAD}, // LineFocused
    {0xF0F0F0, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC}, // ModsColor1
    {0xF0F0F0, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC}, // ModsColor2
};

// Same row order as ListViewTable from its fifth row on, which lets both sets share the accessors
// of the base class.
constexpr ColorValue ListBoxTable[10][5] = {
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, // BarColor1
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, // BarColor2
    {0xF0E8DF, 0xEBEBEB, 0xEADACC, 0xE1E1E1, 0xDADADA}, // BarSelected1
    {0xE4D6C5, 0xDDDDDD, 0xEADACC, 0xE1E1E1, 0xDADADA}, // BarSelected2
    {0xF4E3CF, 0xFDE8D5, 0xFFCB9B, 0xF7E6CC, 0xF7E6CD}, // BarFocused1
    {0xECD1AF, 0xFCD8BA, 0xFFCB9B, 0xF7E6CC, 0xF7E6CD}, // BarFocused2
    {0x918B7B, 0x918B7B, 0x918B7B, 0xD4D4D4, 0xD4D4D4}, // LineColor
    {0x605B4F, 0xCEA27E, 0xCEA27E, 0xB0AEAD, 0xB0AEAD}, // LineFocused
    {0xF0F0F0, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC}, // ModsColor1
    {0xF0F0F0, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC, 0xFCF5EC}, // ModsColor2
};

} // namespace

// Keeps the pointer to the table and does not copy it, so the table has to outlive the set and
// have at least the given number of rows.
DsgColorSet::DsgColorSet(QObject *parent, int first, const ColorValue (*table)[5], int rows)
    : QObject(parent)
    , FFirst(first)
    , FTable(table)
    , FColors(size_t(rows), 0)
{ }

// The index counts from BarColor1, so FFirst + index must lie inside the array. With FFirst 4,
// index -4 is entry 0, the first header colour, and index 4 is entry 8, BarFocused1. The signal is
// raised even if the value stays the same.
void DsgColorSet::setAt(int index, ColorValue value)
{
    FColors[size_t(FFirst + index)] = value;
    Q_EMIT OnChangeColors(this);
}

// Overwrites colours set one by one before. It writes the array directly, as setAt would raise one
// signal per colour. For dsWindows10, column 3, entry 8 of a list view becomes 0xF7E6CC.
void DsgColorSet::setStyle(TDSGStyle style)
{
    FStyle = style;
    if (style >= dsStandard && style <= dsModern)
        for (size_t row = 0; row < FColors.size(); ++row)
            FColors[row] = FTable[row][style];
    Q_EMIT OnChangeColors(this);
}

TListColors::TListColors(QObject *parent)
    : DsgColorSet(parent, 0, ListBoxTable, 10)
{ }

// The 4 skips the header rows, so index 0 means BarColor1 here as in the list box.
TListViewColors::TListViewColors(QObject *parent)
    : DsgColorSet(parent, 4, ListViewTable, 14)
{ }

// Selection wins over the alternating colour, and focus counts only on a selected row. Rows count
// from 0, so drawMods tints rows 1, 3, 5. With dsStandard a selected row without focus runs from
// 0xF0E8DF to 0xE4D6C5.
void PaintDsgRowBackground(QPainter &painter, const QRect &rect, const DsgColorSet &colors, int row, bool selected,
                           bool focused, bool drawMods)
{
    ColorValue top = colors.BarColor1();
    ColorValue bottom = colors.BarColor2();
    if (selected && focused) {
        top = colors.BarFocused1();
        bottom = colors.BarFocused2();
    } else if (selected) {
        top = colors.BarSelected1();
        bottom = colors.BarSelected2();
    } else if (drawMods && row % 2 == 1) {
        top = colors.ModsColor1();
        bottom = colors.ModsColor2();
    }
    BRVGraphics::fillVertical(painter, rect, BRVGraphics::toQColor(top), BRVGraphics::toQColor(bottom));
}
