#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A CSV file as other trackers write it: UTF-8 with or without a byte order
// mark, else Windows-1252; ";" or "," between fields, whichever the header
// line uses outside quotes; fields in double quotes may hold separators, ""
// and line breaks. Binary content and a quote left open throw ImportError.
struct CsvTable {
    QStringList header;
    std::vector<QStringList> rows;

    // The position of the first of names in the header, regardless of case; -1 without.
    int column(const QStringList &names) const;
};

// The text of a file: UTF-8 when it is valid UTF-8 (a mark in front dropped), else Windows-1252.
QString DecodeCsvText(const QByteArray &content);

CsvTable ParseCsv(const QByteArray &content);
