/*
 * Edits four global settings in a dialog of fixed size. FormCreate copies the globals into the
 * widgets and replaces unusable values by defaults; Button_SaveClick checks the currency and then
 * writes all four back together, so cancelling or a rejected entry changes nothing. Besides the
 * button, Ctrl+S and Enter lead to the same save path through KeyPreview and FormKeyDown. The
 * widgets must exist before the connections are made and before FormCreate fills them.
 */
#include "app/Unit_DLG_Settings.h"

#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/KeyPreview.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

using namespace FormParts;

TDLG_Settings::TDLG_Settings(QWidget *parent)
    : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("DLG_Settings"), QStringLiteral("Einstellungen"), QSize(337, 273));
    buildForm();
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Settings::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Settings::Button_CancelClick);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, &TDLG_Settings::Button_HelpClick);
    new KeyPreview(this, [this](int aKey, Qt::KeyboardModifiers aModifiers) { return FormKeyDown(aKey, aModifiers); });
    FormCreate();
}

void TDLG_Settings::buildForm()
{
    QLabel *currencyLabel
        = label(this, QStringLiteral("Label_Currency"), QStringLiteral("Währungseinheit:"), QRect(16, 20, 305, 18));
    ComboBox_Currency = new QComboBox(this);
    ComboBox_Currency->setObjectName(QStringLiteral("ComboBox_Currency"));
    ComboBox_Currency->setEditable(true);
    // An editable box would add every typed symbol to its list on Enter.
    ComboBox_Currency->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Currency->setMaxVisibleItems(10);
    ComboBox_Currency->addItems({QStringLiteral("€"), QStringLiteral("dkr"), QStringLiteral("Ft"), QStringLiteral("kč"),
                                 QStringLiteral("nkr"), QStringLiteral("sfr"), QStringLiteral("skr"),
                                 QStringLiteral("£"), QStringLiteral("zł")});
    ComboBox_Currency->setGeometry(16, 40, 305, 25);
    currencyLabel->setBuddy(ComboBox_Currency);

    QLabel *roundLabel
        = label(this, QStringLiteral("Label_RoundTime"), QStringLiteral("Arbeitszeiten:"), QRect(16, 84, 305, 18));
    ComboBox_RoundTime = new QComboBox(this);
    ComboBox_RoundTime->setObjectName(QStringLiteral("ComboBox_RoundTime"));
    // The position in this list is the value stored in RoundTime: 0 exact, 1 half hour, 2 full
    // hour. Reordering or inserting entries would change the meaning of settings already saved.
    ComboBox_RoundTime->addItems({QStringLiteral("genauen Wert angeben"), QStringLiteral("auf halbe Stunde runden"),
                                  QStringLiteral("auf ganze Stunde runden")});
    ComboBox_RoundTime->setGeometry(16, 104, 305, 25);
    roundLabel->setBuddy(ComboBox_RoundTime);

    const QString closeToTray = QStringLiteral("Beim Schließen im Infobereich weiterlaufen");
    CheckBox_CloseToTray = new TVistaQuadCheckBox(this);
    CheckBox_CloseToTray->setObjectName(QStringLiteral("CheckBox_CloseToTray"));
    CheckBox_CloseToTray->setStyle(TVistaQuadCheckBox::sFLATBLUE);
    CheckBox_CloseToTray->setCheckSymbol(TVistaQuadCheckBox::sHook);
    CheckBox_CloseToTray->setFont(HouseLook::font(13));
    CheckBox_CloseToTray->setCaption(closeToTray);
    CheckBox_CloseToTray->setAccessibleName(closeToTray);
    CheckBox_CloseToTray->setGeometry(16, 188, 305, 17);
    // "Abwesenheit erfragen nach … Minuten": the number stands between the words.
    QLabel *absenceLabel = label(this, QStringLiteral("Label_Absence"), QStringLiteral("Abwesenheit erfragen nach"),
                                 QRect(16, 151, 170, 18));
    SpinEdit_Absence = new QSpinBox(this);
    SpinEdit_Absence->setObjectName(QStringLiteral("SpinEdit_Absence"));
    // The range has to be set before FormCreate calls setValue, which clamps to it. Qt shows the
    // special text at the minimum, so 0 appears as "nie" and not as a number.
    SpinEdit_Absence->setRange(0, MaxAbsenceMinutes);
    SpinEdit_Absence->setSpecialValueText(QStringLiteral("nie"));
    SpinEdit_Absence->setGeometry(190, 148, 64, 25);
    SpinEdit_Absence->setAccessibleName(QStringLiteral("Abwesenheit erfragen nach Minuten"));
    SpinEdit_Absence->setToolTip(QStringLiteral("0: nie fragen"));
    absenceLabel->setBuddy(SpinEdit_Absence);
    label(this, QStringLiteral("Label_AbsenceUnit"), QStringLiteral("Minuten"), QRect(262, 151, 59, 18));

    Button_Help = helpButton(this, QRect(16, 233, 24, 24));
    Button_Save = quadButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"), QRect(127, 233, 94, 24));
    Button_Save->setDefault(true);
    Button_Cancel
        = quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"), QRect(227, 233, 94, 24));
    Button_Cancel->setCancel(true);
    // Qt's default tab order follows creation, and the check box was created before the spin box
    // although it stands below it (y 188 against 148). These calls make Tab follow the order on
    // screen.
    setTabOrder(ComboBox_Currency, ComboBox_RoundTime);
    setTabOrder(ComboBox_RoundTime, SpinEdit_Absence);
    setTabOrder(SpinEdit_Absence, CheckBox_CloseToTray);
}

