#pragma once

#include <QDialog>

class TBRVDsgEdit;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// "Datenverzeichnis": the folder in which the program looks for its database
// at the next start. Confirming stores the choice and asks the caller to end
// the program (programMustEnd); the database file itself is not moved.
class TDLG_DBPath final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_DBPath)

public:
    explicit TDLG_DBPath(QWidget *parent = nullptr);

    // True once the choice was taken over: the program must end now.
    bool programMustEnd() const { return FProgramMustEnd; }

private Q_SLOTS:
    void Button_OKClick();
    void Button_CancelClick();
    void Button_DBPathChangeClick();
    void Button_HelpClick();
    void Edit_DBPathChange();
    void updateButtons();

private:
    void buildForm();
    void FormCreate();

    bool FProgramMustEnd = false;
    TVistaQuadCheckBox *CheckBox_Default = nullptr;
    TVistaQuadCheckBox *CheckBox_Other = nullptr;
    TBRVDsgEdit *Edit_DBPath = nullptr;
    TVistaQuadButton *Button_DBPathChange = nullptr;
    TVistaQuadButton *Button_OK = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
    TVistaQuadButton *Button_Help = nullptr;
};
