/*
 * Turns an invoice into its letter for the preview, into a PDF with embedded XML and into a
 * separate XML file. Preview and PDF both come from BuildInvoiceLetter, so they show the same
 * content. savePdf() and saveXRechnung() report failure by throwing; saveAsked() loads the stored
 * invoice, calls both and catches the errors with RunGuarded.
 */
#include "invoices/ui/InvoiceFiles.h"

#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "evaluation/pdf/ReportPdf.h"
#include "evaluation/pdf/ReportPdfArchive.h"
#include "evaluation/ui/Unit_DLG_Preview.h"
#include "invoices/CiiWriter.h"
#include "invoices/FacturXMetadata.h"
#include "invoices/InvoiceLetter.h"
#include "invoices/InvoiceStore.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Read from the program's own Qt resources. savePdf() calls it before it writes, so a missing
// profile ends the export without a file.
QByteArray srgbProfile()
{
    QFile profile(QStringLiteral(":/invoices/sRGB.icc"));
    if (!profile.open(QIODevice::ReadOnly))
        throw ReportOutputError("Das Farbprofil sRGB fehlt im Programm.");
    return profile.readAll();
}

} // namespace

namespace InvoiceFiles {

void savePdf(const Invoice &invoice, const QString &fileName)
{
    const ReportDocument letter = BuildInvoiceLetter(invoice);
    PdfArchive archive;
    archive.title = letter.title;
    archive.author = invoice.seller.name;
    archive.creatorTool = QStringLiteral("Tempulin");
    archive.created = QDateTime::currentDateTime();
    archive.iccProfile = srgbProfile();
    archive.outputCondition = "sRGB IEC61966-2.1";
    archive.extraXmp = FacturXMetadata::descriptions();
    // Letter and XML are made from the same invoice object, so their figures agree. The file name
    // and the XMP descriptions above both come from FacturXMetadata, as the metadata has to fit
    // the embedded file.
    archive.files.push_back({QString::fromLatin1(FacturXMetadata::FileName),
                             WriteCiiInvoice(invoice, CiiProfile::FacturXEn16931), "text/xml", "Alternative",
                             QStringLiteral("Factur-X/ZUGFeRD-Rechnung (EN 16931)")});
    SaveArchivePdf(letter, archive, fileName);
}

void saveXRechnung(const Invoice &invoice, const QString &fileName)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed or
    // short write leaves an existing file as it was.
    QSaveFile file(fileName);
    const QByteArray xml = WriteCiiInvoice(invoice, CiiProfile::XRechnung);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        throw ReportOutputError("Die XML-Datei kann nicht geschrieben werden: " + fileName.toStdString());
}

} // namespace InvoiceFiles

namespace InvoiceFiles {

bool saveAsked(const QString &number)
{
    return RunGuarded([&number] {
        const std::optional<Invoice> invoice = InvoiceStore::load(MainConnection(), number);
        if (!invoice)
            throw ReportOutputError("Die Rechnung gibt es nicht.");
        const std::optional<QString> pdf = ChooseReportPdfFile(number);
        if (!pdf)
            return;
        const QFileInfo info(*pdf);
        // completeBaseName() drops just the last suffix, so a number with dots stays whole:
        // "A.17.pdf" gives "A.17-xrechnung.xml".
        const QString xml = info.dir().filePath(info.completeBaseName() + QStringLiteral("-xrechnung.xml"));
        savePdf(*invoice, *pdf);
        saveXRechnung(*invoice, xml);
        // Reached when both files are written, as either call throws if it fails.
        platform().messageDlg(QStringLiteral("Gespeichert:\r\n\r\n%1\r\n%2").arg(*pdf, xml), mtInformation, mbOK);
    });
}

// Catches nothing itself: an error in building the letter goes to the caller, which has to guard
// the call as the invoice dialog does.
void showPreview(QWidget *parent, const Invoice &invoice)
{
    auto letter = std::make_shared<const ReportDocument>(BuildInvoiceLetter(invoice));
    TDLG_Preview preview(parent, letter);
    platform().execDialog(preview);
}

} // namespace InvoiceFiles
