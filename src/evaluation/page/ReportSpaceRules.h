#pragma once

#include <QRawFont>

// Whether a font sets the words of a line independently of each other: no
// substitution rule of the font involves the space, and the space takes part
// only in pair rules that change the advance of the first glyph of the pair
// (kerning "T" against the space and the space against "T", say). Then a word
// shaped between two spaces gets exactly the glyphs and positions it gets in
// any line, and so does the space in front of it.
//
// Read off the font's layout tables; false for fonts laid out by rules other
// than their OpenType tables, and for any rule that is not understood.
// The answer is kept per font file.
bool WordsShapeApart(const QRawFont &font);

// Whether the digits 0 to 9 are laid out by the same rules of the font alone
// (text of no script of its own) as in a Latin line: no rule that one of the
// two gets and the other does not involves a digit. Digits shaped on their own
// then stand for digits in a Latin line.
bool DigitsShapeAsInLatin(const QRawFont &font);
