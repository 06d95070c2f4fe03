#pragma once

#include "evaluation/page/ReportMetrics.h"

#include <QRawFont>

#include <array>
#include <optional>

// Numbers set from the glyphs of single digits. Shaping each row number of a
// long table anew costs as much as all its other cells; when the font sets any
// two digits side by side unchanged (no kerning, no substitution between
// them), the glyphs of the digits placed by their advances are exactly what
// shaping the number would give.
class ReportNumberShapes final
{
public:
    explicit ReportNumberShapes(PageFont font);

    // Empty when the font does not set its digits independently.
    std::optional<ShapedLine> shape(qint64 number) const;
    // The same for a string of the digits 0 to 9; empty for anything else.
    std::optional<ShapedLine> shapeDigits(QStringView digits) const;

private:
    bool FUsable = false;
    QRawFont FFont;
    std::array<quint32, 10> FGlyphs {};
    std::array<qreal, 10> FAdvances {};
    QPointF FStart;
};
