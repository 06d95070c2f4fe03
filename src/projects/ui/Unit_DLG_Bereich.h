#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TVistaQuadButton;

// Creates or edits one area: its name and description. Accepted after a
// successful save; the key is then GetBereichID. The area list and the
// project dialog open it.
class TDLG_Bereich final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Bereich)

public:
    TDLG_Bereich(QWidget *AOwner, const QString &aBereichID);

    QString GetBereichID() const { return FBereichID; }

private Q_SLOTS:
    void Button_SaveClick();
    void Button_CancelClick();

private:
    void buildForm();
    void LadeBereich();
    bool CheckInput();
    bool SaveBereich();

    QString FBereichID;

    QLineEdit *Edit_Bezeichnung = nullptr;
    QLabel *Label_Beschreibung = nullptr;
    QPlainTextEdit *Memo_Beschreibung = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
