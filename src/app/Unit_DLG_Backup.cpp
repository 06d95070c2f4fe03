/*
 * Lets the user pick a folder, copy the database into it and copy it back. The folder and the time
 * of the last backup live in the shared variables BackupPath and BackupDate: FormCreate shows
 * them, and the two action handlers write the folder back before the work starts, because DoBackup
 * and DoRestore read BackupPath and not the field. Each action asks first, locks the controls,
 * runs to its end within the click and closes the dialog only on success. A change of the folder
 * text passes through Edit_BackupPathChange, which decides whether the two actions can be clicked.
 */
#include "app/Unit_DLG_Backup.h"

#include "app/DatabaseBackup.h"
#include "app/ProgramEnd.h"
#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/TBusyCursor.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace FormParts;

TDLG_Backup::TDLG_Backup(QWidget *parent)
    : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("DLG_Backup"), QStringLiteral("Datensicherung"), QSize(505, 345));
    buildForm();
    // The controls exist only after buildForm; before it these pointers are null.
    connect(Button_Backup, &TVistaQuadButton::OnClick, this, &TDLG_Backup::Button_BackupClick);
    connect(Button_Restore, &TVistaQuadButton::OnClick, this, &TDLG_Backup::Button_RestoreClick);
    connect(Button_BackupPath, &TVistaQuadButton::OnClick, this, &TDLG_Backup::Button_BackupPathClick);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, &TDLG_Backup::Button_HelpClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Backup::Button_CancelClick);
    connect(Edit_BackupPath, &QLineEdit::textChanged, this, &TDLG_Backup::Edit_BackupPathChange);
    FormCreate();
}

void TDLG_Backup::buildForm()
{
    headerBand(this, QStringLiteral("Panel_Top"), 73, 48, QStringLiteral("document-save"),
               QStringLiteral("Daten sichern und wiederherstellen"),
               QStringLiteral("Sichern Sie Ihre Daten, um Datenverluste zu vermeiden"));
    label(this, QStringLiteral("Label_Backup_Info"),
          QStringLiteral("Bitte wählen Sie das Verzeichnis, in das die zu sichernden Daten kopiert werden sollen. Aus "
                         "diesem Verzeichnis erfolgt später auch die Daten- Wiederherstellung."),
          QRect(16, 89, 473, 54), true);

    QLabel *pathLabel = label(this, QStringLiteral("Label_BackupPath"),
                              QStringLiteral("Verzeichnis der Datensicherung:"), QRect(16, 151, 473, 18));
    Edit_BackupPath = new QLineEdit(this);
    Edit_BackupPath->setObjectName(QStringLiteral("Edit_BackupPath"));
    // The path changes only through the folder dialog or FormCreate, not by typing. With click
    // focus Tab passes over the field, while its text can still be selected and copied with the
    // mouse.
    Edit_BackupPath->setReadOnly(true);
    Edit_BackupPath->setFocusPolicy(Qt::ClickFocus);
    QPalette colours = Edit_BackupPath->palette();
    colours.setColor(QPalette::Base, HouseLook::color(HouseLook::PathBack));
    Edit_BackupPath->setPalette(colours);
    Edit_BackupPath->setGeometry(16, 171, 473, 24);
    pathLabel->setBuddy(Edit_BackupPath);

    Button_BackupPath = quadButton(this, QStringLiteral("Button_BackupPath"), QStringLiteral("Verzeichnis wählen"),
                                   QRect(16, 203, 150, 24));

    Label_Backup = label(this, QStringLiteral("Label_Backup"), QStringLiteral("Letzte Datensicherung:"),
                         QRect(16, 247, 150, 18));
    Label_BackupDate = label(this, QStringLiteral("Label_BackupDate"), QString(), QRect(170, 247, 319, 18));
    Label_Backup->setBuddy(Label_BackupDate);

    // The bottom row keeps a margin of 16 in the 505 wide dialog and gaps of 6 between the three
    // right buttons: 143 + 130 + 6 = 279, 279 + 120 + 6 = 405, 405 + 84 = 489 = 505 - 16. A wider
    // caption means moving its neighbours too.
    Button_Help = helpButton(this, QRect(16, 305, 24, 24));
    Button_Backup = quadButton(this, QStringLiteral("Button_Backup"), QStringLiteral("Datenbank sichern"),
                               QRect(143, 305, 130, 24), QStringLiteral("Datensicherung starten"));
    Button_Restore = quadButton(this, QStringLiteral("Button_Restore"), QStringLiteral("Wiederherstellen"),
                                QRect(279, 305, 120, 24), QStringLiteral("Gesicherte Daten ins Programm übernehmen"));
    Button_Cancel
        = quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"), QRect(405, 305, 84, 24));
    Button_Cancel->setCancel(true);
}

