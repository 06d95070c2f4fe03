#pragma once

#include "evaluation/pdf/ReportPdfStream.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <vector>

class ReportPage;
class ReportPdfTexts;
struct PageText;
struct PdfTextSetting;

// Paper size in points and the scale from page units to points, as the
// platform's page layout rounds them.
struct PdfPaperScale {
    int widthPoints = 0;
    int heightPoints = 0;
    double x = 0;
    double y = 0;
};

PdfPaperScale PdfPaperScaleOf(QSize paper);

// Writes the content streams of report pages: fills, rules, and single lines of
// text placed glyph by glyph as the layout shaped them. One writer per task;
// each notes the glyphs its pages use.
class ReportPdfPageContent final
{
public:
    explicit ReportPdfPageContent(const ReportPdfTexts &texts);

    // The content stream of the page with that index, compressed with zlib.
    QByteArray compressed(const ReportPage &page, int pageIndex);
    // For each embedded font, the glyphs the pages written so far use.
    const std::vector<std::vector<bool>> &usedGlyphs() const { return FUsed; }

private:
    PdfStream &rect(const QRect &box);
    void setColour(QColor &current, const QColor &colour, const char *colourOperator);
    void writeText(const PageText &text, const PdfTextSetting &setting);

    const ReportPdfTexts &FTexts;
    PdfStream FContent;
    QColor FFill;
    QColor FStroke;
    std::vector<std::vector<bool>> FUsed;
};

// Compresses a stream's bytes for the FlateDecode filter.
QByteArray PdfDeflate(const QByteArray &data, int level);
