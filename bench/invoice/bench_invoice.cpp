// Invoice benchmark: making the invoice of a project with 10,000 time entries
// (draft from the entries, checks, storing it with its number and billed
// entries, the PDF/A-3 letter with the Factur-X XML inside, the XRechnung XML)
// against that project's report in the same run (its entries read from the
// database into the table report, laid out and saved as PDF): the floor.
//
//   bench_invoice [--runs N]          (medians of N runs each, taking turns)
//
// After each invoice run the invoice is cancelled (not timed), so that the
// next run bills the same entries again.
#include "BenchSupport.h"

#include "common/FormatSettings.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"
#include "evaluation/ReportData.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/pdf/ReportPdf.h"
#include "invoices/InvoiceDraft.h"
#include "invoices/InvoiceStore.h"
#include "invoices/OwnDetails.h"
#include "invoices/ui/InvoiceFiles.h"
#include "platform/ScriptedPlatform.h"
#include "tracking/Durations.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Entries = 10000;
// The 10,000 entries are dealt round the tasks in turn, so each of the 8 tasks gets 1,250 of them.
constexpr int Tasks = 8;

// Fills the empty database with one client, one project, its tasks and their entries, then saves
// the seller's details. Parents are inserted before the rows that refer to them: person, project,
// tasks, entries. Both timed functions name the project PR000001 literally, so that key has to
// stay the same in all three places.
void seed()
{
    // One transaction holds all the inserts; otherwise each of the 10,000 entries would be
    // committed on its own.
    TTransaction transaction;
    TQuery(QStringLiteral("INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Strasse, Plz, Ort, Land) VALUES "
                          "('PN000001', 1, 2, 'Muster GmbH', 'Hauptstraße 5', '10115', 'Berlin', 'Deutschland')"))
        .Exec();
    // The rate is stored as text with a decimal comma, and the empty strings stand for no area and
    // no contractor.
    TQuery(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, "
                          "PositionNr, Nummer, Bezeichnung, Stundenlohn) VALUES ('PR000001', '', 'PN000001', '', 1, "
                          "'P-1', 'Website', '85,50')"))
        .Exec();
    TQuery task(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES "
                               "(:ID, 'PR000001', :Pos, :Name)"));
    for (int i = 1; i <= Tasks; ++i)
        task.Bind("ID", QStringLiteral("AG%1").arg(i, 6, 10, QLatin1Char('0')))
            .Bind("Pos", i)
            .Bind("Name", QStringLiteral("Aufgabe %1").arg(i))
            .Exec();
    // Without a column list the values must follow the column order of the table. The day is named
    // twice but bound once, so each entry starts and ends on the same day: 08:00 to 16:15 less a
    // 30 minute pause is 7:45 of work.
    TQuery entry(QStringLiteral("INSERT INTO Erfassungen VALUES (:ID, :Task, :Day, '08:00:00', :Day, '16:15:00', "
                                "'00:30:00', :Text)"));
    for (int i = 0; i < Entries; ++i) {
        // Integer division puts three entries on each day: entries 0 to 2 fall on 2020-01-01 and
        // entry 9999 on 2029-02-15, 3,333 days later.
        const QDate day = QDate(2020, 1, 1).addDays(i / 3);
        entry.Bind("ID", QStringLiteral("ZE%1").arg(i + 1, 6, 10, QLatin1Char('0')))
            .Bind("Task", QStringLiteral("AG%1").arg(i % Tasks + 1, 6, 10, QLatin1Char('0')))
            .Bind("Day", FormatSettings::storedDate(day))
            .Bind("Text", QStringLiteral("Besprechung mit dem Kunden, Änderungen Nr. %1 eingearbeitet").arg(i))
            .Exec();
    }
    transaction.Commit();
    OwnDetails own;
    // makeInvoice loads these details again and hands them to CheckInvoice, which must return
    // nothing for a run to go on.
    own.seller = {"Jana Beispiel", "Lindenweg 3",   "04109",         "Leipzig",        "DE",
                  "DE123456789",   "231/123/45678", "Jana Beispiel", "+49 341 123456", "jana@example.org"};
    own.bank = {"Jana Beispiel", "DE89 3704 0044 0532 0130 00", "COBADEFFXXX"};
    OwnDetailsStore::save(MainConnection(), own);
}

