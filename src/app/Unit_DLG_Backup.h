#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class TVistaQuadButton;

// "Datensicherung": keeps one backup copy of the database in a folder the user
// chooses and copies it back. After a restore the caller ends the program
// (programMustEnd), because the data is taken over at the next start.
class TDLG_Backup final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Backup)

public:
    explicit TDLG_Backup(QWidget *parent = nullptr);

    bool programMustEnd() const { return FProgramMustEnd; }

private Q_SLOTS:
    void Button_BackupClick();
    void Button_RestoreClick();
    void Button_BackupPathClick();
    void Button_HelpClick();
    void Button_CancelClick();
    void Edit_BackupPathChange();
    void updateButtons();

private:
    void buildForm();
    void FormCreate();
    void SetControlsEnabled(bool aEnabled);
    bool DoBackup();
    bool DoRestore();

    bool FProgramMustEnd = false;
    QLineEdit *Edit_BackupPath = nullptr;
    QLabel *Label_Backup = nullptr;
    QLabel *Label_BackupDate = nullptr;
    TVistaQuadButton *Button_BackupPath = nullptr;
    TVistaQuadButton *Button_Help = nullptr;
    TVistaQuadButton *Button_Backup = nullptr;
    TVistaQuadButton *Button_Restore = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
