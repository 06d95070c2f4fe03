#pragma once

#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportNumberShapes.h"

#include <QHash>
#include <QRawFont>

#include <optional>

// Lines set from the shapes of their words. The texts of a long table are
// mostly different lines made of the same words ("Besprechung mit dem Kunden,
// Änderungen Nr. 812 eingearbeitet"), and shaping each line anew costs most of
// building the table. Where the font sets words apart (WordsShapeApart), every
// word is shaped once between spaces, and a line is put together from its
// words with exactly the glyphs and positions shaping the whole line gives.
class ReportWordShapes final
{
public:
    explicit ReportWordShapes(PageFont font);

    // Empty when the line is not set from its words: a single word, spaces at
    // its ends or side by side, any character other than Latin letters, digits,
    // punctuation and symbols (other scripts, right-to-left text, marks,
    // control and format characters, other spaces), or a font that does not
    // set its words apart.
    std::optional<ShapedLine> shape(const QString &text);
    // Numbers alone, from the glyphs of their digits.
    const ReportNumberShapes &numbers() const { return FDigits; }

private:
    // A word as it lies in a line: the space in front of it (not for the
    // first word) and its glyphs, placed from where that space starts.
    struct Piece {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        qreal advance = 0;
        bool usable = false;
    };

    Piece piece(QStringView word, bool first, bool last);
    Piece shapePiece(QStringView word, bool first, bool last) const;
    Piece numberPiece(QStringView digits, bool first, bool last);

    PageFont FFont;
    QRawFont FRawFont;
    quint32 FSpace = 0;
    bool FUsable = false;
    QHash<QString, Piece> FPieces;
    // Numbers are the words that repeat least (order numbers, say).
    ReportNumberShapes FDigits;
    bool FNumbersFromDigits = false;
};
