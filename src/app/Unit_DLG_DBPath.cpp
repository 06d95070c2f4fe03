/*
 * Lets the user choose between the default database folder and another one, and stores the choice
 * in the globals DBPathDefault and DBPathOther. FormCreate copies these into the widgets; nothing
 * is written back until Button_OKClick has checked the folder and MayEndProgram has agreed. Two
 * check boxes in radio mode form the choice, and updateButtons enables the path field and its
 * button to match. After a successful OK the caller finds FProgramMustEnd set, while cancelling
 * leaves both it and the globals untouched.
 */
#include "app/Unit_DLG_DBPath.h"

#include "app/DataFolderChoice.h"
#include "app/ProgramEnd.h"
#include "app/Unit_Startup.h"
#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "controls/lists/BRVDsgEdit.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace FormParts;

namespace {

// Builds one half of the radio pair. The caption doubles as the accessible name, so screen readers
// announce the same words that are drawn.
TVistaQuadCheckBox *radioButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place)
{
    auto *box = new TVistaQuadCheckBox(parent);
    box->setObjectName(name);
    box->RadioCheck = true;
    box->setStyle(TVistaQuadCheckBox::sFLATBLUE);
    box->setCaption(caption);
    box->setGeometry(place);
    box->setAccessibleName(caption);
    return box;
}

} // namespace

TDLG_DBPath::TDLG_DBPath(QWidget *parent)
    : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("DLG_DBPath"), QStringLiteral("Datenverzeichnis"), QSize(561, 361));
    buildForm();
    connect(Button_OK, &TVistaQuadButton::OnClick, this, &TDLG_DBPath::Button_OKClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_DBPath::Button_CancelClick);
    connect(Button_DBPathChange, &TVistaQuadButton::OnClick, this, &TDLG_DBPath::Button_DBPathChangeClick);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, &TDLG_DBPath::Button_HelpClick);
    connect(Edit_DBPath, &QLineEdit::textChanged, this, &TDLG_DBPath::Edit_DBPathChange);
    // Checking either box reports on every box of the pair, this one included.
    connect(CheckBox_Other, &TVistaQuadCheckBox::OnChangeCheck, this, &TDLG_DBPath::updateButtons);
    FormCreate();
}

void TDLG_DBPath::buildForm()
{
    headerBand(this, QStringLiteral("Panel_Top"), 57, 32, QStringLiteral("folder-database"),
               QStringLiteral("Verzeichnis zur Datenbankdatei"));
    label(this, QStringLiteral("Label1"),
          QStringLiteral("Standardmäßig wird die Datenbankdatei im aktuellen Benutzerverzeichnis gespeichert. Sie "
                         "können jedoch auch ein anderes Verzeichnis wählen, um z.B. von mehreren Rechnern auf eine "
                         "zentral abgelegte Datenbankdatei zugreifen zu können."),
          QRect(16, 73, 529, 54), true);
    QLabel *warning = label(this, QStringLiteral("Label2"),
                            QStringLiteral("Bitte beachten Sie, dass ein gleichzeitiger Zugriff mehrerer Instanzen "
                                           "auf die Datenbank Fehler verursachen kann!"),
                            QRect(16, 133, 529, 36), true);
    warning->setFont(HouseLook::font(13, true));
    QPalette colours = warning->palette();
    colours.setColor(QPalette::WindowText, HouseLook::color(HouseLook::Heading));
    warning->setPalette(colours);

    CheckBox_Default = radioButton(this, QStringLiteral("CheckBox_Default"),
                                   QStringLiteral("Benutzerverzeichnis verwenden (Standard)"), QRect(16, 185, 400, 18));
    CheckBox_Other = radioButton(this, QStringLiteral("CheckBox_Other"),
                                 QStringLiteral("Anderes Datenverzeichnis wählen"), QRect(16, 215, 400, 18));

    Edit_DBPath = new TBRVDsgEdit(this);
    Edit_DBPath->setObjectName(QStringLiteral("Edit_DBPath"));
    Edit_DBPath->setBackgroundColor(HouseLook::color(HouseLook::ReadOnlyBack));
    Edit_DBPath->setGeometry(36, 243, 479, 24);
    // Tab skips the field; it takes the focus by mouse click only.
    Edit_DBPath->setFocusPolicy(Qt::ClickFocus);
    Edit_DBPath->setAccessibleName(QStringLiteral("Anderes Datenverzeichnis"));
    // The button shows just a picture, so the hint and the accessible name have to carry its
    // meaning. It starts at x 521, 6 pixels after the field ends (36 + 479 = 515).
    Button_DBPathChange = quadButton(this, QStringLiteral("Button_DBPathChange"), QString(), QRect(521, 243, 24, 24),
                                     QStringLiteral("Verzeichnis wählen"));
    Button_DBPathChange->setPicIdle(themePicture(QStringLiteral("folder-open"), 16).toImage());
    Button_DBPathChange->setAccessibleName(QStringLiteral("Verzeichnis wählen"));

    Button_Help = helpButton(this, QRect(16, 321, 24, 24));
    Button_OK = quadButton(this, QStringLiteral("Button_OK"), QStringLiteral("Übernehmen"), QRect(351, 321, 94, 24));
    Button_OK->setDefault(true);
    Button_Cancel
        = quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"), QRect(451, 321, 94, 24));
    Button_Cancel->setCancel(true);
}

