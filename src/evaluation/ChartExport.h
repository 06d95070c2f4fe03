#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The evaluation's legend as a CSV file: per entry one line "label";"value"
// in Windows-1252, quotes inside the label doubled, CR LF after every line.
QByteArray BuildChartCsv(const QList<QPair<QString, QString>> &entries);

// The file name the export proposes for a chart title: its first line, with
// the characters no file name can hold replaced and cut to a length every
// file system takes, followed by ".csv".
QString ProposedChartFileName(const QString &title);

// Writes the bytes, replacing a file that exists; throws std::runtime_error
// with the reason when the file cannot be written.
void WriteChartCsv(const QString &fileName, const QByteArray &bytes);
