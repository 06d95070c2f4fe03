#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class KeyPreview;
class TVistaQuadButton;

// Links a file to the project aProjektID (empty document key) or edits such a
// link: a name and the file's full path; the file itself stays where it is.
// Accepted after a successful save; the key is then GetDokumentID.
class TDLG_Dokument final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Dokument)

public:
    TDLG_Dokument(QWidget *AOwner, const QString &aDokumentID, const QString &aProjektID);

    QString GetDokumentID() const { return FDokumentID; }

private Q_SLOTS:
    void Button_DateiClick();
    void Button_HelpClick();
    void Button_SaveClick();
    void Button_CancelClick();

private:
    void buildForm();
    void buildHeader();
    void LadeDokument();
    void showDatei();
    bool CheckInput();
    bool SaveDokument();
    bool FormKeyDown(int aKey, Qt::KeyboardModifiers aShift);

    QString FDokumentID;
    QString FProjektID;
    QString FDatei;

    QLabel *Label_Titel = nullptr;
    QLineEdit *Edit_Bezeichnung = nullptr;
    QLineEdit *Edit_Datei = nullptr;
    TVistaQuadButton *Button_Datei = nullptr;
    TVistaQuadButton *Button_Help = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
    KeyPreview *FKeys = nullptr;
};
