#pragma once

#include "projects/AufgabeRecords.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// Creates (empty task key) or edits one task: its project, name, description,
// due date and completion date; a new task starts in the project aProjektID.
// Accepted after a successful save; the keys are then GetAufgabeID and the
// chosen project's GetProjektID.
class TDLG_Aufgabe final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Aufgabe)

public:
    TDLG_Aufgabe(QWidget *AOwner, const QString &aProjektID, const QString &aAufgabeID);

    QString GetAufgabeID() const { return FAufgabeID; }
    QString GetProjektID() const { return FProjektID; }

private Q_SLOTS:
    void Button_SaveClick();
    void Button_CancelClick();
    void updatePickers();

private:
    void buildForm();
    TVistaQuadCheckBox *addDateRow(const QString &kind, const QString &caption, int top, QDateEdit *&picker);
    void LadeProjekte();
    void SelectProjekt(const QString &aProjektID);
    QString GetSelectedProjektID() const;
    void LadeAufgabe();
    void ShowDate(TVistaQuadCheckBox *box, QDateEdit *picker, const std::optional<QDate> &date);
    AufgabeRecord inputAufgabe() const;
    bool CheckInput();
    bool SaveAufgabe();

    QString FProjektID;
    QString FAufgabeID;

    QComboBox *ComboBox_Projekt = nullptr;
    QLineEdit *Edit_Bezeichnung = nullptr;
    QPlainTextEdit *Memo_Beschreibung = nullptr;
    TVistaQuadCheckBox *CheckBox_Termin = nullptr;
    QDateEdit *DateTimePicker_Termin = nullptr;
    TVistaQuadCheckBox *CheckBox_Fertig = nullptr;
    QDateEdit *DateTimePicker_Fertig = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
