#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDateEdit;
class QDialog;
class QPlainTextEdit;
class QTimeEdit;
class QWidget;
class TVistaQuadButton;
struct TimeEntry;

// The parts both time-entry dialogs are made of, built the same way so that
// the two look and read alike to people and screen readers.
namespace TimeEntryForm {

// "Speichern" of both dialogs: the failed checks in one message, or save,
// which closes dialog with OK when it succeeds; a save that fails keeps the
// dialog open with "Die Daten konnten nicht gespeichert werden!", and a
// database error goes to the program's error display. An entry that overlaps
// stored ones (other than ownID, the one being edited) is written only after
// "Trotzdem speichern"; "Zurück" keeps the dialog open.
void checkAndSave(QDialog &dialog, const QStringList &failed, const TimeEntry &entry, const QString &ownID,
                  const std::function<bool()> &save);

// The fields both dialogs share, from "Start:" to the buttons, with their
// labels, created in the order of the Tab key.
struct TimeFields {
    QDateEdit *DatePicker_Start = nullptr;
    QTimeEdit *TimePicker_Start = nullptr;
    QDateEdit *DatePicker_Ende = nullptr;
    QTimeEdit *TimePicker_Ende = nullptr;
    QTimeEdit *TimePicker_Pause = nullptr;
    QPlainTextEdit *Memo_Taetigkeiten = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;

    // The entry the fields show, for the task aufgabeID.
    TimeEntry entry(const QString &aufgabeID) const;
};
// The start and end pickers' top at top; the rows below follow 52 pixels
// apart, the memo memoHeight high, the buttons 18 pixels under it.
TimeFields makeTimeFields(QWidget *parent, int top, int memoHeight);

} // namespace TimeEntryForm
