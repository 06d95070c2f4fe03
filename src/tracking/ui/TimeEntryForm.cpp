/*
 * Builds the fields that the two time-entry dialogs have in common, reads them back as one
 * TimeEntry and runs the shared save step. A dialog calls makeTimeFields with itself as parent and
 * keeps the returned pointers. On saving it takes a TimeEntry from them, has it checked and passes
 * it to checkAndSave with a callback that does the writing. So the insert or update stays with the
 * dialog, while messages, the overlap question and closing are handled here.
 */
#include "tracking/ui/TimeEntryForm.h"

#include "controls/FormParts.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "tracking/TimeEntrySave.h"
#include "tracking/ui/OverlapQuestion.h"

#include <QDateEdit>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace TimeEntryForm {

TimeEntry TimeFields::entry(const QString &aufgabeID) const
{
    // The values go in by position, so their order must stay that of TimeEntry: a swapped start
    // and end would still compile, as both are a date and a time.
    return {aufgabeID,
            DatePicker_Start->date(),
            TimePicker_Start->time(),
            DatePicker_Ende->date(),
            TimePicker_Ende->time(),
            TimePicker_Pause->time(),
            TimeEntrySave::storedMemoText(Memo_Taetigkeiten->toPlainText())};
}

TimeFields makeTimeFields(QWidget *parent, int top, int memoHeight)
{
    TimeFields f;
    // Each top is derived from the one above, so a taller memo moves just the buttons. With top
    // 139 and memoHeight 140 the pause row is at 191, the memo at 243 and the buttons at 401.
    const int pauseTop = top + 52;
    const int memoTop = pauseTop + 52;
    const int buttonTop = memoTop + memoHeight + 18;
    f.DatePicker_Start = FormParts::datePicker(parent, QStringLiteral("DatePicker_Start"), QRect(16, top, 120, 23));
    f.TimePicker_Start = FormParts::timePicker(parent, QStringLiteral("TimePicker_Start"), QRect(142, top, 80, 23),
                                               QStringLiteral("Start Uhrzeit"));
    f.DatePicker_Ende = FormParts::datePicker(parent, QStringLiteral("DatePicker_Ende"), QRect(235, top, 120, 23));
    f.TimePicker_Ende = FormParts::timePicker(parent, QStringLiteral("TimePicker_Ende"), QRect(361, top, 80, 23),
                                              QStringLiteral("Ende Uhrzeit"));
    // No text is passed here because Label_Pause is this picker's buddy; the start and end times
    // have no buddy label, as those belong to the dates beside them.
    f.TimePicker_Pause
        = FormParts::timePicker(parent, QStringLiteral("TimePicker_Pause"), QRect(16, pauseTop, 80, 23), {});
    f.Memo_Taetigkeiten
        = FormParts::memo(parent, QStringLiteral("Memo_Taetigkeiten"), QRect(16, memoTop, 425, memoHeight));
    f.Button_Save = FormParts::quadButton(parent, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                          QRect(243, buttonTop, 96, 24));
    f.Button_Cancel = FormParts::quadButton(parent, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                            QRect(345, buttonTop, 96, 24));
    f.Button_Cancel->setCancel(true);

    FormParts::buddyLabel(parent, QStringLiteral("Label_Start"), QStringLiteral("Start:"), {16, top - 19},
                          f.DatePicker_Start);
    FormParts::buddyLabel(parent, QStringLiteral("Label_Ende"), QStringLiteral("Ende:"), {235, top - 19},
                          f.DatePicker_Ende);
    FormParts::buddyLabel(parent, QStringLiteral("Label_Pause"), QStringLiteral("Pause:"), {16, pauseTop - 19},
                          f.TimePicker_Pause);
    FormParts::buddyLabel(parent, QStringLiteral("Label_Taetigkeiten"), QStringLiteral("Tätigkeiten:"),
                          {16, memoTop - 19}, f.Memo_Taetigkeiten);
    return f;
}

void checkAndSave(QDialog &dialog, const QStringList &failed, const TimeEntry &entry, const QString &ownID,
                  const std::function<bool()> &save)
{
    // Failed checks end the attempt before the overlap question, so nobody is asked about an entry
    // that could not be saved anyway.
    if (!failed.isEmpty()) {
        platform().messageDlg(TimeEntrySave::checkMessage(failed), mtInformation, mbOK);
        return;
    }
    // The lambda holds references to the caller's arguments and must finish before this function
    // returns. An exception from the overlap question or from save skips accept, which leaves the
    // dialog open with its input.
    RunGuarded([&dialog, &entry, &ownID, &save] {
        if (!OverlapQuestion::confirm(&dialog, entry, ownID))
            return;
        if (save())
            dialog.accept();
        else
            platform().messageDlg(QStringLiteral("Die Daten konnten nicht gespeichert werden!"), mtError, mbOK);
    });
}

} // namespace TimeEntryForm
