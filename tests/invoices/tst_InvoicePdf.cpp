/*
 * Checks an invoice letter in two forms: as laid-out pages in memory, and as a saved PDF read back
 * through outside tools. The PDF check writes one file to a temporary folder, then follows
 * references from the trailer through the catalog to the attachment, the colour profile and the
 * metadata. run() starts qpdf or pdftotext, while objectsOf() and valueOf() turn qpdf's JSON into
 * lookups by reference. The expected texts and amounts come from sampleInvoice(), so a change
 * there shows up here.
 */
#include "InvoiceFixtures.h"
#include "TestRegistry.h"
#include "invoices/CiiWriter.h"
#include "invoices/InvoiceLetter.h"
#include "invoices/ui/InvoiceFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    // A crashed tool has no usable exit code, so it is mapped to -1, which a comparison with 0
    // cannot take for success. Only standard output is returned.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

// The PDF's objects as qpdf reads them: "obj:N 0 R" to the object's value.
QJsonObject objectsOf(const QString &pdf)
{
    const Run json = run(QStringLiteral("qpdf"), {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), pdf});
    const QJsonArray qpdf = QJsonDocument::fromJson(json.output).object().value("qpdf").toArray();
    // qpdf's version 2 JSON is an array of two: facts about the file, then the map of objects.
    // Output that does not parse gives an empty array and so an empty map.
    return qpdf.size() > 1 ? qpdf.at(1).toObject() : QJsonObject();
}

QJsonObject valueOf(const QJsonObject &objects, const QString &reference)
{
    // A stream keeps its dictionary under stream/dict, other objects theirs under value, so
    // callers need not know which kind a reference leads to. An unknown reference ends in an empty
    // object, and the comparison after it fails instead of crashing.
    const QJsonObject object = objects.value(QStringLiteral("obj:") + reference).toObject();
    return object.contains("stream") ? object.value("stream").toObject().value("dict").toObject()
                                     : object.value("value").toObject();
}

} // namespace

class TestInvoicePdf : public QObject
{
    Q_OBJECT

    QTemporaryDir FFolder;

private Q_SLOTS:
    void letterKeepsItsTextsWholeOnSingleLines()
    {
        Invoice invoice = sampleInvoice(VatCase::Kleinunternehmer);
        // Forty long positions push the letter onto a third page, which the page number text below
        // relies on. Quantities count ten-thousandths, so 10000 is one unit.
        for (int i = 0; i < 40; ++i)
            invoice.lines.push_back({QStringLiteral("Position mit einem langen Text, der über mehr als eine Zeile "
                                                    "umbrochen werden muss, Nummer %1")
                                         .arg(i),
                                     10000, QStringLiteral("C62"), 100, 0});
        const ReportDocument letter = BuildInvoiceLetter(invoice);
        QVERIFY(letter.pages.size() >= 3);
        QStringList texts;
        for (const ReportPage &page : letter.pages) {
            for (const PageText &text : page.texts()) {
                // Lines must be broken before painting: a text that still carries the wrap flag
                // would leave that to the painter.
                QVERIFY(!(text.flags & Qt::TextWordWrap));
                QVERIFY(!text.glyphs.isEmpty());
                texts << text.text;
            }
        }
        // Quotes, angle brackets and the ampersand must arrive unescaped, and the emoji, a pair of
        // UTF-16 units, must not split the text.
        QVERIFY(texts.contains(QStringLiteral("Lizenz \"Pro\" <2 Plätze> & Support 🚀")));
        QVERIFY(texts.contains(QStringLiteral("Kein Ausweis von Umsatzsteuer, da Kleinunternehmer gemäß § 19 UStG.")));
        QVERIFY(texts.contains(QStringLiteral("Seite 3 von %1").arg(letter.pages.size())));
        QVERIFY(texts.contains(QStringLiteral("IBAN: DE89 3704 0044 0532 0130 00")));
    }

    void pdfIsArchivableFacturX()
    {
        const QString pdf = FFolder.filePath(QStringLiteral("RE-2026-0001.pdf"));
        const Invoice invoice = sampleInvoice(VatCase::Standard);
        InvoiceFiles::savePdf(invoice, pdf);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(9) == "%PDF-1.7\n");