// The project's report: every entry of its tasks as a row, saved as PDF.
void projectReport(const QString &file)
{
    TableReport report;
    report.title = QStringLiteral("Website");
    report.columns = {{QString(), 40, Qt::AlignRight},
                      {QStringLiteral("Aufgabe"), 110, Qt::AlignLeft},
                      {QStringLiteral("Start"), 120, Qt::AlignLeft},
                      {QStringLiteral("Ende"), 120, Qt::AlignLeft},
                      {QStringLiteral("Pause"), 60, Qt::AlignRight},
                      {QStringLiteral("Zeit"), 60, Qt::AlignRight},
                      {QStringLiteral("Tätigkeiten"), 400, Qt::AlignLeft}};
    TQuery query(QStringLiteral("SELECT a.Bezeichnung, e.* FROM Erfassungen e JOIN Aufgaben a USING(Aufgabe_ID) "
                                "WHERE a.Projekt_ID = 'PR000001' ORDER BY a.PositionNr, e.VonDatum, e.VonZeit"));
    query.Exec();
    while (query.Next()) {
        // Cutting the stored time to five characters turns 08:00:00 into 08:00, the form in which
        // the row and EntryDuration get it.
        const QString start = query.AsText("VonDatum") + ' ' + query.AsText("VonZeit").left(5);
        const QString end = query.AsText("BisDatum") + ' ' + query.AsText("BisZeit").left(5);
        report.rows.append({query.AsText("Bezeichnung"), start, end, query.AsText("Pause").left(5),
                            EntryDuration(start, end, query.AsText("Pause").left(5), 0), query.AsText("Taetigkeiten")});
    }
    SaveReportPdf(BuildTableReport(report, Paper::A4Portrait), file);
}

// Makes one complete invoice and returns its number, which main needs to cancel it and which also
// names the two files.
QString makeInvoice(const QString &folder)
{
    InvoiceDraft draft
        = BuildInvoiceDraft({"PR000001", std::nullopt, std::nullopt, VatCase::Standard, QDate(2026, 4, 30), 0});
    // A draft with findings or without lines ends the program, so no time is taken for an invoice
    // that bills nothing.
    if (!CheckInvoice(draft.invoice, OwnDetailsStore::load(MainConnection())).empty() || draft.invoice.lines.empty())
        qFatal("draft not complete");
    const QString number = InvoiceStore::store(MainConnection(), draft.invoice);
    // Both files are made from the invoice as read back from the database, not from the draft, so
    // the loading is part of the measured time.
    const Invoice stored = *InvoiceStore::load(MainConnection(), number);
    InvoiceFiles::savePdf(stored, folder + '/' + number + ".pdf");
    InvoiceFiles::saveXRechnung(stored, folder + '/' + number + ".xml");
    return number;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is built, so the default must be
    // set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FormatSettings::install();
    const QStringList args = app.arguments();
    const int runs = args.contains("--runs") ? args.value(args.indexOf("--runs") + 1).toInt() : 7;
    // The folder is deleted with this object at the end of main, after the connection to the
    // database in it has been removed.
    QTemporaryDir folder;
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    OpenMainConnection(folder.filePath("Tempulin.db"));
    seed();

    std::vector<double> report, invoice;
    for (int run = 0; run < runs; ++run) {
        report.push_back(timeMs([&] { projectReport(folder.filePath("report.pdf")); }));
        // Declared outside the timed lambda, which fills it by reference, because the cancelling
        // below needs it.
        QString number;
        invoice.push_back(timeMs([&] { number = makeInvoice(folder.path()); }));
        InvoiceStore::cancel(MainConnection(), number, QDate(2026, 5, 1));
    }
    const double floor = median(report), made = median(invoice);
    std::printf("project with %d entries in %d tasks, medians of %d runs\n", Entries, Tasks, runs);
    std::printf("  project report (table, PDF):          %8.1f ms\n", floor);
    std::printf("  invoice (draft, store, PDF/A-3, XML): %8.1f ms\n", made);
    // A report of 200 ms and an invoice of 300 ms give 1.50.
    std::printf("  invoice / report:                     %8.2f\n", made / floor);
    RemoveMainConnection();
    // The platform object is a local of main, so its pointer is withdrawn before the object goes.
    setPlatform(nullptr);
    return 0;
}
