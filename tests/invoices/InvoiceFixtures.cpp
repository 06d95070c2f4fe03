/*
 * Supplies the data that the invoice tests share: database rows for a customer with a project and
 * recorded hours, the seller's own details, and a finished invoice. The invoice is built in memory
 * and not read from the rows; the two agree only because the same ID, name and address are written
 * in both. Tests compare against amounts worked out from these values, so a changed quantity,
 * price or time changes their expected results too.
 */
#include "InvoiceFixtures.h"

#include "invoices/VatCases.h"

void seedInvoiceProject(TestDatabase &db)
{
    db.exec("INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Vorname, Nachname, Strasse, Plz, Ort, Land) "
            "VALUES ('PN000001', 1, 2, 'Muster & Söhne <GmbH>', 'Erika', 'Muster', 'Hauptstraße 5', '10115', "
            "'Berlin', 'Deutschland')");
    db.exec("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, PositionNr, Nummer, "
            "Bezeichnung, Stundenlohn) VALUES ('PR000001', '', 'PN000001', '', 1, 'P-17', 'Website', '80,00')");
    db.exec("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES "
            "('AG000001', 'PR000001', 1, 'Entwurf'), ('AG000002', 'PR000001', 2, 'Umsetzung')");
    // Without a column list the values must follow the table's own column order. Less the pause,
    // the first task has 2:15 + 1:05 = 3:20 hours and the second 0:20, neither of which is a
    // finite decimal fraction, so rounding is exercised.
    db.exec("INSERT INTO Erfassungen VALUES "
            "('ZE000001', 'AG000001', '2026-03-02', '09:00:00', '2026-03-02', '11:30:00', '00:15:00', 'a'),"
            "('ZE000002', 'AG000001', '2026-03-03', '08:00:00', '2026-03-03', '09:05:00', '00:00:00', 'b'),"
            "('ZE000003', 'AG000002', '2026-04-01', '10:00:00', '2026-04-01', '10:20:00', '00:00:00', 'c')");
}

OwnDetails completeOwnDetails()
{
    OwnDetails own;
    // Filled by position, and nearly all members are strings, so two swapped values would still
    // compile.
    own.seller = {QStringLiteral("Jana Beispiel IT-Beratung"),
                  QStringLiteral("Lindenweg 3"),
                  QStringLiteral("04109"),
                  QStringLiteral("Leipzig"),
                  QStringLiteral("DE"),
                  QStringLiteral("DE123456789"),
                  QStringLiteral("231/123/45678"),
                  QStringLiteral("Jana Beispiel"),
                  QStringLiteral("+49 341 123456"),
                  QStringLiteral("jana@example.org")};
    own.bank = {QStringLiteral("Jana Beispiel"), QStringLiteral("DE89 3704 0044 0532 0130 00"),
                QStringLiteral("COBADEFFXXX")};
    return own;
}

Invoice sampleInvoice(VatCase vatCase)
{
    const OwnDetails own = completeOwnDetails();
    Invoice invoice;
    invoice.number = QStringLiteral("RE-2026-0001");
    invoice.issueDate = QDate(2026, 4, 30);
    invoice.dueDate = QDate(2026, 5, 14);
    invoice.periodStart = QDate(2026, 4, 1);
    invoice.periodEnd = QDate(2026, 4, 30);
    invoice.vatCase = vatCase;
    invoice.seller = own.seller;
    invoice.bank = own.bank;
    invoice.buyer = {QStringLiteral("Muster & Söhne <GmbH>"),
                     QStringLiteral("Hauptstraße 5"),
                     QStringLiteral("10115"),
                     QStringLiteral("Berlin"),
                     QStringLiteral("DE"),
                     QStringLiteral("DE987654321"),
                     QString(),
                     QStringLiteral("Erika \"Eri\" Muster"),
                     QString(),
                     QStringLiteral("erika@example.com")};
    // The comma joins both assignments under the one condition: country and VAT ID change together
    // and keep matching each other.
    if (vatCase == VatCase::ReverseCharge)
        invoice.buyer.countryCode = QStringLiteral("AT"), invoice.buyer.vatId = QStringLiteral("ATU12345678");
    invoice.buyerReference = QStringLiteral("04011000-12345-34");
    invoice.projektID = QStringLiteral("PR000001");
    const int rate = VatCases::rateOf(vatCase, 1900);
    // Quantities count ten-thousandths, prices cents and rates hundredths of a percent. At 19 %
    // this is 2.75 x 80.00 + 1 x 49.99 = 269.99 net, 51.30 tax and 321.29 gross.
    invoice.lines = {
        {QStringLiteral("Entwurf"), 27500, QStringLiteral("HUR"), 8000, rate},
        {QStringLiteral("Lizenz \"Pro\" <2 Plätze> & Support 🚀"), 10000, QStringLiteral("C62"), 4999, rate},
    };
    return invoice;
}
