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
    void setBarColor1(ColorValue aValue) { setAt(0, aValue); }
    void setBarColor2(ColorValue aValue) { setAt(1, aValue); }
    void setBarSelected1(ColorValue aValue) { setAt(2, aValue); }
    void setBarSelected2(ColorValue aValue) { setAt(3, aValue); }
    void setBarFocused1(ColorValue aValue) { setAt(4, aValue); }
    void setBarFocused2(ColorValue aValue) { setAt(5, aValue); }
    void setLineColor(ColorValue aValue) { setAt(6, aValue); }
    void setLineFocused(ColorValue aValue) { setAt(7, aValue); }
    void setModsColor1(ColorValue aValue) { setAt(8, aValue); }
    void setModsColor2(ColorValue aValue) { setAt(9, aValue); }

    TDSGStyle Style() const { return FStyle; }
    // Writes the style's colours (none for an unknown value) and notifies once.
    void setStyle(TDSGStyle aStyle);

Q_SIGNALS:
    void OnChangeColors(QObject *Sender);

protected:
    // aTable: one row of five style values per colour, starting at aFirst.
    DsgColorSet(QObject *parent, int aFirst, const ColorValue (*aTable)[5], int aRows);
    ColorValue at(int aIndex) const { return FColors[size_t(FFirst + aIndex)]; }
    void setAt(int aIndex, ColorValue aValue);

private:
    int FFirst;
    const ColorValue (*FTable)[5];
    std::vector<ColorValue> FColors;
    TDSGStyle FStyle = dsStandard;
};

// The background of one row of a designer list: focused or unfocused
// selection, every second row when aDrawMods, else the plain bar.
void PaintDsgRowBackground(QPainter &aPainter, const QRect &aRect, const DsgColorSet &aColors, int aRow,
                           bool aSelected, bool aFocused, bool aDrawMods);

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
    void setHeaderColor1(ColorValue aValue) { setAt(-4, aValue); }
    void setHeaderColor2(ColorValue aValue) { setAt(-3, aValue); }
    void setHeaderColor3(ColorValue aValue) { setAt(-2, aValue); }
    void setHeaderColor4(ColorValue aValue) { setAt(-1, aValue); }

private:
    ColorValue FHeader(int aIndex) const { return at(aIndex - 4); }
};
