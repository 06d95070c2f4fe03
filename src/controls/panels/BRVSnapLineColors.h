/*
 * Stores nine colours in one array behind named getters and setters. Single setters go through
 * setColor, while setStyle loads a prepared set; both end by emitting OnChangeColors.
 */
#pragma once

#include "controls/BRVGraphics.h"

#include <QObject>

// The values index the rows of the style table, so a new style needs a row at its position, and
// the upper bound slModern in setStyle has to move along.
enum TSnapLineStyle { slStandard, slWindows7, slFlat, slFlatBlue, slModern };

// Colours of the snap line; every change notifies the bar, which repaints.
class TSnapLineColors final : public QObject
{
    Q_OBJECT
public:
    explicit TSnapLineColors(QObject *parent = nullptr);

    ColorValue StartColor() const { return FColors[0]; }
    ColorValue EndColor() const { return FColors[1]; }
    ColorValue HoverStartColor() const { return FColors[2]; }
    ColorValue HoverEndColor() const { return FColors[3]; }
    ColorValue ArrowColor() const { return FColors[4]; }
    ColorValue ArrowHoverColor() const { return FColors[5]; }
    ColorValue CaptionBackColor() const { return FColors[6]; }
    ColorValue LineColor() const { return FColors[7]; }
    ColorValue FontColor() const { return FColors[8]; }
    void setStartColor(ColorValue value) { setColor(0, value); }
    void setEndColor(ColorValue value) { setColor(1, value); }
    void setHoverStartColor(ColorValue value) { setColor(2, value); }
    void setHoverEndColor(ColorValue value) { setColor(3, value); }
    void setArrowColor(ColorValue value) { setColor(4, value); }
    void setArrowHoverColor(ColorValue value) { setColor(5, value); }
    void setCaptionBackColor(ColorValue value) { setColor(6, value); }
    void setLineColor(ColorValue value) { setColor(7, value); }
    void setFontColor(ColorValue value) { setColor(8, value); }

    TSnapLineStyle Style() const { return FStyle; }
    void setStyle(TSnapLineStyle style);

Q_SIGNALS:
    // Sent even when the new colour equals the old one, since nothing is compared.
    void OnChangeColors(TSnapLineColors *Sender);

private:
    void setColor(int index, ColorValue value);

    // The index order is shared with the columns of the style table; 4, for instance, is the arrow
    // in both.
    ColorValue FColors[9] = {};
    TSnapLineStyle FStyle = slStandard;
};
