#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class TVistaQuadButton;

// "Drucken": picks one of the system's printers for the following print jobs
// and opens the chosen printer's settings. Accepted after "Drucken", with
// PrinterIndex holding the choice; rejected after "Abbrechen" or Escape, with
// PrinterIndex unchanged.
class TDLG_Printer final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Printer)

public:
    explicit TDLG_Printer(QWidget *parent = nullptr);

private Q_SLOTS:
    void Button_PrintClick();
    void Button_SetupClick();
    void Button_CancelClick();
    void updateButtons();

private:
    void buildForm();
    void FormCreate();

    QLabel *Label_Info = nullptr;
    QComboBox *ComboBox_Printer = nullptr;
    TVistaQuadButton *Button_Setup = nullptr;
    TVistaQuadButton *Button_Print = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
