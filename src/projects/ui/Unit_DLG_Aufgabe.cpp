/*
 * Shows a form for one task and writes it to the database when the user saves. The constructor
 * builds the controls, fills the project list and then the fields; that order matters because
 * choosing the task's project needs a filled list. Saving runs from the click through the input
 * check and the record built from the controls to the store, and the dialog closes as accepted
 * once the store reports success. FAufgabeID decides between new and existing, and it takes the
 * stored key after a save so that the caller can read it back.
 */
#include "projects/ui/Unit_DLG_Aufgabe.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "ui/ProjectChoices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace FormParts;
using namespace ProjectChoices;

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

TDLG_Aufgabe::TDLG_Aufgabe(QWidget *AOwner, const QString &aProjektID, const QString &aAufgabeID)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FProjektID(aProjektID)
    , FAufgabeID(aAufgabeID)
{
    setObjectName(QStringLiteral("DLG_Aufgabe"));
    // An empty key means a new task, here for the title and later in the save.
    setWindowTitle(aAufgabeID.isEmpty() ? QStringLiteral("Neue Aufgabe") : QStringLiteral("Aufgabe bearbeiten"));
    // The controls must exist before the connects and the two loads below, which use their
    // pointers.
    buildForm();
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Aufgabe::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Aufgabe::Button_CancelClick);
    // Each picker is usable exactly while its box is ticked.
    connect(CheckBox_Termin, &TVistaQuadCheckBox::OnChangeCheck, this, &TDLG_Aufgabe::updatePickers);
    connect(CheckBox_Fertig, &TVistaQuadCheckBox::OnChangeCheck, this, &TDLG_Aufgabe::updatePickers);
    // Projects come first: LadeAufgabe selects one of them by its key.
    LadeProjekte();
    LadeAufgabe();
}

// Builds one line of the form, a check box with its date picker. The box is the return value and
// the picker comes back through the reference, so one call sets both members. The kind goes into
// both object names: "Termin" gives CheckBox_Termin and DateTimePicker_Termin.
TVistaQuadCheckBox *TDLG_Aufgabe::addDateRow(const QString &kind, const QString &caption, int top, QDateEdit *&picker)
{
    auto *box = new TVistaQuadCheckBox(this);
    box->setObjectName(QStringLiteral("CheckBox_") + kind);
    box->setStyle(TVistaQuadCheckBox::sFLATBLUE);
    box->setCheckSymbol(TVistaQuadCheckBox::sCross);
    box->setFont(HouseLook::font(13));
    box->setCaption(caption);
    box->setAccessibleName(caption);
    // The box is 17 high beside a picker of 23, so it starts 4 lower to sit near the middle: for
    // top 272 it covers 276 to 293 and the picker 272 to 295.
    box->setGeometry(16, top + 4, 130, 17);
    picker = datePicker(this, QStringLiteral("DateTimePicker_") + kind, QRect(155, top, 110, 23));
    // The picker has no label of its own, so it takes the box's caption as its accessible name.
    picker->setAccessibleName(caption);
    return box;
}

void TDLG_Aufgabe::buildForm()
{
    setFixedSize(458, 409);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);

    ComboBox_Projekt = dropDownList(this, QStringLiteral("ComboBox_Projekt"), QRect(16, 40, 425, 23), 16);
    FormParts::buddyLabel(this, QStringLiteral("Label_Projekt"), QStringLiteral("Projekt:"), QPoint(16, 18),
                          ComboBox_Projekt, 15);
    Edit_Bezeichnung = new QLineEdit(this);
    Edit_Bezeichnung->setObjectName(QStringLiteral("Edit_Bezeichnung"));
    Edit_Bezeichnung->setGeometry(16, 104, 425, 23);
    FormParts::buddyLabel(this, QStringLiteral("Label_Bezeichnung"), QStringLiteral("Bezeichnung:"), QPoint(16, 84),
                          Edit_Bezeichnung, 15);
    Memo_Beschreibung = memo(this, QStringLiteral("Memo_Beschreibung"), QRect(16, 168, 425, 73));
    FormParts::buddyLabel(this, QStringLiteral("Label_Beschreibung"), QStringLiteral("Beschreibung:"), QPoint(16, 146),
                          Memo_Beschreibung, 15);
    CheckBox_Termin
        = addDateRow(QStringLiteral("Termin"), QStringLiteral("Fertigstellung bis"), 272, DateTimePicker_Termin);
    CheckBox_Fertig
        = addDateRow(QStringLiteral("Fertig"), QStringLiteral("Abgeschlossen am"), 311, DateTimePicker_Fertig);
    Button_Save = FormParts::quadButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                        QRect(227, 369, 100, 24));
    Button_Cancel = FormParts::quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                          QRect(333, 369, 100, 24));
    Button_Cancel->setCancel(true);
}

void TDLG_Aufgabe::LadeProjekte()
{
    QList<Choice> choices;
    // A failed query leaves the list with "Bitte wählen..." only.
    RunGuarded([&choices] { choices = LoadProjektChoices(); });
    fillChoices(ComboBox_Projekt, ChoiceKind::Projekt, choices);
}

void TDLG_Aufgabe::SelectProjekt(const QString &aProjektID)
{
    selectChoice(ComboBox_Projekt, aProjektID);
}

QString TDLG_Aufgabe::GetSelectedProjektID() const
{
    return selectedChoice(ComboBox_Projekt);
}

