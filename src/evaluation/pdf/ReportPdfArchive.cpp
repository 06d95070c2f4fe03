/*
 * Builds the date strings and the XMP metadata packet of an archived PDF from a PdfArchive.
 * PdfArchiveXmp fills a fixed XML frame with title, author, tool and creation date and adds the
 * caller's own descriptions before the frame is closed. PdfDateText writes a moment in the form
 * PDF dictionaries use, so it has to be given the same QDateTime as the packet for the two sets of
 * metadata to agree.
 */
#include "evaluation/pdf/ReportPdfArchive.h"

namespace {

QByteArray xmpDate(const QDateTime &dateTime)
{
    // Whole minutes, split by absolute value with the sign written apart: -210 gives -03:30. XMP
    // wants a colon where PdfDateText writes apostrophes.
    const int offset = dateTime.offsetFromUtc() / 60;
    const QByteArray zone = (offset < 0 ? "-" : "+") + QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0')
        + ':' + QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0');
    return dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + zone;
}

QByteArray escaped(const QString &text)
{
    // Characters such as & and < in a title would otherwise break the XML.
    return text.toHtmlEscaped().toUtf8();
}

} // namespace

QByteArray PdfDateText(const QDateTime &dateTime)
{
    const int offset = dateTime.offsetFromUtc() / 60;
    return "D:" + dateTime.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + (offset < 0 ? '-' : '+')
        + QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + '\''
        + QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + '\'';
}

QByteArray PdfArchiveXmp(const PdfArchive &archive)
{
    const QByteArray date = xmpDate(archive.created);
    QByteArray xmp = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                     "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                     "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                     "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
                     " <pdfaid:part>3</pdfaid:part>\n <pdfaid:conformance>B</pdfaid:conformance>\n"
                     "</rdf:Description>\n"
                     "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                     " <dc:format>application/pdf</dc:format>\n"
                     " <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">"
        + escaped(archive.title)
        + "</rdf:li></rdf:Alt></dc:title>\n"
          " <dc:creator><rdf:Seq><rdf:li>"
        + escaped(archive.author)
        + "</rdf:li></rdf:Seq></dc:creator>\n"
          "</rdf:Description>\n"
          "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
          " <xmp:CreatorTool>"
        + escaped(archive.creatorTool) + "</xmp:CreatorTool>\n <xmp:CreateDate>" + date
        + "</xmp:CreateDate>\n <xmp:ModifyDate>" + date + "</xmp:ModifyDate>\n <xmp:MetadataDate>" + date
        + "</xmp:MetadataDate>\n"
          "</rdf:Description>\n"
          "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
          " <pdf:Producer>"
        + escaped(archive.creatorTool)
        + "</pdf:Producer>\n"
          "</rdf:Description>\n";
    // Inserted unescaped inside rdf:RDF, so it must be well-formed UTF-8 XML that declares its own
    // prefixes besides rdf, as the descriptions above do.
    xmp += archive.extraXmp;
    xmp += "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return xmp;
}
