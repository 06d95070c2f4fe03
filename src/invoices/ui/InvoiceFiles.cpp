#include "invoices/ui/InvoiceFiles.h"

#include "evaluation/pdf/ReportPdf.h"
#include "evaluation/pdf/ReportPdfArchive.h"
#include "invoices/CiiWriter.h"
#include "invoices/FacturXMetadata.h"
#include "invoices/InvoiceLetter.h"

#include <QFile>
#include <QSaveFile>

namespace {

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
    archive.files.push_back({QString::fromLatin1(FacturXMetadata::FileName),
                             WriteCiiInvoice(invoice, CiiProfile::FacturXEn16931), "text/xml", "Alternative",
                             QStringLiteral("Factur-X/ZUGFeRD-Rechnung (EN 16931)")});
    SaveArchivePdf(letter, archive, fileName);
}

void saveXRechnung(const Invoice &invoice, const QString &fileName)
{
    QSaveFile file(fileName);
    const QByteArray xml = WriteCiiInvoice(invoice, CiiProfile::XRechnung);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        throw ReportOutputError("Die XML-Datei kann nicht geschrieben werden: " + fileName.toStdString());
}

} // namespace InvoiceFiles
