#pragma once

#include <QDialog>

class QComboBox;
class TVistaQuadButton;

// "Einstellungen": the currency symbol beside money amounts and the rounding
// of working times. Changes only CurrencySymbol and RoundTime, which act on
// everything computed afterwards and reach the settings file at shutdown.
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
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
    TVistaQuadButton *Button_Help = nullptr;
};
