#pragma once

#include "controls/BRVGraphics.h"

#include <QObject>

class QPainter;
class QRect;

#include <vector>

enum TDsgAlign { daLeft, daCenter, daRight };
enum TDSGStyle { dsStandard, dsWindows7, dsFlat, dsWindows10, dsModern };
enum TSortStyle { sAlphaNum, sNumeric, sDateTime };

// Colour set of the designer lists. Every change notifies the owning control,
// which repaints; a new set is all 0 until its Style is assigned.
class DsgColorSet : public QObject
{
    Q_OBJECT
public:
    ColorValue BarColor1() const { return at(0); }
    ColorValue BarColor2() const { return at(1); }
    ColorValue BarSelected1() const { return at(2); }
    ColorValue BarSelected2() const { return at(3); }
    ColorValue BarFocused1() const { return at(4); }
    ColorValue BarFocused2() const { return at(5); }
    ColorValue LineColor() const { return at(6); }
    ColorValue LineFocused() const { return at(7); }
    ColorValue ModsColor1() const { return at(8); }
    ColorValue ModsColor2() const { return at(9); }
    void setBarColor1(ColorValue value) { setAt(0, value); }
    void setBarColor2(ColorValue value) { setAt(1, value); }
    void setBarSelected1(ColorValue value) { setAt(2, value); }
    void setBarSelected2(ColorValue value) { setAt(3, value); }
    void setBarFocused1(ColorValue value) { setAt(4, value); }
    void setBarFocused2(ColorValue value) { setAt(5, value); }
    void setLineColor(ColorValue value) { setAt(6, value); }
    void setLineFocused(ColorValue value) { setAt(7, value); }
    void setModsColor1(ColorValue value) { setAt(8, value); }
    void setModsColor2(ColorValue value) { setAt(9, value); }

    TDSGStyle Style() const { return FStyle; }
    // Writes the style's colours (none for an unknown value) and notifies once.
    void setStyle(TDSGStyle style);

Q_SIGNALS:
    void OnChangeColors(QObject *Sender);

protected:
    // table: one row of five style values per colour, starting at first.
    DsgColorSet(QObject *parent, int first, const ColorValue (*table)[5], int rows);
    ColorValue at(int index) const { return FColors[size_t(FFirst + index)]; }
    void setAt(int index, ColorValue value);

private:
    int FFirst;
    const ColorValue (*FTable)[5];
    std::vector<ColorValue> FColors;
    TDSGStyle FStyle = dsStandard;
};

// The background of one row of a designer list: focused or unfocused
// selection, every second row when drawMods, else the plain bar.
void PaintDsgRowBackground(QPainter &painter, const QRect &rect, const DsgColorSet &colors, int row, bool selected,
                           bool focused, bool drawMods);

// Colours of TBRVDsgListBox.
class TListColors final : public DsgColorSet
{
    Q_OBJECT
public:
    explicit TListColors(QObject *parent = nullptr);
};

// Colours of TBRVDsgListView: the four header colours come first.
class TListViewColors final : public DsgColorSet
{
    Q_OBJECT
public:
    explicit TListViewColors(QObject *parent = nullptr);
    ColorValue HeaderColor1() const { return FHeader(0); }
    ColorValue HeaderColor2() const { return FHeader(1); }
    ColorValue HeaderColor3() const { return FHeader(2); }
    ColorValue HeaderColor4() const { return FHeader(3); }
    void setHeaderColor1(ColorValue value) { setAt(-4, value); }
    void setHeaderColor2(ColorValue value) { setAt(-3, value); }
    void setHeaderColor3(ColorValue value) { setAt(-2, value); }
    void setHeaderColor4(ColorValue value) { setAt(-1, value); }

private:
    ColorValue FHeader(int index) const { return at(index - 4); }
};
