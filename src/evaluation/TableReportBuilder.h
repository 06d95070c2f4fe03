#pragma once

#include "evaluation/ReportData.h"
#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportWordShapes.h"

#include <QHash>

// Lays a table report out on as many pages as its rows need: title and header
// lines on the first page, the header band on every page, striped rows that
// continue across pages, and "Seite n" at the foot of each page.
class TableReportBuilder final
{
public:
    // paper: width and height of the paper as it lies in the report's orientation.
    TableReportBuilder(const TableReport &report, QSize paper);

    ReportDocument BuildTableReport();

private:
    void DrawTablePage(ReportPage &page, bool firstPage);
    int drawTitleBlock(ReportPage &page) const;
    int drawHeaderBand(ReportPage &page, int y) const;
    void drawRow(ReportPage &page, int index, int y) const;
    QString fitToRightEdge(const QString &text, const ShapedLine &shaped, int cellLeft) const;
    bool fitsWithEllipsis(const QString &text, qsizetype kept, int cellLeft) const;
    ShapedLine cellShape(const QString &text) const;

    const TableReport &FReport;
    QSize FPaper;
    int FRight; // right edge of the text area
    int FLineHeight; // h: height of a line of 10-point text
    int FRowHeight; // r
    int FLastIndex = 0; // first row not yet drawn
    // Cells repeat a lot (dates, pauses, durations); shaping each text once
    // saves most of the cost of laying out and drawing a long table.
    mutable QHash<QString, ShapedLine> FCellShapes;
    // Most texts that do not repeat are made of words that do; row numbers
    // are set from their digits.
    mutable ReportWordShapes FCellWords;
};

// Table report on paper given in portrait measures; turned as the report asks.
ReportDocument BuildTableReport(const TableReport &aReport, QSize aPortraitPaper);
