/*
 * Lets the user fill in or edit one time entry and stores it through TimeEntrySave. The
 * constructor builds the controls, connects the buttons and then fills the fields from a loaded
 * entry. Saving goes the other way: the fields are gathered into a TTimeEntry, checked, and then
 * inserted or updated. FErfassungID decides between the two: while it is empty, the entry has no
 * row yet.
 */
#include "tracking/Unit_DLG_Erfassung.h"

#include "controls/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "tracking/TimeEntryForm.h"
#include "tracking/TimeEntrySave.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace {

// Leaves a margin of 16 on the right and at the bottom, like on the left: the memo and
// Button_Cancel end at x = 441 (457 - 16), both buttons at y = 314 (330 - 16). The positions in
// BuildForm are fixed, so a new size means moving them too.
constexpr QSize ClientSize(457, 330);

const QString DataNotSaved = QStringLiteral("Die Daten konnten nicht gespeichert werden!");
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
    // Has to run first: it creates the buttons connected next and the fields LadeErfassung writes
    // to.
    BuildForm();
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Erfassung::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Erfassung::Button_CancelClick);
    RunGuarded([this] { LadeErfassung(); });
}

void TDLG_Erfassung::BuildForm()
{
    using namespace TimeEntryForm;
    setupWindow(*this, FErfassungID.isEmpty() ? QStringLiteral("Neue Tempulin") : QStringLiteral("Tempulin bearbeiten"),
                ClientSize);

    // Created in the order of the Tab key.
    DatePicker_Start = makeDatePicker(this, QStringLiteral("DatePicker_Start"), QRect(16, 35, 120, 23));
    TimePicker_Start = makeTimePicker(this, QStringLiteral("TimePicker_Start"), QRect(142, 35, 80, 23),
                                      QStringLiteral("Start Uhrzeit"));
    DatePicker_Ende = makeDatePicker(this, QStringLiteral("DatePicker_Ende"), QRect(235, 35, 120, 23));
    TimePicker_Ende = makeTimePicker(this, QStringLiteral("TimePicker_Ende"), QRect(361, 35, 80, 23),
                                     QStringLiteral("Ende Uhrzeit"));
    TimePicker_Pause = makeTimePicker(this, QStringLiteral("TimePicker_Pause"), QRect(16, 87, 80, 23), {});
    Memo_Taetigkeiten = makeMemo(this, QStringLiteral("Memo_Taetigkeiten"), QRect(16, 139, 425, 133));
    Button_Save = makeButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"), QRect(243, 290, 96, 24));
    Button_Cancel
        = makeButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"), QRect(345, 290, 96, 24));
    Button_Cancel->setCancel(true);

    // The labels come last because each is handed the field it belongs to, which must exist by
    // then.
    makeLabel(this, QStringLiteral("Label_Start"), QStringLiteral("Start:"), {16, 16}, DatePicker_Start);
    makeLabel(this, QStringLiteral("Label_Ende"), QStringLiteral("Ende:"), {235, 16}, DatePicker_Ende);
    makeLabel(this, QStringLiteral("Label_Pause"), QStringLiteral("Pause:"), {16, 68}, TimePicker_Pause);
    makeLabel(this, QStringLiteral("Label_Taetigkeiten"), QStringLiteral("Tätigkeiten:"), {16, 120}, Memo_Taetigkeiten);
}

void TDLG_Erfassung::LadeErfassung()
{
    const TTimeEntry entry = TimeEntrySave::loadErfassung(FErfassungID, platform().now());
    DatePicker_Start->setDate(entry.StartDate);
    TimePicker_Start->setTime(entry.StartTime);
    DatePicker_Ende->setDate(entry.EndDate);
    TimePicker_Ende->setTime(entry.EndTime);
    TimePicker_Pause->setTime(entry.Pause);
    Memo_Taetigkeiten->setPlainText(entry.Taetigkeiten);
}

TTimeEntry TDLG_Erfassung::CurrentEntry() const
{
    // The values are positional and must follow the order of TTimeEntry's members. The two dates
    // share a type, and so do the three times, so a swap would compile unnoticed. The task is the
    // one given to the constructor, not one taken from the loaded entry.
    return {FAufgabeID,
            DatePicker_Start->date(),
            TimePicker_Start->time(),
            DatePicker_Ende->date(),
            TimePicker_Ende->time(),
            TimePicker_Pause->time(),
            TimeEntrySave::storedMemoText(Memo_Taetigkeiten->toPlainText())};
}

void TDLG_Erfassung::Button_SaveClick()
{
    const TTimeEntry entry = CurrentEntry();
    const QStringList failed = TimeEntrySave::checkTimeEntry(entry);
    // A failed check leaves the dialog open with the input untouched; nothing has been written
    // yet.
    if (!failed.isEmpty()) {
        platform().messageDlg(TimeEntrySave::checkMessage(failed), mtInformation, mbOK);
        return;
    }
    RunGuarded([this, &entry] {
        // The dialog closes only after a successful write and otherwise stays open for another
        // try. After a failed insert this message follows the one SaveEntry has already shown.
        if (SaveEntry(entry))
            accept();
        else
            platform().messageDlg(DataNotSaved, mtError, mbOK);
    });
}

// A new entry takes its key only once the row exists: after a failed insert the
// next attempt inserts again instead of updating a row that is not there.
bool TDLG_Erfassung::SaveEntry(const TTimeEntry &aEntry)
{
    if (!FErfassungID.isEmpty())
        return TimeEntrySave::updateErfassung(FErfassungID, aEntry);
    const std::optional<QString> newID = TimeEntrySave::insertErfassung(aEntry);
    if (!newID) {
        platform().messageDlg(NoNewKey, mtError, mbOK);
        return false;
    }
    // From here on, another save would update this row instead of inserting a second one.
    FErfassungID = *newID;
    return true;
}

void TDLG_Erfassung::Button_CancelClick()
{
    reject();
}
