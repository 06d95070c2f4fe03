/*
 * Works the invoice dialog without a visible window: fields are found by object name, buttons are
 * pressed by invoking their slots, and a scripted platform answers the message boxes. The tests
 * then compare the messages shown, the dialogs opened and the rows stored. Answers have to be
 * queued before the press that needs them, because the slot runs to its end within that call.
 */
#include "FreshDatabaseTest.h"
#include "InvoiceFixtures.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "invoices/InvoiceSchema.h"
#include "invoices/ui/InvoiceDialog.h"

#include <QLineEdit>
#include <QTest>

namespace {

void setField(QDialog &dialog, const char *name, const QString &text)
{
    auto *field = dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    // A failed QVERIFY leaves only this helper: it prevents the null access below and marks the
    // test as failed, but the calling test goes on.
    QVERIFY(field);
    field->setText(text);
}

} // namespace

// The invoice dialog's checks before anything is stored, as a person meets
// them: what is missing is listed, the dialog that fills it in is offered,
// and nothing is written until all is there.
class TestInvoiceDialog : public FreshDatabaseTest
{
    Q_OBJECT

    QStringList FOpened; // the dialogs the invoice dialog opened

    void press(InvoiceDialog &dialog, const char *slot) { QVERIFY(QMetaObject::invokeMethod(&dialog, slot)); }

private Q_SLOTS:
    void init()
    {
        // The base class goes first, since the steps below use the database and the scripted
        // platform.
        FreshDatabaseTest::init();
        FOpened.clear();
        // Returning 0 equals QDialog::Rejected, so an opened dialog counts as cancelled and the
        // missing details stay missing.
        scripted().dialogHandler = [this](QDialog &opened) {
            FOpened << opened.objectName();
            return 0;
        };
        seedInvoiceProject(*FDb);
    }

    void missingDetailsAreListedAndTheirDialogsOffered()
    {
        InvoiceDialog dialog(nullptr, "PR000001");
        // Answers are used in order: OK for the list of missing details, then Yes for the offer to
        // fill them in.
        scripted().answerNextMessage(mrOk);
        scripted().answerNextMessage(mrYes);
        press(dialog, "Button_FestschreibenClick");
        QStringList texts = scripted().messageTexts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].startsWith("Folgende Angaben fehlen oder sind unvollständig:\r\n\r\nEigene Angaben: Name"));
        QCOMPARE(texts[1], QStringLiteral("Möchten Sie die eigenen Angaben jetzt ergänzen?"));
        QCOMPARE(FOpened, QStringList({"DLG_EigeneAngaben"}));
        // A refused attempt leaves not even the invoice tables behind.
        QVERIFY(!InvoiceSchema::tablesExist(MainConnection()));

        OwnDetailsStore::save(MainConnection(), completeOwnDetails());
        // The same dialog stays in use, so the next press must read the own details and the
        // customer afresh to find only the street missing.
        FDb->exec("UPDATE Personen SET Strasse = ''");
        scripted().answerNextMessage(mrOk);
        scripted().answerNextMessage(mrYes);
        press(dialog, "Button_FestschreibenClick");
        // The texts pile up over the whole test; the first two belong to the first press.
        texts = scripted().messageTexts().mid(2);
        QCOMPARE(texts[0], QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\r\n\r\nKunde: Straße"));
        QCOMPARE(texts[1], QStringLiteral("Möchten Sie die Angaben des Kunden jetzt ergänzen?"));
        QCOMPARE(FOpened.last(), QStringLiteral("DLG_Person"));
        QCOMPARE(FDb->count("Rechnungen"), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void aBadPriceIsNamedAndTheRestIsStored()
    {
        OwnDetailsStore::save(MainConnection(), completeOwnDetails());
        InvoiceDialog dialog(nullptr, "PR000001");
        setField(dialog, "Edit_PosText", "Reise <Köln> & zurück");
        setField(dialog, "Edit_PosMenge", "1,5");
        setField(dialog, "Edit_PosPreis", "zwölf");
        press(dialog, "Button_PosAddClick");
        QCOMPARE(scripted().messageTexts(),
                 QStringList({"Folgende Angaben sind fehlerhaft:\r\n\r\nDer Preis „zwölf“ ist keine Zahl."}));
        // Only the price is typed again: the refused entry has left text and quantity in their
        // fields.
        setField(dialog, "Edit_PosPreis", "12,50");
        press(dialog, "Button_PosAddClick");
        setField(dialog, "Edit_Referenz", "04011000-1234-56");
        press(dialog, "Button_FestschreibenClick"); // the question to save the files now: No
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.storedNumber(), QStringLiteral("RE-%1-0001").arg(QDate::currentDate().year()));
        // 3.3333 x 80.00 = 266.66 and 0.3333 x 80.00 = 26.66 from the recorded hours, then 1.5 x
        // 12.50 = 18.75 for the added line.
        QCOMPARE(FDb->value("SELECT group_concat(Text || ':' || Netto, '|') FROM Rechnungspositionen"),
                 QStringLiteral(
                     "Entwurf:26666|Umsetzung:2666|Reise <Köln> & zurück:1875")); // 3,3333 h and 0,3333 h at 80,00
        QCOMPARE(FDb->value("SELECT Referenz FROM Rechnungen"), QStringLiteral("04011000-1234-56"));
        // The reference typed for this invoice is also kept with the customer.
        QCOMPARE(FDb->value("SELECT Referenz FROM Kunden_Angaben WHERE Person_ID = 'PN000001'"),
                 QStringLiteral("04011000-1234-56"));
    }
};

TEMPULIN_TEST(TestInvoiceDialog)
#include "tst_InvoiceDialog.moc"
