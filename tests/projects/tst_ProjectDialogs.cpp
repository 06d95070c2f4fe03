/*
 * Fills in and saves the project dialog without ever running it modally: each test constructs a
 * TDLG_Projekt, finds its controls by object name, clicks them and reads the result back with SQL.
 * Messages, nested dialogs and the colour picker are answered by scripted(), which also logs the
 * calls, so handlers and answers must be set before the click that needs them. The expected keys
 * start at PR000001 in test after test, which relies on beginning with an empty database. Several
 * checks join columns into one string, with quote() making an empty text visible.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "contacts/ui/Unit_DLG_Person.h"
#include "controls/buttons/ColorShape.h"
#include "controls/buttons/VistaQuadButton.h"
#include "projects/ui/Unit_DLG_Bereich.h"
#include "projects/ui/Unit_DLG_Projekt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The name must match the control's object name exactly, since findChild returns null for an
// unknown one and the callers use the result at once.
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
    dialog.findChild<TVistaQuadButton *>(QLatin1String(name))->Click();
}

// Collects the texts in the order shown, so a comparison covers the sorting and the placeholder
// entry too.
QStringList entries(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

// The project dialog with a scripted person in front of it.
class TestDLG_Projekt : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void aNewProjectStartsEmpty()
    {
        // The symbol is a global that the dialog shows in its label, so it is set before the
        // dialog is built.
        CurrencySymbol = QStringLiteral("CHF");
        // The higher key gets the lower position and comes first, so a list sorted by key or by
        // name would fail the check below.
        FDb->exec("INSERT INTO Bereiche VALUES ('BR000002', 1, 'Zweiter', ''), ('BR000001', 2, 'Erster', '')");
        TDLG_Projekt dialog(nullptr, QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Neues Projekt"));
        QCOMPARE(dialog.size(), QSize(457, 561));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Currency")->text(), QStringLiteral("CHF"));
        QCOMPARE(entries(combo(dialog, "ComboBox_Bereich")), (QStringList {"Bitte wählen...", "Zweiter", "Erster"}));
        QCOMPARE(edit(dialog, "Edit_Stundenlohn")->text(), QStringLiteral("0,00"));
        QCOMPARE(dialog.findChild<ColorShape *>("Shape_Farbe")->Fill(), QColor(0x00, 0x80, 0xFF));
        QCOMPARE(dialog.findChild<ColorShape *>("Shape_Farbe")->geometry(), QRect(376, 232, 65, 24));

        click(dialog, "Button_Save");
        QCOMPARE(scripted().messageTexts(), QStringList {"Bitte geben Sie eine Bezeichnung an!"});
        // 0 is the result of a dialog that was neither accepted nor closed: the refused save
        // leaves it open for more input.
        QCOMPARE(dialog.result(), 0);
        // A single blank is enough as a name. The check does not trim, so a change there would
        // alter what can be saved.
        edit(dialog, "Edit_Bezeichnung")->setText(QStringLiteral(" "));
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetProjektID(), QStringLiteral("PR000001"));
        // The six quotes are three empty texts, so an unset reference is stored as '' and not as
        // NULL. The colour follows with its bytes reversed: red 00, green 80, blue FF become
        // $00FF8000. The rate 0,00 ends the string.
        QCOMPARE(FDb->value("SELECT quote(Bereich_ID) || quote(Auftraggeber_ID) || quote(Auftragnehmer_ID) || Farbe "
                            "|| Stundenlohn FROM Projekte"),
                 QStringLiteral("''''''$00FF80000,00"));
    }

    void anEditedProjectShowsWhatIsStillThere()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, QStringLiteral("2"), QStringLiteral("Firma"), {}, {});
        // Kind 0 is a general person, yet the project below still names this one as its
        // contractor.
        insertPerson(*FDb, QStringLiteral("PN000002"), 2, QStringLiteral("0"), {}, QStringLiteral("Ex"),
                     QStringLiteral("Auftragnehmer"));
        FDb->exec("INSERT INTO Bereiche VALUES ('BR000001', 1, 'Bereich', '')");
        insertProject(*FDb, QStringLiteral("PR000001"), QStringLiteral("BR000001"), QStringLiteral("PN000001"),
                      QStringLiteral("PN000002"));
        // None of these values is a default, so the check after saving shows that each one
        // survived the way through the dialog.
        FDb->exec("UPDATE Projekte SET Farbe = 'clRed', Stundenlohn = '12,5', PositionNr = 4");
        TDLG_Projekt dialog(nullptr, QStringLiteral("PR000001"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Projekt bearbeiten"));
        QCOMPARE(combo(dialog, "ComboBox_Bereich")->currentText(), QStringLiteral("Bereich"));
        QCOMPARE(combo(dialog, "ComboBox_Auftraggeber")->currentText(), QStringLiteral("Firma"));
        // The contractor has become a general person: nothing is chosen, and saving clears the reference.
        QCOMPARE(combo(dialog, "ComboBox_Auftragnehmer")->currentIndex(), 0);
        QCOMPARE(dialog.findChild<ColorShape *>("Shape_Farbe")->Fill(), QColor(Qt::red));
        click(dialog, "Button_Save");
        // Read piece by piece: position 4, the area, the client, an empty contractor, clRed and
        // 12,5. The position has no field in these tests, and saving must leave it alone.
        QCOMPARE(FDb->value("SELECT PositionNr || Bereich_ID || Auftraggeber_ID || quote(Auftragnehmer_ID) || Farbe || "
                            "Stundenlohn FROM Projekte"),
                 QStringLiteral("4BR000001PN000001''clRed12,5"));
    }

    void newAreasAndPersonsComeBackSelected()
    {
        FDb->exec("INSERT INTO Bereiche VALUES ('BR000001', 1, 'Alt', '')");
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, QStringLiteral("1"), QStringLiteral("Nehmer"), {}, {});
        // -1 leaves the kind as the person dialog presets it; 0 or more selects that entry
        // instead. The handler holds a reference, so a later assignment reaches it without
        // installing it again.
        int kindOfNextPerson = -1;
        scripted().dialogHandler = [&kindOfNextPerson](QDialog &nested) {
            if (qobject_cast<TDLG_Bereich *>(&nested)) {
                nested.findChild<QLineEdit *>("Edit_Bezeichnung")->setText(QStringLiteral("Neuer Bereich"));
            } else {
                nested.findChild<QLineEdit *>("Edit_Nachname")->setText(QStringLiteral("Muster"));
                nested.findChild<QLineEdit *>("Edit_Vorname")->setText(QStringLiteral("Max"));
                if (kindOfNextPerson >= 0)
                    nested.findChild<QComboBox *>("ComboBox_Art")->setCurrentIndex(kindOfNextPerson);
            }
            nested.findChild<TVistaQuadButton *>("Button_Save")->Click();
            // Save has already closed the nested dialog, so its own result is passed on as if a
            // user had run it.
            return nested.result();
        };
        TDLG_Projekt dialog(nullptr, QString());
        // A contractor is chosen first, to show later that filling the client list again does not
        // disturb this one.
        combo(dialog, "ComboBox_Auftragnehmer")->setCurrentIndex(1);
        // The object name is spelled this way in the dialog, and the lookup needs it letter for
        // letter.
        click(dialog, "Button_Breich");
        QCOMPARE(combo(dialog, "ComboBox_Bereich")->currentText(), QStringLiteral("Neuer Bereich"));
        click(dialog, "Button_Auftraggeber");
        QCOMPARE(combo(dialog, "ComboBox_Auftraggeber")->currentText(), QStringLiteral("Muster, Max"));
        QCOMPARE(combo(dialog, "ComboBox_Auftragnehmer")->currentText(), QStringLiteral("Nehmer"));
        // The kind was not touched by the handler, so the 2 comes from the button that opened the
        // person dialog.
        QCOMPARE(FDb->value("SELECT Art FROM Personen WHERE Person_ID = 'PN000002'"), QStringLiteral("2"));

        // A person saved as another kind is not in the contractors' list.
        kindOfNextPerson = 0;
        click(dialog, "Button_Auftragnehmer");
        // The earlier choice Nehmer is given up too: the list looks for the new person, does not
        // find it and falls back to the placeholder at index 0.
        QCOMPARE(combo(dialog, "ComboBox_Auftragnehmer")->currentIndex(), 0);
        QCOMPARE(combo(dialog, "ComboBox_Auftraggeber")->currentText(), QStringLiteral("Muster, Max"));

        // A cancelled area dialog changes nothing.
        scripted().dialogHandler = nullptr;
        click(dialog, "Button_Breich");
        QCOMPARE(combo(dialog, "ComboBox_Bereich")->currentText(), QStringLiteral("Neuer Bereich"));
    }

    void theColourIsChosenThroughThePlatform()
    {
        TDLG_Projekt dialog(nullptr, QString());
        auto *shape = dialog.findChild<ColorShape *>("Shape_Farbe");
        QCOMPARE(shape->accessibleName(), QStringLiteral("Farbe wählen..."));
        // An empty optional plays the user cancelling the picker, after which the old colour must
        // remain.
        scripted().answerNextColor(std::nullopt);
        QTest::mouseClick(shape, Qt::RightButton);
        // The log holds the colour the picker was opened with, which has to be the one currently
        // shown.
        QCOMPARE(scripted().calls.last().text, QStringLiteral("#0080ff"));
        QCOMPARE(shape->Fill(), QColor(0x00, 0x80, 0xFF));
        scripted().answerNextColor(QColor(0x12, 0x34, 0x56));
        // The shape is reached by keyboard as well: Space must open the picker just as the mouse
        // does.
        shape->setFocus();
        QTest::keyClick(shape, Qt::Key_Space);
        QCOMPARE(shape->Fill(), QColor(0x12, 0x34, 0x56));
        edit(dialog, "Edit_Bezeichnung")->setText(QStringLiteral("Bunt"));
        click(dialog, "Button_Save");
        // Red 12, green 34 and blue 56 are stored as blue, green, red, which gives $00563412.
        QCOMPARE(FDb->value("SELECT Farbe FROM Projekte"), QStringLiteral("$00563412"));
    }

    // Each row gives the keys typed, the text expected in the database and the number of messages
    // shown for refused keys.
    void theRateIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("refused");
        QTest::newRow("point") << "12.5"
                               << "12,5" << 0;
        QTest::newRow("letter") << "12,5x"
                                << "12,5" << 1;
        // Points turn into commas one by one and nothing checks the whole number, so two commas
        // can end up in the database.
        QTest::newRow("thousands") << "1.234,50"
                                   << "1,234,50" << 0;
        QTest::newRow("minus") << "-3"
                               << "3" << 1;
        QTest::newRow("nothing") << ""
                                 << "" << 0;
    }
    void theRateIsStoredAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, refused);
        TDLG_Projekt dialog(nullptr, QString());
        QLineEdit *rate = edit(dialog, "Edit_Stundenlohn");
        // The field starts with 0,00, which would otherwise mix with the typed text.
        rate->clear();
        // Real key presses are needed here, because setText would go past the key filter.
        QTest::keyClicks(rate, typed);
        QCOMPARE(scripted().count(QStringLiteral("messageDlg")), refused);
        edit(dialog, "Edit_Bezeichnung")->setText(QStringLiteral("P"));
        click(dialog, "Button_Save");
        // quote() tells an empty text from NULL: the row without input must store ''.
        QCOMPARE(FDb->value("SELECT quote(Stundenlohn) FROM Projekte"), QStringLiteral("'%1'").arg(stored));
    }

    void theRateRefusesShortcutsAndLetsTheCursorMove()
    {
        TDLG_Projekt dialog(nullptr, QString());
        QLineEdit *rate = edit(dialog, "Edit_Stundenlohn");
        // Ctrl+V and Return are refused with one message each, the remaining keys pass silently.
        // Delete at the start turns 0,00 into ,00 and Backspace at the end leaves ,0.
        QTest::keyClick(rate, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(rate, Qt::Key_Return);
        QTest::keyClick(rate, Qt::Key_Home);
        QTest::keyClick(rate, Qt::Key_Delete);
        QTest::keyClick(rate, Qt::Key_End);
        QTest::keyClick(rate, Qt::Key_Backspace);
        QCOMPARE(rate->text(), QStringLiteral(",0"));
        QCOMPARE(scripted().count(QStringLiteral("messageDlg")), 2);
        QCOMPARE(scripted().lastMessage().text,
                 QStringLiteral("Bitte geben Sie einen korrekten Wert ein.\r\n\r\n"
                                "Beispiel: \"5,00\""));
    }

    void failedSavesKeepTheDialogAndItsInput()
    {
        // The trigger makes the insert itself fail, after the dialog's own checks have passed.
        FDb->exec("CREATE TRIGGER refuse BEFORE INSERT ON Projekte BEGIN SELECT RAISE(ABORT, 'refused'); END");
        TDLG_Projekt dialog(nullptr, QString());
        edit(dialog, "Edit_Bezeichnung")->setText(QStringLiteral("Neu"));
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), 0);
        QVERIFY(dialog.GetProjektID().isEmpty());
        FDb->exec("DROP TRIGGER refuse");
        // The same dialog saves on the second click, with its input still there and the first key
        // still free.
        click(dialog, "Button_Save");
        QCOMPARE(dialog.GetProjektID(), QStringLiteral("PR000001"));

        // A position that comes back 0.
        FDb->exec("UPDATE Projekte SET PositionNr = -1");
        // The log still holds the message of the first failure, and the comparison below wants
        // those of this save alone. With -1 as the single stored position, the next one works out
        // as 0.
        scripted().clearCalls();
        TDLG_Projekt second(nullptr, QString());
        edit(second, "Edit_Bezeichnung")->setText(QStringLiteral("Zwei"));
        click(second, "Button_Save");
        QCOMPARE(scripted().messageTexts(),
                 (QStringList {"Fehler beim Erstellen der \"PositionNr\"!",
                               "Das Projekt konnten nicht gespeichert werden!"}));
        QVERIFY(second.GetProjektID().isEmpty());

        // The project was deleted meanwhile: the update changes no row.
        TDLG_Projekt vanished(nullptr, QStringLiteral("PR000001"));
        FDb->exec("DELETE FROM Projekte");
        scripted().clearCalls();
        // The dialog was loaded while the row existed, so it still updates PR000001 and must not
        // insert the project again.
        click(vanished, "Button_Save");
        QCOMPARE(vanished.result(), 0);
        QCOMPARE(scripted().messageTexts(), QStringList {"Das Projekt konnten nicht gespeichert werden!"});
        QCOMPARE(edit(vanished, "Edit_Bezeichnung")->text(), QStringLiteral("Neu"));
        QCOMPARE(FDb->count("Projekte"), 0);
    }
};

TEMPULIN_TEST(TestDLG_Projekt)
#include "tst_ProjectDialogs.moc"
