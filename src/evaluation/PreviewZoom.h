#pragma once

#include <QSizeF>

// Zoom of the print preview. Modes as the preview's buttons use them:
// 1 page width, 2 page height, 3 whole page, 4 100 %, 5 minus one step,
// 6 plus one step; any other value acts as 3. The fit modes follow the window
// when it is resized; after a step the zoom stays where it is.
class PreviewZoom final
{
public:
    enum Fit { NoFit, FitWidth, FitHeight, FitWhole };
    static constexpr int ZoomStep = 10;
    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 1000;

    // paper: the page at 100 %; viewport: the room for it, margins taken off.
    void SetZoomMode(int mode, QSizeF paper, QSizeF viewport);
    int zoom(QSizeF paper, QSizeF viewport) const;
    Fit fit() const { return FFit; }
    // The toggle button shown pressed: 1 to 4, or 0 after a step.
    int pressedButton() const { return FPressed; }

private:
    Fit FFit = FitWhole;
    int FZoom = 100;
    int FPressed = 3;
};