        const Run check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
        qInfo().noquote() << "qpdf --check:" << QString::fromUtf8(check.output).trimmed().replace('\n', " | ");
        // qpdf also exits with a nonzero code when it has only warnings, so 0 rules those out too.
        QCOMPARE(check.exitCode, 0);
        QVERIFY(check.output.contains("No syntax or stream encoding errors found"));

        const Run attached = run(QStringLiteral("qpdf"), {QStringLiteral("--show-attachment=factur-x.xml"), pdf});
        // The attachment must match byte for byte, so writing the same invoice twice has to give
        // identical XML.
        QCOMPARE(attached.output, WriteCiiInvoice(invoice, CiiProfile::FacturXEn16931));

        const QJsonObject objects = objectsOf(pdf);
        QVERIFY(!objects.isEmpty());
        const QJsonObject trailer = objects.value("trailer").toObject().value("value").toObject();
        QCOMPARE(trailer.value("/ID").toArray().size(), 2);
        const QJsonObject catalog = valueOf(objects, trailer.value("/Root").toString());
        const QJsonArray af = catalog.value("/AF").toArray();
        QCOMPARE(af.size(), 1);
        const QJsonObject fileEntry = valueOf(objects, af.at(0).toString());
        QCOMPARE(fileEntry.value("/AFRelationship").toString(), QStringLiteral("/Alternative"));
        // qpdf's JSON marks a text string with "u:", whereas names start with a slash.
        QCOMPARE(fileEntry.value("/F").toString(), QStringLiteral("u:factur-x.xml"));
        const QJsonObject embedded = valueOf(objects, fileEntry.value("/EF").toObject().value("/F").toString());
        QCOMPARE(embedded.value("/Subtype").toString(), QStringLiteral("/text/xml"));
        const QJsonArray names
            = catalog.value("/Names").toObject().value("/EmbeddedFiles").toObject().value("/Names").toArray();
        // A name tree's array alternates key and value, so index 1 is the first file's entry. It
        // must be the very object that /AF points to.
        QCOMPARE(names.at(1).toString(), af.at(0).toString());

        const QJsonArray intents = catalog.value("/OutputIntents").toArray();
        QCOMPARE(intents.size(), 1);
        const QJsonObject intent = valueOf(objects, intents.at(0).toString());
        QCOMPARE(intent.value("/S").toString(), QStringLiteral("/GTS_PDFA1"));
        // Three colour components mean an RGB profile.
        QCOMPARE(valueOf(objects, intent.value("/DestOutputProfile").toString()).value("/N").toInt(), 3);

        // The reference reads like "7 0 R"; its first section, "7", is the object number that qpdf
        // expects. The stream is decoded before it is searched.
        const Run xmp
            = run(QStringLiteral("qpdf"),
                  {QStringLiteral("--show-object=") + catalog.value("/Metadata").toString().section(' ', 0, 0),
                   QStringLiteral("--filtered-stream-data"), pdf});
        QVERIFY(xmp.output.contains("<pdfaid:part>3</pdfaid:part>"));
        QVERIFY(xmp.output.contains("<pdfaid:conformance>B</pdfaid:conformance>"));
        QVERIFY(xmp.output.contains("<fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>"));
        QVERIFY(xmp.output.contains("<fx:ConformanceLevel>EN 16931</fx:ConformanceLevel>"));
        QVERIFY(xmp.output.contains("<pdfaSchema:prefix>fx</pdfaSchema:prefix>"));
        QVERIFY(xmp.output.contains("Muster") == false); // the seller, not the customer, is the author

        int descriptors = 0;
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            // Streams have no "value" and become empty objects here, so they drop out at the type
            // check.
            const QJsonObject value = it.value().toObject().value("value").toObject();
            if (value.value("/Type").toString() != QLatin1String("/FontDescriptor"))
                continue;
            ++descriptors;
            QVERIFY2(value.contains("/FontFile2"), qPrintable(it.key()));
        }
        QCOMPARE(descriptors, 2); // Roboto regular and bold

        // The final "-" sends the text to standard output, where run() picks it up.
        const Run text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.output.contains("Lizenz \"Pro\" <2 Plätze> & Support 🚀"));
        QVERIFY(text.output.contains("Rechnungsbetrag"));
        QVERIFY(text.output.contains("321,29 €"));
    }
};

TEMPULIN_TEST(TestInvoicePdf)
#include "tst_InvoicePdf.moc"
