/*
 * Stores invoices, reads them back, lists them, cancels them and marks them as paid. Storing and
 * cancelling each run in one transaction that covers the check, the drawing of the number and the
 * inserts, so a number and its invoice are committed together. A stored invoice is not edited:
 * cancelling writes a second invoice that refers to the first and releases its time entries. The
 * reading functions first ask whether the tables exist and treat a file without them as one
 * without invoices.
 */
#include "invoices/InvoiceStore.h"

#include "common/FormatSettings.h"
#include "data/TQuery.h"
#include "invoices/ImmediateTransaction.h"
#include "invoices/InvoiceNumber.h"
#include "invoices/InvoiceRecords.h"
#include "invoices/InvoiceSchema.h"
#include "invoices/InvoiceTotals.h"

namespace {

// An invalid date becomes an empty text, which dateOf() turns back into an invalid date.
QString dateText(const QDate &date)
{
    return date.isValid() ? FormatSettings::storedDate(date) : QString();
}

QDate dateOf(const QString &text)
{
    return FormatSettings::parseIsoDate(text).value_or(QDate());
}

// The fallback is used only when the key has no row; a stored empty value is returned as it is.
QString counterValue(QSqlDatabase connection, const char *key, const QString &fallback)
{
    TQuery query(connection, QStringLiteral("SELECT Wert FROM Eigene_Angaben WHERE Schluessel = :Schluessel"));
    query.Bind(QStringLiteral("Schluessel"), QString::fromLatin1(key)).Exec();
    return query.Next() ? query.AsText(QStringLiteral("Wert")) : fallback;
}

// The next number, read and moved on inside the caller's write transaction.
QString drawNumber(QSqlDatabase connection, const QDate &issueDate)
{
    // With the default pattern, a stored "7" and a date in 2026 give "RE-2026-0007" and leave "8"
    // behind. The year comes from the issue date alone; the counter runs on across a change of
    // year.
    const QString pattern
        = counterValue(connection, "Nummernmuster", QString::fromLatin1(InvoiceNumber::DefaultPattern));
    bool ok = false;
    qint64 next = counterValue(connection, "NaechsteNummer", QStringLiteral("1")).toLongLong(&ok);
    // A value that is empty, not a number or below 1 starts the count at 1.
    if (!ok || next < 1)
        next = 1;
    // REPLACE also covers the first invoice, when the counter has no row yet.
    TQuery(connection,
           QStringLiteral("INSERT OR REPLACE INTO Eigene_Angaben (Schluessel, Wert) "
                          "VALUES ('NaechsteNummer', :Wert)"))
        .Bind(QStringLiteral("Wert"), QString::number(next + 1))
        .Exec();
    return InvoiceNumber::format(pattern, issueDate.year(), next);
}

// The unique index would refuse a second open link anyway; this check comes first so that the user
// is told which entry and which invoice are meant.
void refuseBilledEntries(QSqlDatabase connection, const QStringList &erfassungIDs)
{
    for (const QString &id : erfassungIDs) {
        const QString billedBy = InvoiceStore::invoiceOfEntry(connection, id);
        if (!billedBy.isEmpty())
            throw InvoiceRefused(
                QStringLiteral("Die Erfassung %1 ist bereits mit der Rechnung %2 abgerechnet.").arg(id, billedBy));
    }
}

// Writes the sums along with the head, so list() needs no lines, and the buyer's name a second
// time as plain text for the same reason. Storniert_Durch is set to '' and not left NULL because
// markPaid() compares it with '', and that comparison would not hold for NULL.
void insertHead(QSqlDatabase connection, const Invoice &invoice, const InvoiceTotals &totals)
{
    TQuery query(connection,
                 QStringLiteral("INSERT INTO Rechnungen (Rechnung_Nr, Art, Datum, Faellig, LeistungVon, LeistungBis, "
                                "Projekt_ID, Kunde, Steuerfall, Netto, Steuer, Brutto, Zahlungsziel, Referenz, Bezug, "
                                "BezugDatum, Verkaeufer, Bank, Kaeufer, Storniert_Durch) VALUES (:Nr, :Art, :Datum, "
                                ":Faellig, :Von, :Bis, :ProjektID, :Kunde, :Steuerfall, :Netto, :Steuer, :Brutto, "
                                ":Zahlungsziel, :Referenz, :Bezug, :BezugDatum, :Verkaeufer, :Bank, :Kaeufer, '')"));
    query.Bind(QStringLiteral("Nr"), invoice.number)
        .Bind(QStringLiteral("Art"), int(invoice.kind))
        .Bind(QStringLiteral("Datum"), dateText(invoice.issueDate))
        .Bind(QStringLiteral("Faellig"), dateText(invoice.dueDate))
        .Bind(QStringLiteral("Von"), dateText(invoice.periodStart))
        .Bind(QStringLiteral("Bis"), dateText(invoice.periodEnd))
        .Bind(QStringLiteral("ProjektID"), invoice.projektID)
        .Bind(QStringLiteral("Kunde"), invoice.buyer.name)
        .Bind(QStringLiteral("Steuerfall"), int(invoice.vatCase))
        .Bind(QStringLiteral("Netto"), totals.netCents)
        .Bind(QStringLiteral("Steuer"), totals.taxCents)
        .Bind(QStringLiteral("Brutto"), totals.grossCents)
        .Bind(QStringLiteral("Zahlungsziel"), invoice.paymentDays)
        .Bind(QStringLiteral("Referenz"), invoice.buyerReference)
        .Bind(QStringLiteral("Bezug"), invoice.precedingNumber)
        .Bind(QStringLiteral("BezugDatum"), dateText(invoice.precedingDate))
        .Bind(QStringLiteral("Verkaeufer"), InvoiceRecords::partyText(invoice.seller))
        .Bind(QStringLiteral("Bank"), InvoiceRecords::bankText(invoice.bank))
        .Bind(QStringLiteral("Kaeufer"), InvoiceRecords::partyText(invoice.buyer))
        .Exec();
}

void insertLines(QSqlDatabase connection, const Invoice &invoice, const InvoiceTotals &totals)
{
    TQuery query(connection,
                 QStringLiteral("INSERT INTO Rechnungspositionen (Rechnung_Nr, Pos, Text, Menge, Einheit, "
                                "Preis, Steuersatz, Netto) VALUES (:Nr, :Pos, :Text, :Menge, :Einheit, "
                                ":Preis, :Steuersatz, :Netto)"));
    // One query serves all lines, with every value bound anew for each. Pos counts from 1 and is
    // what loadLines() sorts by; totals has to come from these same lines, as lineNets is read by
    // the same index.
    for (std::size_t i = 0; i < invoice.lines.size(); ++i) {
        const InvoiceLine &line = invoice.lines[i];
        query.Bind(QStringLiteral("Nr"), invoice.number)
            .Bind(QStringLiteral("Pos"), int(i + 1))
            .Bind(QStringLiteral("Text"), line.text)
            .Bind(QStringLiteral("Menge"), line.quantity)
            .Bind(QStringLiteral("Einheit"), line.unitCode)
            .Bind(QStringLiteral("Preis"), line.priceCents)
            .Bind(QStringLiteral("Steuersatz"), line.rateBasisPoints)
            .Bind(QStringLiteral("Netto"), totals.lineNets[i])
            .Exec();
    }
}

// Freigegeben takes its default of 0, so from this insert on the triggers lock the entries. An ID
// that appears twice in the list breaks the primary key and fails.
void insertEntries(QSqlDatabase connection, const Invoice &invoice)
{
    TQuery query(connection,
                 QStringLiteral("INSERT INTO Rechnung_Erfassungen (Rechnung_Nr, Erfassung_ID) "
                                "VALUES (:Nr, :ErfassungID)"));
    for (const QString &id : invoice.erfassungIDs)
        query.Bind(QStringLiteral("Nr"), invoice.number).Bind(QStringLiteral("ErfassungID"), id).Exec();
}

// Reads any whole-number column, also quantities and tax rates. Text that is not a number gives 0.
qint64 cents(const TQuery &query, const char *column)
{
    return query.AsText(QString::fromLatin1(column)).toLongLong();
}

// Fills everything but the lines and entries, which loadLines() adds. The stored sums are not
// carried over: the Invoice gets its totals from its lines again. An Art other than that of a
// Storno is read as a normal invoice.
Invoice headOf(const TQuery &query)
{
    Invoice invoice;
    invoice.number = query.AsText(QStringLiteral("Rechnung_Nr"));
    invoice.kind = query.AsText(QStringLiteral("Art")).toInt() == int(InvoiceKind::Storno) ? InvoiceKind::Storno
                                                                                           : InvoiceKind::Rechnung;
    invoice.issueDate = dateOf(query.AsText(QStringLiteral("Datum")));
    invoice.dueDate = dateOf(query.AsText(QStringLiteral("Faellig")));
    invoice.periodStart = dateOf(query.AsText(QStringLiteral("LeistungVon")));
    invoice.periodEnd = dateOf(query.AsText(QStringLiteral("LeistungBis")));
    invoice.projektID = query.AsText(QStringLiteral("Projekt_ID"));
    invoice.vatCase = VatCase(query.AsText(QStringLiteral("Steuerfall")).toInt());
    invoice.paymentDays = query.AsText(QStringLiteral("Zahlungsziel")).toInt();
    invoice.buyerReference = query.AsText(QStringLiteral("Referenz"));
    invoice.precedingNumber = query.AsText(QStringLiteral("Bezug"));
    invoice.precedingDate = dateOf(query.AsText(QStringLiteral("BezugDatum")));
    // The parties come from the texts saved with the invoice, not from the present own details or
    // customer record.
    invoice.seller = InvoiceRecords::partyOf(query.AsText(QStringLiteral("Verkaeufer")));
    invoice.bank = InvoiceRecords::bankOf(query.AsText(QStringLiteral("Bank")));
    invoice.buyer = InvoiceRecords::partyOf(query.AsText(QStringLiteral("Kaeufer")));
    return invoice;
}

void loadLines(QSqlDatabase connection, Invoice &invoice)
{
    TQuery query(connection, QStringLiteral("SELECT * FROM Rechnungspositionen WHERE Rechnung_Nr = :Nr ORDER BY Pos"));
    query.Bind(QStringLiteral("Nr"), invoice.number).Exec();
    while (query.Next()) {
        // The values are given by position, so their order has to follow the fields of
        // InvoiceLine.
        invoice.lines.push_back({query.AsText(QStringLiteral("Text")), cents(query, "Menge"),
                                 query.AsText(QStringLiteral("Einheit")), cents(query, "Preis"),
                                 int(cents(query, "Steuersatz"))});
    }
    // Released links are read too, so a cancelled invoice still names the entries it once billed.
    TQuery entries(connection,
                   QStringLiteral("SELECT Erfassung_ID FROM Rechnung_Erfassungen WHERE Rechnung_Nr = :Nr "
                                  "ORDER BY Erfassung_ID"));
    entries.Bind(QStringLiteral("Nr"), invoice.number).Exec();
    while (entries.Next())
        invoice.erfassungIDs << entries.AsText(QStringLiteral("Erfassung_ID"));
}

} // namespace

