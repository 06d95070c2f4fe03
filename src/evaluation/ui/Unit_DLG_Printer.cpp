/*
 * Lays out the printer choice dialog at fixed coordinates and ties it to the program-wide
 * PrinterIndex. The constructor builds the widgets, connects them and fills the combo box last, so
 * the slots already have every control they read. Printing stores the chosen index and accepts,
 * cancelling only rejects, and the settings button works on the selected printer while the dialog
 * stays open.
 */
#include "evaluation/ui/Unit_DLG_Printer.h"

#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "evaluation/PrinterChoice.h"
#include "evaluation/ui/ProgramPrinter.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr QSize ClientSize(345, 145);

TVistaQuadButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place)
{
    return FormParts::quadButton(parent, name, caption, place);
}

} // namespace

TDLG_Printer::TDLG_Printer(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("DLG_Printer"));
    setWindowTitle(QStringLiteral("Drucken"));
    buildForm();
    connect(Button_Print, &TVistaQuadButton::OnClick, this, &TDLG_Printer::Button_PrintClick);
    connect(Button_Setup, &TVistaQuadButton::OnClick, this, &TDLG_Printer::Button_SetupClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Printer::Button_CancelClick);
    connect(ComboBox_Printer, &QComboBox::currentIndexChanged, this, &TDLG_Printer::updateButtons);
    FormCreate();
}

void TDLG_Printer::buildForm()
{
    setFixedSize(ClientSize);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);

    Label_Info = new QLabel(QStringLiteral("Drucker wählen:"), this);
    Label_Info->setObjectName(QStringLiteral("Label_Info"));
    Label_Info->move(16, 18);
    Label_Info->adjustSize();

    ComboBox_Printer = new QComboBox(this);
    ComboBox_Printer->setObjectName(QStringLiteral("ComboBox_Printer"));
    ComboBox_Printer->setEditable(false);
    ComboBox_Printer->setMaxVisibleItems(12);
    ComboBox_Printer->setGeometry(16, 39, 313, 23);

    Button_Setup
        = makeButton(this, QStringLiteral("Button_Setup"), QStringLiteral("Einstellungen"), QRect(16, 97, 114, 24));
    Button_Print = makeButton(this, QStringLiteral("Button_Print"), QStringLiteral("Drucken"), QRect(136, 97, 90, 24));
    Button_Cancel
        = makeButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"), QRect(232, 97, 97, 24));
    Button_Cancel->setCancel(true);
}

void TDLG_Printer::FormCreate()
{
    // PrinterIndex goes in as the earlier choice, and the list comes back with the entry to
    // preselect.
    const PrinterChoice::PrinterList printers = PrinterChoice::loadPrinterList(PrinterIndex);
    ComboBox_Printer->addItems(printers.names);
    ComboBox_Printer->setCurrentIndex(printers.selected);
    // Needed although the combo box is connected: with no printers the index stays at -1, no
    // change is signalled, and the settings button would stay enabled.
    updateButtons();
}

void TDLG_Printer::Button_PrintClick()
{
    // Stored before accept(), because the caller reads PrinterIndex as soon as the dialog has
    // ended.
    PrinterIndex = PrinterChoice::chosenPrinterIndex(ComboBox_Printer->currentIndex(), ComboBox_Printer->count());
    accept();
}

// The settings go straight onto the program's printer, whichever way this
// dialog ends: they are the chosen printer's settings for the following jobs.
void TDLG_Printer::Button_SetupClick()
{
    const int entry = ComboBox_Printer->currentIndex();
    if (entry < 0)
        return;
    // Selecting first makes ProgramPrinter() the printer whose name is passed with it; in the
    // other order the settings would go to the printer selected before.
    SelectProgramPrinter(entry);
    platform().printerSetup(ProgramPrinter(), ComboBox_Printer->itemText(entry));
}

void TDLG_Printer::Button_CancelClick()
{
    reject();
}

void TDLG_Printer::updateButtons()
{
    // The index is -1 for an empty list; entry 0 is a real printer and counts as chosen.
    const bool chosen = ComboBox_Printer->currentIndex() >= 0;
    if (Button_Setup->isEnabled() != chosen)
        Button_Setup->setEnabled(chosen);
}
