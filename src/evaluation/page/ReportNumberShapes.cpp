/*
 * Builds the shape of a number from digit glyphs recorded beforehand. The constructor shapes one
 * string in which digits meet in every order, and accepts the font only if each digit keeps its
 * glyph and advance throughout. After that, shape and shapeDigits merely add up advances, or
 * return nothing if the font failed.
 */
#include "evaluation/page/ReportNumberShapes.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Every ordered pair of digits once, each beside the next: 00102030...9899 with
// the first digit again at the end.
QString allDigitPairs()
{
    // Unequal digits add four characters, so 0110 holds both 01 and 10. The string opens with
    // 0001100220 and has 200 digits.
    QString digits;
    for (int first = 0; first < 10; ++first) {
        for (int second = first; second < 10; ++second) {
            digits += QChar(u'0' + first);
            digits += QChar(u'0' + second);
            if (first != second) {
                digits += QChar(u'0' + second);
                digits += QChar(u'0' + first);
            }
        }
    }
    return digits;
}

} // namespace

ReportNumberShapes::ReportNumberShapes(PageFont font)
{
    const QString digits = allDigitPairs();
    const ShapedLine shaped = ReportMetrics::shapeLine(font, digits);
    const QList<quint32> glyphs = shaped.glyphs.glyphIndexes();
    const QList<QPointF> positions = shaped.glyphs.positions();
    // One glyph per digit is needed to match them by index; a ligature or a line without glyphs
    // fails here.
    if (glyphs.size() != digits.size() || positions.size() != digits.size())
        return;
    std::array<bool, 10> seen {};
    for (qsizetype index = 0; index < digits.size(); ++index) {
        const int digit = digits[index].unicode() - u'0';
        if (positions[index].y() != positions.front().y())
            return;
        // The first sight of a digit records its glyph and advance, and later ones must equal them
        // exactly. If 1 moved closer to 7 than to 0, the constructor would stop here.
        if (!seen[std::size_t(digit)])
            FGlyphs[std::size_t(digit)] = glyphs[index];
        else if (FGlyphs[std::size_t(digit)] != glyphs[index])
            return;
        if (index + 1 < digits.size()) {
            const qreal advance = positions[index + 1].x() - positions[index].x();
            if (!seen[std::size_t(digit)])
                FAdvances[std::size_t(digit)] = advance;
            else if (FAdvances[std::size_t(digit)] != advance)
                return;
        }
        seen[std::size_t(digit)] = true;
    }
    // Set last, so that an early return leaves the object unusable even with its arrays partly
    // filled.
    FFont = shaped.glyphs.rawFont();
    FStart = positions.front();
    FUsable = true;
}

std::optional<ShapedLine> ReportNumberShapes::shape(qint64 number) const
{
    // A negative number yields nothing, as its minus sign is not a digit.
    return shapeDigits(QString::number(number));
}

std::optional<ShapedLine> ReportNumberShapes::shapeDigits(QStringView digits) const
{
    if (!FUsable || digits.isEmpty()
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(digits.size());
    positions.reserve(digits.size());
    // With advances of 200, "12" gets glyphs at FStart and 200 to its right, and an advance of
    // 400.
    QPointF pen = FStart;
    for (const QChar character : digits) {
        const auto digit = std::size_t(character.unicode() - u'0');
        glyphs.append(FGlyphs[digit]);
        positions.append(pen);
        pen.rx() += FAdvances[digit];
    }
    ShapedLine result;
    result.glyphs.setRawFont(FFont);
    result.glyphs.setGlyphIndexes(glyphs);
    result.glyphs.setPositions(positions);
    result.advance = pen.x() - FStart.x();
    result.width = int(std::lround(result.advance));
    return result;
}
