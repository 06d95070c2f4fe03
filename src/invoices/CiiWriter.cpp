/*
 * Turns a finished invoice into Cross Industry Invoice XML in one pass over a stream writer.
 * WriteCiiInvoice() builds a short-lived object that computes the totals once and then emits
 * context, document header, lines, agreement, delivery and settlement. The schema is a sequence,
 * so the order of these calls, and of the elements inside each section, is part of the format.
 * Small helpers write the ram elements and the section methods nest them. Completeness is not
 * checked here; that is the job of CheckInvoice().
 */
#include "invoices/CiiWriter.h"

#include "invoices/Iban.h"
#include "invoices/InvoiceTotals.h"
#include "invoices/Money.h"
#include "invoices/VatCases.h"

#include <QXmlStreamWriter>

namespace {

// The URIs identify the vocabularies and must stay exact; the prefixes are only bound to them in
// write().
constexpr char Rsm[] = "urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100";
constexpr char Ram[] = "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100";
constexpr char Udt[] = "urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100";
constexpr char Qdt[] = "urn:un:unece:uncefact:data:standard:QualifiedDataType:100";

// Tabs and line breaks stay; other control characters and lone surrogates
// have no place in XML 1.0 and are dropped.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The bound is tested before the next character is read, so a high surrogate at the very
        // end causes no read past the string. A whole pair such as D83D DE00 is copied as two
        // units and ++i skips the second; a D83D alone fails both branches and is left out.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
                   && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            out += c;
        }
    }
    return out;
}

class Cii final
{
public:
    Cii(QByteArray &out, const Invoice &invoice, CiiProfile profile)
        : FXml(&out)
        , FInvoice(invoice)
        , FProfile(profile)
        , FTotals(ComputeInvoiceTotals(invoice.lines))
    { }

    void write()
    {
        FXml.setAutoFormatting(true);
        FXml.setAutoFormattingIndent(1);
        FXml.writeStartDocument();
        // Declared before the first start element, the four namespaces end up on the root, and the
        // writer uses these prefixes instead of making up its own further down.
        FXml.writeNamespace(QLatin1String(Rsm), QStringLiteral("rsm"));
        FXml.writeNamespace(QLatin1String(Ram), QStringLiteral("ram"));
        FXml.writeNamespace(QLatin1String(Udt), QStringLiteral("udt"));
        FXml.writeNamespace(QLatin1String(Qdt), QStringLiteral("qdt"));
        FXml.writeStartElement(QLatin1String(Rsm), QStringLiteral("CrossIndustryInvoice"));
        context();
        document();
        FXml.writeStartElement(QLatin1String(Rsm), QStringLiteral("SupplyChainTradeTransaction"));
        for (std::size_t i = 0; i < FInvoice.lines.size(); ++i)
            line(i);
        agreement();
        // The delivery section has no content, but the schema wants the element between agreement
        // and settlement.
        FXml.writeStartElement(QLatin1String(Ram), QStringLiteral("ApplicableHeaderTradeDelivery"));
        FXml.writeEndElement();
        settlement();
        FXml.writeEndElement();
        FXml.writeEndElement();
        FXml.writeEndDocument();
    }

private:
    // close() ends the innermost open element, whatever its name, so each open() needs exactly one
    // close() on every path; a missing one would nest the following sections too deep.
    void open(const char *name) { FXml.writeStartElement(QLatin1String(Ram), QLatin1String(name)); }
    void close() { FXml.writeEndElement(); }
    void text(const char *name, const QString &value)
    {
        FXml.writeTextElement(QLatin1String(Ram), QLatin1String(name), xmlText(value));
    }
    // Drops the element when the value is blank and trims it otherwise; text() by contrast writes
    // the element even for an empty value.
    void textIf(const char *name, const QString &value)
    {
        if (!value.trimmed().isEmpty())
            text(name, value.trimmed());
    }
    void amount(const char *name, qint64 cents) { text(name, Money::plainText(cents, 2)); }
    // Format 102 is year, month and day without separators: 5 March 2024 becomes 20240305. The
    // namespace of the inner element varies, since the date of a referenced invoice is a qualified
    // type (Qdt) while the other dates use Udt.
    void date(const char *name, const QDate &day, const char *ns = Udt)
    {
        open(name);
        FXml.writeStartElement(QLatin1String(ns), QStringLiteral("DateTimeString"));
        FXml.writeAttribute(QStringLiteral("format"), QStringLiteral("102"));
        FXml.writeCharacters(day.toString(QStringLiteral("yyyyMMdd")));
        FXml.writeEndElement();
        close();
    }
    void idWithScheme(const char *name, const QString &scheme, const QString &value)
    {
        FXml.writeStartElement(QLatin1String(Ram), QLatin1String(name));
        FXml.writeAttribute(QStringLiteral("schemeID"), scheme);
        FXml.writeCharacters(xmlText(value.trimmed()));
        FXml.writeEndElement();
    }

