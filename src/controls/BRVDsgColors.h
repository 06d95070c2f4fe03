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
class TDsgColorSet : public QObject
{
    Q_OBJECT
public:
    TColor BarColor1() const { return at(0); }
    TColor BarColor2() const { return at(1); }
    TColor BarSelected1() const { return at(2); }
    TColor BarSelected2() const { return at(3); }
    TColor BarFocused1() const { return at(4); }
    TColor BarFocused2() const { return at(5); }
    TColor LineColor() const { return at(6); }
    TColor LineFocused() const { return at(7); }
    TColor ModsColor1() const { return at(8); }
    TColor ModsColor2() const { return at(9); }
    void setBarColor1(TColor aValue) { setAt(0, aValue); }
    void setBarColor2(TColor aValue) { setAt(1, aValue); }
    void setBarSelected1(TColor aValue) { setAt(2, aValue); }
    void setBarSelected2(TColor aValue) { setAt(3, aValue); }
    void setBarFocused1(TColor aValue) { setAt(4, aValue); }
    void setBarFocused2(TColor aValue) { setAt(5, aValue); }
    void setLineColor(TColor aValue) { setAt(6, aValue); }
    void setLineFocused(TColor aValue) { setAt(7, aValue); }
    void setModsColor1(TColor aValue) { setAt(8, aValue); }
    void setModsColor2(TColor aValue) { setAt(9, aValue); }

    TDSGStyle Style() const { return FStyle; }
    // Writes the style's colours (none for an unknown value) and notifies once.
    void setStyle(TDSGStyle aStyle);

Q_SIGNALS:
    void OnChangeColors(QObject *Sender);

protected:
    // aTable: one row of five style values per colour, starting at aFirst.
    TDsgColorSet(QObject *parent, int aFirst, const TColor (*aTable)[5], int aRows);
    TColor at(int aIndex) const { return FColors[size_t(FFirst + aIndex)]; }
    void setAt(int aIndex, TColor aValue);

private:
    int FFirst;
    const TColor (*FTable)[5];
    std::vector<TColor> FColors;
    TDSGStyle FStyle = dsStandard;
};

// The background of one row of a designer list: focused or unfocused
// selection, every second row when aDrawMods, else the plain bar.
void PaintDsgRowBackground(QPainter &aPainter, const QRect &aRect, const TDsgColorSet &aColors, int aRow,
                           bool aSelected, bool aFocused, bool aDrawMods);

// Colours of TBRVDsgListBox.
class TListColors final : public TDsgColorSet
{
    Q_OBJECT
public:
    explicit TListColors(QObject *parent = nullptr);
};

// Colours of TBRVDsgListView: the four header colours come first.
class TListViewColors final : public TDsgColorSet
{
    Q_OBJECT
public:
    explicit TListViewColors(QObject *parent = nullptr);
    TColor HeaderColor1() const { return FHeader(0); }
    TColor HeaderColor2() const { return FHeader(1); }
    TColor HeaderColor3() const { return FHeader(2); }
    TColor HeaderColor4() const { return FHeader(3); }
    void setHeaderColor1(TColor aValue) { setAt(-4, aValue); }
    void setHeaderColor2(TColor aValue) { setAt(-3, aValue); }
    void setHeaderColor3(TColor aValue) { setAt(-2, aValue); }
    void setHeaderColor4(TColor aValue) { setAt(-1, aValue); }

private:
    TColor FHeader(int aIndex) const { return at(aIndex - 4); }
};
