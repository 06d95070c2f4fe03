/*
 * Gathers an invoice from the own details, the project, the customer and the unbilled time
 * entries, and checks it for gaps. BuildInvoiceDraft() comes first and adds one line per task;
 * AddFreeLine() can then append further lines, and CheckInvoice() looks at the resulting invoice.
 * Faulty input is collected as German messages in InvoiceProblems, which message() joins for
 * display. CheckInvoice() starts with a list of its own and doesn't see the problems stored in the
 * draft.
 */
#include "invoices/InvoiceDraft.h"

#include "common/FormatSettings.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "invoices/CustomerDetails.h"
#include "invoices/InvoiceSchema.h"
#include "invoices/Money.h"
#include "invoices/VatCases.h"
#include "projects/ProjektRecords.h"
#include "tracking/Durations.h"

namespace {

struct TaskTime {
    QString bezeichnung;
    qint64 seconds = 0;
    qint64 pauseSeconds = 0;
};

// The entries of the project's tasks in the period that no invoice bills,
// summed per task in the order of the tasks.
QString entriesSQL(const DraftRequest &request, bool withInvoices)
{
    // Start and end include their dates, so 22:00 to 02:00 of the next day gives 14400 seconds. A
    // bare time such as 00:30 in Pause is placed by SQLite on 2000-01-01; modulo 86400 removes
    // that date and leaves 1800.
    QString sql = QStringLiteral(
        "SELECT a.Aufgabe_ID, a.Bezeichnung, e.Erfassung_ID, e.VonDatum, e.BisDatum, "
        "strftime('%s', DATETIME(e.BisDatum, e.BisZeit)) - strftime('%s', DATETIME(e.VonDatum, e.VonZeit)) AS Dauer, "
        "strftime('%s', e.Pause) % 86400 AS PauseSek FROM Erfassungen e JOIN Aufgaben a USING(Aufgabe_ID) "
        "WHERE a.Projekt_ID = :ProjektID");
    // Both limits test the start date, so an entry that runs past midnight belongs to the day it
    // began.
    if (request.von)
        sql += QStringLiteral(" AND e.VonDatum >= :Von");
    if (request.bis)
        sql += QStringLiteral(" AND e.VonDatum <= :Bis");
    // Only rows with Freigegeben = 0 hold an entry back. The condition is left out while the
    // invoice tables don't exist, as the statement would fail without them.
    if (withInvoices)
        sql += QStringLiteral(" AND e.Erfassung_ID NOT IN (SELECT Erfassung_ID FROM Rechnung_Erfassungen WHERE "
                              "Freigegeben = 0)");
    return sql + QStringLiteral(" ORDER BY a.PositionNr, e.VonDatum, e.VonZeit");
}

// Without a chosen period the invoice names the days of the entries it bills.
void widenPeriod(Invoice &invoice, const QString &von, const QString &bis)
{
    // An unreadable end date falls back to the start date. With entries of 3 March and of 5 to 6
    // March, an unset period grows to 3 to 6 March.
    const QDate first = FormatSettings::parseIsoDate(von).value_or(QDate());
    const QDate last = FormatSettings::parseIsoDate(bis).value_or(first);
    if (first.isValid() && (!invoice.periodStart.isValid() || first < invoice.periodStart))
        invoice.periodStart = first;
    if (last.isValid() && (!invoice.periodEnd.isValid() || last > invoice.periodEnd))
        invoice.periodEnd = last;
}

void addTaskLines(InvoiceDraft &draft, const DraftRequest &request, qint64 priceCents, int rate)
{
    TQuery query(entriesSQL(request, InvoiceSchema::tablesExist(MainConnection())));
    query.Bind(QStringLiteral("ProjektID"), request.projektID);
    // Bound under the same conditions under which entriesSQL() adds the placeholders; the two must
    // change together.
    if (request.von)
        query.Bind(QStringLiteral("Von"), FormatSettings::storedDate(*request.von));
    if (request.bis)
        query.Bind(QStringLiteral("Bis"), FormatSettings::storedDate(*request.bis));
    query.Exec();
    std::vector<std::pair<QString, TaskTime>> tasks;
    while (query.Next()) {
        const QString task = query.AsText(QStringLiteral("Aufgabe_ID"));
        // Only the last task is compared, so the rows of a task must come one after another;
        // ordering by PositionNr sees to that as long as tasks have different positions.
        if (tasks.empty() || tasks.back().first != task)
            tasks.push_back({task, {query.AsText(QStringLiteral("Bezeichnung")), 0, 0}});
        tasks.back().second.seconds += query.AsText(QStringLiteral("Dauer")).toLongLong();
        tasks.back().second.pauseSeconds += query.AsText(QStringLiteral("PauseSek")).toLongLong();
        draft.invoice.erfassungIDs << query.AsText(QStringLiteral("Erfassung_ID"));
        widenPeriod(draft.invoice, query.AsText(QStringLiteral("VonDatum")), query.AsText(QStringLiteral("BisDatum")));
    }
    for (const auto &[id, time] : tasks) {
        // Works on the sum of a task, not on each entry. Leftover seconds are cut: 5459 seconds
        // become 1 hour and 30 minutes.
        const NetTime net
            = ComputeNetTime(int(time.seconds / 3600), int(time.seconds % 3600 / 60), int(time.pauseSeconds / 3600),
                             int(time.pauseSeconds % 3600 / 60), request.roundTime);
        draft.invoice.lines.push_back(
            {time.bezeichnung, HoursQuantity(net.hours, net.minutes), QStringLiteral("HUR"), priceCents, rate});
    }
}

void need(QStringList &lines, bool &flag, const QString &value, const QString &what)
{
    if (value.trimmed().isEmpty()) {
        lines << what;
        flag = true;
    }
}

} // namespace

