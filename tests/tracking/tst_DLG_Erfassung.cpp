/*
 * Drives the time-entry dialog as a user would and checks what it shows, asks and writes. Each
 * test stores the rows it needs, opens the dialog with a task key and an entry key (empty for a
 * new entry), sets fields through ErfassungForm and clicks a button. The outcome is then read from
 * three places: the messages recorded by the scripted platform, the dialog's finished signal and
 * the rows in Erfassungen. Rows must be stored before the dialog is built when it is to load them.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TimeEntryFixtures.h"
#include "common/Unit_Var.h"
#include "controls/HouseLook.h"
#include "controls/buttons/VistaQuadButton.h"
#include "tracking/ui/Unit_DLG_Erfassung.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <memory>

namespace {

// The odd seconds are deliberate test data: the pickers show 14:07, while an untouched new entry
// is stored with 14:07:33, so a test can tell the shown value from the kept one.
const QDateTime Now(QDate(2026, 12, 15), QTime(14, 7, 33, 250));
// In the column order storeErfassung binds. All three times carry seconds and the text has a CRLF,
// so that dropped seconds and converted line ends become visible.
const QStringList StoredEntry {"ZE000005",   "AG000001", "2024-03-05", "08:00:41",
                               "2024-03-05", "17:30:12", "00:45:30",   "Entwurf\r\nLogo"};

// The dialog's parts as the user meets them.
struct ErfassungForm {
    // Looks the fields up by object name; a renamed field gives a null pointer here. The widgets
    // belong to the dialog, so the form must not be used after it is gone.
    explicit ErfassungForm(TDLG_Erfassung &dialog)
        : startDate(dialog.findChild<QDateEdit *>("DatePicker_Start"))
        , startTime(dialog.findChild<QTimeEdit *>("TimePicker_Start"))
        , endDate(dialog.findChild<QDateEdit *>("DatePicker_Ende"))
        , endTime(dialog.findChild<QTimeEdit *>("TimePicker_Ende"))
        , pause(dialog.findChild<QTimeEdit *>("TimePicker_Pause"))
        , memo(dialog.findChild<QPlainTextEdit *>("Memo_Taetigkeiten"))
        , save(dialog.findChild<TVistaQuadButton *>("Button_Save"))
        , cancel(dialog.findChild<TVistaQuadButton *>("Button_Cancel"))
    { }
    QStringList shown() const
    {
        // Takes the text as displayed, not the value behind it, so seconds a picker holds but
        // hides do not appear.
        return {startDate->text(), startTime->text(), endDate->text(),
                endTime->text(),   pause->text(),     memo->toPlainText()};
    }
    QDateEdit *startDate;
    QTimeEdit *startTime;
    QDateEdit *endDate;
    QTimeEdit *endTime, *pause;
    QPlainTextEdit *memo;
    TVistaQuadButton *save, *cancel;
};

} // namespace

class TestDLG_Erfassung : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Reaches through db, so it may be called only between init() and cleanup().
    ScriptedPlatform &scripted() { return db->scripted(); }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, so no row or message carries over from
    // one to the next. The clock is set last because it is reached through the new database.
    void init()
    {
        ResetProgramState();
        db = std::make_unique<TestDatabase>();
        seedProjectsAndTasks(*db);
        scripted().setNow(Now);
    }
    void cleanup()
    {
        db.reset();
        ResetProgramState();
    }

    void formAsDrawn_data()
    {
        QTest::addColumn<QString>("erfassungID");
        QTest::addColumn<QString>("caption");
        QTest::newRow("new") << ""
                             << "Neue Tempulin";
        QTest::newRow("edit") << "ZE000005"
                              << "Tempulin bearbeiten";
    }
    void formAsDrawn()
    {
        QFETCH(QString, erfassungID);
        QFETCH(QString, caption);
        // Stored for the "new" case too: an existing entry must not lend its key or caption to a
        // new one.
        storeErfassung(StoredEntry);
        TDLG_Erfassung dialog(nullptr, "AG000001", erfassungID);
        const ErfassungForm form(dialog);
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.GetErfassungID(), erfassungID);
        QCOMPARE(dialog.size(), QSize(457, 330));
        // Equal minimum and maximum mean that the user cannot resize the window.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.palette().color(QPalette::Window), HouseLook::color(0xF0F0F0));
        QCOMPARE(dialog.font().family(), QStringLiteral("Roboto"));
        QCOMPARE(dialog.font().pixelSize(), 13);
        QCOMPARE(form.save->Caption(), QStringLiteral("Speichern"));
        QCOMPARE(form.cancel->Caption(), QStringLiteral("Abbrechen"));
        QVERIFY(form.cancel->Cancel());
        const QList<std::pair<QString, QWidget *>> labelled {
            {"Start:", form.startDate}, {"Ende:", form.endDate}, {"Pause:", form.pause}, {"Tätigkeiten:", form.memo}};
        // Ties each visible label to its field twice: as buddy, and by an accessible name that is
        // the label without its colon, such as "Pause" for "Pause:".
        for (const auto &[text, field] : labelled) {
            QLabel *label = nullptr;
            for (QLabel *candidate : dialog.findChildren<QLabel *>())
                if (candidate->text() == text)
                    label = candidate;
            QVERIFY2(label, qPrintable(text));
            QCOMPARE(label->buddy(), field);
            QCOMPARE(field->accessibleName() + ':', text);
        }
        dialog.show();
        // Without an active window no widget has the focus, and tabOrder() would have nothing to
        // follow.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The first field is listed again at the end: tabOrder() stops after nine entries, so the
        // ninth shows that Tab wraps from Button_Cancel back to the start.
        const QStringList order {"DatePicker_Start", "TimePicker_Start", "DatePicker_Ende",
                                 "TimePicker_Ende",  "TimePicker_Pause", "Memo_Taetigkeiten",
                                 "Button_Save",      "Button_Cancel",    "DatePicker_Start"};
        QCOMPARE(tabOrder(dialog, order), order);
    }

    void newEntryAsksOnlyForTheActivities()
    {
        TDLG_Erfassung dialog(nullptr, "AG000002", "");
        const ErfassungForm form(dialog);
        // Start and end both default to the current minute. The message below names only the
        // missing activity, so an entry of zero length is not objected to.
        QCOMPARE(form.shown(), QStringList({"15.12.2026", "14:07", "15.12.2026", "14:07", "00:00", ""}));
        QSignalSpy closed(&dialog, &QDialog::finished);
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(scripted().messageTexts(),
                 QStringList {"Folgende Angaben sind fehlerhaft:\r\n\r\nEs wurde keine Tätigkeit angegeben!"});
        QCOMPARE(scripted().lastMessage().type, int(mtInformation));
        QCOMPARE(scripted().lastMessage().buttons, unsigned(mbOK));
        // No finished signal means that the dialog stayed open for the user to correct the entry.
        QCOMPARE(closed.count(), 0);
        QCOMPARE(db->count("Erfassungen"), 0);
    }

    void newEntrySavedAsNightWork()
    {
        // Serves only to set the highest key, so the new entry becomes ZE000006. It lies in 2024
        // and cannot overlap the night of 2026.
        storeErfassung(StoredEntry);
        TDLG_Erfassung dialog(nullptr, "AG000002", "");
        const ErfassungForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        // The end date keeps its default of 15.12., so 22:00 to 06:15 runs across midnight.
        form.startDate->setDate(QDate(2026, 12, 14));
        form.startTime->setTime(QTime(22, 0));
        form.endTime->setTime(QTime(6, 15));
        form.pause->setTime(QTime(0, 30));
        form.memo->setPlainText("Server umgezogen\nDNS geprüft");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QVERIFY(scripted().messages().isEmpty());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().toInt(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetErfassungID(), QStringLiteral("ZE000006"));
        // Rows are sorted by key, so the last one is the new entry. The memo's "\n" is stored as
        // "\r\n".
        QCOMPARE(erfassungRows().last(),
                 QStringLiteral("ZE000006|AG000002|2026-12-14|22:00:00|2026-12-15|06:15:00|"
                                "00:30:00|Server umgezogen\r\nDNS geprüft"));
    }

    // An entry of another task from 08:00 to 17:30 on 05.03.2024; the new one
    // from 17:00 to 18:00 shares half an hour with it.
    void overlapAskedBeforeWriting_data()
    {
        QTest::addColumn<QString>("answer"); // the button pressed; empty: the window closed
        QTest::addColumn<bool>("saved");
        QTest::newRow("Trotzdem speichern") << "Button_SaveAnyway" << true;
        QTest::newRow("Zurück") << "Button_Back" << false;
        QTest::newRow("window closed") << "" << false;
    }
    void overlapAskedBeforeWriting()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        storeErfassung(StoredEntry);
        QStringList asked;
        // Plays the user while the save click is still being handled, so asked is complete once
        // mouseClick() returns. It appends for every dialog shown; the exact comparison below
        // therefore also proves that the question came once.
        scripted().dialogHandler = [&](QDialog &question) {
            asked << question.windowTitle() << question.findChild<QLabel *>("Label_Text")->text();
            for (auto *button : question.findChildren<TVistaQuadButton *>())
                asked << button->Caption();
            if (auto *button = question.findChild<TVistaQuadButton *>(answer))
                QTest::mouseClick(button, Qt::LeftButton);
            return question.result();
        };
        TDLG_Erfassung dialog(nullptr, "AG000002", "");
        const ErfassungForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        form.startDate->setDate(QDate(2024, 3, 5));
        form.startTime->setTime(QTime(17, 0));
        form.endDate->setDate(QDate(2024, 3, 5));
        form.endTime->setTime(QTime(18, 0));
        form.memo->setPlainText("Nacharbeit");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(asked,
                 (QStringList {"Warnung",
                               "Der Zeitraum überschneidet sich mit:\n\n"
                               "05.03.2024 08:00 - 17:30  Website : Entwurf",
                               "Trotzdem speichern", "Zurück"}));
        QVERIFY(scripted().messages().isEmpty());
        QCOMPARE(closed.count(), saved ? 1 : 0);
        // The stored entry stays in each case; the second row exists only if the user insisted.
        QCOMPARE(db->count("Erfassungen"), saved ? 2 : 1);
    }

    void editingDropsTheStoredSeconds()
    {
        storeErfassung(StoredEntry);
        // The task passed in differs from the stored AG000001, and the saved row takes the one
        // passed in.
        TDLG_Erfassung dialog(nullptr, "AG000002", "ZE000005");
        const ErfassungForm form(dialog);
        QCOMPARE(form.shown(), QStringList({"05.03.2024", "08:00", "05.03.2024", "17:30", "00:45", "Entwurf\nLogo"}));
        QTest::mouseClick(form.save, Qt::LeftButton);
        QVERIFY(scripted().messages().isEmpty());
        QCOMPARE(dialog.GetErfassungID(), QStringLiteral("ZE000005"));
        // Saved without touching a field: 08:00:41 becomes 08:00:00, 17:30:12 becomes 17:30:00 and
        // the pause 00:45:30 becomes 00:45:00.
        QCOMPARE(erfassungRows(),
                 QStringList {"ZE000005|AG000002|2024-03-05|08:00:00|2024-03-05|17:30:00|00:45:00|"
                              "Entwurf\r\nLogo"});
    }

    void unreadableStoredValuesOpenWithToday()
    {
        // Words and empty strings in place of dates and times fall back to the defaults of a new
        // entry, without a message; the text "alt" is still shown.
        storeErfassung({"ZE000005", "AG000001", "gestern", "acht", "", "", "lang", "alt"});
        TDLG_Erfassung dialog(nullptr, "AG000001", "ZE000005");
        const ErfassungForm form(dialog);
        QCOMPARE(form.shown(), QStringList({"15.12.2026", "14:07", "15.12.2026", "14:07", "00:00", "alt"}));
        QVERIFY(scripted().messages().isEmpty());
    }

    void savingAnEntryDeletedMeanwhileFails()
    {
        storeErfassung(StoredEntry);
        TDLG_Erfassung dialog(nullptr, "AG000001", "ZE000005");
        const ErfassungForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        // Must come after the dialog has loaded the row. Saving then finds nothing to update, and
        // the entry is reported as failed rather than inserted anew.
        db->exec("DELETE FROM Erfassungen");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(scripted().messageTexts(), QStringList {"Die Daten konnten nicht gespeichert werden!"});
        QCOMPARE(scripted().lastMessage().type, int(mtError));
        QCOMPARE(scripted().lastMessage().buttons, unsigned(mbOK));
        QCOMPARE(closed.count(), 0);
        QCOMPARE(db->count("Erfassungen"), 0);
    }

    void aFailedInsertStaysANewEntry()
    {
        failInserts(*db, "Datenträger voll");
        TDLG_Erfassung dialog(nullptr, "AG000001", "");
        const ErfassungForm form(dialog);
        QSignalSpy closed(&dialog, &QDialog::finished);
        form.memo->setPlainText("Angebot");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(scripted().messages().size(), 1);
        QCOMPARE(scripted().lastMessage().kind, QStringLiteral("showMessage"));
        QVERIFY(scripted().lastMessage().text.contains("Datenträger voll"));
        QCOMPARE(closed.count(), 0);
        // The key must stay empty after the failure, since it marks the entry as new; the second
        // click below can then insert it.
        QCOMPARE(dialog.GetErfassungID(), QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Neue Tempulin"));

        db->exec("DROP TRIGGER FailInsert");
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        // The failed attempt used up no key: the first entry stored still gets ZE000001.
        QCOMPARE(dialog.GetErfassungID(), QStringLiteral("ZE000001"));
        QCOMPARE(erfassungRows().size(), 1);
        // The start was never edited, so it keeps the seconds of Now; the milliseconds are not
        // stored.
        QVERIFY(erfassungRows().first().startsWith("ZE000001|AG000001|2026-12-15|14:07:33|"));
    }

    void cancelWritesNothing()
    {
        storeErfassung(StoredEntry);
        TDLG_Erfassung dialog(nullptr, "AG000001", "ZE000005");
        const ErfassungForm form(dialog);
        // Changed first, so that a write on cancel would show in the stored text.
        form.memo->setPlainText("geändert");
        QTest::mouseClick(form.cancel, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Section 7, counted from 0, is the eighth column, Taetigkeiten.
        QCOMPARE(erfassungRows().first().section('|', 7), QStringLiteral("Entwurf\r\nLogo"));
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included after
// it.
TEMPULIN_TEST(TestDLG_Erfassung)
#include "tst_DLG_Erfassung.moc"
