/*
 * Drives the person dialog as a user would, then checks its result, the Personen table and the
 * recorded platform calls. Fields and buttons are found by object name, so those names are part of
 * what the tests depend on. An empty id opens the dialog for a new person, a stored id for
 * editing. Messages and opened links are read back from scripted() and can be compared as text.
 * The tests expect to start with an empty Personen table and no recorded calls.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "contacts/ui/Unit_DLG_Person.h"
#include "controls/buttons/VistaQuadButton.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Finds the field by its object name. A name that doesn't exist gives a null pointer, and the
// callers use the result unchecked, so renaming a field in the dialog means renaming it here too.
QLineEdit *edit(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

QComboBox *combo(QDialog &dialog, const char *name)
{
    return dialog.findChild<QComboBox *>(QLatin1String(name));
}

void click(QDialog &dialog, const char *name)
{
    // The click is delivered directly, so the button's handler has finished when this returns and
    // callers can check the outcome on the next line. The dialog needn't be shown for it.
    QTest::mouseClick(dialog.findChild<TVistaQuadButton *>(QLatin1String(name)), Qt::LeftButton);
}

} // namespace

class TestDLG_Person : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void formAsDrawn()
    {
        TDLG_Person dialog(nullptr, QString(), 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Neue Person"));
        // Sizes and positions are compared to the pixel, so a layout change in the dialog has to
        // be repeated here.
        QCOMPARE(dialog.size(), QSize(753, 513));
        QCOMPARE(combo(dialog, "ComboBox_Art")->geometry(), QRect(43, 24, 326, 23));
        QCOMPARE(edit(dialog, "Edit_Mail")->geometry(), QRect(400, 144, 310, 23));
        QCOMPARE(dialog.findChild<QPlainTextEdit *>("Memo_Bemerkung")->geometry(), QRect(400, 280, 337, 166));
        QCOMPARE(dialog.findChild<TVistaQuadButton *>("Button_Save")->Caption(), QStringLiteral("Speichern"));
        QVERIFY(dialog.findChild<TVistaQuadButton *>("Button_Cancel")->Cancel());
        QCOMPARE(dialog.findChild<TVistaQuadButton *>("Button_Maps")->toolTip(), QStringLiteral("Google Maps"));
        QCOMPARE(combo(dialog, "ComboBox_Land")->count(), 47);
        // The blank after the name is part of the list entry and is checked on purpose; trimming
        // the list would break this line.
        QCOMPARE(combo(dialog, "ComboBox_Land")->itemText(33), QStringLiteral("San Marino "));
        // Fields are named by their labels, without the colon.
        QCOMPARE(edit(dialog, "Edit_Telefon1")->accessibleName(), QStringLiteral("Telefon 1"));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Telefon1")->buddy(), edit(dialog, "Edit_Telefon1"));
        // QRect::bottom() is top + height - 1, so adding 1 gives the edge just below the label,
        // 83.
        QCOMPARE(dialog.findChild<QLabel *>("Label_Firma")->geometry().bottom() + 1, 83);
    }

    void aNewPersonStartsWithTheGivenKind_data()
    {
        QTest::addColumn<int>("artIndex");
        QTest::addColumn<QString>("shown");
        // The number is the position in the kind list and also what the Art column stores after
        // saving.
        QTest::newRow("from the persons page") << 0 << "Allgemein";
        QTest::newRow("contractor from a project") << 1 << "Auftragnehmer";
        QTest::newRow("client from a project") << 2 << "Auftraggeber";
    }
    void aNewPersonStartsWithTheGivenKind()
    {
        QFETCH(int, artIndex);
        QFETCH(QString, shown);
        TDLG_Person dialog(nullptr, QString(), artIndex);
        QCOMPARE(combo(dialog, "ComboBox_Art")->currentText(), shown);
        QCOMPARE(combo(dialog, "ComboBox_Land")->currentText(), QStringLiteral("Deutschland"));
        QVERIFY(edit(dialog, "Edit_Firma")->text().isEmpty());
        QVERIFY(combo(dialog, "ComboBox_Anrede")->currentText().isEmpty());
        // A company name alone is enough to save; the other fields stay as the dialog set them.
        edit(dialog, "Edit_Firma")->setText(QStringLiteral("Muster GmbH"));
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The first id and position 1 are expected in every row, which holds only while each row
        // begins with an empty table.
        QCOMPARE(dialog.GetPersonID(), QStringLiteral("PN000001"));
        // Three columns are joined so that one query checks them together; for the client row the
        // text is 2|Deutschland|1.
        QCOMPARE(FDb->value("SELECT Art || '|' || Land || '|' || PositionNr FROM Personen"),
                 QStringLiteral("%1|Deutschland|1").arg(artIndex));
    }

    void aStoredPersonOpensAsStored_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("shown");
        QTest::newRow("client") << "2"
                                << "Auftraggeber";
        // Art is stored as text and may hold anything. Numbers outside the list, letters and an
        // empty text all have to show the first kind, not an empty box.
        QTest::newRow("seven") << "7"
                               << "Allgemein";
        QTest::newRow("minus one") << "-1"
                                   << "Allgemein";
        QTest::newRow("letter") << "x"
                                << "Allgemein";
        QTest::newRow("empty") << ""
                               << "Allgemein";
    }
    void aStoredPersonOpensAsStored()
    {
        QFETCH(QString, art);
        QFETCH(QString, shown);
        insertPerson(*FDb, QStringLiteral("PN000003"), 5, art, QStringLiteral("Firma"), QStringLiteral("Erika"),
                     QStringLiteral("Muster"));
        // insertPerson doesn't fill these columns, so they are set here; without a WHERE the
        // update hits the single row there is.
        FDb->exec("UPDATE Personen SET Anrede = 'Frau Dr. h.c.', Land = 'Atlantis', "
                  "Bemerkung = 'eins' || char(13) || char(10) || 'zwei'");
        // The kind passed here, 1, would show Auftragnehmer. No row expects that, so the test
        // fails if the argument wins over the stored kind.
        TDLG_Person dialog(nullptr, QStringLiteral("PN000003"), 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Person bearbeiten"));
        QCOMPARE(combo(dialog, "ComboBox_Art")->currentText(), shown);
        QCOMPARE(combo(dialog, "ComboBox_Anrede")->currentText(), QStringLiteral("Frau Dr. h.c."));
        QCOMPARE(combo(dialog, "ComboBox_Land")->currentText(), QStringLiteral("Atlantis"));
        // The stored carriage return and line feed come back from the text field as a single line
        // feed.
        QCOMPARE(dialog.findChild<QPlainTextEdit *>("Memo_Bemerkung")->toPlainText(), QStringLiteral("eins\nzwei"));
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetPersonID(), QStringLiteral("PN000003"));
        // Saving must keep the id, position 5 and the unusual country: PN000003, 5 and Atlantis
        // run together. A dialog that inserted instead of updating would not give this text.
        QCOMPARE(FDb->value("SELECT Person_ID || PositionNr || Land FROM Personen"),
                 QStringLiteral("PN0000035Atlantis"));
    }

    void companyOrLastNameIsNeeded_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<bool>("saved");
        // A first name doesn't count as a name here: with company and last name both empty,
        // nothing is saved.
        QTest::newRow("first name only") << ""
                                         << "Erika"
                                         << "" << false;
        QTest::newRow("company only") << "Muster GmbH"
                                      << ""
                                      << "" << true;
        // A single blank is enough as a last name, because the check looks for an empty text and
        // doesn't trim it.
        QTest::newRow("blank last name") << ""
                                         << ""
                                         << " " << true;
    }
    void companyOrLastNameIsNeeded()
    {
        QFETCH(QString, firma);
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(bool, saved);
        TDLG_Person dialog(nullptr, QString(), 0);
        edit(dialog, "Edit_Firma")->setText(firma);
        edit(dialog, "Edit_Vorname")->setText(vorname);
        edit(dialog, "Edit_Nachname")->setText(nachname);
        click(dialog, "Button_Save");
        QCOMPARE(FDb->count("Personen"), saved ? 1 : 0);
        // 0 is both QDialog::Rejected and the result of a dialog that hasn't finished, so this
        // shows that saving didn't accept it. The row count above shows that nothing was written
        // either.
        QCOMPARE(dialog.result(), saved ? int(QDialog::Accepted) : 0);
        if (!saved) {
            QCOMPARE(scripted().messageTexts(), QStringList {"Bitte geben Sie eine Firma oder einen Namen an!"});
            QCOMPARE(scripted().lastMessage().type, int(mtInformation));
        }
    }

    void aSecondSaveAfterAFailedInsertInsertsAgain()
    {
        // The trigger makes SQLite refuse each insert with a text of its own. That gives a failure
        // that can be switched off again by dropping the trigger, with the same dialog still open.
        FDb->exec("CREATE TRIGGER refuse BEFORE INSERT ON Personen BEGIN SELECT RAISE(ABORT, 'refused'); END");
        TDLG_Person dialog(nullptr, QString(), 0);
        edit(dialog, "Edit_Nachname")->setText(QStringLiteral("Muster"));
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), 0);
        // The id must stay empty after the failed insert. If the dialog kept one, it could take
        // the next save for a change to an existing row and find nothing to change.
        QVERIFY(dialog.GetPersonID().isEmpty());
        QCOMPARE(scripted().lastMessage().kind, QStringLiteral("showMessage"));
        QVERIFY(scripted().lastMessage().text.contains(QStringLiteral("refused")));
        FDb->exec("DROP TRIGGER refuse");
        // The second click uses the input typed before the failure and still gets PN000001, so the
        // failed try used up no number.
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetPersonID(), QStringLiteral("PN000001"));
        QCOMPARE(FDb->value("SELECT Nachname FROM Personen"), QStringLiteral("Muster"));
    }

    void savingAVanishedPersonFails()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, "0", QString(), QString(), QStringLiteral("Muster"));
        TDLG_Person dialog(nullptr, QStringLiteral("PN000001"), 0);
        // The row disappears after the dialog has loaded it, so the save matches no row. SQL
        // doesn't treat that as an error; the dialog has to notice it itself, report it and not
        // insert the person anew.
        FDb->exec("DELETE FROM Personen");
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(scripted().messageTexts(), QStringList {"Die Daten konnten nicht gespeichert werden!"});
        QCOMPARE(scripted().lastMessage().type, int(mtError));
        QCOMPARE(FDb->count("Personen"), 0);
    }

    void aLockedFileKeepsTheDialogAndItsInput()
    {
        TDLG_Person dialog(nullptr, QString(), 2);
        edit(dialog, "Edit_Nachname")->setText(QStringLiteral("Muster"));
        {
            // The lock lasts until the end of this block, so the save runs while another
            // connection holds the file and the checks below run after its release.
            FileLock lock(FDb->file());
            click(dialog, "Button_Save");
        }
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(scripted().lastMessage().kind, QStringLiteral("showMessage"));
        // The message carries SQLite's own error text, which contains this word when another
        // connection holds the lock.
        QVERIFY(scripted().lastMessage().text.contains(QStringLiteral("locked")));
        QVERIFY(dialog.GetPersonID().isEmpty());
        // The typed name must survive the failure so that the user can try again without entering
        // it a second time.
        QCOMPARE(edit(dialog, "Edit_Nachname")->text(), QStringLiteral("Muster"));
        QCOMPARE(FDb->count("Personen"), 0);
    }

    void linksGoThroughThePlatform_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened"); // "" when a message is shown instead
        QTest::addColumn<QString>("message");
        // Blanks around the address are cut before mailto: is put in front; a text of blanks alone
        // counts as empty and brings up a message.
        QTest::newRow("mail trimmed") << "Button_Mail"
                                      << " erika@example.de "
                                      << "mailto:erika@example.de"
                                      << "";
        QTest::newRow("mail empty") << "Button_Mail"
                                    << "  "
                                    << ""
                                    << "Bitte geben Sie eine E-Mailadresse an!";
        QTest::newRow("web bare") << "Button_Internet"
                                  << "www.example.de"
                                  << "https://www.example.de"
                                  << "";
        QTest::newRow("web empty") << "Button_Internet"
                                   << "  "
                                   << ""
                                   << "Bitte geben Sie eine Webadresse an!";
        QTest::newRow("web script") << "Button_Internet"
                                    << "javascript:alert(1)"
                                    << ""
                                    << "Es können nur Webadressen (http, https) geöffnet werden!";
        QTest::newRow("web file") << "Button_Internet"
                                  << "file:///etc/passwd"
                                  << ""
                                  << "Es können nur Webadressen (http, https) geöffnet werden!";
        QTest::newRow("maps") << "Button_Maps"
                              << "12345|Musterstadt|Am Markt 1"
                              << "https://maps.google.com/?q=12345%20Musterstadt,Am%20Markt%201"
                              << "";
        // The message lists the fields that are missing, here only the postal code, and no link is
        // opened.
        QTest::newRow("maps without postal code") << "Button_Maps"
                                                  << "|Musterstadt|Am Markt 1"
                                                  << ""
                                                  << "Folgende Angaben sind erforderlich:\r\n\r\nPlz\r\n";
    }
    void linksGoThroughThePlatform()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        TDLG_Person dialog(nullptr, QString(), 0);
        // One typed text fills both fields, as the button under test decides which of them
        // matters.
        edit(dialog, "Edit_Mail")->setText(typed);
        edit(dialog, "Edit_Internet")->setText(typed);
        // Only the maps rows contain the separator. Splitting keeps empty parts, so
        // "|Musterstadt|Am Markt 1" still gives three, the first one being the empty postal code.
        const QStringList address = typed.split(QLatin1Char('|'));
        if (address.size() == 3) {
            edit(dialog, "Edit_Plz")->setText(address[0]);
            edit(dialog, "Edit_Ort")->setText(address[1]);
            edit(dialog, "Edit_Strasse")->setText(address[2]);
        }
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid throughout the click.
        click(dialog, button.toLatin1().constData());
        QCOMPARE(scripted().count("openUrl"), opened.isEmpty() ? 0 : 1);
        // The last recorded call is the link itself, since rows that open one expect no message.
        if (!opened.isEmpty())
            QCOMPARE(scripted().calls.last().text, opened);
        QCOMPARE(scripted().messageTexts(), message.isEmpty() ? QStringList() : QStringList {message});
        // Opening a link from a new person must not save that person.
        QCOMPARE(FDb->count("Personen"), 0);
    }

    void enterDoesNotSaveAndEscapeCancels()
    {
        TDLG_Person dialog(nullptr, QString(), 0);
        // Unlike the other tests this one shows the dialog, because keyboard focus and closing by
        // key need a visible window.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Tab walks the left column before the right one.
        edit(dialog, "Edit_Zusatz")->setFocus();
        QTest::keyClick(edit(dialog, "Edit_Zusatz"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), combo(dialog, "ComboBox_Land"));
        QLineEdit *firma = edit(dialog, "Edit_Firma");
        firma->setFocus();
        QTest::keyClicks(firma, QStringLiteral("Muster GmbH"));
        // In a QDialog the Return key normally presses the default button. Here it must leave the
        // dialog open and write nothing, even though the company name would be enough to save.
        QTest::keyClick(firma, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(FDb->count("Personen"), 0);
        QTest::keyClick(firma, Qt::Key_Escape);
        // Rejected is 0, which is also the result before closing, so it is the visibility check
        // that proves Escape closed the dialog.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(FDb->count("Personen"), 0);
    }
};

TEMPULIN_TEST(TestDLG_Person)
#include "tst_DLG_Person.moc"
