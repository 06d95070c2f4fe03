#include "tracking/ui/TimeEntryForm.h"

#include "controls/FormParts.h"
#include "controls/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "tracking/TimeEntrySave.h"
#include "tracking/ui/OverlapQuestion.h"

#include <QDateEdit>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace TimeEntryForm {

TTimeFields makeTimeFields(QWidget *aParent, int aTop, int aMemoHeight)
{
    TTimeFields f;
    const int pauseTop = aTop + 52;
    const int memoTop = pauseTop + 52;
    const int buttonTop = memoTop + aMemoHeight + 18;
    f.DatePicker_Start = FormParts::datePicker(aParent, QStringLiteral("DatePicker_Start"), QRect(16, aTop, 120, 23));
    f.TimePicker_Start = FormParts::timePicker(aParent, QStringLiteral("TimePicker_Start"), QRect(142, aTop, 80, 23),
                                               QStringLiteral("Start Uhrzeit"));
    f.DatePicker_Ende = FormParts::datePicker(aParent, QStringLiteral("DatePicker_Ende"), QRect(235, aTop, 120, 23));
    f.TimePicker_Ende = FormParts::timePicker(aParent, QStringLiteral("TimePicker_Ende"), QRect(361, aTop, 80, 23),
                                              QStringLiteral("Ende Uhrzeit"));
    f.TimePicker_Pause
        = FormParts::timePicker(aParent, QStringLiteral("TimePicker_Pause"), QRect(16, pauseTop, 80, 23), {});
    f.Memo_Taetigkeiten
        = FormParts::memo(aParent, QStringLiteral("Memo_Taetigkeiten"), QRect(16, memoTop, 425, aMemoHeight));
    f.Button_Save = FormParts::quadButton(aParent, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                          QRect(243, buttonTop, 96, 24));
    f.Button_Cancel = FormParts::quadButton(aParent, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                            QRect(345, buttonTop, 96, 24));
    f.Button_Cancel->setCancel(true);

    FormParts::buddyLabel(aParent, QStringLiteral("Label_Start"), QStringLiteral("Start:"), {16, aTop - 19},
                          f.DatePicker_Start);
    FormParts::buddyLabel(aParent, QStringLiteral("Label_Ende"), QStringLiteral("Ende:"), {235, aTop - 19},
                          f.DatePicker_Ende);
    FormParts::buddyLabel(aParent, QStringLiteral("Label_Pause"), QStringLiteral("Pause:"), {16, pauseTop - 19},
                          f.TimePicker_Pause);
    FormParts::buddyLabel(aParent, QStringLiteral("Label_Taetigkeiten"), QStringLiteral("Tätigkeiten:"),
                          {16, memoTop - 19}, f.Memo_Taetigkeiten);
    return f;
}

void checkAndSave(QDialog &aDialog, const QStringList &aFailed, const TTimeEntry &aEntry, const QString &aOwnID,
                  const std::function<bool()> &aSave)
{
    if (!aFailed.isEmpty()) {
        platform().messageDlg(TimeEntrySave::checkMessage(aFailed), mtInformation, mbOK);
        return;
    }
    RunGuarded([&aDialog, &aEntry, &aOwnID, &aSave] {
        if (!OverlapQuestion::confirm(&aDialog, aEntry, aOwnID))
            return;
        if (aSave())
            aDialog.accept();
        else
            platform().messageDlg(QStringLiteral("Die Daten konnten nicht gespeichert werden!"), mtError, mbOK);
    });
}

} // namespace TimeEntryForm
