#pragma once

#include <QColor>

// Colours and fixed measures shared by the report layouts (hundredths of a mm).
namespace ReportStyle {
inline const QColor Pen {0x4A, 0x4B, 0x4D};
inline const QColor Text {Qt::black};
inline const QColor Band {0xDA, 0xDA, 0xDB};
inline const QColor Paper {Qt::white};
constexpr int Margin = 1000;
constexpr int TitleTop = 1500;
// Where the body starts on every page after the first.
constexpr int TopOnLaterPages = 2000;
// The body ends this far above the bottom edge, clear of the page footer.
constexpr int FullBelow = 2000;
// A producer's screen pixel prints as 0.28 mm.
constexpr int UnitsPerScreenPixel = 28;
// Drawn width of the thin rules; the same on every device.
constexpr int RuleWidth = 20;
} // namespace ReportStyle
