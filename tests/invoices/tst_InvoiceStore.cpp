/*
 * Runs invoices through their life on a database file: drafted from time entries, checked, stored
 * under a consecutive number, paid or cancelled. Storing is what locks the billed entries, their
 * tasks and their project; cancelling writes a second invoice with its own number and frees them
 * again. The later tests look at the transaction around storing, with a process that dies before
 * the commit and with two connections that store at the same time. Most expectations depend on the
 * entries and rates that seedInvoiceProject() lays down.
 */
#include "FreshDatabaseTest.h"
#include "InvoiceFixtures.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "data/CascadingDeletes.h"
#include "data/MainConnection.h"
#include "data/TDatabaseError.h"
#include "invoices/BilledEntryGuard.h"
#include "invoices/InvoiceDraft.h"
#include "invoices/InvoiceSchema.h"
#include "invoices/InvoiceStore.h"
#include "invoices/ui/InvoiceArchiveDialog.h"
#include "projects/AufgabeDetails.h"
#include "tracking/TimeEntrySave.h"

#include <QSqlDatabase>
#include <QTest>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Without dates the period is open at both ends, and the draft takes in the three seeded entries.
DraftRequest request(std::optional<QDate> von = std::nullopt, std::optional<QDate> bis = std::nullopt)
{
    return {QStringLiteral("PR000001"), von, bis, VatCase::Standard, QDate(2026, 4, 30), 0};
}

// Joins text, quantity and price into one string per line, so a failed comparison shows readable
// values. "Entwurf 33333 8000" is 3.3333 hours at 80,00.
QStringList lineTexts(const Invoice &invoice)
{
    QStringList texts;
    for (const InvoiceLine &line : invoice.lines)
        texts << QStringLiteral("%1 %2 %3").arg(line.text).arg(line.quantity).arg(line.priceCents);
    return texts;
}

// A connection of its own on the same file, as a second seat would have.
QSqlDatabase secondConnection(const QString &name, const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    // Twenty seconds of patience: a connection that finds the file locked by the other one waits
    // for it instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    db.open();
    return db;
}

} // namespace

class TestInvoiceStore : public FreshDatabaseTest
{
    Q_OBJECT

    QString storeSample(VatCase vatCase = VatCase::Standard)
    {
        Invoice invoice = sampleInvoice(vatCase);
        return InvoiceStore::store(MainConnection(), invoice);
    }

private Q_SLOTS:
    void draftBillsEachTaskAtTheRateAndLeavesTheFileAlone()
    {
        seedInvoiceProject(*FDb);
        // The joined CREATE statements serve as a fingerprint of the schema. Finding them equal at
        // the end shows that drafting and looking up a draft added no table.
        const QString schemaBefore = FDb->value("SELECT group_concat(sql) FROM sqlite_master");
        InvoiceDraft draft = BuildInvoiceDraft(request());
        QVERIFY(draft.problems.empty());
        // 2:30 - 0:15 + 1:05 = 3:20 and 0:20, at 80,00.
        QCOMPARE(lineTexts(draft.invoice), QStringList({"Entwurf 33333 8000", "Umsetzung 3333 8000"}));
        QCOMPARE(draft.invoice.erfassungIDs, QStringList({"ZE000001", "ZE000002", "ZE000003"}));
        QCOMPARE(draft.invoice.buyer.name, QStringLiteral("Muster & Söhne <GmbH>"));
        QCOMPARE(draft.invoice.buyer.countryCode, QStringLiteral("DE"));
        QCOMPARE(draft.invoice.buyerReference, QStringLiteral("P-17"));
        QCOMPARE(draft.invoice.lines.front().rateBasisPoints, 1900);

        DraftRequest march = request(QDate(2026, 3, 1), QDate(2026, 3, 31));
        march.roundTime = 1; // up to the half hour, as the program rounds the task's sum
        draft = BuildInvoiceDraft(march);
        // The sum of 3:20 is rounded up to 3:30, hence 35000. Rounding 2:15 and 1:05 singly would
        // have given 4:00, or 40000.
        QCOMPARE(lineTexts(draft.invoice), QStringList({"Entwurf 35000 8000"}));
        QCOMPARE(draft.invoice.erfassungIDs, QStringList({"ZE000001", "ZE000002"}));
        QCOMPARE(FDb->value("SELECT group_concat(sql) FROM sqlite_master"), schemaBefore);
        // Drafting bills nothing: an entry without an invoice answers with an empty number.
        QCOMPARE(InvoiceStore::invoiceOfEntry(MainConnection(), "ZE000001"), QString());
    }