void TDLG_Backup::FormCreate()
{
    Edit_BackupPath->setText(BackupPath);
    Label_BackupDate->setText(BackupDate + QStringLiteral(" Uhr"));
    // Setting an empty path on the still empty field emits no textChanged, so the slot is called
    // directly; otherwise both actions would stay enabled without a folder.
    Edit_BackupPathChange();
}

void TDLG_Backup::SetControlsEnabled(bool aEnabled)
{
    const QList<QWidget *> controls = {Edit_BackupPath, Button_BackupPath, Button_Help,  Button_Backup,
                                       Button_Restore,  Button_Cancel,     Label_Backup, Label_BackupDate};
    for (QWidget *control : controls)
        control->setEnabled(aEnabled);
    // Back in use, the two buttons follow the folder again.
    if (aEnabled)
        updateButtons();
    // The copying that follows blocks the event loop, so the disabled look has to be painted at
    // once and not by a queued update.
    repaint();
}

// Returns true only for bsOk. Any other step is reported to the user here, so the caller only has
// to unlock the controls.
bool TDLG_Backup::DoBackup()
{
    TBusyCursor busy;
    const BackupStep step = BackupDatabase(DataFolder, BackupPath);
    if (step == BackupStep::bsOk)
        return true;
    platform().messageDlg(BackupStepMessage(step), mtError, mbOK);
    return false;
}

bool TDLG_Backup::DoRestore()
{
    TBusyCursor busy;
    const BackupStep step = RestoreDatabase(DataFolder, BackupPath);
    if (step == BackupStep::bsOk)
        return true;
    platform().messageDlg(BackupStepMessage(step), mtError, mbOK);
    return false;
}

void TDLG_Backup::Button_BackupClick()
{
    if (platform().messageDlg(QStringLiteral("Soll die Datensicherung jetzt durchgeführt werden?"), mtConfirmation,
                              mbOK | mbCancel)
        != mrOk)
        return;
    // The folder is taken over before the copy and stays so even if that fails; leaving by Cancel
    // keeps the former BackupPath.
    BackupPath = Edit_BackupPath->text();
    SetControlsEnabled(false);
    if (DoBackup()) {
        // Only a successful backup moves the date on. The text is stored without " Uhr", which
        // FormCreate appends for display.
        BackupDate = platform().now().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        platform().messageDlg(QStringLiteral("Die Datensicherung wurde erfolgreich abgeschlossen."), mtInformation,
                              mbOK);
        accept();
    }
    // Also runs after accept(), which does not leave the method. After a failure the dialog stays
    // open for another try.
    SetControlsEnabled(true);
}

void TDLG_Backup::Button_RestoreClick()
{
    if (platform().messageDlg(QStringLiteral("Beim Wiederherstellen werden die aktuellen Daten überschrieben!"),
                              mtInformation, mbOK | mbCancel)
        != mrOk)
        return;
    // Asked before any data is overwritten, since a successful restore obliges the program to end.
    if (!MayEndProgram())
        return;
    BackupPath = Edit_BackupPath->text();
    SetControlsEnabled(false);
    if (DoRestore()) {
        platform().messageDlg(QStringLiteral("Das Wiederherstellen der Daten war erfolgreich. Zur Datenübernahme muss "
                                             "das Programm neu gestartet werden."),
                              mtInformation, mbOK);
        // Set before accept(), so that the caller finds it when the dialog returns. The controls
        // stay locked on this path.
        FProgramMustEnd = true;
        accept();
        return;
    }
    SetControlsEnabled(true);
}

void TDLG_Backup::Button_BackupPathClick()
{
    const QString folder = platform().chooseFolder(QStringLiteral("Verzeichnis wählen..."), Edit_BackupPath->text());
    // An empty result leaves the present folder as it is. A new text reaches the tooltip and the
    // buttons through textChanged.
    if (!folder.isEmpty())
        Edit_BackupPath->setText(QDir::toNativeSeparators(folder));
}

void TDLG_Backup::Button_HelpClick()
{
    platform().showHelp(HelpFolder(), htBackup);
}

void TDLG_Backup::Button_CancelClick()
{
    reject();
}

void TDLG_Backup::Edit_BackupPathChange()
{
    Edit_BackupPath->setToolTip(Edit_BackupPath->text());
    updateButtons();
}

void TDLG_Backup::updateButtons()
{
    // Blanks alone count as no folder, but the path itself is handed on untrimmed.
    const bool chosen = !Edit_BackupPath->text().trimmed().isEmpty();
    Button_Backup->setEnabled(chosen);
    Button_Restore->setEnabled(chosen);
}
