/*
 * Drives the settings, data folder, database information, backup and information dialogs without a
 * user, by finding their widgets through object names and clicking them. Every test starts on a
 * fresh database from the base class. Questions and messages go to scripted(), which records them
 * and hands out prepared answers; an answer must be queued before the click, because the question
 * is asked inside it. The dialogs leave their results in globals such as CurrencySymbol,
 * DBPathOther and BackupPath, and programMustEnd() tells whether the program has to close
 * afterwards.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "app/Unit_DLG_Backup.h"
#include "app/Unit_DLG_DBInfos.h"
#include "app/Unit_DLG_DBPath.h"
#include "app/Unit_DLG_Info.h"
#include "app/Unit_DLG_Settings.h"
#include "app/Unit_Startup.h"
#include "common/Unit_Func.h"
#include "common/Unit_Settings.h"
#include "common/Unit_Var.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "controls/lists/BRVDsgEdit.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "platform/HelpTopics.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The name must exist in the dialog, as callers use the result at once; after renaming a widget,
// its name has to be changed here in the tests too.
TVistaQuadButton *quad(QWidget &dialog, const char *name)
{
    return dialog.findChild<TVistaQuadButton *>(QLatin1String(name));
}

// Reads the label at the moment of the call, so it has to be called again after an action that may
// change the text.
QString labelText(QWidget &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

class TestShellDialogs : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test function and each data row. It hides the base class's
    // init(), so that has to be called by hand, and first, because the paths below come from the
    // database it prepares. DataFolder carries a closing slash.
    void init()
    {
        FreshDatabaseTest::init();
        DataFolder = FDb->folder() + QLatin1Char('/');
        DatabaseFile = FDb->file();
    }

    // --- settings ----------------------------------------------------------
    void settingsSaveTrimmedValues()
    {
        // Two unusable values: a blank currency and a rounding outside the list. The dialog must
        // open with the euro sign and the first rounding instead.
        CurrencySymbol = QStringLiteral("  ");
        RoundTime = 7;
        TDLG_Settings dialog;
        auto *currency = dialog.findChild<QComboBox *>("ComboBox_Currency");
        auto *rounding = dialog.findChild<QComboBox *>("ComboBox_RoundTime");
        QCOMPARE(currency->currentText(), QStringLiteral("€"));
        QCOMPARE(rounding->currentIndex(), 0);
        QCOMPARE(currency->count(), 9);
        QCOMPARE(dialog.size(), QSize(337, 273));
        auto *closeToTray = dialog.findChild<TVistaQuadCheckBox *>("CheckBox_CloseToTray");
        QVERIFY(!closeToTray->Checked());
        QCOMPARE(closeToTray->accessibleName(), QStringLiteral("Beim Schließen im Infobereich weiterlaufen"));

        auto *absence = dialog.findChild<QSpinBox *>("SpinEdit_Absence");
        QCOMPARE(absence->value(), 15);
        QCOMPARE(absence->text(), QStringLiteral("15"));
        QCOMPARE(absence->accessibleName(), QStringLiteral("Abwesenheit erfragen nach Minuten"));

        currency->setEditText(QStringLiteral("  CHF "));
        rounding->setCurrentIndex(2);
        closeToTray->Click();
        absence->setValue(0);
        // Zero is displayed as a word, while the value saved below stays the number 0.
        QCOMPARE(absence->text(), QStringLiteral("nie"));
        // Return is sent to the currency box, not to a button. An editable QComboBox by default
        // adds the typed text to its list on Return, which is why the count is checked again at
        // the end.
        QTest::keyClick(currency, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The blanks around "CHF" are gone: the text is trimmed on saving, not while it is typed.
        QCOMPARE(CurrencySymbol, QStringLiteral("CHF"));
        QCOMPARE(RoundTime, 2);
        QVERIFY(CloseToTray);
        QCOMPARE(AbsenceMinutes, 0);
        QCOMPARE(currency->count(), 9); // Enter did not add the typed text to the list
    }

    void settingsRefuseABlankCurrency()
    {
        TDLG_Settings dialog;
        dialog.findChild<QComboBox *>("ComboBox_Currency")->setEditText(QStringLiteral("   "));
        // A valid change next to the blank currency. It must not be saved either, because the
        // dialog takes over its values together or not at all.
        dialog.findChild<TVistaQuadCheckBox *>("CheckBox_CloseToTray")->Click();
        QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(scripted().lastMessage().text,
                 QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n"
                                "Währungseinheit muss angegeben werden!"));
        // The result is still Rejected, so Ctrl+S did not close the dialog as accepted.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(CurrencySymbol, QStringLiteral("€"));

        quad(dialog, "Button_Help")->Click();
        QCOMPARE(scripted().calls.last().type, int(htSettings));
        quad(dialog, "Button_Cancel")->Click();
        QCOMPARE(CurrencySymbol, QStringLiteral("€"));
        QVERIFY(!CloseToTray);
    }

    void currencyRoundTripsThroughTheSettingsFile_data()
    {
        QTest::addColumn<QString>("currency");
        // This letter does not exist in code page 1252, so the file has to be written in an
        // encoding that can hold it.
        QTest::newRow("200 characters") << QString(200, QChar(u'ł'));
        // The value contains the signs that structure the file. It survives only if a line is
        // split at its first "=" and a bracket inside a value does not open a section.
        QTest::newRow("section and key signs") << QStringLiteral("a=b [SETTINGS] c=");
    }
    void currencyRoundTripsThroughTheSettingsFile()
    {
        QFETCH(QString, currency);
        IniFilePath = FDb->folder() + QStringLiteral("/Tempulin.ini");
        CurrencySymbol = currency;
        RoundTime = 1;
        CloseToTray = true;
        WriteSettings(WindowPlacement {});
        // The globals are emptied between writing and reading, so the values checked below must
        // come from the file.
        CurrencySymbol.clear();
        RoundTime = 0;
        CloseToTray = false;
        ReadProgramSettings(QSize(1920, 1080));
        QCOMPARE(CurrencySymbol, currency);
        QCOMPARE(RoundTime, 1);
        QVERIFY(CloseToTray);
    }

    // --- data folder ---------------------------------------------------------
    void dataFolderOpensWithTheStoredChoice_data()
    {
        QTest::addColumn<QString>("other"); // below the data folder unless absolute
        QTest::newRow("missing folder") << "/gone";
        QTest::newRow("relative folder") << ".";
    }
    void dataFolderOpensWithTheStoredChoice()
    {
        QFETCH(QString, other);
        DBPathDefault = false;
        // A leading slash marks a path below the test's own folder: "/gone" becomes a folder there
        // that does not exist, while "." is stored as it is.
        DBPathOther = other.startsWith(QLatin1Char('/')) ? FDb->folder() + other : other;
        TDLG_DBPath dialog;
        QVERIFY(dialog.findChild<TVistaQuadCheckBox *>("CheckBox_Other")->Checked());
        QVERIFY(!dialog.findChild<TVistaQuadCheckBox *>("CheckBox_Default")->Checked());
        // The stored choice "other folder" is kept, but a path that cannot be used is not offered
        // again: the field is empty and ready for input.
        QCOMPARE(dialog.findChild<TBRVDsgEdit *>("Edit_DBPath")->text(), QString());
        QVERIFY(dialog.findChild<TBRVDsgEdit *>("Edit_DBPath")->isEnabled());
        QVERIFY(quad(dialog, "Button_DBPathChange")->isEnabled());
        // Going back to the default folder must lock the path field and its button together.
        dialog.findChild<TVistaQuadCheckBox *>("CheckBox_Default")->Click();
        QVERIFY(!dialog.findChild<TBRVDsgEdit *>("Edit_DBPath")->isEnabled());
        QVERIFY(!quad(dialog, "Button_DBPathChange")->isEnabled());
    }

    void dataFolderRefusesAnUnusableFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << QStringLiteral("/no/such/folder");
        // A marker, not a path: the test replaces it with a temporary folder whose name is not
        // known until it runs.
        QTest::newRow("a foreign Tempulin.db") << QStringLiteral("FOREIGN");
    }
    void dataFolderRefusesAnUnusableFolder()
    {
        QFETCH(QString, typed);
        QTemporaryDir other;
        QFile foreign(other.filePath(QStringLiteral("Tempulin.db")));
        // Eight bytes under the database's file name. The folder exists, so what makes it unusable
        // is the content of this file.
        QVERIFY(foreign.open(QIODevice::WriteOnly) && foreign.write("Tabellen") > 0);
        // Closing flushes the buffer, so the dialog finds the bytes on disk.
        foreign.close();
        TDLG_DBPath dialog;
        dialog.findChild<TVistaQuadCheckBox *>("CheckBox_Other")->Click();
        dialog.findChild<TBRVDsgEdit *>("Edit_DBPath")->setText(typed == "FOREIGN" ? other.path() : typed);
        quad(dialog, "Button_OK")->Click();
        QCOMPARE(scripted().lastMessage().text, QStringLiteral("Bitte wählen Sie ein gültiges Verzeichnis!"));
        QCOMPARE(scripted().lastMessage().type, int(mtError));
        QVERIFY(!dialog.programMustEnd());
        quad(dialog, "Button_Cancel")->Click();
        // A refused folder followed by Cancel leaves the stored choice untouched, although "other
        // folder" was ticked in the dialog.
        QCOMPARE(DBPathDefault, true);
        QCOMPARE(DBPathOther, QString());
    }

    void dataFolderTakesAChosenFolder()
    {
        QTemporaryDir other;
        // The detour "/./" shows that the path is cleaned before it is stored: DBPathOther must
        // equal the plain folder path.
        scripted().answerNextFolder(other.path() + QStringLiteral("/./"));
        TDLG_DBPath dialog;
        // The choice comes first because the button for changing the path is locked while the
        // default folder is selected.
        dialog.findChild<TVistaQuadCheckBox *>("CheckBox_Other")->Click();
        quad(dialog, "Button_DBPathChange")->Click();
        quad(dialog, "Button_OK")->Click();
        QCOMPARE(DBPathDefault, false);
        QCOMPARE(DBPathOther, QDir::cleanPath(other.path()));
        QCOMPARE(scripted().lastMessage().text,
                 QStringLiteral("Zur Übernahme des Datenverzeichnis wird das Programm beendet. Bitte starten Sie das "
                                "Programm anschließend neu."));
        QVERIFY(dialog.programMustEnd());
    }

    void dataFolderAsksBeforeDroppingATracking()
    {
        TrackingState = tsRunning;
        TDLG_DBPath dialog;
        // With No, the dialog must stop at the question: one message in all, the tracking still
        // running and no request to end the program.
        scripted().answerNextMessage(mrNo);
        quad(dialog, "Button_OK")->Click();
        QVERIFY(!dialog.programMustEnd());
        QCOMPARE(scripted().count(QStringLiteral("messageDlg")), 1);
        QCOMPARE(TrackingState, tsRunning);

        scripted().answerNextMessage(mrYes);
        quad(dialog, "Button_OK")->Click(); // the default folder, unchanged: ends all the same
        QVERIFY(dialog.programMustEnd());
        QCOMPARE(DBPathDefault, true);
    }

    // --- database information --------------------------------------------------
    void databaseFiguresAndCompaction()
    {
        // The rows go in before the dialog is built, so its labels already count them: two
        // persons, one recording and no areas.
        FDb->exec(QStringLiteral("INSERT INTO Personen (Person_ID) VALUES ('PN000001'), ('PN000002')"));
        FDb->exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID) VALUES ('ZE000001')"));
        TDLG_DBInfos dialog;
        QCOMPARE(labelText(dialog, "Label_Personen"), QStringLiteral("Personen: 2"));
        QCOMPARE(labelText(dialog, "Label_Bereiche"), QStringLiteral("Bereiche: 0"));
        QCOMPARE(labelText(dialog, "Label_Erfassungen"), QStringLiteral("Erfassungen: 1"));
        QCOMPARE(labelText(dialog, "Label_DBSize"),
                 QStringLiteral("Größe der Datenbank: ") + GetFileSizeText(DatabaseFile));
        QCOMPARE(quad(dialog, "Button_Vacuum")->Caption(), QStringLiteral("Datenbank komprimieren  "));

        quad(dialog, "Button_Vacuum")->Click(); // answered "No"
        // One message means that nothing followed the refused question, neither a success report
        // nor an error.
        QCOMPARE(scripted().count(QStringLiteral("messageDlg")), 1);

        scripted().answerNextMessage(mrYes);
        quad(dialog, "Button_Vacuum")->Click();
        // Read after the compaction and expected for both the old and the new size, because this
        // small database has no unused space that would change the displayed figure.
        const QString size = GetFileSizeText(DatabaseFile);
        QCOMPARE(scripted().lastMessage().text,
                 QStringLiteral("Der ungenutzte Speicherplatz wurde freigegeben.\r\n\r\nUrsprüngliche Größe: ") + size
                     + QStringLiteral("\r\nAktuelle Größe: ") + size);
        // Both buttons must be usable again once the compaction is over.
        QVERIFY(quad(dialog, "Button_Vacuum")->isEnabled());
        QVERIFY(quad(dialog, "Button_Close")->isEnabled());
    }

    void failedCompactionIsReported()
    {
        TDLG_DBInfos dialog;
        FDb->exec(QStringLiteral("BEGIN")); // VACUUM cannot run inside a transaction
        scripted().answerNextMessage(mrYes);
        quad(dialog, "Button_Vacuum")->Click();
        // The transaction ends before the comparisons, since a failing QCOMPARE returns from the
        // function and would leave it open.
        FDb->exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(scripted().lastMessage().text, QStringLiteral("Fehler beim Freigeben von Speicherplatz!"));
        QCOMPARE(scripted().lastMessage().type, int(mtError));
    }

    // --- backup --------------------------------------------------------------------
    void backupButtonsNeedAFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << QString() << false;
        // Blanks count as no folder, so the text is judged after trimming.
        QTest::newRow("blanks") << QStringLiteral("  ") << false;
        QTest::newRow("a folder") << QStringLiteral("/mnt/Sicherung") << true;
    }
    void backupButtonsNeedAFolder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        TDLG_Backup dialog;
        // No backup has been made yet, so the stored date is empty and just the fixed ending of
        // the label remains.
        QCOMPARE(labelText(dialog, "Label_BackupDate"), QStringLiteral(" Uhr"));
        QVERIFY(!quad(dialog, "Button_Backup")->isEnabled());
        QVERIFY(!quad(dialog, "Button_Restore")->isEnabled());
        dialog.findChild<QLineEdit *>("Edit_BackupPath")->setText(typed);
        // The buttons follow the text while it changes. Whether the folder can be used is decided
        // at the click, as the unmounted row of backupRefusals shows.
        QCOMPARE(quad(dialog, "Button_Backup")->isEnabled(), enabled);
        QCOMPARE(quad(dialog, "Button_Restore")->isEnabled(), enabled);
    }

    void backupIntoANewFolderAndRestore()
    {
        QTemporaryDir backupDir;
        // The last level of this path does not exist yet; the backup has to create it.
        const QString folder = backupDir.filePath(QStringLiteral("Sicherung"));
        // A fixed clock makes the stored text predictable: 17:42:10 becomes "17:42", the seconds
        // are dropped.
        scripted().setNow(QDateTime(QDate(2024, 3, 5), QTime(17, 42, 10)));
        {
            TDLG_Backup dialog;
            scripted().answerNextFolder(folder);
            quad(dialog, "Button_BackupPath")->Click();
            QCOMPARE(dialog.findChild<QLineEdit *>("Edit_BackupPath")->toolTip(), folder);
            scripted().answerNextMessage(mrOk);
            quad(dialog, "Button_Backup")->Click();
            QCOMPARE(scripted().lastMessage().text,
                     QStringLiteral("Die Datensicherung wurde erfolgreich abgeschlossen."));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // A backup lets the program go on, in contrast to the restore below, which replaces
            // the open database and demands an end.
            QVERIFY(!dialog.programMustEnd());
        }
        QCOMPARE(BackupPath, folder);
        QCOMPARE(BackupDate, QStringLiteral("05.03.2024 17:42"));
        QVERIFY(QFile::exists(folder + QStringLiteral("/Tempulin.db")));

        // Added after the backup was made. The restored file cannot contain this row, so the count
        // of 0 at the end proves that the data was really replaced.
        FDb->exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID) VALUES ('ZE000001')"));
        // A second dialog, because the date label is to be read from what the first one stored.
        TDLG_Backup dialog;
        QCOMPARE(labelText(dialog, "Label_BackupDate"), QStringLiteral("05.03.2024 17:42 Uhr"));
        scripted().answerNextMessage(mrOk);
        quad(dialog, "Button_Restore")->Click();
        QVERIFY(dialog.programMustEnd());
        TQuery count(QStringLiteral("SELECT COUNT(*) AS n FROM Erfassungen")); // opens the restored file
        count.Exec();
        QVERIFY(count.Next());
        QCOMPARE(count.AsText(QStringLiteral("n")), QStringLiteral("0"));
    }

    void backupRefusals_data()
    {
        // The folder column holds a marker that the test turns into a real path, since the folders
        // are not known until it runs.
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("backup into the data folder") << false << "DATA"
                                                     << "Backup- und Datenverzeichnis dürfen nicht identisch sein!";
        QTest::newRow("restore from the data folder") << true << "DATA"
                                                      << "Backup- und Datenverzeichnis dürfen nicht identisch sein!";
        QTest::newRow("restore without a backup") << true << "EMPTY"
                                                  << "Es wurden keine gesicherten Daten gefunden!";
        QTest::newRow("backup onto a drive not mounted")
            << false << "UNMOUNTED"
            << "Verzeichnis für die Datensicherung konnte nicht angelegt werden!\n\nMögliche Ursachen:\n"
               "- Kein Datenträger vorhanden\n- Datenträger ist schreibgeschützt\n- Es fehlen die nötigen "
               "Zugriffsrechte";
    }
    void backupRefusals()
    {
        QFETCH(bool, restore);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QTemporaryDir empty;
        TDLG_Backup dialog;
        // DATA spells the data folder with a detour, so a plain comparison of the two texts would
        // miss that they are the same. UNMOUNTED lacks its parent folder as well: a missing last
        // level is created, as in the backup test above, but a missing "Laufwerk" is an error.
        const QMap<QString, QString> folders {{"DATA", FDb->folder() + "/./"},
                                              {"EMPTY", empty.path()},
                                              {"UNMOUNTED", empty.path() + "/Laufwerk/Sicherung"}};
        dialog.findChild<QLineEdit *>("Edit_BackupPath")->setText(folders.value(folder));
        // Agrees to the question that may come before the work starts, so that the refusal is the
        // last message.
        scripted().answerNextMessage(mrOk);
        quad(dialog, restore ? "Button_Restore" : "Button_Backup")->Click();
        QCOMPARE(scripted().lastMessage().text, message);
        QCOMPARE(scripted().lastMessage().type, int(mtError));
        QVERIFY(!dialog.programMustEnd());
        // After a refusal the program goes on, so the database must be open and the dialog must
        // still be closable.
        QVERIFY(MainConnection().isOpen());
        QVERIFY(quad(dialog, "Button_Cancel")->isEnabled());
    }

    void restoreAsksBeforeDroppingATracking()
    {
        // A paused tracking is treated like a running one: it must not be dropped without a
        // question.
        TrackingState = tsPaused;
        QTemporaryDir backupDir;
        // A recognisable old value; a restore that is broken off must not store the newly typed
        // folder.
        BackupPath = QStringLiteral("vorher");
        TDLG_Backup dialog;
        dialog.findChild<QLineEdit *>("Edit_BackupPath")->setText(backupDir.path());
        // Answers are handed out in the order they were queued: OK for the first question, No for
        // the second. The count of two shows that nothing more was asked or reported through
        // messageDlg.
        scripted().answerNextMessage(mrOk);
        scripted().answerNextMessage(mrNo);
        quad(dialog, "Button_Restore")->Click();
        QCOMPARE(scripted().count(QStringLiteral("messageDlg")), 2);
        QCOMPARE(BackupPath, QStringLiteral("vorher"));
        QVERIFY(MainConnection().isOpen());
    }

    // --- information -------------------------------------------------------------
    void informationShowsProgramAndMaker()
    {
        TDLG_Info dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
        QCOMPARE(dialog.size(), QSize(465, 371));
        // The expected texts are fixed, so a new version number or another target system has to be
        // entered here as well.
        QCOMPARE(labelText(dialog, "Label_Version"), QStringLiteral("Version 1.2 (64-bit)"));
        QCOMPARE(labelText(dialog, "Label_System"), QStringLiteral("Für Linux (64-bit)"));
        // The one button is both the default and the cancel button, so Enter and Escape lead to it
        // alike.
        QVERIFY(quad(dialog, "Button_OK")->Default());
        QVERIFY(quad(dialog, "Button_OK")->Cancel());
        quad(dialog, "Button_OK")->Click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

TEMPULIN_TEST(TestShellDialogs)
#include "tst_ShellDialogs.moc"