void TDLG_Settings::FormCreate()
{
    // A symbol of blanks only counts as missing and is shown as "€"; the global itself changes
    // only on saving.
    const QString currency = CurrencySymbol.trimmed().isEmpty() ? QStringLiteral("€") : CurrencySymbol;
    // Sets the text without looking for it in the list, so a symbol of the user's own, such as
    // "CHF", is shown as well.
    ComboBox_Currency->setEditText(currency);
    // A value outside the list falls back to the exact time: 7 selects entry 0, while 2 is kept.
    ComboBox_RoundTime->setCurrentIndex(RoundTime >= 0 && RoundTime <= 2 ? RoundTime : 0);
    CheckBox_CloseToTray->setChecked(CloseToTray);
    SpinEdit_Absence->setValue(AbsenceMinutes);
}

bool TDLG_Settings::FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers)
{
    // Only Ctrl is tested, so Ctrl+Shift+S saves too. The Enter case below demands that no
    // modifier is held.
    if (aKey == Qt::Key_S && aModifiers.testFlag(Qt::ControlModifier)) {
        Button_SaveClick();
        return true;
    }
    // The currency box's edit would take Enter for itself; a focused button
    // keeps it for its own click.
    if ((aKey == Qt::Key_Return || aKey == Qt::Key_Enter) && aModifiers == Qt::NoModifier
        && !qobject_cast<TVistaQuadButton *>(focusWidget())) {
        // The key counts as handled even when the save is refused for want of a currency, so it
        // does not travel on to the edit.
        Button_SaveClick();
        return true;
    }
    return false;
}

void TDLG_Settings::Button_SaveClick()
{
    // Trimmed before the test and before storing: a lone blank is refused, and " CHF " is saved as
    // "CHF".
    const QString currency = ComboBox_Currency->currentText().trimmed();
    if (currency.isEmpty()) {
        platform().messageDlg(QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n"
                                             "Währungseinheit muss angegeben werden!"),
                              mtInformation, mbOK);
        // Returns before the first assignment, so none of the four settings changes and the dialog
        // stays open for a correction.
        return;
    }
    CurrencySymbol = currency;
    RoundTime = ComboBox_RoundTime->currentIndex();
    CloseToTray = CheckBox_CloseToTray->Checked();
    // The spin box keeps this between 0 and MaxAbsenceMinutes, so it needs no check of its own.
    AbsenceMinutes = SpinEdit_Absence->value();
    accept();
}

void TDLG_Settings::Button_CancelClick()
{
    reject();
}

void TDLG_Settings::Button_HelpClick()
{
    platform().showHelp(HelpFolder(), htSettings);
}
