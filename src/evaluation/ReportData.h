#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

// What a producer hands over for a printed report: ready texts only.

struct ReportColumn {
    QString caption;
    int width = 0; // in screen pixels, as the producer's list shows it
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A title, optional header lines and a table. The first column is the running
// row number; each row holds the texts of the columns after it.
struct TableReport {
    QString title;
    std::optional<QStringList> headerLines;
    QList<ReportColumn> columns;
    QList<QStringList> rows;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
};

// A title and lines with a small markup: "" is a blank line, "-" a rule,
// anything else text wrapped to the page width. Always one portrait page.
struct TextReport {
    QString title;
    QStringList lines;
};
