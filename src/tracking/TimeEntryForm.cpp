/*
 * Creates the window frame and the input fields of the time-entry dialogs, so that they share
 * formats and behaviour. Fields are placed by fixed rectangles instead of a layout. The widgets
 * created here with new belong to aParent, which deletes them, so callers use the returned pointer
 * without freeing it.
 */
#include "tracking/TimeEntryForm.h"

#include "controls/DialogParts.h"
#include "controls/HouseLook.h"
#include "controls/VistaQuadButton.h"
#include "controls/WindowPlacing.h"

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
    // The fields sit at absolute places and would not follow a resize, hence the fixed size.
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
    // Only listed entries can be chosen, so no free text without a key behind it can be entered.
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
    // An empty name leaves the accessible name unset instead of overwriting it with nothing.
    if (!aAccessibleName.isEmpty())
        picker->setAccessibleName(aAccessibleName);
    return picker;
}

QPlainTextEdit *makeMemo(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *memo = new QPlainTextEdit(aParent);
    memo->setObjectName(aName);
    // The Tab key moves on to the next field; otherwise it would insert a tab and keyboard users
    // would be stuck in the memo.
    memo->setTabChangesFocus(true);
    memo->setGeometry(aPlace);
    return memo;
}

TVistaQuadButton *makeButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace)
{
    return DialogParts::quadButton(aParent, aName, aCaption, aPlace);
}

} // namespace TimeEntryForm