    // Problems come in two lists, missing for absent details and wrong for unusable ones, with
    // flags that tell whether the customer or the own details need attention. The texts are
    // compared in full because they are what the user reads.
    void badInputIsNamed()
    {
        seedInvoiceProject(*FDb);
        const OwnDetails own = completeOwnDetails();
        Invoice good = sampleInvoice(VatCase::Standard);
        QVERIFY2(CheckInvoice(good, own).empty(), qPrintable(CheckInvoice(good, own).message()));

        Invoice noAddress = good;
        noAddress.buyer.street.clear();
        noAddress.buyer.countryCode.clear();
        InvoiceProblems problems = CheckInvoice(noAddress, own);
        // The order counts as well: the street is reported before the country.
        QCOMPARE(problems.missing, QStringList({"Kunde: Straße", "Kunde: Land"}));
        QVERIFY(problems.customer && !problems.ownDetails);
        QVERIFY(problems.message().startsWith("Folgende Angaben fehlen oder sind unvollständig:\r\n\r\nKunde: Straße"));

        problems = CheckInvoice(good, OwnDetails());
        QVERIFY(problems.ownDetails);
        QVERIFY(problems.missing.contains("Eigene Angaben: IBAN"));

        OwnDetails badIban = own;
        // One changed check digit, 88 for 89, is enough to fail the checksum while length and form
        // stay right.
        badIban.bank.iban = "DE88 3704 0044 0532 0130 00";
        QCOMPARE(CheckInvoice(good, badIban).wrong,
                 QStringList({"Die IBAN ist ungültig (Prüfziffer oder Länge stimmt nicht)."}));

        Invoice reverse = sampleInvoice(VatCase::ReverseCharge);
        // Under reverse charge the buyer owes the tax, so the buyer's VAT number becomes a
        // required detail in this case.
        reverse.buyer.vatId.clear();
        QCOMPARE(CheckInvoice(reverse, own).missing,
                 QStringList({"Kunde: USt-IdNr. (bei Steuerschuldnerschaft des Leistungsempfängers)"}));

        InvoiceDraft draft = BuildInvoiceDraft(request());
        // The price ends in the letter o, not a zero. The draft already has two lines, so the
        // message speaks of position 3, and the refused line is not added.
        AddFreeLine(draft, "Fahrtkosten", "120", "KMT", "0,3o");
        QCOMPARE(draft.problems.wrong, QStringList({"Position 3: Der Preis „0,3o“ ist keine Zahl."}));
        QCOMPARE(draft.invoice.lines.size(), std::size_t(2));

        // The rate column accepts text, so a rate that is no number can reach the draft and has to
        // be reported there.
        FDb->exec("UPDATE Projekte SET Stundenlohn = 'achtzig'");
        QCOMPARE(BuildInvoiceDraft(request()).problems.wrong,
                 QStringList({"Der Stundenlohn „achtzig“ des Projekts ist keine Zahl."}));
        // Neither checks nor drafts create the invoice tables, even when they find problems.
        QVERIFY(!InvoiceSchema::tablesExist(MainConnection()));
    }

