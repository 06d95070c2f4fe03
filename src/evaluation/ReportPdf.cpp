/*
 * Saves a report as a PDF through QPdfWriter and the general page painter, and asks the user for
 * the file name. SaveReportPdf gives each page its own paper size and throws ReportOutputError
 * when the painter cannot begin or end. ChooseReportPdfFile only settles the name and writes
 * nothing.
 */
#include "evaluation/ReportPdf.h"

#include "evaluation/ReportPage.h"
#include "evaluation/ReportPainter.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QPageSize pageSizeOf(const ReportPage &page)
{
    // Page units are hundredths of a millimetre: a width of 21000 gives 210 mm.
    return QPageSize(QSizeF(page.width() / 100.0, page.height() / 100.0), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

void setPaper(QPdfWriter &writer, const ReportPage &page)
{
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Width and height are used as they stand, so a page wider than high needs no turning;
    // Landscape would swap them.
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageSize(pageSizeOf(page));
}

} // namespace

void SaveReportPdf(const ReportDocument &aDocument, const QString &aFileName)
{
    QPdfWriter writer(aFileName);
    writer.setResolution(1200);
    writer.setCreator(QString());
    if (!aDocument.pages.empty())
        setPaper(writer, aDocument.pages.front());
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportOutputError("Die PDF-Datei kann nicht geschrieben werden: " + aFileName.toStdString());
    for (std::size_t index = 0; index < aDocument.pages.size(); ++index) {
        const ReportPage &page = aDocument.pages[index];
        if (index > 0) {
            // The new size must be set before newPage, which starts a page with the layout then in
            // force. The first page starts with begin, so its paper is set before that.
            setPaper(writer, page);
            writer.newPage();
        }
        ReportPainter::drawPage(painter, page, writer.pageLayout().fullRectPixels(writer.resolution()));
    }
    if (!painter.end())
        throw ReportOutputError("Die PDF-Datei kann nicht geschrieben werden: " + aFileName.toStdString());
}

std::optional<QString> ChooseReportPdfFile(const QString &aTitle)
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Speichern unter...");
    request.folder = platform().documentsFolder();
    request.fileName = aTitle;
    request.filter = QStringLiteral("PDF - Portable Document Format (*.pdf)");
    QString fileName = platform().saveFileName(request);
    if (fileName.isEmpty())
        return std::nullopt;
    if (QFileInfo(fileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".pdf");
    // Checked after the suffix is added, so the question is about the file that would really be
    // overwritten.
    if (QFileInfo::exists(fileName)) {
        const QString question = QStringLiteral("Die Datei \"%1\" existiert bereits! Überschreiben?").arg(fileName);
        if (platform().messageDlg(question, mtConfirmation, mbYes | mbNo) != mrYes)
            return std::nullopt;
    }
    return fileName;
}