    void context()
    {
        FXml.writeStartElement(QLatin1String(Rsm), QStringLiteral("ExchangedDocumentContext"));
        // Only an XRechnung names its business process; the guideline ID below is written for both
        // profiles.
        if (FProfile == CiiProfile::XRechnung) {
            open("BusinessProcessSpecifiedDocumentContextParameter");
            text("ID", QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0"));
            close();
        }
        open("GuidelineSpecifiedDocumentContextParameter");
        text("ID",
             FProfile == CiiProfile::XRechnung
                 ? QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0")
                 : QStringLiteral("urn:cen.eu:en16931:2017"));
        close();
        FXml.writeEndElement();
    }

    void document()
    {
        FXml.writeStartElement(QLatin1String(Rsm), QStringLiteral("ExchangedDocument"));
        text("ID", FInvoice.number);
        // The enum values are the document type codes themselves, 380 for an invoice and 381 for a
        // Storno, so renumbering InvoiceKind would change the XML.
        text("TypeCode", QString::number(int(FInvoice.kind)));
        date("IssueDateTime", FInvoice.issueDate);
        const QString vatNote = VatCases::noteOf(FInvoice.vatCase);
        if (!vatNote.isEmpty()) {
            open("IncludedNote");
            text("Content", vatNote);
            close();
        }
        if (FInvoice.kind == InvoiceKind::Storno) {
            open("IncludedNote");
            text("Content", QStringLiteral("Stornorechnung zur Rechnung %1").arg(FInvoice.precedingNumber));
            close();
        }
        FXml.writeEndElement();
    }

    void line(std::size_t index)
    {
        const InvoiceLine &item = FInvoice.lines[index];
        open("IncludedSupplyChainTradeLineItem");
        open("AssociatedDocumentLineDocument");
        text("LineID", QString::number(index + 1));
        close();
        open("SpecifiedTradeProduct");
        text("Name", item.text);
        close();
        open("SpecifiedLineTradeAgreement");
        open("NetPriceProductTradePrice");
        amount("ChargeAmount", item.priceCents);
        close();
        close();
        open("SpecifiedLineTradeDelivery");
        // Written by hand because the quantity needs its unitCode attribute. The quantity is in
        // ten-thousandths, so 15000 with HUR stands for one and a half hours.
        FXml.writeStartElement(QLatin1String(Ram), QStringLiteral("BilledQuantity"));
        FXml.writeAttribute(QStringLiteral("unitCode"), item.unitCode);
        FXml.writeCharacters(Money::plainText(item.quantity, Money::QuantityDecimals));
        FXml.writeEndElement();
        close();
        open("SpecifiedLineTradeSettlement");
        open("ApplicableTradeTax");
        text("TypeCode", QStringLiteral("VAT"));
        text("CategoryCode", VatCases::categoryCode(FInvoice.vatCase));
        text("RateApplicablePercent", Money::plainText(item.rateBasisPoints, 2));
        close();
        open("SpecifiedTradeSettlementLineMonetarySummation");
        // Taken from the totals instead of multiplying quantity by price again, which keeps the
        // rounding in one place.
        amount("LineTotalAmount", FTotals.lineNets[index]);
        close();
        close();
        close();
    }

    // Writes either side of the deal; seller switches on the parts with the tax number, which a
    // buyer never gets. The sequence of ID, name, contact, address, electronic address and tax
    // registrations is the one the schema asks for.
    void party(const char *name, const InvoiceParty &who, bool seller)
    {
        open(name);
        // A seller known only by the Steuernummer (a Kleinunternehmer often
        // has no USt-IdNr.) still needs an identifier the buyer can match.
        if (seller && who.vatId.trimmed().isEmpty() && !who.taxNumber.trimmed().isEmpty())
            text("ID", who.taxNumber.trimmed());
        text("Name", who.name);
        // The contact wrapper appears only if at least one of its three parts is filled, so it is
        // never empty.
        if (!who.contactName.trimmed().isEmpty() || !who.phone.trimmed().isEmpty() || !who.mail.trimmed().isEmpty()) {
            open("DefinedTradeContact");
            textIf("PersonName", who.contactName);
            if (!who.phone.trimmed().isEmpty()) {
                open("TelephoneUniversalCommunication");
                text("CompleteNumber", who.phone.trimmed());
                close();
            }
            if (!who.mail.trimmed().isEmpty()) {
                open("EmailURIUniversalCommunication");
                text("URIID", who.mail.trimmed());
                close();
            }
            close();
        }
        open("PostalTradeAddress");
        textIf("PostcodeCode", who.postcode);
        textIf("LineOne", who.street);
        textIf("CityName", who.city);
        text("CountryID", who.countryCode);
        close();
        if (!who.mail.trimmed().isEmpty()) {
            open("URIUniversalCommunication");
            idWithScheme("URIID", QStringLiteral("EM"), who.mail);
            close();
        }
        // FC marks the tax number and VA the VAT ID. A seller with both gets two registrations;
        // one with only a tax number has it here and in the ID above.
        if (seller && !who.taxNumber.trimmed().isEmpty()) {
            open("SpecifiedTaxRegistration");
            idWithScheme("ID", QStringLiteral("FC"), who.taxNumber);
            close();
        }
        if (!who.vatId.trimmed().isEmpty()) {
            open("SpecifiedTaxRegistration");
            // remove() changes the string in place, so it works on a copy and the party stays as
            // it is.
            idWithScheme("ID", QStringLiteral("VA"), QString(who.vatId).remove(QLatin1Char(' ')));
            close();
        }
        close();
    }

    void agreement()
    {
        open("ApplicableHeaderTradeAgreement");
        text("BuyerReference", FInvoice.buyerReference);
        party("SellerTradeParty", FInvoice.seller, true);
        party("BuyerTradeParty", FInvoice.buyer, false);
        close();
    }

    // The IBAN loses its blanks and is written even if empty; the holder and the BIC are left out
    // when blank, the BIC together with its surrounding element.
    void payment()
    {
        open("SpecifiedTradeSettlementPaymentMeans");
        text("TypeCode", QStringLiteral("58"));
        open("PayeePartyCreditorFinancialAccount");
        text("IBANID", Iban::normalized(FInvoice.bank.iban));
        textIf("AccountName", FInvoice.bank.accountHolder);
        close();
        if (!FInvoice.bank.bic.trimmed().isEmpty()) {
            open("PayeeSpecifiedCreditorFinancialInstitution");
            text("BICID", FInvoice.bank.bic.trimmed());
            close();
        }
        close();
    }

    // One block per VatGroup, each with its own tax, base and rate. Category and exemption reason
    // are the same in all of them because an invoice has a single VAT case.
    void taxes()
    {
        const QString category = VatCases::categoryCode(FInvoice.vatCase);
        for (const VatGroup &group : FTotals.groups) {
            open("ApplicableTradeTax");
            amount("CalculatedAmount", group.taxCents);
            text("TypeCode", QStringLiteral("VAT"));
            textIf("ExemptionReason", VatCases::noteOf(FInvoice.vatCase));
            amount("BasisAmount", group.netCents);
            text("CategoryCode", category);
            text("RateApplicablePercent", Money::plainText(group.rateBasisPoints, 2));
            close();
        }
    }

    void settlement()
    {
        open("ApplicableHeaderTradeSettlement");
        text("PaymentReference", FInvoice.number);
        text("InvoiceCurrencyCode", QStringLiteral("EUR"));
        payment();
        taxes();
        // Both ends must be valid; a period with only one date is left out entirely.
        if (FInvoice.periodStart.isValid() && FInvoice.periodEnd.isValid()) {
            open("BillingSpecifiedPeriod");
            date("StartDateTime", FInvoice.periodStart);
            date("EndDateTime", FInvoice.periodEnd);
            close();
        }
        open("SpecifiedTradePaymentTerms");
        text("Description",
             FInvoice.kind == InvoiceKind::Storno
                 ? QStringLiteral("Gutschrift zur Rechnung %1").arg(FInvoice.precedingNumber)
                 : QStringLiteral("Zahlbar ohne Abzug bis %1")
                       .arg(FInvoice.dueDate.toString(QStringLiteral("dd.MM.yyyy"))));
        date("DueDateDateTime", FInvoice.dueDate);
        close();
        open("SpecifiedTradeSettlementHeaderMonetarySummation");
        // No allowances or charges are written at document level, so the sum of the lines is also
        // the tax basis; nothing is prepaid either, so the amount due equals the gross. Net 100.00
        // with 19.00 tax gives 100.00 twice, then 19.00, then 119.00 twice.
        amount("LineTotalAmount", FTotals.netCents);
        amount("TaxBasisTotalAmount", FTotals.netCents);
        FXml.writeStartElement(QLatin1String(Ram), QStringLiteral("TaxTotalAmount"));
        FXml.writeAttribute(QStringLiteral("currencyID"), QStringLiteral("EUR"));
        FXml.writeCharacters(Money::plainText(FTotals.taxCents, 2));
        FXml.writeEndElement();
        amount("GrandTotalAmount", FTotals.grossCents);
        amount("DuePayableAmount", FTotals.grossCents);
        close();
        // Depends on the preceding number alone, not on the invoice kind; the date is added only
        // if it is known.
        if (!FInvoice.precedingNumber.isEmpty()) {
            open("InvoiceReferencedDocument");
            text("IssuerAssignedID", FInvoice.precedingNumber);
            if (FInvoice.precedingDate.isValid())
                date("FormattedIssueDateTime", FInvoice.precedingDate, Qdt);
            close();
        }
        close();
    }

    QXmlStreamWriter FXml;
    const Invoice &FInvoice;
    CiiProfile FProfile;
    InvoiceTotals FTotals;
};

} // namespace

QByteArray WriteCiiInvoice(const Invoice &invoice, CiiProfile profile)
{
    QByteArray out;
    Cii(out, invoice, profile).write();
    return out;
}
