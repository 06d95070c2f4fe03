/*
 * Lets a time entry be added or edited by hand, with the key FErfassungID deciding which: empty
 * means insert, otherwise update. The constructor builds the fields, connects the buttons and
 * loads the values. Saving reads the fields once and leaves checks, overlap question and closing
 * to TimeEntryForm::checkAndSave, which calls back into saveEntry for the write.
 */
#include "tracking/ui/Unit_DLG_Erfassung.h"

#include "controls/FormParts.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "tracking/TimeEntrySave.h"
#include "tracking/ui/TimeEntryForm.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace {

// Fits the shared fields with a margin of 16: 425 wide plus both sides gives 457, and the buttons
// end at 314, 16 above the bottom edge.
constexpr QSize ClientSize(457, 330);

const QString NoNewKey = QStringLiteral("Fehler beim Erstellen der \"Erfassung_ID\"!");

} // namespace

TDLG_Erfassung::TDLG_Erfassung(QWidget *parent, const QString &aAufgabeID, const QString &aErfassungID)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FAufgabeID(aAufgabeID)
    , FErfassungID(aErfassungID)
{
    setObjectName(QStringLiteral("DLG_Erfassung"));
    // Must come before the connects and the loading, as the pointers in FFields are null until
    // then.
    buildForm();
    connect(FFields.Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Erfassung::Button_SaveClick);
    connect(FFields.Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Erfassung::Button_CancelClick);
    // A failed read does not stop the dialog from opening; the pickers then keep the values they
    // were created with.
    RunGuarded([this] { loadErfassung(); });
}

void TDLG_Erfassung::buildForm()
{
    using namespace FormParts;
    using namespace TimeEntryForm;
    setUpDialog(*this, FErfassungID.isEmpty() ? QStringLiteral("Neue Tempulin") : QStringLiteral("Tempulin bearbeiten"),
                ClientSize);

    FFields = makeTimeFields(this, 35, 133);
}

void TDLG_Erfassung::loadErfassung()
{
    // Also runs for a new entry, with an empty key and the present moment to go by.
    const TimeEntry entry = TimeEntrySave::loadErfassung(FErfassungID, platform().now());
    FFields.DatePicker_Start->setDate(entry.startDate);
    FFields.TimePicker_Start->setTime(entry.startTime);
    FFields.DatePicker_Ende->setDate(entry.endDate);
    FFields.TimePicker_Ende->setTime(entry.endTime);
    FFields.TimePicker_Pause->setTime(entry.Pause);
    FFields.Memo_Taetigkeiten->setPlainText(entry.Taetigkeiten);
}

TimeEntry TDLG_Erfassung::currentEntry() const
{
    return FFields.entry(FAufgabeID);
}

void TDLG_Erfassung::Button_SaveClick()
{
    // One snapshot serves the checks, the overlap question and the write, so what is stored is
    // what was checked. The lambda may refer to this local because checkAndSave has finished with
    // it on return.
    const TimeEntry entry = currentEntry();
    TimeEntryForm::checkAndSave(*this, TimeEntrySave::checkTimeEntry(entry), entry, FErfassungID,
                                [this, &entry] { return saveEntry(entry); });
}

// A new entry takes its key only once the row exists: after a failed insert the
// next attempt inserts again instead of updating a row that is not there.
bool TDLG_Erfassung::saveEntry(const TimeEntry &entry)
{
    if (!FErfassungID.isEmpty())
        return TimeEntrySave::updateErfassung(FErfassungID, entry);
    const std::optional<QString> newID = TimeEntrySave::insertErfassung(entry);
    if (!newID) {
        // Names the failed step; as false is returned, checkAndSave follows with its general
        // message.
        platform().messageDlg(NoNewKey, mtError, mbOK);
        return false;
    }
    FErfassungID = *newID;
    return true;
}

void TDLG_Erfassung::Button_CancelClick()
{
    reject();
}
