#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The four ways an invoice treats VAT. Stored as their numbers.
enum class VatCase {
    Standard = 0, // 19 %, or the rate of the own details
    Reduced = 1, // 7 %
    Kleinunternehmer = 2, // § 19 UStG: no VAT shown
    ReverseCharge = 3, // § 13b UStG: the customer owes the VAT
};

// What an invoice is: a plain invoice, or the cancellation of one (a credit
// note that refers to it).
enum class InvoiceKind { Rechnung = 380, Storno = 381 };

// Seller or buyer as the invoice names them. Country as an ISO 3166 code.
struct InvoiceParty {
    QString name;
    QString street;
    QString postcode;
    QString city;
    QString countryCode;
    QString vatId; // USt-IdNr.
    QString taxNumber; // Steuernummer (seller only)
    QString contactName;
    QString phone;
    QString mail;
};

struct InvoiceBank {
    QString accountHolder;
    QString iban;
    QString bic;
};

// One line: quantity in ten-thousandths, price in cents, rate in basis points.
// unitCode is the UN/ECE code: HUR hours, C62 pieces, KMT kilometres, ...
struct InvoiceLine {
    QString text;
    qint64 quantity = 0;
    QString unitCode = QStringLiteral("HUR");
    qint64 priceCents = 0;
    int rateBasisPoints = 0;
};

// An invoice as it is stored and written out, complete in itself: outputs are
// made from this, never again from the time entries.
struct Invoice {
    QString number; // empty until stored
    InvoiceKind kind = InvoiceKind::Rechnung;
    QDate issueDate;
    QDate dueDate;
    QDate periodStart; // the delivery period; may be null
    QDate periodEnd;
    VatCase vatCase = VatCase::Standard;
    InvoiceParty seller;
    InvoiceBank bank;
    InvoiceParty buyer;
    QString buyerReference; // customer's reference or Leitweg-ID
    QString projektID;
    QString precedingNumber; // the cancelled invoice of a Storno
    QDate precedingDate;
    int paymentDays = 14;
    std::vector<InvoiceLine> lines;
    QStringList erfassungIDs; // the time entries it bills
};
