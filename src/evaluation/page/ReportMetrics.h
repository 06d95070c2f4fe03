#pragma once

#include "evaluation/page/ReportPage.h"

#include <QFont>
#include <QGlyphRun>
#include <QString>

// Text measures of the report fonts in hundredths of a millimetre. The fonts are
// sized in these units too, so that measuring while building a page and drawing
// it later on any device agree.
// A single line of text shaped once: its glyphs placed from the start of its
// baseline, and its advance. Drawing the glyphs skips shaping the text again.
struct ShapedLine {
    QGlyphRun glyphs; // empty when the line needs more than one font
    int width = 0;
    qreal advance = 0; // the width before rounding
};

namespace ReportMetrics {

// "Roboto" at the point size, with its size given in page units.
QFont font(PageFont pageFont);

int textWidth(PageFont pageFont, const QString &text);
// The same advance as textWidth, with the glyphs that make it.
ShapedLine shapeLine(PageFont pageFont, const QString &text);
// The line height of the font: what a line of text ("X") takes downwards.
int textHeight(PageFont pageFont);
// From the top of a line to its baseline.
int ascent(PageFont pageFont);
// Height of the text wrapped at word boundaries to the width.
int wrappedHeight(PageFont pageFont, const QString &text, int width);

} // namespace ReportMetrics
