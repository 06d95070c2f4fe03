/*
 * Keeps the snap line's nine colours in one array and offers a named getter and setter for each
 * slot. The setters share setColor, and OnChangeColors carries the set itself to its listeners. A
 * style value is stored beside the colours.
 */
#pragma once

#include "controls/BRVGraphics.h"

#include <QObject>

enum TSnapLineStyle { slStandard, slWindows7, slFlat, slFlatBlue, slModern };

// Colours of the snap line; every change notifies the bar, which repaints.
class TSnapLineColors final : public QObject
{
    Q_OBJECT
public:
    explicit TSnapLineColors(QObject *parent = nullptr);

    // The slot number is the only tie between a getter and its setter: StartColor reads slot 0,
    // which setStartColor writes. A number changed on one side must change on the other.
    ColorValue StartColor() const { return FColors[0]; }
    ColorValue EndColor() const { return FColors[1]; }
    ColorValue HoverStartColor() const { return FColors[2]; }
    ColorValue HoverEndColor() const { return FColors[3]; }
    ColorValue ArrowColor() const { return FColors[4]; }
    ColorValue ArrowHoverColor() const { return FColors[5]; }
    ColorValue CaptionBackColor() const { return FColors[6]; }
    ColorValue LineColor() const { return FColors[7]; }
    ColorValue FontColor() const { return FColors[8]; }
    void setStartColor(ColorValue aValue) { setColor(0, aValue); }
    void setEndColor(ColorValue aValue) { setColor(1, aValue); }
    void setHoverStartColor(ColorValue aValue) { setColor(2, aValue); }
    void setHoverEndColor(ColorValue aValue) { setColor(3, aValue); }
    void setArrowColor(ColorValue aValue) { setColor(4, aValue); }
    void setArrowHoverColor(ColorValue aValue) { setColor(5, aValue); }
    void setCaptionBackColor(ColorValue aValue) { setColor(6, aValue); }
    void setLineColor(ColorValue aValue) { setColor(7, aValue); }
    void setFontColor(ColorValue aValue) { setColor(8, aValue); }

    TSnapLineStyle Style() const { return FStyle; }
    void setStyle(TSnapLineStyle aStyle);

Q_SIGNALS:
    void OnChangeColors(TSnapLineColors *Sender);

private:
    void setColor(int aIndex, ColorValue aValue);

    // Slots 0 to 8 are in use, so a further colour needs a larger array as well as a new index.
    ColorValue FColors[9] = {};
    TSnapLineStyle FStyle = slStandard;
};