QString InvoiceProblems::message() const
{
    // The result is empty when there is nothing to report; with both kinds of problem a blank line
    // separates the two blocks.
    QStringList parts;
    if (!missing.isEmpty())
        parts << QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\r\n\r\n") + missing.join("\r\n");
    if (!wrong.isEmpty())
        parts << QStringLiteral("Folgende Angaben sind fehlerhaft:\r\n\r\n") + wrong.join("\r\n");
    return parts.join(QStringLiteral("\r\n\r\n"));
}

// Hours in ten-thousandths, rounded to the nearest: adding 60 before dividing by 120 adds one
// half. 20 minutes give 400060 / 120 = 3333 and 40 minutes 800060 / 120 = 6667, so 1:40 is 16667.
qint64 HoursQuantity(int hours, int minutes)
{
    return hours * Money::QuantityOne + (minutes * Money::QuantityOne * 2 + 60) / 120;
}

InvoiceDraft BuildInvoiceDraft(const DraftRequest &request)
{
    InvoiceDraft draft;
    const OwnDetails own = OwnDetailsStore::load(MainConnection());
    Invoice &invoice = draft.invoice;
    invoice.issueDate = request.issueDate;
    invoice.paymentDays = own.paymentDays;
    invoice.dueDate = request.issueDate.addDays(own.paymentDays);
    invoice.vatCase = request.vatCase;
    invoice.seller = own.seller;
    invoice.bank = own.bank;
    invoice.projektID = request.projektID;
    invoice.periodStart = request.von.value_or(QDate());
    invoice.periodEnd = request.bis.value_or(QDate());
    // What doesn't depend on the project is already set, so an unknown project still returns a
    // draft with dates, seller and bank, but without buyer and lines.
    const std::optional<ProjektRecord> projekt = LoadProjektRecord(request.projektID);
    if (!projekt) {
        draft.problems.missing << QStringLiteral("Projekt");
        return draft;
    }
    draft.customerID = projekt->auftraggeberID;
    invoice.buyer = CustomerDetailsStore::buyerOf(projekt->auftraggeberID);
    const QString reference = CustomerDetailsStore::load(projekt->auftraggeberID).reference;
    // The first filled value wins: the customer's stored reference, then the project's number,
    // then its name. If all are blank, CheckInvoice() reports it.
    invoice.buyerReference = !reference.isEmpty() ? reference
        : !projekt->Nummer.trimmed().isEmpty()    ? projekt->Nummer.trimmed()
                                                  : projekt->Bezeichnung.trimmed();
    // The hourly rate is stored as text and read into cents; if that fails, the draft ends without
    // lines and without collecting time entries.
    const std::optional<qint64> price = Money::parseScaled(projekt->Stundenlohn, 2);
    if (!price) {
        draft.problems.wrong
            << QStringLiteral("Der Stundenlohn „%1“ des Projekts ist keine Zahl.").arg(projekt->Stundenlohn);
        return draft;
    }
    addTaskLines(draft, request, *price, VatCases::rateOf(request.vatCase, own.standardRate));
    return draft;
}

