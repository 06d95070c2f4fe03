#include "evaluation/pdf/ReportPdf.h"

#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportPainter.h"
#include "evaluation/pdf/ReportPdfWriter.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

namespace {

QPageSize pageSizeOf(const ReportPage &page)
{
    return QPageSize(QSizeF(page.width() / 100.0, page.height() / 100.0), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

void setPaper(QPdfWriter &writer, const ReportPage &page)
{
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageSize(pageSizeOf(page));
}

// A regular file is replaced only once the new one is complete, so a failed
// save leaves the old file as it was. Anything else (a device, a pipe) cannot
// be replaced by renaming and is written directly.
std::unique_ptr<QFileDevice> openTarget(const QString &fileName)
{
    const QFileInfo info(fileName);
    std::unique_ptr<QFileDevice> file;
    if (info.exists() && !info.isFile())
        file = std::make_unique<QFile>(fileName);
    else
        file = std::make_unique<QSaveFile>(fileName);
    file->open(QIODevice::WriteOnly);
    return file;
}

// Write errors surface only here: the device keeps the first one. A save
// file's commit() replaces the old file even when its last buffered bytes did
// not reach the disk, so the buffer is flushed and checked before it.
bool closeTarget(QFileDevice &file)
{
    const bool flushed = file.flush() && file.error() == QFileDevice::NoError;
    if (auto *saveFile = qobject_cast<QSaveFile *>(&file))
        return flushed && saveFile->commit();
    file.close();
    return flushed && file.error() == QFileDevice::NoError;
}

// False when the writer could not start or finish the document.
bool writeByPainter(const ReportDocument &document, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setResolution(1200);
    writer.setCreator(QString());
    setPaper(writer, document.pages.front());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        const ReportPage &page = document.pages[index];
        if (index > 0) {
            setPaper(writer, page);
            writer.newPage();
        }
        ReportPainter::drawPage(painter, page, writer.pageLayout().fullRectPixels(writer.resolution()));
    }
    return painter.end();
}

} // namespace

void SaveReportPdf(const ReportDocument &document, const QString &fileName, PdfWriterChoice writer)
{
    if (document.pages.empty())
        throw ReportOutputError("Der Bericht hat keine Seiten.");
    const auto failed = [&fileName] {
        return ReportOutputError("Die PDF-Datei kann nicht geschrieben werden: " + fileName.toStdString());
    };
    std::unique_ptr<QFileDevice> file = openTarget(fileName);
    if (!file->isOpen())
        throw failed();
    std::optional<bool> written;
    if (writer == PdfWriterChoice::Fastest)
        written = WriteReportPdf(document, *file);
    if (!written)
        written = writeByPainter(document, *file);
    if (!*written || !closeTarget(*file))
        throw failed();
}

void SaveArchivePdf(const ReportDocument &document, const PdfArchive &archive, const QString &fileName)
{
    if (document.pages.empty())
        throw ReportOutputError("Der Bericht hat keine Seiten.");
    std::unique_ptr<QFileDevice> file = openTarget(fileName);
    if (!file->isOpen())
        throw ReportOutputError("Die PDF-Datei kann nicht geschrieben werden: " + fileName.toStdString());
    const std::optional<bool> written = WriteReportPdf(document, *file, &archive);
    if (!written)
        throw ReportOutputError("Die Seiten enthalten Text, der nicht archivierbar geschrieben werden kann.");
    if (!*written || !closeTarget(*file))
        throw ReportOutputError("Die PDF-Datei kann nicht geschrieben werden: " + fileName.toStdString());
}

std::optional<QString> ChooseReportPdfFile(const QString &title)
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Speichern unter...");
    request.folder = platform().documentsFolder();
    request.fileName = title;
    request.filter = QStringLiteral("PDF - Portable Document Format (*.pdf)");
    QString fileName = platform().saveFileName(request);
    if (fileName.isEmpty())
        return std::nullopt;
    if (QFileInfo(fileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".pdf");
    if (QFileInfo::exists(fileName)) {
        const QString question = QStringLiteral("Die Datei \"%1\" existiert bereits! Überschreiben?").arg(fileName);
        if (platform().messageDlg(question, mtConfirmation, mbYes | mbNo) != mrYes)
            return std::nullopt;
    }
    return fileName;
}
