#pragma once

#include <optional>

class QIODevice;
struct PdfArchive;
struct ReportDocument;

// Writes report pages as PDF straight from their drawing steps: filled
// rectangles, rules, and single lines of text placed glyph by glyph as the
// layout shaped them, in subsets of their TrueType fonts with a character map,
// so the text stays searchable. The pages are written side by side on the
// thread pool and go into the file in page order.
//
// Empty when a page holds something only the general painter draws (wrapped
// text, a line set in more than one font); nothing is written then. Otherwise
// whether the whole file was written and the device took it.
// With an archive, the file is a PDF/A-3b: PDF 1.7, XMP metadata equal to the
// Info dictionary, the output intent, the embedded files as associated files
// of the document, and a file identifier.
std::optional<bool> WriteReportPdf(const ReportDocument &document, QIODevice &device,
                                   const PdfArchive *archive = nullptr);
