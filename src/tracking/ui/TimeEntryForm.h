#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QTimeEdit;
class QWidget;
class TVistaQuadButton;

// The parts both time-entry dialogs are made of, built the same way so that
// the two look and read alike to people and screen readers.
namespace TimeEntryForm {

// Caption, fixed client size, centred, the program's background and font.
void setupWindow(QDialog &aDialog, const QString &aCaption, QSize aClientSize);

// A label naming aField: its buddy, and the field's accessible name is the
// label's text without the colon.
QLabel *makeLabel(QWidget *aParent, const QString &aName, const QString &aText, QPoint aAt, QWidget *aField);

QComboBox *makeDropDownList(QWidget *aParent, const QString &aName, const QRect &aPlace);
QDateEdit *makeDatePicker(QWidget *aParent, const QString &aName, const QRect &aPlace);
// Shows hours and minutes; holds the seconds it is given.
QTimeEdit *makeTimePicker(QWidget *aParent, const QString &aName, const QRect &aPlace, const QString &aAccessibleName);
// Tab leaves the memo, so the dialog works with the keyboard alone.
QPlainTextEdit *makeMemo(QWidget *aParent, const QString &aName, const QRect &aPlace);
TVistaQuadButton *makeButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace);

// "Speichern" of both dialogs: the failed checks in one message, or aSave,
// which closes aDialog with OK when it succeeds; a save that fails keeps the
// dialog open with "Die Daten konnten nicht gespeichert werden!", and a
// database error goes to the program's error display.
void checkAndSave(QDialog &aDialog, const QStringList &aFailed, const std::function<bool()> &aSave);

// The fields both dialogs share, from "Start:" to the buttons, with their
// labels, created in the order of the Tab key.
struct TTimeFields {
    QDateEdit *DatePicker_Start = nullptr;
    QTimeEdit *TimePicker_Start = nullptr;
    QDateEdit *DatePicker_Ende = nullptr;
    QTimeEdit *TimePicker_Ende = nullptr;
    QTimeEdit *TimePicker_Pause = nullptr;
    QPlainTextEdit *Memo_Taetigkeiten = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
// The start and end pickers' top at aTop; the rows below follow 52 pixels
// apart, the memo aMemoHeight high, the buttons 18 pixels under it.
TTimeFields makeTimeFields(QWidget *aParent, int aTop, int aMemoHeight);

} // namespace TimeEntryForm
