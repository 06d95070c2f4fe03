#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// "Einstellungen": the currency symbol beside money amounts, the rounding of
// working times, after how many minutes without input the running tracking
// asks about the time away, and whether closing the window keeps a tracking
// running in the panel. Changes only CurrencySymbol, RoundTime, AbsenceMinutes
// and CloseToTray, which act on everything that follows and reach the settings
// file at shutdown.
class TDLG_Settings final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Settings)

public:
    explicit TDLG_Settings(QWidget *parent = nullptr);

private Q_SLOTS:
    void Button_SaveClick();
    void Button_CancelClick();
    void Button_HelpClick();

private:
    void buildForm();
    void FormCreate();
    bool FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers);

    QComboBox *ComboBox_Currency = nullptr;
    QComboBox *ComboBox_RoundTime = nullptr;
    TVistaQuadCheckBox *CheckBox_CloseToTray = nullptr;
    QSpinBox *SpinEdit_Absence = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
    TVistaQuadButton *Button_Help = nullptr;
};