void AddFreeLine(InvoiceDraft &draft, const QString &text, const QString &quantity, const QString &unitCode,
                 const QString &price)
{
    // Taken before anything is added, so the messages name the position the line would have. All
    // three checks run before the return, so one call reports every fault of the line.
    const int position = int(draft.invoice.lines.size()) + 1;
    const std::optional<qint64> amount = Money::parseScaled(quantity, Money::QuantityDecimals);
    const std::optional<qint64> cents = Money::parseScaled(price, 2);
    if (!amount)
        draft.problems.wrong
            << QStringLiteral("Position %1: Die Menge „%2“ ist keine Zahl.").arg(position).arg(quantity);
    if (!cents)
        draft.problems.wrong << QStringLiteral("Position %1: Der Preis „%2“ ist keine Zahl.").arg(position).arg(price);
    if (text.trimmed().isEmpty())
        draft.problems.missing << QStringLiteral("Position %1: Text").arg(position);
    if (!amount || !cents || text.trimmed().isEmpty())
        return;
    // A free line takes over the rate of the first line; with no line yet, rateOf() gets 1900
    // basis points, which is 19 %.
    const int rate = draft.invoice.lines.empty() ? VatCases::rateOf(draft.invoice.vatCase, 1900)
                                                 : draft.invoice.lines.front().rateBasisPoints;
    draft.invoice.lines.push_back({text.trimmed(), *amount, unitCode, *cents, rate});
}

InvoiceProblems CheckInvoice(const Invoice &invoice, const OwnDetails &own)
{
    InvoiceProblems problems;
    problems.missing = OwnDetailsStore::missing(own);
    problems.wrong = OwnDetailsStore::wrong(own);
    // Set before the customer checks, while the lists hold nothing but messages about the own
    // details; later it would be true for customer faults as well.
    problems.ownDetails = !problems.missing.isEmpty() || !problems.wrong.isEmpty();
    const InvoiceParty &buyer = invoice.buyer;
    need(problems.missing, problems.customer, buyer.name, QStringLiteral("Kunde: Firma oder Name"));
    need(problems.missing, problems.customer, buyer.street, QStringLiteral("Kunde: Straße"));
    need(problems.missing, problems.customer, buyer.postcode, QStringLiteral("Kunde: PLZ"));
    need(problems.missing, problems.customer, buyer.city, QStringLiteral("Kunde: Ort"));
    need(problems.missing, problems.customer, buyer.countryCode, QStringLiteral("Kunde: Land"));
    // buyerOf() marks an unknown country this way. The value isn't empty, so need() let it pass;
    // mid(1) takes the mark off for the message.
    if (buyer.countryCode.startsWith(QLatin1Char('?'))) {
        problems.wrong << QStringLiteral("Kunde: Das Land „%1“ ist unbekannt (bitte z. B. Deutschland oder DE).")
                              .arg(buyer.countryCode.mid(1));
        problems.customer = true;
    }
    if (invoice.vatCase == VatCase::ReverseCharge) {
        need(problems.missing, problems.customer, buyer.vatId,
             QStringLiteral("Kunde: USt-IdNr. (bei Steuerschuldnerschaft des Leistungsempfängers)"));
        need(problems.missing, problems.ownDetails, own.seller.vatId,
             QStringLiteral("Eigene Angaben: USt-IdNr. (bei Steuerschuldnerschaft des Leistungsempfängers)"));
    }
    // Catches both directions: a Kleinunternehmer with another VAT case, and that case chosen
    // without the setting in the own details.
    if (own.kleinunternehmer != (invoice.vatCase == VatCase::Kleinunternehmer))
        problems.wrong << (own.kleinunternehmer
                               ? QStringLiteral("Als Kleinunternehmer (§ 19 UStG) wird keine Umsatzsteuer ausgewiesen.")
                               : QStringLiteral(
                                   "Die Kleinunternehmerregelung ist in den eigenen Angaben nicht gewählt."));
    if (invoice.buyerReference.trimmed().isEmpty())
        problems.missing << QStringLiteral("Referenz des Kunden bzw. Leitweg-ID");
    if (invoice.lines.empty())
        problems.missing << QStringLiteral("Positionen: keine abzurechnenden Zeiten oder Positionen");
    return problems;
}