void TDLG_DBPath::FormCreate()
{
    (DBPathDefault ? CheckBox_Default : CheckBox_Other)->SetRadioChecked();
    // A stored folder that has vanished is not offered, and the field stays empty. The test for an
    // absolute path comes first because QFileInfo would resolve a relative one against the current
    // working directory.
    if (IsAbsoluteFolder(DBPathOther) && QFileInfo(DBPathOther).isDir())
        Edit_DBPath->setText(DBPathOther);
    // Called directly because textChanged fires only when the text really changes, which it does
    // not if no folder was filled in.
    Edit_DBPathChange();
    updateButtons();
}

void TDLG_DBPath::Button_OKClick()
{
    // Stays empty for the default folder. That meaning is unambiguous further down, since an empty
    // result from UsableDataFolder has already led to the error message and a return.
    QString folder;
    if (!CheckBox_Default->Checked()) {
        folder = UsableDataFolder(Edit_DBPath->text());
        if (folder.isEmpty()) {
            platform().messageDlg(QStringLiteral("Bitte wählen Sie ein gültiges Verzeichnis!"), mtError, mbOK);
            return;
        }
    }
    // Asked before the globals change, so a refusal leaves the stored choice as it was and the
    // dialog open.
    if (!MayEndProgram())
        return;
    if (folder.isEmpty()) {
        // DBPathOther is kept, so the folder chosen earlier can be offered again when the dialog
        // next opens.
        DBPathDefault = true;
    } else {
        DBPathDefault = false;
        DBPathOther = folder;
    }
    platform().messageDlg(QStringLiteral("Zur Übernahme des Datenverzeichnis wird das Programm beendet. Bitte starten "
                                         "Sie das Programm anschließend neu."),
                          mtInformation, mbOK);
    // Must be set before accept, because the caller may read programMustEnd as soon as the dialog
    // has closed.
    FProgramMustEnd = true;
    accept();
}

void TDLG_DBPath::Button_CancelClick()
{
    reject();
}

void TDLG_DBPath::Button_DBPathChangeClick()
{
    const QString folder = platform().chooseFolder(QStringLiteral("Verzeichnis wählen..."), Edit_DBPath->text());
    // An empty result keeps the present path. Setting a new one fires textChanged, which brings
    // the tooltip up to date.
    if (!folder.isEmpty())
        Edit_DBPath->setText(QDir::toNativeSeparators(folder));
}

void TDLG_DBPath::Button_HelpClick()
{
    platform().showHelp(HelpFolder(), htDataFolder);
}

void TDLG_DBPath::Edit_DBPathChange()
{
    // Makes a path readable that is longer than the field.
    Edit_DBPath->setToolTip(Edit_DBPath->text());
}

void TDLG_DBPath::updateButtons()
{
    const bool other = CheckBox_Other->Checked();
    // Disabling does not clear the text, so a path survives switching to the default folder and
    // back.
    Edit_DBPath->setEnabled(other);
    Button_DBPathChange->setEnabled(other);
}