    void storedInvoiceReadsBackAsWritten()
    {
        seedInvoiceProject(*FDb);
        Invoice invoice = sampleInvoice(VatCase::Reduced);
        invoice.erfassungIDs = {"ZE000001", "ZE000003"};
        QCOMPARE(InvoiceStore::store(MainConnection(), invoice), QStringLiteral("RE-2026-0001"));
        QCOMPARE(storeSample(), QStringLiteral("RE-2026-0002"));
        const std::optional<Invoice> back = InvoiceStore::load(MainConnection(), "RE-2026-0001");
        // Must stand before the first access to the result, since a failed check leaves the test
        // here.
        QVERIFY(back);
        QCOMPARE(lineTexts(*back), lineTexts(invoice));
        QCOMPARE(back->lines.back().text, QStringLiteral("Lizenz \"Pro\" <2 Plätze> & Support 🚀"));
        QCOMPARE(back->buyer.contactName, invoice.buyer.contactName);
        QCOMPARE(back->bank.iban, invoice.bank.iban);
        QCOMPARE(back->vatCase, VatCase::Reduced);
        QCOMPARE(back->erfassungIDs, invoice.erfassungIDs);
        const std::vector<InvoiceListRow> rows = InvoiceStore::list(MainConnection());
        QCOMPARE(rows.size(), std::size_t(2));
        // 269,99 net plus 7 percent, 18,90 after rounding, makes 288,89.
        QCOMPARE(rows[0].grossCents, qint64(28889));
        QCOMPARE(rows[0].state, QStringLiteral("offen"));
        // What was written stays: no statement changes or removes it.
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, FDb->exec("UPDATE Rechnungen SET Netto = 0"));
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, FDb->exec("DELETE FROM Rechnungspositionen"));
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, FDb->exec("DELETE FROM Rechnungen"));
        // Payment has to remain recordable although direct changes to the stored invoice are
        // refused above.
        InvoiceStore::markPaid(MainConnection(), "RE-2026-0001", QDate(2026, 5, 2));
        QCOMPARE(InvoiceStore::list(MainConnection())[0].state, QStringLiteral("bezahlt"));
        QCOMPARE(InvoiceArchiveRow(InvoiceStore::list(MainConnection())[0]),
                 QStringList({"RE-2026-0001", "30.04.2026", "Muster & Söhne <GmbH>", "269,99 €", "288,89 €",
                              "bezahlt am 02.05.2026"}));
    }

    void billedEntriesAreLockedUntilCancelled()
    {
        seedInvoiceProject(*FDb);
        // The draft carries the three entry numbers with it, and storing it is what marks those
        // entries as billed.
        Invoice invoice = BuildInvoiceDraft(request()).invoice;
        const QString number = InvoiceStore::store(MainConnection(), invoice);
        QCOMPARE(InvoiceStore::invoiceOfEntry(MainConnection(), "ZE000002"), number);
        // The flag picks the wording: true speaks of deleting, false of changing.
        QCOMPARE(InvoiceStore::billedEntryMessage(number, true),
                 QStringLiteral("Die Erfassung ist mit der Rechnung RE-2026-0001 abgerechnet und kann nicht gelöscht "
                                "werden."));
        // The task is the only field altered. The same object is saved again after the
        // cancellation, so the billing alone decides between refusal and success.
        TimeEntry changed = TimeEntrySave::loadErfassung("ZE000002", QDateTime::currentDateTime());
        changed.AufgabeID = "AG000001";
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, TimeEntrySave::updateErfassung("ZE000002", changed));
        QVERIFY(!DeleteErfassungRecord("ZE000002"));
        QVERIFY(EntryMayChange("ZE000099", true));
        QVERIFY(!EntryMayChange("ZE000002", false));
        QCOMPARE(scripted().messages().last().text, InvoiceStore::billedEntryMessage(number, false));
        // The order matters for the next check: the project is asked last, so its refusal is the
        // last message recorded.
        QVERIFY(!AufgabeMayGo("AG000001") && !ProjektMayGo("PR000001"));
        QCOMPARE(scripted().messages().last().text,
                 QStringLiteral("Das Projekt hat Erfassungen, die mit der Rechnung RE-2026-0001 abgerechnet sind, und "
                                "kann nicht gelöscht werden."));
        QVERIFY(AufgabeMayGo("AG000099"));
        QVERIFY(!DeleteTask("AG000001"));
        QVERIFY(!DeleteProject("PR000001"));
        // The refused deletions of entry, task and project must not have removed anything on the
        // way.
        QCOMPARE(FDb->count("Erfassungen"), 3);
        // Entries on a valid invoice are left out of a new draft, so nothing is offered for
        // billing twice.
        QVERIFY(BuildInvoiceDraft(request()).invoice.lines.empty());
        // The draft made earlier still names the billed entries, so storing has to check them
        // again itself.
        QVERIFY_THROWS_EXCEPTION(InvoiceRefused, InvoiceStore::store(MainConnection(), invoice));

        const QString storno = InvoiceStore::cancel(MainConnection(), number, QDate(2026, 5, 3));
        QCOMPARE(storno, QStringLiteral("RE-2026-0002"));
        const std::optional<Invoice> credit = InvoiceStore::load(MainConnection(), storno);
        QCOMPARE(credit->kind, InvoiceKind::Storno);
        QCOMPARE(credit->precedingNumber, number);
        // The cancellation repeats the lines with unchanged signs; its kind and the preceding
        // number tell it apart from the original.
        QCOMPARE(lineTexts(*credit), lineTexts(invoice));
        QCOMPARE(InvoiceStore::list(MainConnection())[0].state, QStringLiteral("storniert"));
        QCOMPARE(InvoiceArchiveRow(InvoiceStore::list(MainConnection())[0]).last(),
                 QStringLiteral("storniert durch RE-2026-0002"));
        QCOMPARE(InvoiceArchiveRow(InvoiceStore::list(MainConnection())[1]).last(),
                 QStringLiteral("Storno zu RE-2026-0001"));
        QVERIFY(ProjektMayGo("PR000001"));
        // An invoice can be cancelled once; a second attempt must not use up another number.
        QVERIFY_THROWS_EXCEPTION(InvoiceRefused, InvoiceStore::cancel(MainConnection(), number, QDate(2026, 5, 3)));
        QCOMPARE(InvoiceStore::invoiceOfEntry(MainConnection(), "ZE000002"), QString());
        QVERIFY(TimeEntrySave::updateErfassung("ZE000002", changed));
        QCOMPARE(BuildInvoiceDraft(request()).invoice.erfassungIDs.size(), 3);
    }

    // The callback given to store() runs inside the transaction, before the commit, which lets the
    // test stop at exactly that moment, first by ending the process and then by an exception.
    void aCrashBeforeTheCommitLeavesNoInvoiceAndTheNumberFree()
    {
        seedInvoiceProject(*FDb);
        storeSample();
        // A child process stores an invoice and dies inside the transaction.
        const pid_t child = fork();
        if (child == 0) {
            // The child opens a connection of its own, because an SQLite connection must not be
            // carried across a fork.
            QSqlDatabase db = secondConnection("child", FDb->file());
            Invoice invoice = sampleInvoice(VatCase::Standard);
            invoice.erfassungIDs = {"ZE000001"};
            // _exit() skips destructors and exit handlers, so nothing gets the chance to roll back
            // or close the file in order. The code 3 below is reached only if store() returns, and
            // the parent then fails.
            InvoiceStore::store(db, invoice, [] { _exit(0); });
            _exit(3);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // A failure at the same moment rolls back as well.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 InvoiceStore::store(MainConnection(), sampleInvoice(VatCase::Standard),
                                                     [] { throw std::runtime_error("Platte voll"); }));
        // Reopening makes the counts come from the file as the dead process left it, not from a
        // connection that was open all along.
        FDb->reopen();
        QCOMPARE(FDb->count("Rechnungen"), 1);
        // The child's invoice was the only one to name an entry, so a single row here would be a
        // leftover of its transaction.
        QCOMPARE(FDb->count("Rechnung_Erfassungen"), 0);
        QCOMPARE(storeSample(), QStringLiteral("RE-2026-0002"));
    }

    // Each thread stores six invoices through its own connection. Who gets which number is left
    // open; together they must get 2 to 13 without a gap or a duplicate.
    void twoConnectionsDrawConsecutiveNumbers()
    {
        seedInvoiceProject(*FDb);
        storeSample(); // the tables exist; both seats start from number 2
        constexpr int PerSeat = 6;
        // One slot per thread, so no lock is needed; the test reads them after both threads have
        // been waited for.
        QStringList numbers[2];
        QString failures[2];
        std::vector<std::unique_ptr<QThread>> seats;
        for (int seat = 0; seat < 2; ++seat) {
            // The seat number is captured by value, since the loop variable has moved on by the
            // time the thread runs.
            seats.emplace_back(QThread::create([&, seat] {
                const QString name = QStringLiteral("seat%1").arg(seat);
                {
                    // The inner block ends the life of this handle before removeDatabase(), which
                    // must not find the connection still in use.
                    QSqlDatabase db = secondConnection(name, FDb->file());
                    try {
                        for (int i = 0; i < PerSeat; ++i)
                            numbers[seat] << InvoiceStore::store(db, sampleInvoice(VatCase::Standard));
                    } catch (const std::exception &error) {
                        // An exception leaving the thread function would end the whole program, so
                        // its text is kept and compared after the wait.
                        failures[seat] = QString::fromUtf8(error.what());
                    }
                }
                QSqlDatabase::removeDatabase(name);
            }));
        }
        for (auto &seat : seats)
            seat->start();
        for (auto &seat : seats)
            QVERIFY(seat->wait(60000));
        QCOMPARE(failures[0] + failures[1], QString());
        QStringList all = numbers[0] + numbers[1];
        // Numbers are padded to four digits, so sorting as text is also sorting by number.
        all.sort();
        QStringList expected;
        for (int n = 2; n <= 1 + 2 * PerSeat; ++n)
            expected << QStringLiteral("RE-2026-%1").arg(n, 4, 10, QLatin1Char('0'));
        QCOMPARE(all, expected);
    }
};

TEMPULIN_TEST(TestInvoiceStore)
#include "tst_InvoiceStore.moc"
