/*
 * Offers a stopped tracking for saving as a time entry of a chosen task. saveStoppedPeriod runs
 * the dialog and then resets the tracker. The constructor fills the times from the shared tracking
 * variables, loads the projects and tasks, and preselects the task in LastTrackingTaskID. Choosing
 * another project reloads the task list, whose items carry the keys that currentEntry later reads.
 * Saving goes through TimeEntryForm::checkAndSave, which calls saveEntry for the insert.
 */
#include "tracking/ui/Unit_DLG_Tracking.h"

#include "common/SharedTypes.h"
#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "tracking/TimeEntryLists.h"
#include "tracking/TimeEntrySave.h"
#include "tracking/Tracker.h"
#include "tracking/ui/TimeEntryForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace {

// Taller than the dialog for manual entry by the two list rows; the buttons end at 425, which
// leaves a margin of 16.
constexpr QSize ClientSize(457, 441);
const QString PleaseChoose = QStringLiteral("Bitte wählen...");

QString projektKey(const QVariant &payload)
{
    // The placeholder holds a default payload, and a list without a current item gives an invalid
    // QVariant, from which value also makes a default one. Callers therefore need no check of
    // their own.
    return payload.value<TProjektData>().ProjektID;
}

QString aufgabeKey(const QVariant &payload)
{
    return payload.value<TAufgabeData>().AufgabeID;
}

// The first entry from index 1 on that carries key; the placeholder when none
// does (the project or task was deleted meanwhile).
void selectByKey(QComboBox *list, const QString &key, QString (*keyOf)(const QVariant &))
{
    // found is both result and stop sign: with the placeholder, A and B in the list and B's key
    // wanted, i reaches 2, found becomes 2 and the loop ends. Index 0 is skipped, so the
    // placeholder is never taken for a match.
    int found = 0;
    for (int i = 1; i < list->count() && found == 0; ++i)
        if (keyOf(list->itemData(i)) == key)
            found = i;
    list->setCurrentIndex(found);
}

QTime withoutMilliseconds(const QTime &time)
{
    // 10:15:30.750 becomes 10:15:30, so the entry starts and ends on whole seconds.
    return QTime(time.hour(), time.minute(), time.second());
}

// The picker holds a time of day: a pause of a day or more keeps its hours
// within the day, as the picker always did.
QTime pauseAsTime(qint64 milliseconds)
{
    // 90,061,500 ms are 90,061 seconds; less one day of 86,400 that leaves 3,661, shown as
    // 01:01:01. A negative pause counts as none. The remainder stays below 86,400, so it fits an
    // int.
    const qint64 seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    return QTime(0, 0).addSecs(int(seconds % 86400));
}

const QString NoNewKey = QStringLiteral("Fehler beim Erstellen der \"Erfassung_ID\"!");

} // namespace

TDLG_Tracking::TDLG_Tracking(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("DLG_Tracking"));
    buildForm();
    // activated comes from a choice by the user, not from setCurrentIndex, so preselecting a
    // project in code does not load the tasks through this slot.
    connect(ComboBox_Projekt, &QComboBox::activated, this, &TDLG_Tracking::ComboBox_ProjektClick);
    connect(FFields.Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Tracking::Button_SaveClick);
    connect(FFields.Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Tracking::Button_CancelClick);
    // The tracked times are shown even when the lists cannot be read.
    RunGuarded([this] { FormCreate(); });
}

void TDLG_Tracking::saveStoppedPeriod(QWidget *owner)
{
    {
        // The result is not looked at, because saving and cancelling both end the period. The
        // inner block destroys the dialog before the tracker is reset.
        TDLG_Tracking Dlg(owner);
        platform().execDialog(Dlg);
    }
    // Only now: a run that dies while the dialog is open finds the period in
    // the settings file at its next start.
    Tracker::reset(platform().now());
}

void TDLG_Tracking::buildForm()
{
    using namespace FormParts;
    using namespace TimeEntryForm;
    setUpDialog(*this, QStringLiteral("Tempulin"), ClientSize);

    // Created in the order of the Tab key.
    ComboBox_Projekt = dropDownList(this, QStringLiteral("ComboBox_Projekt"), QRect(16, 35, 425, 23));
    ComboBox_Aufgabe = dropDownList(this, QStringLiteral("ComboBox_Aufgabe"), QRect(16, 87, 425, 23));
    FFields = makeTimeFields(this, 139, 140);

    buddyLabel(this, QStringLiteral("Label_Projekt"), QStringLiteral("Projekt:"), {16, 16}, ComboBox_Projekt);
    buddyLabel(this, QStringLiteral("Label_Aufgabe"), QStringLiteral("Aufgabe:"), {16, 68}, ComboBox_Aufgabe);
}