namespace InvoiceStore {

// Takes the invoice by value because the number is set on the copy; a number already in it is
// overwritten, and the caller learns the new one from the return value.
QString store(QSqlDatabase connection, Invoice invoice, const std::function<void()> &beforeCommit)
{
    // Begins before the check for billed entries, so that check, number and inserts belong to one
    // transaction.
    ImmediateTransaction transaction(connection);
    InvoiceSchema::ensureTables(connection);
    refuseBilledEntries(connection, invoice.erfassungIDs);
    invoice.number = drawNumber(connection, invoice.issueDate);
    const InvoiceTotals totals = ComputeInvoiceTotals(invoice.lines);
    insertHead(connection, invoice, totals);
    insertLines(connection, invoice, totals);
    insertEntries(connection, invoice);
    // Runs with all rows written but not yet committed. If it throws, commit() is not reached. The
    // entries are already locked at this point, so it cannot change them.
    if (beforeCommit)
        beforeCommit();
    transaction.commit();
    return invoice.number;
}

// A file without invoice tables and an unknown number give the same empty result.
std::optional<Invoice> load(QSqlDatabase connection, const QString &number)
{
    if (!InvoiceSchema::tablesExist(connection))
        return std::nullopt;
    TQuery query(connection, QStringLiteral("SELECT * FROM Rechnungen WHERE Rechnung_Nr = :Nr"));
    query.Bind(QStringLiteral("Nr"), number).Exec();
    if (!query.Next())
        return std::nullopt;
    Invoice invoice = headOf(query);
    loadLines(connection, invoice);
    return invoice;
}

std::vector<InvoiceListRow> list(QSqlDatabase connection)
{
    std::vector<InvoiceListRow> rows;
    if (!InvoiceSchema::tablesExist(connection))
        return rows;
    // The rowid keeps invoices of the same day in the order they were stored, which sorting by
    // number as text would not ensure for every pattern.
    TQuery query(connection,
                 QStringLiteral("SELECT Rechnung_Nr, Datum, Kunde, Netto, Brutto, Bezahlt, "
                                "Storniert_Durch, Bezug, Art FROM Rechnungen ORDER BY Datum, rowid"));
    query.Exec();
    while (query.Next()) {
        InvoiceListRow row;
        row.number = query.AsText(QStringLiteral("Rechnung_Nr"));
        row.date = dateOf(query.AsText(QStringLiteral("Datum")));
        row.customer = query.AsText(QStringLiteral("Kunde"));
        row.netCents = cents(query, "Netto");
        row.grossCents = cents(query, "Brutto");
        row.paidOn = dateOf(query.AsText(QStringLiteral("Bezahlt")));
        row.cancelledBy = query.AsText(QStringLiteral("Storniert_Durch"));
        row.refersTo = query.AsText(QStringLiteral("Bezug"));
        const bool storno = query.AsText(QStringLiteral("Art")).toInt() == int(InvoiceKind::Storno);
        // Cancellation goes before payment: an invoice that was paid and later cancelled is shown
        // as "storniert", though paidOn keeps its date. A Storno itself is shown as "storniert"
        // too.
        row.state = (storno || !row.cancelledBy.isEmpty()) ? QStringLiteral("storniert")
            : row.paidOn.isValid()                         ? QStringLiteral("bezahlt")
                                                           : QStringLiteral("offen");
        rows.push_back(row);
    }
    return rows;
}

// Writes a Storno with the lines and parties of the original and returns its number. It is drawn
// from the same counter as other invoices: with the default pattern and the counter at 8,
// cancelling RE-2026-0007 in 2026 gives RE-2026-0008.
QString cancel(QSqlDatabase connection, const QString &number, const QDate &issueDate)
{
    // Loading before the transaction is enough for the head and lines, since the triggers keep
    // them from changing. Only the state can change in between, and it is read again below.
    const std::optional<Invoice> original = load(connection, number);
    if (!original)
        throw InvoiceRefused(QStringLiteral("Die Rechnung %1 gibt es nicht.").arg(number));
    if (original->kind == InvoiceKind::Storno)
        throw InvoiceRefused(QStringLiteral("Die Rechnung %1 ist selbst eine Stornorechnung.").arg(number));
    Invoice storno = *original;
    storno.kind = InvoiceKind::Storno;
    storno.issueDate = issueDate;
    storno.dueDate = issueDate;
    storno.precedingNumber = original->number;
    storno.precedingDate = original->issueDate;
    // The Storno bills no entries of its own; the links stay with the original and are released
    // there.
    storno.erfassungIDs.clear();

    ImmediateTransaction transaction(connection);
    // Asked inside the transaction, because another cancellation may have been stored since
    // load(). Without this an invoice could get two Stornos.
    TQuery state(connection, QStringLiteral("SELECT Storniert_Durch FROM Rechnungen WHERE Rechnung_Nr = :Nr"));
    state.Bind(QStringLiteral("Nr"), number).Exec();
    if (state.Next() && !state.AsText(QStringLiteral("Storniert_Durch")).isEmpty())
        throw InvoiceRefused(QStringLiteral("Die Rechnung %1 ist bereits storniert.").arg(number));
    storno.number = drawNumber(connection, issueDate);
    const InvoiceTotals totals = ComputeInvoiceTotals(storno.lines);
    insertHead(connection, storno, totals);
    insertLines(connection, storno, totals);
    // Allowed by the update trigger, which does not cover this column. It links the original to
    // its Storno, while Bezug links the other way.
    TQuery(connection, QStringLiteral("UPDATE Rechnungen SET Storniert_Durch = :Storno WHERE Rechnung_Nr = :Nr"))
        .Bind(QStringLiteral("Storno"), storno.number)
        .Bind(QStringLiteral("Nr"), number)
        .Exec();
    // With Freigegeben = 1 the links drop out of the unique index and the lock triggers, so the
    // entries can be changed and billed on a new invoice. The rows stay as a record of what was
    // billed.
    TQuery(connection, QStringLiteral("UPDATE Rechnung_Erfassungen SET Freigegeben = 1 WHERE Rechnung_Nr = :Nr"))
        .Bind(QStringLiteral("Nr"), number)
        .Exec();
    transaction.commit();
    return storno.number;
}

// An unknown number, a cancelled invoice or a Storno matches no row, and the call then changes
// nothing and reports nothing. An invalid date stores no payment day, so list() shows the invoice
// as "offen" again. Art holds int(InvoiceKind), so the number in the condition has to agree with
// that enum.
void markPaid(QSqlDatabase connection, const QString &number, const QDate &paidOn)
{
    TQuery(connection,
           QStringLiteral("UPDATE Rechnungen SET Bezahlt = :Bezahlt WHERE Rechnung_Nr = :Nr AND "
                          "Storniert_Durch = '' AND Art = 380"))
        .Bind(QStringLiteral("Bezahlt"), dateText(paidOn))
        .Bind(QStringLiteral("Nr"), number)
        .Exec();
}

// An empty result means the entry is free, either never billed or released by a cancellation. The
// unique index allows one open link per entry, so there is at most one row to read.
QString invoiceOfEntry(QSqlDatabase connection, const QString &erfassungID)
{
    if (!InvoiceSchema::tablesExist(connection))
        return QString();
    TQuery query(connection,
                 QStringLiteral("SELECT Rechnung_Nr FROM Rechnung_Erfassungen WHERE Erfassung_ID = "
                                ":ErfassungID AND Freigegeben = 0"));
    query.Bind(QStringLiteral("ErfassungID"), erfassungID).Exec();
    return query.Next() ? query.AsText(QStringLiteral("Rechnung_Nr")) : QString();
}

namespace {

// The condition is put into the SQL as it stands, so callers pass fixed text that uses the aliases
// r, e or a and the placeholder :Key; the ID itself is bound. One hit is enough to know that
// something is billed, hence LIMIT 1, and the order makes the answer the same each time.
QString invoiceOfEntriesWhere(QSqlDatabase connection, const QString &condition, const QString &key)
{
    if (!InvoiceSchema::tablesExist(connection))
        return QString();
    TQuery query(connection,
                 QStringLiteral("SELECT r.Rechnung_Nr FROM Rechnung_Erfassungen r JOIN Erfassungen e "
                                "USING(Erfassung_ID) JOIN Aufgaben a USING(Aufgabe_ID) WHERE "
                                "r.Freigegeben = 0 AND ")
                     + condition + QStringLiteral(" ORDER BY r.Rechnung_Nr LIMIT 1"));
    query.Bind(QStringLiteral("Key"), key).Exec();
    return query.Next() ? query.AsText(QStringLiteral("Rechnung_Nr")) : QString();
}

} // namespace

// Finds the project through the entries' tasks, not through Projekt_ID in Rechnungen, so released
// entries no longer count.
QString invoiceOfProjekt(QSqlDatabase connection, const QString &projektID)
{
    return invoiceOfEntriesWhere(connection, QStringLiteral("a.Projekt_ID = :Key"), projektID);
}

QString invoiceOfAufgabe(QSqlDatabase connection, const QString &aufgabeID)
{
    return invoiceOfEntriesWhere(connection, QStringLiteral("a.Aufgabe_ID = :Key"), aufgabeID);
}

// Says what the lock triggers say but names the invoice, which their fixed texts cannot. Both
// values go into one arg() call, so a "%2" inside an invoice number is not taken for a
// placeholder.
QString billedEntryMessage(const QString &invoiceNumber, bool deleting)
{
    return QStringLiteral("Die Erfassung ist mit der Rechnung %1 abgerechnet und kann nicht %2 werden.")
        .arg(invoiceNumber, deleting ? QStringLiteral("gelöscht") : QStringLiteral("geändert"));
}

} // namespace InvoiceStore
