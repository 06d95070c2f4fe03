/*
 * Checks creating, editing, listing and deleting areas, through the two dialogs and through the
 * delete function beneath them. The tests fill in widgets found by object name, press buttons and
 * then read the table to see what was stored. Messages and nested dialogs are answered by the
 * scripted platform, so nothing waits for a user. Triggers that abort a statement stand in for
 * database failures.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/lists/BRVDsgListView.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/TDatabaseError.h"
#include "projects/BereichRecords.h"
#include "projects/ui/Unit_DLG_Bereich.h"
#include "projects/ui/Unit_DLG_Bereiche.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Works on the plain QDialog type so that the scripted dialog handler can pass on what it
// receives. The dialog need not be shown or executed; afterwards its result() tells whether saving
// closed it.
void fillAndSave(QDialog &dialog, const QString &name, const QString &text)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("Edit_Bezeichnung"))->setText(name);
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo_Beschreibung"))->setPlainText(text);
    dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Save"))->Click();
}

QString status(TDLG_Bereiche &dialog)
{
    return dialog.findChild<TVistaGradPanel *>(QStringLiteral("VGradPanel_Bereiche_Status"))->Caption();
}

TBRVDsgListView *list(TDLG_Bereiche &dialog)
{
    return dialog.findChild<TBRVDsgListView *>(QStringLiteral("ListView_Bereiche"));
}

} // namespace

// Several tests expect an empty table or BR000001 as the first new key, so every test function
// depends on the fresh database from the base class.
class TestBereiche : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void keysAndPositionsOfNewAreas()
    {
        TDLG_Bereich first(nullptr, QString());
        QCOMPARE(first.windowTitle(), QStringLiteral("Neuer Bereich"));
        // A name of blanks is accepted and stored as typed; only an empty one is refused. The line
        // break of the text is stored as a carriage return and line feed.
        fillAndSave(first, QStringLiteral("   "), QStringLiteral("eins\nzwei"));
        QCOMPARE(first.result(), int(QDialog::Accepted));
        QCOMPARE(first.GetBereichID(), QStringLiteral("BR000001"));
        TDLG_Bereich second(nullptr, QString());
        fillAndSave(second, QStringLiteral("Zweiter"), QString());
        QCOMPARE(second.GetBereichID(), QStringLiteral("BR000002"));
        QCOMPARE(FDb->value("SELECT group_concat(Bereich_ID || ':' || PositionNr || ':' || Bezeichnung || ':' || "
                            "Beschreibung, '|') FROM Bereiche"),
                 QStringLiteral("BR000001:1:   :eins\r\nzwei|BR000002:2:Zweiter:"));
        // Editing keeps key and position.
        TDLG_Bereich edit(nullptr, QStringLiteral("BR000001"));
        QCOMPARE(edit.windowTitle(), QStringLiteral("Bereich bearbeiten"));
        // The stored break comes back as a single line feed, so opening and saving again doesn't
        // pile up carriage returns.
        QCOMPARE(edit.findChild<QPlainTextEdit *>("Memo_Beschreibung")->toPlainText(), QStringLiteral("eins\nzwei"));
        fillAndSave(edit, QStringLiteral("Erster"), QStringLiteral("drei"));
        QCOMPARE(FDb->value("SELECT PositionNr || Bezeichnung || Beschreibung FROM Bereiche WHERE Bereich_ID = "
                            "'BR000001'"),
                 QStringLiteral("1Ersterdrei"));
    }

    void anEmptyNameIsRefused()
    {
        TDLG_Bereich dialog(nullptr, QString());
        fillAndSave(dialog, QString(), QStringLiteral("ohne Namen"));
        // Zero is also the result of a dialog that was never closed, so the message and the empty
        // table have to confirm the refusal.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(scripted().messageTexts(), QStringList {"Bitte geben Sie eine Bezeichnung an!"});
        QCOMPARE(FDb->count("Bereiche"), 0);
    }

    void failedSavesLeaveTheDialogOpen()
    {
        FDb->exec("CREATE TRIGGER refuse BEFORE INSERT ON Bereiche BEGIN SELECT RAISE(ABORT, 'refused'); END");
        TDLG_Bereich dialog(nullptr, QString());
        fillAndSave(dialog, QStringLiteral("Neu"), QString());
        QCOMPARE(dialog.result(), 0);
        // A failed save must leave no key behind, or the caller would take the area as created.
        QVERIFY(dialog.GetBereichID().isEmpty());
        FDb->exec("DROP TRIGGER refuse");
        // The same dialog saves at the second press with its input intact. The key is still
        // BR000001, so the failed try used up no number.
        dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Save"))->Click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(FDb->value("SELECT Bereich_ID || Bezeichnung FROM Bereiche"), QStringLiteral("BR000001Neu"));

        // The row disappears while its dialog is open, so the update finds nothing to change. That
        // has to count as a failure and must not create the area again.
        TDLG_Bereich vanished(nullptr, QStringLiteral("BR000001"));
        FDb->exec("DELETE FROM Bereiche");
        // Clears the calls recorded so far, so that the comparison below sees only this save's
        // message.
        scripted().clearCalls();
        fillAndSave(vanished, QStringLiteral("Weg"), QString());
        QCOMPARE(vanished.result(), 0);
        QCOMPARE(scripted().messageTexts(), QStringList {"Die Daten konnten nicht gespeichert werden!"});
        QCOMPARE(FDb->count("Bereiche"), 0);
    }

    void deletingEmptiesTheProjectsInOneTransaction()
    {
        FDb->exec("INSERT INTO Bereiche VALUES ('BR000001', 1, 'A', ''), ('BR000002', 2, 'B', '')");
        insertProject(*FDb, QStringLiteral("PR000001"), QStringLiteral("BR000001"), QString(), QString());
        insertProject(*FDb, QStringLiteral("PR000002"), QStringLiteral("BR000001"), QString(), QString());
        insertProject(*FDb, QStringLiteral("PR000003"), QStringLiteral("BR000002"), QString(), QString());
        // Deleting an area also changes its projects. With that update refused, the exception must
        // leave both areas in place, whichever statement ran first.
        FDb->exec("CREATE TRIGGER refuse BEFORE UPDATE ON Projekte BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, DeleteBereichRecord(QStringLiteral("BR000001")));
        QCOMPARE(FDb->count("Bereiche"), 2);
        FDb->exec("DROP TRIGGER refuse");
        // An empty key is turned down, though projects without an area hold just that value.
        QVERIFY(!DeleteBereichRecord(QString()));
        QVERIFY(DeleteBereichRecord(QStringLiteral("BR000001")));
        QCOMPARE(FDb->value("SELECT group_concat(Bereich_ID) FROM Bereiche"), QStringLiteral("BR000002"));
        // The projects of the deleted area now hold an empty text. With NULL the joined value
        // would be NULL too, and group_concat would leave the row out. PR000003 keeps its area.
        QCOMPARE(FDb->value("SELECT group_concat(Projekt_ID || ':' || Bereich_ID, ' ') FROM "
                            "(SELECT * FROM Projekte ORDER BY Projekt_ID)"),
                 QStringLiteral("PR000001: PR000002: PR000003:BR000002"));
    }

    void theListCreatesEditsAndDeletes()
    {
        // Takes the place of a user in the nested dialog. Dialogs of another type are rejected, so
        // an unexpected one can't be filled in by mistake.
        scripted().dialogHandler = [](QDialog &dialog) {
            if (!qobject_cast<TDLG_Bereich *>(&dialog))
                return int(QDialog::Rejected);
            fillAndSave(dialog, QStringLiteral("Entwicklung"), QStringLiteral("Zeile 1\nZeile 2"));
            return dialog.result();
        };
        TDLG_Bereiche dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bereiche"));
        QCOMPARE(dialog.size(), QSize(794, 471));
        QCOMPARE(status(dialog), QStringLiteral("Kein Bereich vorhanden"));
        QVERIFY(!dialog.findChild<BRVToolButton *>("TB_Bereich_Edit")->isEnabled());
        // Both areas get the same name, which is allowed. The second one is selected after it is
        // created, and the deletion below relies on that.
        dialog.findChild<BRVToolButton *>("TB_Bereich_New")->click();
        dialog.findChild<BRVToolButton *>("TB_Bereich_New")->click();
        QCOMPARE(status(dialog), QStringLiteral("2 Bereiche vorhanden"));
        QCOMPARE(dialog.GetSelectedBereichID(), QStringLiteral("BR000002"));
        QCOMPARE(list(dialog)->topLevelItem(1)->text(2), QStringLiteral("Zeile 1\r\nZeile 2"));
        QVERIFY(dialog.findChild<BRVToolButton *>("TB_Bereich_Delete")->isEnabled());

        // The answer must be queued before the key press, because the question is asked and
        // answered while the key is being handled.
        scripted().answerNextMessage(mrYes);
        QTest::keyClick(list(dialog), Qt::Key_Delete);
        QVERIFY(scripted().lastMessage().text.startsWith(
            QStringLiteral("Bitte beachten Sie, dass gelöschte Bereiche in den Projekten nicht mehr zur Verfügung "
                           "stehen!\r\n\r\nSind Sie sicher,")));
        QCOMPARE(status(dialog), QStringLiteral("1 Bereich vorhanden"));
        // No neighbour is selected after a deletion, so pressing the key again can't remove a
        // second area.
        QVERIFY(dialog.GetSelectedBereichID().isEmpty());
        QVERIFY(!dialog.findChild<BRVToolButton *>("TB_Bereich_Delete")->isEnabled());
        QCOMPARE(FDb->value("SELECT group_concat(Bereich_ID) FROM Bereiche"), QStringLiteral("BR000001"));
    }

    void escapeClosesTheList()
    {
        TDLG_Bereiche dialog(nullptr);
        dialog.show();
        // The list needs a window on screen to take the focus. The key goes to the list and not to
        // the dialog, which must close all the same.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        list(dialog)->setFocus();
        QTest::keyClick(list(dialog), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
};

TEMPULIN_TEST(TestBereiche)
#include "tst_Bereiche.moc"
