/*
 * Drives the dialogs for projects, tasks and documents without a user: controls are found by
 * object name, buttons are triggered in code, and messages and file dialogs are answered and
 * recorded by scripted(). The usual path is to build a dialog with its keys, change some fields,
 * save, and then compare the dialog's result and the stored row. Failed saves matter as much as
 * good ones, since the dialog must stay open and keep its input. The tab order of all three
 * dialogs is checked separately.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "platform/HelpTopics.h"
#include "projects/ui/Unit_DLG_Aufgabe.h"
#include "projects/ui/Unit_DLG_Dokument.h"
#include "projects/ui/Unit_DLG_Projekt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

QLineEdit *edit(QDialog &dialog, const char *name)
{
    // The object names are part of what these tests rely on. A renamed control gives a null
    // pointer here, and the caller would use it unchecked.
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

void click(QDialog &dialog, const char *name)
{
    // Triggers the button directly, so no mouse position is needed and the dialog need not be
    // shown.
    dialog.findChild<TVistaQuadButton *>(QLatin1String(name))->Click();
}

TVistaQuadCheckBox *box(QDialog &dialog, const char *name)
{
    return dialog.findChild<TVistaQuadCheckBox *>(QLatin1String(name));
}

QDateEdit *picker(QDialog &dialog, const char *name)
{
    return dialog.findChild<QDateEdit *>(QLatin1String(name));
}

// Pixels of the field drawn in a strong red, as the missing-file colour is.
int redPixels(QWidget &widget)
{
    // grab() renders the widget even when it is not on screen, so the test sees the colour really
    // painted and not just a palette entry.
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. The limits leave room for smoothed letter edges, while
            // black text and light backgrounds are not counted.
            count += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    }
    return count;
}

// The controls Tab walks through, from the dialog on, by name.
QStringList tabChain(QWidget &dialog)
{
    QStringList names;
    // The focus chain is a ring, so the walk ends when it is back at the dialog. Disabled
    // controls, those without tab focus and Qt's internal helpers named "qt_" are passed over.
    for (QWidget *w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
    }
    return names;
}

} // namespace

// Each dialog is worked with the keyboard alone: Tab reaches every control in
// the order it is read.
class TestDialogKeyboard : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void tabWalksTheFormInReadingOrder()
    {
        TDLG_Projekt projekt(nullptr, QString());
        QCOMPARE(tabChain(projekt),
                 (QStringList {"ComboBox_Bereich", "Button_Breich", "ComboBox_Auftraggeber", "Button_Auftraggeber",
                               "ComboBox_Auftragnehmer", "Button_Auftragnehmer", "Edit_Nummer", "Shape_Farbe",
                               "Edit_Bezeichnung", "Edit_Stundenlohn", "Memo_Beschreibung", "Button_Save",
                               "Button_Cancel"}));
        TDLG_Aufgabe aufgabe(nullptr, QString(), QString());
        // The pickers join the walk once their box is ticked.
        QCOMPARE(tabChain(aufgabe),
                 (QStringList {"ComboBox_Projekt", "Edit_Bezeichnung", "Memo_Beschreibung", "CheckBox_Termin",
                               "CheckBox_Fertig", "Button_Save", "Button_Cancel"}));
        // Edit_Datei is missing from the list on purpose: it takes the focus by click and not by
        // Tab.
        TDLG_Dokument dokument(nullptr, QString(), QStringLiteral("PR000001"));
        QCOMPARE(tabChain(dokument),
                 (QStringList {"Edit_Bezeichnung", "Button_Datei", "Button_Help", "Button_Save", "Button_Cancel"}));
    }
};

class TestDLG_Aufgabe : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // This init hides the one of the base class, so it has to call it first; the database and
        // the script used below must be ready. The fixed clock makes the date offered for a new
        // task predictable.
        FreshDatabaseTest::init();
        scripted().setNow(QDateTime(QDate(2024, 6, 14), QTime(9, 30)));
        insertProject(*FDb, QStringLiteral("PR000001"), {}, {}, {});
        insertProject(*FDb, QStringLiteral("PR000002"), {}, {}, {});
        FDb->exec("UPDATE Projekte SET Bezeichnung = 'Zweites' WHERE Projekt_ID = 'PR000002'");
    }

    void aNewTaskStartsInTheCallersProject()
    {
        TDLG_Aufgabe dialog(nullptr, QStringLiteral("PR000002"), QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Neue Aufgabe"));
        QCOMPARE(dialog.size(), QSize(458, 409));
        QCOMPARE(dialog.findChild<QComboBox *>("ComboBox_Projekt")->currentText(), QStringLiteral("Zweites"));
        // The picker already holds today's date from the scripted clock although its box is not
        // ticked, so the date alone does not mean that a due date is set.
        QCOMPARE(picker(dialog, "DateTimePicker_Termin")->date(), QDate(2024, 6, 14));
        QVERIFY(!box(dialog, "CheckBox_Fertig")->Checked());
        QVERIFY(!picker(dialog, "DateTimePicker_Termin")->isEnabled());
        QVERIFY(!picker(dialog, "DateTimePicker_Fertig")->isEnabled());

        box(dialog, "CheckBox_Fertig")->Click();
        QVERIFY(picker(dialog, "DateTimePicker_Fertig")->isEnabled());
        picker(dialog, "DateTimePicker_Fertig")->setDate(QDate(2024, 6, 1));
        edit(dialog, "Edit_Bezeichnung")->setText(QStringLiteral("Entwurf"));
        click(dialog, "Button_Save");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetAufgabeID(), QStringLiteral("AG000001"));
        // quote() turns NULL into the word NULL; joined without it, one NULL would make the whole
        // result NULL. The due date is stored as NULL despite the date in its picker, because its
        // box was left unticked.
        QCOMPARE(FDb->value("SELECT Projekt_ID || quote(Termin) || quote(Fertig) FROM Aufgaben"),
                 QStringLiteral("PR000002NULL'2024-06-01'"));
    }

    void bothFaultsInOneMessage()
    {
        // Without a project key nothing is preselected, even though two projects exist. Both
        // faults are gathered before the message appears, and no row is written.
        TDLG_Aufgabe dialog(nullptr, QString(), QString());
        click(dialog, "Button_Save");
        QCOMPARE(scripted().messageTexts(),
                 QStringList {"Folgende Angaben sind fehlerhaft:\r\n\r\nEs wurde kein Projekt gewählt!\r\n"
                              "Es wurde keine Bezeichnung angegeben!\r\n"});
        QCOMPARE(FDb->count("Aufgaben"), 0);
    }

    void editingMovesTheTaskAndClearsItsDate()
    {
        // The completion date is stored in German notation on purpose: it must be read as 30 June
        // and written back as 2024-06-30.
        FDb->exec("INSERT INTO Aufgaben VALUES ('AG000001', 'PR000001', 5, 'A', '', '2024-07-01', '30.06.2024')");
        TDLG_Aufgabe dialog(nullptr, QStringLiteral("PR000001"), QStringLiteral("AG000001"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Aufgabe bearbeiten"));
        QVERIFY(box(dialog, "CheckBox_Termin")->Checked());
        QVERIFY(picker(dialog, "DateTimePicker_Termin")->isEnabled());
        QCOMPARE(picker(dialog, "DateTimePicker_Fertig")->date(), QDate(2024, 6, 30));
        box(dialog, "CheckBox_Termin")->Click();
        // Index 2 selects the second project, so one entry without a project stands before the
        // two.
        dialog.findChild<QComboBox *>("ComboBox_Projekt")->setCurrentIndex(2);
        click(dialog, "Button_Save");
        QCOMPARE(dialog.GetProjektID(), QStringLiteral("PR000002"));
        // The task keeps position 5 in its new project. The result reads as key, 5, NULL for the
        // cleared due date, and the date in its new notation.
        QCOMPARE(FDb->value("SELECT Projekt_ID || PositionNr || quote(Termin) || Fertig FROM Aufgaben"),
                 QStringLiteral("PR0000025NULL2024-06-30"));

        // Deleted meanwhile: the dialog stays open with its input.
        FDb->exec("DELETE FROM Aufgaben");
        // Forgets earlier calls so that the list checked next holds the message of this second
        // save alone.
        scripted().clearCalls();
        click(dialog, "Button_Save");
        QCOMPARE(scripted().messageTexts(), QStringList {"Die Daten konnten nicht gespeichert werden!"});
        QCOMPARE(edit(dialog, "Edit_Bezeichnung")->text(), QStringLiteral("A"));
    }
};

class TestDLG_Dokument : public FreshDatabaseTest
{
    Q_OBJECT

    QString makeFile(const QString &aName)
    {
        // Opening for writing creates the file, and it is closed when the object goes out of
        // scope. It stays empty, as these tests need it just to exist.
        const QString path = FDb->folder() + QLatin1Char('/') + aName;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

private Q_SLOTS:
    void choosingAFileNamesTheDocument()
    {
        // The name holds characters with a special meaning elsewhere: # and % in URLs, % in Qt's
        // placeholders and the quote in SQL. It has to come through unchanged at every stage.
        const QString path = makeFile(QStringLiteral("Angebot 2024 #1 100% 'Müller'.pdf"));
        TDLG_Dokument dialog(nullptr, QString(), QStringLiteral("PR000001"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dokument"));
        QCOMPARE(dialog.size(), QSize(441, 313));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Titel")->text(), QStringLiteral("Neues Dokument hinzufügen"));
        edit(dialog, "Edit_Bezeichnung")->setText(QStringLiteral("getippt"));
        // The answer serves one file dialog. The second click on Button_Datei below finds none
        // left and so acts as a cancel.
        scripted().answerNextFileDialog(path);
        click(dialog, "Button_Datei");
        QCOMPARE(scripted().lastFileRequest.caption, QStringLiteral("Dokument wählen"));
        QCOMPARE(scripted().lastFileRequest.selectedFilter, QStringLiteral("Alle Dateien (*)"));
        QVERIFY(scripted().lastFileRequest.filter.startsWith(QStringLiteral("PDF Dokument (*.pdf);;")));
        QVERIFY(scripted().lastFileRequest.filter.endsWith(QStringLiteral(";;Alle Dateien (*)")));
        // The chosen file replaces the typed title, and just the extension is cut off.
        QCOMPARE(edit(dialog, "Edit_Bezeichnung")->text(), QStringLiteral("Angebot 2024 #1 100% 'Müller'"));
        QCOMPARE(edit(dialog, "Edit_Datei")->text(), QStringLiteral("Angebot 2024 #1 100% 'Müller'.pdf"));
        // The field shows the bare name, so the tooltip is where the user can see the full path.
        QCOMPARE(edit(dialog, "Edit_Datei")->toolTip(), path);
        QCOMPARE(edit(dialog, "Edit_Datei")->focusPolicy(), Qt::ClickFocus);

        // Cancelling the file dialog changes nothing.
        click(dialog, "Button_Datei");
        QCOMPARE(edit(dialog, "Edit_Datei")->toolTip(), path);

        // Saves by keyboard shortcut instead of the button.
        QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetDokumentID(), QStringLiteral("DM000001"));
        QCOMPARE(FDb->value("SELECT Projekt_ID || '|' || Datei FROM Dokumente"), QStringLiteral("PR000001|") + path);
    }

    void aFileDeletedMeanwhileIsReported()
    {
        const QString path = makeFile(QStringLiteral("weg.pdf"));
        FDb->exec(QStringLiteral("INSERT INTO Dokumente VALUES ('DM000001', 'PR000001', 'Weg', '%1')").arg(path));
        // The file is removed before the dialog opens. An existing document can still be opened
        // then and shows its name, but saving is refused.
        QFile::remove(path);
        TDLG_Dokument dialog(nullptr, QStringLiteral("DM000001"), QStringLiteral("PR000001"));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Titel")->text(), QStringLiteral("Dokument bearbeiten"));
        QCOMPARE(edit(dialog, "Edit_Datei")->text(), QStringLiteral("weg.pdf"));
        click(dialog, "Button_Save");
        QCOMPARE(scripted().messageTexts(),
                 QStringList {"Folgende Angaben fehlen oder sind unvollständig:\r\n\r\n"
                              "Die Datei wurde nicht gefunden!\r\n"});
        // A QDialog starts with result 0 and gets 1 when it is accepted, so 0 shows that the save
        // did not close it.
        QCOMPARE(dialog.result(), 0);
    }

    // The field shows the name after the last separator of either kind, red
    // when no file is there: a path stored on Windows names none here.
    void aStoredPathShowsItsFileName_data()
    {
        QTest::addColumn<QString>("stored"); // "~" stands for the test folder
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::newRow("present") << "~/da.pdf" << true << "da.pdf" << false;
        QTest::newRow("deleted") << "~/weg.pdf" << false << "weg.pdf" << true;
        QTest::newRow("drive letter") << "C:\\Ablage\\x.pdf" << false << "x.pdf" << true;
        QTest::newRow("network share") << "\\\\server\\Ablage\\Angebot 2024.pdf" << false << "Angebot 2024.pdf" << true;
    }
    void aStoredPathShowsItsFileName()
    {
        QFETCH(QString, stored);
        QFETCH(bool, create);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        // Qt Test calls the data function before init runs for its rows, so the test folder is
        // filled in here and not in the table.
        const QString path = QString(stored).replace(QLatin1Char('~'), FDb->folder());
        if (create)
            makeFile(shown);
        FDb->exec(QStringLiteral("INSERT INTO Dokumente VALUES ('DM000001', 'PR000001', 'A', '%1')").arg(path));
        TDLG_Dokument dialog(nullptr, QStringLiteral("DM000001"), QStringLiteral("PR000001"));
        QLineEdit *datei = edit(dialog, "Edit_Datei");
        // The name is cut out by hand for either separator; on Linux a backslash is an ordinary
        // character in a file name.
        QCOMPARE(datei->text(), shown);
        QCOMPARE(datei->toolTip(), path);
        QCOMPARE(redPixels(*datei) > 0, red);
        // The missing file is also put into words for screen readers, so the red colour is not the
        // only sign.
        QCOMPARE(datei->accessibleDescription().endsWith(QStringLiteral("(Datei nicht gefunden)")), red);
    }

    void aDocumentWithoutProjectIsRefused()
    {
        const QString path = makeFile(QStringLiteral("a.pdf"));
        // A valid file is chosen first, which leaves the absent project as the one fault in the
        // message.
        TDLG_Dokument dialog(nullptr, QString(), QString());
        scripted().answerNextFileDialog(path);
        click(dialog, "Button_Datei");
        click(dialog, "Button_Save");
        QCOMPARE(scripted().lastMessage().text,
                 QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:"
                                "\r\n\r\nEs wurde kein Projekt gewählt!\r\n"));
        QVERIFY(dialog.GetDokumentID().isEmpty());
        QCOMPARE(FDb->count("Dokumente"), 0);
    }

    void aVanishedRowAndALockedFileKeepTheDialogOpen()
    {
        const QString path = makeFile(QStringLiteral("a.pdf"));
        FDb->exec(QStringLiteral("INSERT INTO Dokumente VALUES ('DM000001', 'PR000001', 'A', '%1')").arg(path));
        // The dialog is opened while the row still exists and saved after the row is gone. An
        // update that meets no row must be reported and not pass as saved.
        TDLG_Dokument dialog(nullptr, QStringLiteral("DM000001"), QStringLiteral("PR000001"));
        FDb->exec("DELETE FROM Dokumente");
        click(dialog, "Button_Save");
        QCOMPARE(scripted().messageTexts(), QStringList {"Die Daten konnten nicht gespeichert werden!"});
        QCOMPARE(dialog.result(), 0);

        TDLG_Dokument fresh(nullptr, QString(), QStringLiteral("PR000001"));
        scripted().answerNextFileDialog(path);
        click(fresh, "Button_Datei");
        {
            // The lock lasts for one save and is released at the end of the block. After the
            // failure the dialog has no key yet, but it still holds the chosen file.
            FileLock lock(FDb->file());
            click(fresh, "Button_Save");
        }
        QCOMPARE(fresh.result(), 0);
        QVERIFY(fresh.GetDokumentID().isEmpty());
        // The same dialog saves with no new input once the lock is gone. The key is DM000001, so
        // the failed attempt used up no number.
        click(fresh, "Button_Save");
        QCOMPARE(fresh.GetDokumentID(), QStringLiteral("DM000001"));
    }

    void helpShowsItsTopic()
    {
        TDLG_Dokument dialog(nullptr, QString(), QStringLiteral("PR000001"));
        click(dialog, "Button_Help");
        // The help window is not opened; the recorded call must name the topic for documents.
        QCOMPARE(scripted().calls.last().kind, QStringLiteral("showHelp"));
        QCOMPARE(scripted().calls.last().type, int(htDocument));
    }
};

// The three test classes share the one moc include below, which has to follow their declarations.
TEMPULIN_TEST(TestDialogKeyboard)
TEMPULIN_TEST(TestDLG_Aufgabe)
TEMPULIN_TEST(TestDLG_Dokument)
#include "tst_TaskDocumentDialogs.moc"
