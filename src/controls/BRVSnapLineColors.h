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

    TColor StartColor() const { return FColors[0]; }
    TColor EndColor() const { return FColors[1]; }
    TColor HoverStartColor() const { return FColors[2]; }
    TColor HoverEndColor() const { return FColors[3]; }
    TColor ArrowColor() const { return FColors[4]; }
    TColor ArrowHoverColor() const { return FColors[5]; }
    TColor CaptionBackColor() const { return FColors[6]; }
    TColor LineColor() const { return FColors[7]; }
    TColor FontColor() const { return FColors[8]; }
    void setStartColor(TColor aValue) { setColor(0, aValue); }
    void setEndColor(TColor aValue) { setColor(1, aValue); }
    void setHoverStartColor(TColor aValue) { setColor(2, aValue); }
    void setHoverEndColor(TColor aValue) { setColor(3, aValue); }
    void setArrowColor(TColor aValue) { setColor(4, aValue); }
    void setArrowHoverColor(TColor aValue) { setColor(5, aValue); }
    void setCaptionBackColor(TColor aValue) { setColor(6, aValue); }
    void setLineColor(TColor aValue) { setColor(7, aValue); }
    void setFontColor(TColor aValue) { setColor(8, aValue); }

    TSnapLineStyle Style() const { return FStyle; }
    void setStyle(TSnapLineStyle aStyle);

Q_SIGNALS:
    void OnChangeColors(TSnapLineColors *Sender);

private:
    void setColor(int aIndex, TColor aValue);

    TColor FColors[9] = {};
    TSnapLineStyle FStyle = slStandard;
};
