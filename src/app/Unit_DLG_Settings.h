#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;
class TVistaQuadButton;

// "Einstellungen": the currency symbol beside money amounts, the rounding
// of working times and after how many minutes without input the running
// tracking asks about the time away. Changes only CurrencySymbol, RoundTime
// and AbsenceMinutes, which act at once and reach the settings file at
// shutdown.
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
    void BuildForm();
    void FormCreate();
    bool FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers);

    QComboBox *ComboBox_Currency = nullptr;
    QComboBox *ComboBox_RoundTime = nullptr;
    QSpinBox *SpinEdit_Absence = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
    TVistaQuadButton *Button_Help = nullptr;
};
