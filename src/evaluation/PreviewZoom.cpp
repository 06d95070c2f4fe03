/*
 * Holds either a fit mode, whose percentage zoom() works out anew from the sizes passed in, or a
 * fixed percentage in FZoom.
 */
#include "evaluation/PreviewZoom.h"

#include <algorithm>
#include <cmath>

namespace {

int clampZoom(double zoom)
{
    // Rounded down so that a fitted page does not exceed the viewport by a fraction: 83.9 gives
    // 83.
    return std::clamp(int(std::floor(zoom)), PreviewZoom::MinZoom, PreviewZoom::MaxZoom);
}

} // namespace

void PreviewZoom::SetZoomMode(int aMode, QSizeF aPaper, QSizeF aViewport)
{
    switch (aMode) {
    case 1:
        FFit = FitWidth;
        break;
    case 2:
        FFit = FitHeight;
        break;
    case 4:
        FFit = NoFit;
        FZoom = 100;
        break;
    case 5:
    case 6:
        // zoom() must run before FFit is cleared: the step starts from the percentage on view, so
        // a fitted 83 becomes 93 or 73.
        FZoom = clampZoom(zoom(aPaper, aViewport) + (aMode == 5 ? -ZoomStep : ZoomStep));
        FFit = NoFit;
        FPressed = 0;
        return;
    default:
        aMode = 3;
        FFit = FitWhole;
        break;
    }
    FPressed = aMode;
}

int PreviewZoom::zoom(QSizeF paper, QSizeF viewport) const
{
    // An empty paper size would mean dividing by zero.
    if (FFit == NoFit || paper.isEmpty() || viewport.isEmpty())
        return FZoom;
    const double toWidth = viewport.width() / paper.width() * 100.0;
    const double toHeight = viewport.height() / paper.height() * 100.0;
    switch (FFit) {
    case FitWidth:
        return clampZoom(toWidth);
    case FitHeight:
        return clampZoom(toHeight);
    default:
        return clampZoom(std::min(toWidth, toHeight));
    }
}
