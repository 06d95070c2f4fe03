/*
 * Checks the XML written for an invoice in two ways: by parsing it and comparing the texts of
 * chosen elements, and by handing whole files to an external checker program. The invoices come
 * from sampleInvoice, with single fields changed where a test needs it, so the expected amounts
 * and names follow from that fixture. Elements are looked up by local name wherever they stand,
 * which means one list can mix values from lines, parties and totals.
 */
#include "InvoiceFixtures.h"
#include "TestRegistry.h"
#include "invoices/CiiWriter.h"
#include "invoices/VatCases.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace {

// The texts of every element of that local name, in document order.
QStringList elementTexts(const QByteArray &xml, const QString &name)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Reading the text moves the reader to the matching end tag, so an element of the same
        // name nested inside is not listed again but adds its text to the outer one.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // The error joins the list as an extra entry, so broken XML fails the comparison even where an
    // empty list is expected.
    if (reader.hasError())
        texts << QStringLiteral("parse error: ") + reader.errorString();
    return texts;
}

// A QProcess can be neither copied nor moved; holding it by pointer lets the entries sit in a
// growing vector.
struct Checked {
    QString name;
    std::unique_ptr<QProcess> run;
};

} // namespace

class TestCiiWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsComeOutEscapedAndWhole()
    {
        Invoice invoice = sampleInvoice(VatCase::Standard);
        // The last character, U+0001, is not allowed in XML 1.0 and has to be dropped, while
        // quotes, markup characters and the emoji must survive.
        invoice.buyer.name = QStringLiteral("A&B <\"C\"> 'D' 😀\x01");
        const QByteArray xml = WriteCiiInvoice(invoice, CiiProfile::XRechnung);
        // This looks at the raw bytes, because the parser used below undoes the escaping.
        QVERIFY(xml.contains("&lt;2 Plätze&gt; &amp; Support 🚀"));
        QCOMPARE(elementTexts(xml, "Name"),
                 QStringList({"Entwurf", "Lizenz \"Pro\" <2 Plätze> & Support 🚀", "Jana Beispiel IT-Beratung",
                              "A&B <\"C\"> 'D' 😀"}));
        QCOMPARE(elementTexts(xml, "BuyerReference"), QStringList({"04011000-12345-34"}));
        QCOMPARE(elementTexts(xml, "GrandTotalAmount"), QStringList({"321.29"}));
        QCOMPARE(elementTexts(xml, "BilledQuantity"), QStringList({"2.7500", "1.0000"}));
    }

    void notesOfTheVatCases()
    {
        const auto notes = [](VatCase vatCase) {
            return elementTexts(WriteCiiInvoice(sampleInvoice(vatCase), CiiProfile::FacturXEn16931), "Content");
        };
        QCOMPARE(notes(VatCase::Standard), QStringList());
        QCOMPARE(notes(VatCase::Kleinunternehmer),
                 QStringList({"Kein Ausweis von Umsatzsteuer, da Kleinunternehmer gemäß § 19 UStG"}));
        QCOMPARE(notes(VatCase::ReverseCharge), QStringList({"Steuerschuldnerschaft des Leistungsempfängers"}));
        const QByteArray xml = WriteCiiInvoice(sampleInvoice(VatCase::ReverseCharge), CiiProfile::FacturXEn16931);
        // One code for each of the two lines and one for their common tax group; the reason is
        // expected only once.
        QCOMPARE(elementTexts(xml, "CategoryCode"), QStringList({"AE", "AE", "AE"}));
        QCOMPARE(elementTexts(xml, "ExemptionReason"), QStringList({"Steuerschuldnerschaft des Leistungsempfängers"}));
    }

    // Every case as XRechnung, the plain invoice also as Factur-X (EN 16931
    // alone), and a cancellation invoice: all through the checker at once.
    void everyCasePassesTheChecker()
    {
        // Declared before the processes, so it is destroyed after them and the files stay in place
        // as long as a checker may read them.
        QTemporaryDir folder;
        std::vector<std::pair<QString, QByteArray>> files;
        const std::pair<const char *, VatCase> cases[] = {{"standard", VatCase::Standard},
                                                          {"reduced", VatCase::Reduced},
                                                          {"kleinunternehmer", VatCase::Kleinunternehmer},
                                                          {"reverse-charge", VatCase::ReverseCharge}};
        for (const auto &[name, vatCase] : cases)
            files.emplace_back(QString::fromLatin1(name),
                               WriteCiiInvoice(sampleInvoice(vatCase), CiiProfile::XRechnung));
        files.emplace_back(QStringLiteral("factur-x"),
                           WriteCiiInvoice(sampleInvoice(VatCase::Standard), CiiProfile::FacturXEn16931));
        Invoice storno = sampleInvoice(VatCase::Standard);
        storno.kind = InvoiceKind::Storno;
        storno.number = QStringLiteral("RE-2026-0002");
        storno.precedingNumber = QStringLiteral("RE-2026-0001");
        storno.precedingDate = QDate(2026, 4, 30);
        files.emplace_back(QStringLiteral("storno"), WriteCiiInvoice(storno, CiiProfile::XRechnung));

        std::vector<Checked> runs;
        for (const auto &[name, xml] : files) {
            QFile file(folder.filePath(name + QStringLiteral(".xml")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size());
            // Closing writes out buffered data before the checker opens the file.
            file.close();
            auto run = std::make_unique<QProcess>();
            run->setProcessChannelMode(QProcess::MergedChannels);
            QStringList arguments;
            if (name == QLatin1String("factur-x"))
                arguments << QStringLiteral("--en16931");
            // Starts without waiting, so that the checkers run side by side; the loop below
            // collects them.
            run->start(QStringLiteral(TEMPULIN_EINVOICE_VALIDATE), arguments << file.fileName());
            runs.push_back({name, std::move(run)});
        }
        for (Checked &checked : runs) {
            // Waits up to four minutes for each process. waitForFinished returns false for one
            // already known to have ended, but no event loop runs in between, so each still counts
            // as running until its own turn.
            QVERIFY(checked.run->waitForFinished(240000));
            const QString output = QString::fromUtf8(checked.run->readAll());
            qInfo().noquote() << checked.name << "->" << output.trimmed().replace('\n', " | ");
            // The exit code means nothing after a crash, so the exit status is tested as well.
            QVERIFY2(checked.run->exitStatus() == QProcess::NormalExit && checked.run->exitCode() == 0,
                     qPrintable(checked.name + ": " + output));
        }
    }
};

TEMPULIN_TEST(TestCiiWriter)
#include "tst_CiiWriter.moc"
