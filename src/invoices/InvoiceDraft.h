#pragma once

#include "invoices/InvoiceData.h"
#include "invoices/OwnDetails.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// What the user chose for a new invoice of one project.
struct DraftRequest {
    QString projektID;
    std::optional<QDate> von; // start dates from..to, both included; none: all entries not yet billed
    std::optional<QDate> bis;
    VatCase vatCase = VatCase::Standard;
    QDate issueDate;
    int roundTime = 0; // as the program rounds (RoundTime)
};

// What keeps an invoice from being stored, in German, one line each.
struct InvoiceProblems {
    QStringList missing; // "Folgende Angaben fehlen oder sind unvollständig:"
    QStringList wrong; // "Folgende Angaben sind fehlerhaft:"
    bool ownDetails = false; // the own details need filling in
    bool customer = false; // the customer's record needs filling in
    bool empty() const { return missing.isEmpty() && wrong.isEmpty(); }
    // The one message for the user, both lists with their headings.
    QString message() const;
};

struct InvoiceDraft {
    Invoice invoice;
    InvoiceProblems problems;
    QString customerID; // the project's Auftraggeber
};

// The invoice of a project's entries not yet billed within the period: one
// line per task with its booked hours net of pauses, rounded as the program
// rounds, at the project's hourly rate; seller from the own details, buyer
// from the project's Auftraggeber; reference the customer's, else the project
// number. Nothing is written. Runs on the main connection.
InvoiceDraft BuildInvoiceDraft(const DraftRequest &request);

// Adds a free line (travel, licences). A quantity or price that is not a
// number leaves the invoice as it was and names the line in problems.wrong.
void AddFreeLine(InvoiceDraft &draft, const QString &text, const QString &quantity, const QString &unitCode,
                 const QString &price);

// Every rule an invoice must meet before it is stored and written out.
InvoiceProblems CheckInvoice(const Invoice &invoice, const OwnDetails &own);

// Hours and minutes as a quantity in ten-thousandths of an hour: 7 h 10 min is 7,1667.
qint64 HoursQuantity(int hours, int minutes);
