/*
 * Drives the persons page as a user would, through its list, tool buttons and keys, and compares
 * the result with the Personen table and the status line. Rows go into FDb before the frame is
 * constructed, and no test tells the frame to load them. Dialogs and message boxes are answered by
 * scripted(), so an answer or handler has to be in place before the key or click that opens one.
 * The helpers at the top find the child widgets by object name, which ties the tests to those
 * names.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "contacts/ui/Unit_DLG_Person.h"
#include "contacts/ui/Unit_Frame_Personen.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/lists/BRVDsgListView.h"
#include "controls/panels/VistaGradPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// findChild gives null when no child has this type and object name, and the callers use the result
// unchecked. Renaming the list therefore crashes the tests instead of failing a comparison.
TBRVDsgListView *list(TFrame_Personen &frame)
{
    return frame.findChild<TBRVDsgListView *>(QStringLiteral("ListView_Personen"));
}

QString status(TFrame_Personen &frame)
{
    return frame.findChild<TVistaGradPanel *>(QStringLiteral("VGradPanel_Personen_Status"))->Caption();
}

BRVToolButton *button(TFrame_Personen &frame, const char *name)
{
    return frame.findChild<BRVToolButton *>(QLatin1String(name));
}

// Column 0 is left out, so index 0 of the result is column 1 of the list. The row must exist,
// because topLevelItem returns null beyond the last one.
QStringList rowTexts(TFrame_Personen &frame, int row)
{
    QTreeWidgetItem *item = list(frame)->topLevelItem(row);
    return {item->text(1), item->text(2), item->text(3), item->text(4)};
}

} // namespace

class TestFrame_Personen : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptyTable()
    {
        TFrame_Personen frame(nullptr);
        QCOMPARE(list(frame)->topLevelItemCount(), 0);
        QCOMPARE(status(frame), QStringLiteral("Keine Personen vorhanden"));
        QVERIFY(!button(frame, "TB_Person_Edit")->isEnabled());
        QVERIFY(!button(frame, "TB_Person_Delete")->isEnabled());
        QVERIFY(button(frame, "TB_Person_New")->isEnabled());
        QCOMPARE(frame.findChild<QLabel *>("Label1")->text(),
                 QStringLiteral(" Beteiligte Personen (Auftraggeber, Auftragnehmer)"));
        QCOMPARE(list(frame)->headerItem()->text(4), QStringLiteral("Adresse"));
        QVERIFY(list(frame)->IndexDraw());
        // Keys that need a selected row do nothing.
        list(frame)->setFocus();
        QTest::keyClick(list(frame), Qt::Key_Return);
        QTest::keyClick(list(frame), Qt::Key_Delete);
        // Return and Delete together left no recorded call, so neither an edit dialog nor a delete
        // question was opened without a selection.
        QCOMPARE(scripted().calls.size(), 0);
    }

    void rowsInPositionOrderWithTheirTexts()
    {
        // Position 2 is inserted before position 1, so rows shown in insertion order would fail
        // the comparisons below.
        insertPerson(*FDb, QStringLiteral("PN000002"), 2, "2", QStringLiteral("Muster GmbH"), QStringLiteral("Erika"),
                     QStringLiteral("Muster"));
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, "x", QString(), QStringLiteral("Hans"), QString());
        // Leaves the other columns unset. Such a row must show the same texts as one with empty
        // fields.
        FDb->exec("INSERT INTO Personen (Person_ID, PositionNr) VALUES ('PN000003', 3)");
        TFrame_Personen frame(nullptr);
        QCOMPARE(status(frame), QStringLiteral("3 Personen vorhanden"));
        // Hans has a first name but no last name, and the name column stays empty. The address
        // keeps its separators even with nothing between them, hence " , ".
        QCOMPARE(rowTexts(frame, 0), QStringList({"Keine Angabe", "", "", " , "}));
        QCOMPARE(rowTexts(frame, 1), QStringList({"Auftraggeber", "Muster GmbH", "Muster, Erika", " , "}));
        QCOMPARE(rowTexts(frame, 2), QStringList({"Keine Angabe", "", "", " , "}));
        QCOMPARE(frame.IndexOfPerson(QStringLiteral("PN000003")), 2);
        // The lookup is case-sensitive, and -1 stands for a person who is not in the list.
        QCOMPARE(frame.IndexOfPerson(QStringLiteral("pn000003")), -1);
        QVERIFY(frame.GetSelectedPersonID().isEmpty());
        frame.SelectPerson(QStringLiteral("PN000002"));
        QCOMPARE(frame.GetSelectedPersonID(), QStringLiteral("PN000002"));
        QVERIFY(button(frame, "TB_Person_Edit")->isEnabled());
        QVERIFY(button(frame, "TB_Person_Delete")->isEnabled());
    }

    void aNewPersonIsSelectedAfterSaving()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, "0", QStringLiteral("Erste"), QString(), QString());
        // Stands in for the user inside the modal dialog: it fills in the last name, presses save
        // and passes on the dialog's own result. A different dialog is rejected, so nothing is
        // stored and the count below stays at 1.
        scripted().dialogHandler = [](QDialog &dialog) {
            auto *person = qobject_cast<TDLG_Person *>(&dialog);
            if (!person || dialog.windowTitle() != QStringLiteral("Neue Person"))
                return int(QDialog::Rejected);
            dialog.findChild<QLineEdit *>(QStringLiteral("Edit_Nachname"))->setText(QStringLiteral("Muster"));
            dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Save"))->Click();
            return dialog.result();
        };
        TFrame_Personen frame(nullptr);
        frame.OnKeyClicked(fkNew);
        // Polls while events are processed, so the new row may also appear after OnKeyClicked has
        // returned.
        QTRY_COMPARE(status(frame), QStringLiteral("2 Personen vorhanden"));
        // The highest key was PN000001, so the saved person gets PN000002 and is the selected one
        // without a call to SelectPerson.
        QCOMPARE(frame.GetSelectedPersonID(), QStringLiteral("PN000002"));
        QCOMPARE(rowTexts(frame, 1).at(2), QStringLiteral("Muster, "));
        // Other key commands leave the page alone.
        frame.OnKeyClicked(fkEdit);
        frame.OnKeyClicked(fkDelete);
        // Gives work that was put off time to run, so that the counts below would catch a late
        // dialog. The one execDialog call is from fkNew.
        QTest::qWait(50);
        QCOMPARE(scripted().count("execDialog"), 1);
        QCOMPARE(scripted().messages().size(), 0);
    }

    void enterAndDoubleClickEditTheSelectedPerson()
    {
        insertPerson(*FDb, QStringLiteral("PN000007"), 1, "1", QStringLiteral("Alt"), QString(), QString());
        QStringList seen;
        // Records title and key of the dialog, then rejects it so that the row stays as it was.
        // The list is captured by reference and must outlive the handler's calls.
        scripted().dialogHandler = [&seen](QDialog &dialog) {
            seen.append(dialog.windowTitle() + QLatin1Char(':') + qobject_cast<TDLG_Person *>(&dialog)->GetPersonID());
            return int(QDialog::Rejected);
        };
        TFrame_Personen frame(nullptr);
        frame.show();
        // The double click below needs a row that has been laid out, so the test waits until the
        // window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.SelectPerson(QStringLiteral("PN000007"));
        list(frame)->setFocus();
        QTest::keyClick(list(frame), Qt::Key_Return);
        const QRect row = list(frame)->visualItemRect(list(frame)->topLevelItem(0));
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseDClick(list(frame)->viewport(), Qt::LeftButton, {}, row.center());
        button(frame, "TB_Person_Edit")->click();
        // One entry each for Return, the double click and the button. A key or click handled twice
        // would give a fourth.
        QCOMPARE(seen, QStringList(3, QStringLiteral("Person bearbeiten:PN000007")));
        QCOMPARE(frame.GetSelectedPersonID(), QStringLiteral("PN000007"));
    }

    void deletingAsksFirstAndEmptiesTheProjects()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, "2", QStringLiteral("Kunde"), QString(), QString());
        insertProject(*FDb, QStringLiteral("PR000001"), QString(), QStringLiteral("PN000001"), QString());
        TFrame_Personen frame(nullptr);
        frame.SelectPerson(QStringLiteral("PN000001"));
        // Queued before the key press, because the question is asked and answered while the press
        // is being handled.
        scripted().answerNextMessage(mrNo);
        QTest::keyClick(list(frame), Qt::Key_Delete);
        QCOMPARE(FDb->count("Personen"), 1);
        const RecordedCall question = scripted().lastMessage();
        QCOMPARE(question.type, int(mtConfirmation));
        QCOMPARE(question.buttons, unsigned(mbYes | mbNo));
        // Compares the end of the text, so the wording before it is not fixed by this test.
        QVERIFY(question.text.endsWith(
            QStringLiteral("betreffen.\r\n\r\nSind Sie sicher, dass die gewählte Person entfernt werden soll?")));
        scripted().answerNextMessage(mrYes);
        button(frame, "TB_Person_Delete")->click();
        QCOMPARE(FDb->count("Personen"), 0);
        // QCOMPARE takes a null and an empty string as equal, so this shows that the reference is
        // gone but not which of the two is stored.
        QCOMPARE(FDb->value("SELECT Auftraggeber_ID FROM Projekte"), QString());
        QCOMPARE(list(frame)->topLevelItemCount(), 0);
        QCOMPARE(status(frame), QStringLiteral("Keine Personen vorhanden"));
        QVERIFY(frame.GetSelectedPersonID().isEmpty());
        QVERIFY(!button(frame, "TB_Person_Edit")->isEnabled());
        QVERIFY(!button(frame, "TB_Person_Delete")->isEnabled());
    }

    void aLockedFileKeepsThePerson()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, "2", QStringLiteral("Kunde"), QString(), QString());
        TFrame_Personen frame(nullptr);
        frame.SelectPerson(QStringLiteral("PN000001"));
        scripted().answerNextMessage(mrYes);
        {
            // The block limits the lock to the delete. It has to be gone before the row is counted
            // below.
            FileLock lock(FDb->file());
            QTest::keyClick(list(frame), Qt::Key_Delete);
        }
        const RecordedCall shown = scripted().lastMessage();
        QCOMPARE(shown.type, int(mtError));
        QVERIFY(shown.text.startsWith(QStringLiteral("Die Person konnte nicht gelöscht werden!\r\n\r\n")));
        QVERIFY(shown.text.contains(QStringLiteral("locked")));
        QCOMPARE(FDb->count("Personen"), 1);
        QCOMPARE(list(frame)->topLevelItemCount(), 1);
        // After the failed delete the row is still in the list and still selected, so the user can
        // try again at once.
        QCOMPARE(frame.GetSelectedPersonID(), QStringLiteral("PN000001"));
    }
};

TEMPULIN_TEST(TestFrame_Personen)
#include "tst_Frame_Personen.moc"
