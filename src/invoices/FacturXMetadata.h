#pragma once

#include <QByteArray>

// The XMP a Factur-X/ZUGFeRD PDF carries besides the PDF/A identification:
// which embedded file holds the invoice, in which version and profile, and the
// extension schema that declares these properties to PDF/A readers.
namespace FacturXMetadata {

inline constexpr char FileName[] = "factur-x.xml";

// rdf:Description elements for the XMP packet (profile EN 16931).
QByteArray descriptions();

} // namespace FacturXMetadata