void TDLG_Tracking::FormCreate()
{
    // Read once, so that a missing start and a missing end fall back to the same moment.
    const QDateTime now = platform().now();
    const QDateTime start = TrackingStart.isValid() ? TrackingStart : now;
    // A period offered again after a restart ends where it was stopped.
    const QDateTime end = TrackingStop.isValid() ? TrackingStop : now;
    // The times are set before the first database access: an exception from the lists below leaves
    // them in place.
    FFields.DatePicker_Start->setDate(start.date());
    FFields.TimePicker_Start->setTime(withoutMilliseconds(start.time()));
    FFields.DatePicker_Ende->setDate(end.date());
    FFields.TimePicker_Ende->setTime(withoutMilliseconds(end.time()));
    FFields.TimePicker_Pause->setTime(pauseAsTime(TrackingPause));

    // The order is fixed: the task list depends on the selected project, and the preselection
    // needs the projects to be loaded.
    LadeProjekte();
    LadeAufgaben();
    selectLastTask();
}

void TDLG_Tracking::LadeProjekte()
{
    ComboBox_Projekt->clear();
    ComboBox_Projekt->addItem(PleaseChoose, QVariant::fromValue(TProjektData {}));
    for (const ListEntry &projekt : TimeEntryLists::projekte()) {
        TProjektData payload;
        payload.ProjektID = projekt.ID;
        ComboBox_Projekt->addItem(projekt.Bezeichnung, QVariant::fromValue(payload));
    }
    ComboBox_Projekt->setCurrentIndex(0);
}

void TDLG_Tracking::LadeAufgaben()
{
    ComboBox_Aufgabe->clear();
    ComboBox_Aufgabe->addItem(PleaseChoose, QVariant::fromValue(TAufgabeData {}));
    // The project's key goes into each task's payload. While the placeholder is selected no query
    // runs and the task list holds just its own placeholder.
    const QString projektID = GetSelectedProjektID();
    if (ComboBox_Projekt->currentIndex() > 0) {
        for (const ListEntry &aufgabe : TimeEntryLists::aufgaben(projektID)) {
            TAufgabeData payload;
            payload.ProjektID = projektID;
            payload.AufgabeID = aufgabe.ID;
            ComboBox_Aufgabe->addItem(aufgabe.Bezeichnung, QVariant::fromValue(payload));
        }
    }
    ComboBox_Aufgabe->setCurrentIndex(0);
}

void TDLG_Tracking::selectLastTask()
{
    if (LastTrackingTaskID.isEmpty())
        return;
    // The project is looked up from the task, as only the task is remembered. Without a remembered
    // task or a project for it, both lists stay on their placeholders.
    const QString projektID = TimeEntryLists::projektOfAufgabe(LastTrackingTaskID);
    if (projektID.isEmpty())
        return;
    selectByKey(ComboBox_Projekt, projektID, projektKey);
    // Needed here because the selection above does not trigger the slot. If the project is no
    // longer listed, this leaves only the placeholder, and the task selection below falls back to
    // it as well.
    LadeAufgaben();
    selectByKey(ComboBox_Aufgabe, LastTrackingTaskID, aufgabeKey);
}

void TDLG_Tracking::ComboBox_ProjektClick()
{
    RunGuarded([this] { LadeAufgaben(); });
}

TimeEntry TDLG_Tracking::currentEntry() const
{
    return FFields.entry(GetSelectedAufgabeID());
}

QString TDLG_Tracking::GetSelectedProjektID() const
{
    return projektKey(ComboBox_Projekt->currentData());
}

QString TDLG_Tracking::GetSelectedAufgabeID() const
{
    return aufgabeKey(ComboBox_Aufgabe->currentData());
}

void TDLG_Tracking::Button_SaveClick()
{
    // The same values are checked and written. The own key passed on is empty, since a tracked
    // period has no stored row yet that the overlap search would have to leave out.
    const TimeEntry entry = currentEntry();
    TimeEntryForm::checkAndSave(*this, TimeEntrySave::checkTrackedEntry(GetSelectedProjektID(), entry), entry,
                                QString(), [this, &entry] { return saveEntry(entry); });
}

bool TDLG_Tracking::saveEntry(const TimeEntry &entry)
{
    // Comes before the assignment below, so an entry without a task cannot blank the remembered
    // one.
    if (entry.AufgabeID.isEmpty())
        return false;
    // Remembered even when the insert fails: the next stop proposes this task again.
    LastTrackingTaskID = entry.AufgabeID;
    if (!TimeEntrySave::insertErfassung(entry)) {
        platform().messageDlg(NoNewKey, mtError, mbOK);
        return false;
    }
    return true;
}

void TDLG_Tracking::Button_CancelClick()
{
    reject();
}
