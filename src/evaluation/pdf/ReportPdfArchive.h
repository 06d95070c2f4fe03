#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// What makes a report PDF an archivable PDF/A-3b file: the document's
// metadata (in the Info dictionary and, equal to it, as XMP with the PDF/A
// identification), the colour space its colours mean (an output intent with
// an RGB ICC profile), and files carried inside it, each with its relation to
// the pages (associated files).
struct PdfEmbeddedFile {
    QString name; // "factur-x.xml"
    QByteArray data;
    QByteArray mimeType; // "text/xml"
    QByteArray relationship; // "Alternative", "Data", "Source", ...
    QString description;
};

struct PdfArchive {
    QString title;
    QString author;
    QString creatorTool;
    QDateTime created;
    QByteArray iccProfile; // an RGB profile (sRGB)
    QByteArray outputCondition; // "sRGB IEC61966-2.1"
    // Further rdf:Description elements for the XMP packet, with any extension
    // schemas they need: what a particular kind of document adds.
    QByteArray extraXmp;
    std::vector<PdfEmbeddedFile> files;
};

// "D:20260430121500+02'00'".
QByteArray PdfDateText(const QDateTime &dateTime);

// The XMP packet: PDF/A-3 part and conformance B, title, author, dates and
// tools as in the Info dictionary, then the extra descriptions.
QByteArray PdfArchiveXmp(const PdfArchive &archive);
