/*
 * Takes one person through entry and saving as a fixed-size dialog. The caller constructs it with
 * a key, or an empty one for a new person, runs it and checks the result. Inside, buildForm
 * creates the controls with the add helpers, and showPerson and inputPerson carry a PersonRecord
 * into the fields and out again.
 */
#pragma once

#include "contacts/PersonRecords.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TVistaQuadButton;

// Creates or edits one person: kind, company, names, address, telephone,
// e-mail, web address and a remark. Accepted after a successful save; the key
// is then GetPersonID. The project dialog opens it with the kind preset
// (1 contractor, 2 client).
class TDLG_Person final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Person)

public:
    // aArtIndex matters when no stored record is loaded; a loaded person shows its own kind.
    TDLG_Person(QWidget *AOwner, const QString &aPersonID, int aArtIndex);

    QString GetPersonID() const { return FPersonID; }

private Q_SLOTS:
    void Button_SaveClick();
    void Button_CancelClick();
    void Button_MailClick();
    void Button_InternetClick();
    void Button_MapsClick();

private:
    void buildForm();
    QLineEdit *addEdit(const QString &name, const QString &label, const QRect &place);
    // labelPlace is given separately because a label can stand beside its box, as for the kind.
    // With typing, free text is accepted besides the items.
    QComboBox *addComboBox(const QString &name, const QString &label, const QPoint &labelPlace, const QRect &place,
                           const QStringList &items, bool typing);
    TVistaQuadButton *addPictureButton(const QString &name, const QString &hint, const QString &icon,
                                       const QPoint &place);
    void LadePerson();
    void showPerson(const PersonRecord &person);
    PersonRecord inputPerson() const;
    bool CheckInput();
    bool SavePerson();

    // Empty for a new person until its first successful save.
    QString FPersonID;
    // Kept as passed in; LadePerson checks the range before using it.
    int FArtIndex = 0;

    // The control pointers are null until buildForm has run; the dialog owns the controls as their
    // Qt parent.
    QComboBox *ComboBox_Art = nullptr;
    QLineEdit *Edit_Firma = nullptr;
    QComboBox *ComboBox_Anrede = nullptr;
    QComboBox *ComboBox_Titel = nullptr;
    QLineEdit *Edit_Vorname = nullptr;
    QLineEdit *Edit_Nachname = nullptr;
    QLineEdit *Edit_Strasse = nullptr;
    QLineEdit *Edit_Plz = nullptr;
    QLineEdit *Edit_Ort = nullptr;
    TVistaQuadButton *Button_Maps = nullptr;
    QLineEdit *Edit_Zusatz = nullptr;
    QComboBox *ComboBox_Land = nullptr;
    QLineEdit *Edit_Telefon1 = nullptr;
    QLineEdit *Edit_Telefon2 = nullptr;
    QLineEdit *Edit_Mail = nullptr;
    TVistaQuadButton *Button_Mail = nullptr;
    QLineEdit *Edit_Internet = nullptr;
    TVistaQuadButton *Button_Internet = nullptr;
    QPlainTextEdit *Memo_Bemerkung = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
