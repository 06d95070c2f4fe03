/*
 * Declares a modal editor that keeps a project's key and colour as members and its other values in
 * the controls until they are saved. Loading passes from LadeProjekt to showProjekt, saving from
 * Button_SaveClick through CheckInput and inputProjekt to SaveProjekt. The private helpers assume
 * that buildForm has already run.
 */
#pragma once

#include "projects/ProjektRecords.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ColorShape;
class TVistaQuadButton;

// Creates (empty key) or edits one project: its area, client and contractor,
// number, colour, name, hourly rate and description. New areas and persons
// can be made from here and come back selected. Accepted after a successful
// save; the key is then GetProjektID.
class TDLG_Projekt final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Projekt)

public:
    TDLG_Projekt(QWidget *AOwner, const QString &aProjektID);

    // Before a successful save this is the key given to the constructor, so it is empty for a new
    // project that was cancelled.
    QString GetProjektID() const { return FProjektID; }

protected:
    // Watches the rate field only and hands its key presses to Edit_StundenlohnKeyPress.
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void Button_SaveClick();
    void Button_CancelClick();
    void Button_BreichClick();
    void Button_AuftraggeberClick();
    void Button_AuftragnehmerClick();
    void Shape_FarbeMouseUp();

private:
    void buildForm();
    // list and button are references to pointers: the method creates both controls and stores them
    // in the members passed in.
    void addPersonRow(QComboBox *&list, TVistaQuadButton *&button, const QString &kind, const QString &label, int top,
                      const QString &hint);

    void LadeBereiche();
    void SelectBereich(const QString &aBereichID);
    QString GetSelectedBereichID() const;
    void LadePersonen(QComboBox *aComboBox, const QString &aArt);
    void SelectPerson(QComboBox *aComboBox, const QString &aPersonID);
    QString GetSelectedPersonID(const QComboBox *aComboBox) const;
    void LadeProjekt();
    void showProjekt(const ProjektRecord &projekt);
    ProjektRecord inputProjekt() const;
    bool CheckInput();
    bool SaveProjekt();
    void NewPerson(QComboBox *aComboBox, int aArtIndex);
    // True means the key is used up and must not reach the field.
    bool Edit_StundenlohnKeyPress(QKeyEvent *aKey);

    QString FProjektID;
    ColorValue FFarbe = DefaultProjektFarbe;

    // The controls are null until buildForm creates them as children of the dialog, which then
    // owns and deletes them.
    QComboBox *ComboBox_Bereich = nullptr;
    TVistaQuadButton *Button_Breich = nullptr;
    QComboBox *ComboBox_Auftraggeber = nullptr;
    TVistaQuadButton *Button_Auftraggeber = nullptr;
    QComboBox *ComboBox_Auftragnehmer = nullptr;
    TVistaQuadButton *Button_Auftragnehmer = nullptr;
    QLineEdit *Edit_Nummer = nullptr;
    ColorShape *Shape_Farbe = nullptr;
    QLineEdit *Edit_Bezeichnung = nullptr;
    QLineEdit *Edit_Stundenlohn = nullptr;
    QLabel *Label_Currency = nullptr;
    QPlainTextEdit *Memo_Beschreibung = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
