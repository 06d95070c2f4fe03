/*
 * Builds the XMP fragment as plain text: first a description with the four fx values, then the
 * extension schema that declares these four properties, one property() call each. PDF/A allows
 * properties outside its predefined schemas only when they are declared, so both halves must name
 * the same properties and the same namespace URI.
 */
#include "invoices/FacturXMetadata.h"

namespace {

// Name and description go into the XML unescaped, so they must not contain characters such as an
// ampersand or angle brackets.
QByteArray property(const char *name, const char *description)
{
    return QByteArray("    <rdf:li rdf:parseType=\"Resource\">\n     <pdfaProperty:name>") + name
        + "</pdfaProperty:name>\n     <pdfaProperty:valueType>Text</pdfaProperty:valueType>\n"
          "     <pdfaProperty:category>external</pdfaProperty:category>\n     <pdfaProperty:description>"
        + description + "</pdfaProperty:description>\n    </rdf:li>\n";
}

} // namespace

namespace FacturXMetadata {

QByteArray descriptions()
{
    // Starting with a QByteArray makes each + a concatenation; two bare literals can't be added.
    // FileName must match the name under which the XML is attached to the PDF.
    return QByteArray("<rdf:Description rdf:about=\"\" "
                      "xmlns:fx=\"urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#\">\n"
                      " <fx:DocumentType>INVOICE</fx:DocumentType>\n <fx:DocumentFileName>")
        + FileName
        + "</fx:DocumentFileName>\n <fx:Version>1.0</fx:Version>\n"
          " <fx:ConformanceLevel>EN 16931</fx:ConformanceLevel>\n</rdf:Description>\n"
          "<rdf:Description rdf:about=\"\" xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\" "
          "xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\" "
          "xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
          " <pdfaExtension:schemas>\n  <rdf:Bag>\n   <rdf:li rdf:parseType=\"Resource\">\n"
          "    <pdfaSchema:schema>Factur-X PDFA Extension Schema</pdfaSchema:schema>\n"
          "    "
          "<pdfaSchema:namespaceURI>urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#</pdfaSchema:namespaceURI>\n"
          "    <pdfaSchema:prefix>fx</pdfaSchema:prefix>\n"
          "    <pdfaSchema:property>\n    <rdf:Seq>\n"
        + property("DocumentFileName", "name of the embedded XML invoice file") + property("DocumentType", "INVOICE")
        + property("Version", "The actual version of the Factur-X XML schema")
        + property("ConformanceLevel", "The conformance level of the embedded Factur-X data")
        + "    </rdf:Seq>\n    </pdfaSchema:property>\n   </rdf:li>\n  </rdf:Bag>\n </pdfaExtension:schemas>\n"
          "</rdf:Description>\n";
}

} // namespace FacturXMetadata
