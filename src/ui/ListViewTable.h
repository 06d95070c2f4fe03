#pragma once

#include "evaluation/CsvExport.h"
#include "evaluation/ReportData.h"

class QTreeView;

// Reads a list as the reports and the CSV export take it: the column captions,
// widths on screen and header alignments, and per row the texts of the columns
// after the first (the first column is the running row number in both).
namespace ListViewTable {

QList<ReportColumn> columns(const QTreeView &view);
QList<QStringList> rows(const QTreeView &view);
CsvTable csvTable(const QTreeView &view);

} // namespace ListViewTable
