#pragma once

#include "tracking/ui/TimeEntryForm.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QTimeEdit;
class TVistaQuadButton;
struct TimeEntry;

// "Tempulin": turns the tracked time into a time entry. Proposes the tracked
// start, the moment of the stop (now, when there is none) as the end and the
// tracked pause, preselects the task of the last saved tracking, and inserts
// one row into Erfassungen. Accepted after saving, rejected after "Abbrechen"
// or Escape (the tracked time is then dropped).
class TDLG_Tracking final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Tracking)

public:
    explicit TDLG_Tracking(QWidget *parent);

    // Shows the dialog for the stopped period, then ends the period: saved or
    // cancelled, the tracked time leaves the tracker and the settings file.
    static void saveStoppedPeriod(QWidget *owner);

private Q_SLOTS:
    void ComboBox_ProjektClick();
    void Button_SaveClick();
    void Button_CancelClick();

private:
    void buildForm();
    void FormCreate();
    void LadeProjekte();
    void LadeAufgaben();
    void selectLastTask();
    bool saveEntry(const TimeEntry &entry);
    TimeEntry currentEntry() const;
    QString GetSelectedProjektID() const;
    QString GetSelectedAufgabeID() const;

    QComboBox *ComboBox_Projekt = nullptr;
    QComboBox *ComboBox_Aufgabe = nullptr;
    // The fields both time dialogs share, from "Start:" to the buttons.
    TimeEntryForm::TimeFields FFields;
};
