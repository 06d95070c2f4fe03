#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// The list as it is exported: the column captions (the first column is the
// running row number) and per row the texts of the columns after the first.
struct CsvTable {
    QStringList captions;
    QList<QStringList> rows;
};

class CsvExportError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes: Windows-1252 without byte-order mark, every field in double
// quotes (quotes inside doubled), ";" between fields, CR LF after every line.
// Throws CsvExportError when a row has fewer texts than the list has columns.
QByteArray BuildCsvFile(const QStringList &headerLines, const CsvTable &table);

// Writes the file (replacing one that exists) and offers to open it. Nothing
// happens when the header lines or the table are absent. Throws CsvExportError
// when the file cannot be written; then nothing is asked.
void ExportCSV(const QString &aFileName, const QStringList *aHeaderLines, const CsvTable *aTable);

// The exporting frame's questions: save dialog proposing "Tempulinen.csv",
// ".csv" appended unless the name ends in it in any case, and the overwrite
// question. Empty when the user stopped at any step.
std::optional<QString> ChooseCsvExportFile();
