#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

struct PdfArchive;
struct ReportDocument;

// A report page could not go out (file not writable, printer not ready).
class ReportOutputError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Who writes the PDF: the direct writer where it can take the pages (all of a
// table report), else the general painter that the printer and screen use too.
enum class PdfWriterChoice { Fastest, GeneralPainter };

// One PDF page per report page, each of its paper's size, with real text and
// the embedded report font. Throws ReportOutputError when the file cannot be
// written completely or the report has no pages; a file of that name that was
// there before is then left as it was.
void SaveReportPdf(const ReportDocument &document, const QString &fileName,
                   PdfWriterChoice writer = PdfWriterChoice::Fastest);

// The pages as a PDF/A-3b file with the archive's metadata, output intent and
// embedded files, always by the direct writer. Throws ReportOutputError when a
// page holds something that writer cannot take, or as SaveReportPdf does.
void SaveArchivePdf(const ReportDocument &document, const PdfArchive &archive, const QString &fileName);

// The preview's "save as PDF" questions: save dialog proposing the title in the
// documents folder, ".pdf" appended unless the name ends in it in any case, and
// the overwrite question. Empty when the user stopped at any step.
std::optional<QString> ChooseReportPdfFile(const QString &title);
