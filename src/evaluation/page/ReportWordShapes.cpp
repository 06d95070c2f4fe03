#include "evaluation/page/ReportWordShapes.h"

#include "evaluation/page/ReportSpaceRules.h"

#include <cmath>

namespace {

// A Latin letter beside each word shaped alone: the word then lies in a Latin
// run as it does in any line with a Latin letter, and the spaces around it
// meet a letter on their other side as they do in the line.
constexpr char16_t Context = u'a';

bool wordCharacter(QChar character, bool &latin)
{
    if (character.isSurrogate())
        return false;
    switch (character.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        break;
    }
    switch (character.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirON:
        break;
    default:
        return false;
    }
    if (character.unicode() == 0xFFFC)
        return false; // stands for an embedded object in a text layout
    const QChar::Script script = character.script();
    latin = latin || script == QChar::Script_Latin;
    return script == QChar::Script_Latin || script == QChar::Script_Common;
}

// Words of at least two, single spaces between them, and a Latin letter somewhere.
bool madeOfWords(const QString &text)
{
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ')
        return false;
    bool latin = false;
    bool spaced = false;
    QChar previous;
    for (const QChar character : text) {
        if (character == u' ') {
            if (previous == u' ')
                return false;
            spaced = true;
        } else if (!wordCharacter(character, latin)) {
            return false;
        }
        previous = character;
    }
    return spaced && latin;
}

} // namespace

ReportWordShapes::ReportWordShapes(PageFont font)
    : FFont(font)
    , FDigits(font)
{
    const ShapedLine spaced = ReportMetrics::shapeLine(font, QStringLiteral("a a"));
    if (spaced.glyphs.glyphIndexes().size() != 3)
        return;
    FRawFont = spaced.glyphs.rawFont();
    FSpace = spaced.glyphs.glyphIndexes()[1];
    FUsable = WordsShapeApart(FRawFont);
    FNumbersFromDigits = FUsable && DigitsShapeAsInLatin(FRawFont);
}

std::optional<ShapedLine> ReportWordShapes::shape(const QString &text)
{
    if (!FUsable || !madeOfWords(text))
        return std::nullopt;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    qreal pen = 0;
    const QStringView chars(text);
    qsizetype start = 0;
    while (start < chars.size()) {
        qsizetype end = chars.indexOf(u' ', start);
        const bool last = end < 0;
        if (last)
            end = chars.size();
        const Piece word = piece(chars.sliced(start, end - start), start == 0, last);
        if (!word.usable)
            return std::nullopt;
        glyphs.append(word.glyphs);
        for (const QPointF &position : word.positions)
            positions.append(QPointF(pen + position.x(), position.y()));
        pen += word.advance;
        start = end + 1;
    }
    ShapedLine result;
    result.glyphs.setRawFont(FRawFont);
    result.glyphs.setGlyphIndexes(glyphs);
    result.glyphs.setPositions(positions);
    result.advance = pen;
    result.width = int(std::lround(pen));
    return result;
}

ReportWordShapes::Piece ReportWordShapes::piece(QStringView word, bool first, bool last)
{
    // Numbers are put together anew each time: keeping them would keep a
    // piece for nearly every row of a long table.
    if (Piece number = numberPiece(word, first, last); number.usable)
        return number;
    QString key;
    key.reserve(word.size() + 1);
    key.append(QChar(u'0' + (first ? 1 : 0) + (last ? 2 : 0))).append(word);
    if (const auto known = FPieces.constFind(key); known != FPieces.cend())
        return known.value();
    return FPieces.insert(key, shapePiece(word, first, last)).value();
}

// A number of two digits or more, from the glyphs of its digits (which the font
// sets side by side unchanged) and the pieces of its first and last digit
// alone, which hold how the spaces around it meet those digits.
ReportWordShapes::Piece ReportWordShapes::numberPiece(QStringView digits, bool first, bool last)
{
    Piece piece;
    const std::optional<ShapedLine> shaped
        = FNumbersFromDigits && digits.size() > 1 ? FDigits.shapeDigits(digits) : std::nullopt;
    if (!shaped)
        return piece;
    const QList<QPointF> positions = shaped->glyphs.positions();
    const qreal start = positions.front().x();
    qreal shift = 0;
    if (!first) {
        // The space in front and where the first digit starts after it.
        const Piece lead = this->piece(digits.first(1), false, true);
        if (!lead.usable || lead.glyphs.size() != 2 || lead.positions[1].y() != positions.front().y())
            return piece;
        piece.glyphs.append(FSpace);
        piece.positions.append(lead.positions.front());
        shift = lead.positions[1].x() - start;
    }
    piece.glyphs.append(shaped->glyphs.glyphIndexes());
    for (const QPointF &position : positions)
        piece.positions.append(QPointF(position.x() + shift, position.y()));
    piece.advance = shift + shaped->advance;
    if (!last) {
        // The last digit's advance as the space after it changes it.
        const Piece tail = this->piece(digits.last(1), true, false);
        const std::optional<ShapedLine> alone = FDigits.shapeDigits(digits.last(1));
        if (!tail.usable || tail.glyphs.size() != 1 || !alone)
            return Piece();
        piece.advance += tail.advance - alone->advance;
    }
    piece.usable = true;
    return piece;
}

ReportWordShapes::Piece ReportWordShapes::shapePiece(QStringView word, bool first, bool last) const
{
    QString text;
    if (!first)
        text.append(Context).append(u' ');
    text.append(word);
    if (!last)
        text.append(u' ').append(Context);
    const ShapedLine shaped = ReportMetrics::shapeLine(FFont, text);
    const QList<quint32> glyphs = shaped.glyphs.glyphIndexes();
    const QList<QPointF> positions = shaped.glyphs.positions();
    // The word's own glyphs: from the space in front of it to the one after it.
    const qsizetype from = first ? 0 : 1;
    const qsizetype to = last ? glyphs.size() : glyphs.size() - 2;
    Piece piece;
    if (shaped.glyphs.rawFont() != FRawFont || positions.size() != glyphs.size() || to <= from
        || (!first && glyphs[from] != FSpace) || (!last && glyphs[to] != FSpace))
        return piece;
    const qreal origin = first ? 0 : positions[from].x();
    piece.glyphs = glyphs.sliced(from, to - from);
    piece.positions.reserve(to - from);
    for (qsizetype index = from; index < to; ++index)
        piece.positions.append(QPointF(positions[index].x() - origin, positions[index].y()));
    piece.advance = (last ? shaped.advance : positions[to].x()) - origin;
    piece.usable = true;
    return piece;
}