void TDLG_Aufgabe::LadeAufgabe()
{
    // Stays empty when the load fails or finds nothing, and the form then starts from a blank
    // record.
    std::optional<AufgabeRecord> stored;
    RunGuarded([this, &stored] { stored = LoadAufgabeRecord(FAufgabeID); });
    AufgabeRecord aufgabe = stored.value_or(AufgabeRecord {});
    // Without a stored task the project handed to the constructor is preselected; a stored task
    // brings its own project, whatever the caller passed.
    if (!stored)
        aufgabe.ProjektID = FProjektID;
    SelectProjekt(aufgabe.ProjektID);
    Edit_Bezeichnung->setText(aufgabe.Bezeichnung);
    Memo_Beschreibung->setPlainText(aufgabe.Beschreibung);
    ShowDate(CheckBox_Termin, DateTimePicker_Termin, aufgabe.Termin);
    ShowDate(CheckBox_Fertig, DateTimePicker_Fertig, aufgabe.Fertig);
    // Called directly so that the pickers match their boxes even if setting a tick to the value it
    // already had raised no signal.
    updatePickers();
}

// Shows an optional date as a tick plus a picker value. With no date the picker gets today, so
// ticking the box later offers the current day as a start.
void TDLG_Aufgabe::ShowDate(TVistaQuadCheckBox *aBox, QDateEdit *aPicker, const std::optional<QDate> &aDate)
{
    aBox->setChecked(aDate.has_value());
    aPicker->setDate(aDate.value_or(platform().now().date()));
}

// Serves both boxes, so it compares both pairs and changes the one that differs: ticking
// "Fertigstellung bis" enables its picker and leaves the other as it was.
void TDLG_Aufgabe::updatePickers()
{
    if (DateTimePicker_Termin->isEnabled() != CheckBox_Termin->Checked())
        DateTimePicker_Termin->setEnabled(CheckBox_Termin->Checked());
    if (DateTimePicker_Fertig->isEnabled() != CheckBox_Fertig->Checked())
        DateTimePicker_Fertig->setEnabled(CheckBox_Fertig->Checked());
}

// Gathers the controls into a record without checking them; CheckInput has to run first.
AufgabeRecord TDLG_Aufgabe::inputAufgabe() const
{
    AufgabeRecord aufgabe;
    aufgabe.ProjektID = GetSelectedProjektID();
    aufgabe.Bezeichnung = Edit_Bezeichnung->text();
    aufgabe.Beschreibung = Memo_Beschreibung->toPlainText();
    // An unticked box leaves the date empty, although its disabled picker still holds one. Reading
    // the picker regardless would store a date the user did not set.
    if (CheckBox_Termin->Checked())
        aufgabe.Termin = DateTimePicker_Termin->date();
    if (CheckBox_Fertig->Checked())
        aufgabe.Fertig = DateTimePicker_Fertig->date();
    return aufgabe;
}

// Collects the failures first and shows them in one message, so the user sees both at once. With
// project and name missing, the text is the heading, a blank line and two lines.
bool TDLG_Aufgabe::CheckInput()
{
    QStringList failed;
    // Index 0 is the "Bitte wählen..." entry and -1 means no entry at all, so a real project
    // starts at 1.
    if (ComboBox_Projekt->currentIndex() <= 0)
        failed << QStringLiteral("Es wurde kein Projekt gewählt!");
    // Blanks count as a name: it is taken as typed.
    if (Edit_Bezeichnung->text().isEmpty())
        failed << QStringLiteral("Es wurde keine Bezeichnung angegeben!");
    if (failed.isEmpty())
        return true;
    QString text = QStringLiteral("Folgende Angaben sind fehlerhaft:") + CrLf + CrLf;
    for (const QString &line : failed)
        text += line + CrLf;
    platform().messageDlg(text, mtInformation, mbOK);
    return false;
}

// Returns true when the row was stored. Database errors are not caught here; they pass to the
// RunGuarded in Button_SaveClick.
bool TDLG_Aufgabe::SaveAufgabe()
{
    const AufgabeRecord aufgabe = inputAufgabe();
    const SaveResult result = SaveAufgabeRecord(FAufgabeID, aufgabe);
    // Some outcomes have a text of their own and are reported here; an empty text means there is
    // nothing specific to say.
    const QString specific = SaveFailureText(result.outcome, QStringLiteral("Aufgabe_ID"));
    if (!specific.isEmpty())
        platform().messageDlg(specific, mtError, mbOK);
    if (!result.Saved())
        return false;
    // The keys change after a successful save and not before, so a failed attempt can be repeated
    // with the same key. For a new task this is where it gets its key.
    FAufgabeID = result.ID;
    FProjektID = aufgabe.ProjektID;
    return true;
}

void TDLG_Aufgabe::Button_SaveClick()
{
    if (!CheckInput())
        return;
    // Two results are kept apart: RunGuarded tells whether the save ran through without an error,
    // and this flag whether the row was stored. The dialog closes when both are true.
    bool saved = false;
    // A database error (a locked file) is shown with its own text; the input stays.
    if (!RunGuarded([this, &saved] { saved = SaveAufgabe(); }))
        return;
    if (!saved) {
        // Reached when the save ran without a database error but stored nothing; the dialog stays
        // open with the input.
        platform().messageDlg(QStringLiteral("Die Daten konnten nicht gespeichert werden!"), mtError, mbOK);
        return;
    }
    accept();
}

void TDLG_Aufgabe::Button_CancelClick()
{
    // Nothing has been written at this point: a save that succeeds closes the dialog itself.
    reject();
}
