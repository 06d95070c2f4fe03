#include "tracking/ui/TimeEntryForm.h"

#include "controls/DialogParts.h"
#include "controls/HouseLook.h"
#include "controls/VistaQuadButton.h"
#include "controls/WindowPlacing.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "tracking/TimeEntrySave.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace TimeEntryForm {

void setupWindow(QDialog &aDialog, const QString &aCaption, QSize aClientSize)
{
    aDialog.setWindowTitle(aCaption);
    aDialog.setFixedSize(aClientSize);
    WindowPlacing::centreOnScreen(aDialog);
    HouseLook::applyWindowLook(&aDialog);
}

QLabel *makeLabel(QWidget *aParent, const QString &aName, const QString &aText, QPoint aAt, QWidget *aField)
{
    return DialogParts::buddyLabel(aParent, aName, aText, aAt, aField);
}

QComboBox *makeDropDownList(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *list = new QComboBox(aParent);
    list->setObjectName(aName);
    list->setEditable(false);
    list->setGeometry(aPlace);
    return list;
}

QDateEdit *makeDatePicker(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *picker = new QDateEdit(aParent);
    picker->setObjectName(aName);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->setGeometry(aPlace);
    return picker;
}

QTimeEdit *makeTimePicker(QWidget *aParent, const QString &aName, const QRect &aPlace, const QString &aAccessibleName)
{
    auto *picker = new QTimeEdit(aParent);
    picker->setObjectName(aName);
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setGeometry(aPlace);
    if (!aAccessibleName.isEmpty())
        picker->setAccessibleName(aAccessibleName);
    return picker;
}

QPlainTextEdit *makeMemo(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *memo = new QPlainTextEdit(aParent);
    memo->setObjectName(aName);
    memo->setTabChangesFocus(true);
    memo->setGeometry(aPlace);
    return memo;
}

TVistaQuadButton *makeButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace)
{
    return DialogParts::quadButton(aParent, aName, aCaption, aPlace);
}

TTimeFields makeTimeFields(QWidget *aParent, int aTop, int aMemoHeight)
{
    TTimeFields f;
    const int pauseTop = aTop + 52;
    const int memoTop = pauseTop + 52;
    const int buttonTop = memoTop + aMemoHeight + 18;
    f.DatePicker_Start = makeDatePicker(aParent, QStringLiteral("DatePicker_Start"), QRect(16, aTop, 120, 23));
    f.TimePicker_Start = makeTimePicker(aParent, QStringLiteral("TimePicker_Start"), QRect(142, aTop, 80, 23),
                                        QStringLiteral("Start Uhrzeit"));
    f.DatePicker_Ende = makeDatePicker(aParent, QStringLiteral("DatePicker_Ende"), QRect(235, aTop, 120, 23));
    f.TimePicker_Ende = makeTimePicker(aParent, QStringLiteral("TimePicker_Ende"), QRect(361, aTop, 80, 23),
                                       QStringLiteral("Ende Uhrzeit"));
    f.TimePicker_Pause = makeTimePicker(aParent, QStringLiteral("TimePicker_Pause"), QRect(16, pauseTop, 80, 23), {});
    f.Memo_Taetigkeiten
        = makeMemo(aParent, QStringLiteral("Memo_Taetigkeiten"), QRect(16, memoTop, 425, aMemoHeight));
    f.Button_Save = makeButton(aParent, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                               QRect(243, buttonTop, 96, 24));
    f.Button_Cancel = makeButton(aParent, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                 QRect(345, buttonTop, 96, 24));
    f.Button_Cancel->setCancel(true);

    makeLabel(aParent, QStringLiteral("Label_Start"), QStringLiteral("Start:"), {16, aTop - 19}, f.DatePicker_Start);
    makeLabel(aParent, QStringLiteral("Label_Ende"), QStringLiteral("Ende:"), {235, aTop - 19}, f.DatePicker_Ende);
    makeLabel(aParent, QStringLiteral("Label_Pause"), QStringLiteral("Pause:"), {16, pauseTop - 19}, f.TimePicker_Pause);
    makeLabel(aParent, QStringLiteral("Label_Taetigkeiten"), QStringLiteral("Tätigkeiten:"), {16, memoTop - 19},
              f.Memo_Taetigkeiten);
    return f;
}

void checkAndSave(QDialog &aDialog, const QStringList &aFailed, const std::function<bool()> &aSave)
{
    if (!aFailed.isEmpty()) {
        platform().messageDlg(TimeEntrySave::checkMessage(aFailed), mtInformation, mbOK);
        return;
    }
    RunGuarded([&aDialog, &aSave] {
        if (aSave())
            aDialog.accept();
        else
            platform().messageDlg(QStringLiteral("Die Daten konnten nicht gespeichert werden!"), mtError, mbOK);
    });
}

} // namespace TimeEntryForm
