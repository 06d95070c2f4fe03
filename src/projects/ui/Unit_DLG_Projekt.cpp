/*
 * Runs the project dialog: it fills the area and person lists, shows a stored or fresh project,
 * and writes the input back. Data moves as one ProjektRecord, which showProjekt spreads over the
 * controls and inputProjekt gathers again. The lists must be filled before a project is shown,
 * because a selection can only land on an entry already there. Saving runs from CheckInput through
 * SaveProjekt to accept, and each failure on the way leaves the dialog open with its input.
 * FProjektID and FFarbe hold the state that lies in no control.
 */
#include "projects/ui/Unit_DLG_Projekt.h"

#include "contacts/ui/Unit_DLG_Person.h"
#include "controls/FormParts.h"
#include "controls/buttons/ColorShape.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "projects/RateKeyFilter.h"
#include "projects/ui/Unit_DLG_Bereich.h"
#include "ui/ProjectChoices.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace FormParts;
using namespace ProjectChoices;

namespace {

// Kinds of persons as stored in Personen.Art.
const QString ArtAuftragnehmer = QStringLiteral("1");
// NewPerson is given the same kind as a number and turns it into text, so the 2 passed for a
// client and this "2" have to stay equal; likewise 1 for the contractor.
const QString ArtAuftraggeber = QStringLiteral("2");

} // namespace

// The order matters: buildForm creates the controls that the connections and the loading use, and
// LadeProjekt comes last because it selects in the lists filled before it.
TDLG_Projekt::TDLG_Projekt(QWidget *AOwner, const QString &aProjektID)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FProjektID(aProjektID)
{
    setObjectName(QStringLiteral("DLG_Projekt"));
    setWindowTitle(aProjektID.isEmpty() ? QStringLiteral("Neues Projekt") : QStringLiteral("Projekt bearbeiten"));
    buildForm();
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Projekt::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Projekt::Button_CancelClick);
    connect(Button_Breich, &TVistaQuadButton::OnClick, this, &TDLG_Projekt::Button_BreichClick);
    connect(Button_Auftraggeber, &TVistaQuadButton::OnClick, this, &TDLG_Projekt::Button_AuftraggeberClick);
    connect(Button_Auftragnehmer, &TVistaQuadButton::OnClick, this, &TDLG_Projekt::Button_AuftragnehmerClick);
    connect(Shape_Farbe, &ColorShape::clicked, this, &TDLG_Projekt::Shape_FarbeMouseUp);
    // Lets eventFilter see the rate field's key presses before the field itself handles them.
    Edit_Stundenlohn->installEventFilter(this);
    LadeBereiche();
    LadePersonen(ComboBox_Auftraggeber, ArtAuftraggeber);
    LadePersonen(ComboBox_Auftragnehmer, ArtAuftragnehmer);
    LadeProjekt();
}

void TDLG_Projekt::LadeBereiche()
{
    QList<Choice> choices;
    // A failed query leaves the list with "Bitte wählen..." only.
    RunGuarded([&choices] {
        for (const BereichChoice &bereich : LoadBereichChoices())
            choices.append({bereich.Data.BereichID, bereich.Bezeichnung});
    });
    // Stands outside the guarded call, so the list is also rebuilt when the query failed and
    // choices is empty.
    fillChoices(ComboBox_Bereich, ChoiceKind::Bereich, choices);
}

void TDLG_Projekt::SelectBereich(const QString &aBereichID)
{
    selectChoice(ComboBox_Bereich, aBereichID);
}

QString TDLG_Projekt::GetSelectedBereichID() const
{
    return selectedChoice(ComboBox_Bereich);
}

// Serves both person lists; aArt decides which kind of person is offered. After a failed query the
// list is filled from no persons at all.
void TDLG_Projekt::LadePersonen(QComboBox *aComboBox, const QString &aArt)
{
    QList<Choice> choices;
    RunGuarded([&choices, &aArt] { choices = LoadPersonChoices(aArt); });
    fillChoices(aComboBox, ChoiceKind::Person, choices);
}

void TDLG_Projekt::SelectPerson(QComboBox *aComboBox, const QString &aPersonID)
{
    selectChoice(aComboBox, aPersonID);
}

QString TDLG_Projekt::GetSelectedPersonID(const QComboBox *aComboBox) const
{
    return selectedChoice(aComboBox);
}

void TDLG_Projekt::LadeProjekt()
{
    // Stays empty when no record is found or the query fails; the fresh record is shown then, with
    // every field at its default except the rate, which starts as "0,00".
    std::optional<ProjektRecord> stored;
    RunGuarded([this, &stored] { stored = LoadProjektRecord(FProjektID); });
    ProjektRecord fresh;
    fresh.Stundenlohn = QStringLiteral("0,00");
    showProjekt(stored ? *stored : fresh);
}

// Counterpart of inputProjekt: a field added to one must be added to the other, or its value is
// lost between loading and saving.
void TDLG_Projekt::showProjekt(const ProjektRecord &projekt)
{
    SelectBereich(projekt.BereichID);
    SelectPerson(ComboBox_Auftraggeber, projekt.auftraggeberID);
    SelectPerson(ComboBox_Auftragnehmer, projekt.auftragnehmerID);
    Edit_Nummer->setText(projekt.Nummer);
    // The colour's value is kept here; the shape only displays it, and saving reads FFarbe.
    FFarbe = projekt.Farbe;
    Shape_Farbe->setFill(ToQColor(FFarbe));
    Edit_Bezeichnung->setText(projekt.Bezeichnung);
    Edit_Stundenlohn->setText(projekt.Stundenlohn);
    Memo_Beschreibung->setPlainText(projekt.Beschreibung);
}

// Texts are taken exactly as they stand in the fields, the rate too: nothing is trimmed or
// converted to a number here.
ProjektRecord TDLG_Projekt::inputProjekt() const
{
    ProjektRecord projekt;
    projekt.BereichID = GetSelectedBereichID();
    projekt.auftraggeberID = GetSelectedPersonID(ComboBox_Auftraggeber);
    projekt.auftragnehmerID = GetSelectedPersonID(ComboBox_Auftragnehmer);
    projekt.Nummer = Edit_Nummer->text();
    projekt.Farbe = FFarbe;
    projekt.Bezeichnung = Edit_Bezeichnung->text();
    projekt.Stundenlohn = Edit_Stundenlohn->text();
    projekt.Beschreibung = Memo_Beschreibung->toPlainText();
    return projekt;
}

bool TDLG_Projekt::CheckInput()
{
    // Blanks count as a name: it is taken as typed.
    if (!Edit_Bezeichnung->text().isEmpty())
        return true;
    platform().messageDlg(QStringLiteral("Bitte geben Sie eine Bezeichnung an!"), mtInformation, mbOK);
    return false;
}

// Catches nothing itself; Button_SaveClick wraps the call in RunGuarded. A true result means the
// record is stored and FProjektID names it.
bool TDLG_Projekt::SaveProjekt()
{
    const SaveResult result = SaveProjektRecord(FProjektID, inputProjekt());
    // An empty text means there is no special reason to report. The general message in
    // Button_SaveClick follows any unsaved result, whether or not this one was shown.
    const QString specific = SaveFailureText(result.outcome, QStringLiteral("Projekt_ID"));
    if (!specific.isEmpty())
        platform().messageDlg(specific, mtError, mbOK);
    // The key is taken over on success only. After a failed first save it is still empty, so the
    // next attempt creates the project again instead of editing an unknown one.
    if (result.Saved())
        FProjektID = result.ID;
    return result.Saved();
}

void TDLG_Projekt::Button_SaveClick()
{
    if (!CheckInput())
        return;
    // Two results are kept apart: RunGuarded tells whether the call ran through, saved whether the
    // record was stored. Only both together close the dialog.
    bool saved = false;
    // A database error (a locked file) is shown with its own text; the input stays.
    if (!RunGuarded([this, &saved] { saved = SaveProjekt(); }))
        return;
    if (!saved) {
        platform().messageDlg(QStringLiteral("Das Projekt konnten nicht gespeichert werden!"), mtError, mbOK);
        return;
    }
    accept();
}

void TDLG_Projekt::Button_CancelClick()
{
    reject();
}

void TDLG_Projekt::Button_BreichClick()
{
    TDLG_Bereich dialog(this, QString());
    if (platform().execDialog(dialog) != QDialog::Accepted)
        return;
    // Reloading comes first, since the old list has no entry for the new area's key.
    LadeBereiche();
    SelectBereich(dialog.GetBereichID());
}

void TDLG_Projekt::Button_AuftraggeberClick()
{
    NewPerson(ComboBox_Auftraggeber, 2);
}

void TDLG_Projekt::Button_AuftragnehmerClick()
{
    NewPerson(ComboBox_Auftragnehmer, 1);
}

// aArtIndex goes to the person dialog and, as text, picks the persons to reload: 2 becomes "2",
// the same value as ArtAuftraggeber. Cancelling leaves list and selection untouched.
void TDLG_Projekt::NewPerson(QComboBox *aComboBox, int aArtIndex)
{
    TDLG_Person dialog(this, QString(), aArtIndex);
    if (platform().execDialog(dialog) != QDialog::Accepted)
        return;
    // A person saved with another kind is not in this list: "Bitte wählen..." stays.
    LadePersonen(aComboBox, QString::number(aArtIndex));
    SelectPerson(aComboBox, dialog.GetPersonID());
}

void TDLG_Projekt::Shape_FarbeMouseUp()
{
    // Opens with the present colour; without a choice both FFarbe and the shape stay as they are.
    const std::optional<QColor> chosen = platform().chooseColor(ToQColor(FFarbe));
    if (!chosen)
        return;
    FFarbe = FromQColor(*chosen);
    // Filled from the stored value rather than from the chosen one, so the shape shows what will
    // be saved.
    Shape_Farbe->setFill(ToQColor(FFarbe));
}

// Returning true swallows the key press, false lets the field type it. Other objects and other
// events take the base class's path.
bool TDLG_Projekt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit_Stundenlohn && event->type() == QEvent::KeyPress)
        return Edit_StundenlohnKeyPress(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

bool TDLG_Projekt::Edit_StundenlohnKeyPress(QKeyEvent *aKey)
{
    switch (JudgeRateKey(aKey->key(), aKey->modifiers(), aKey->text())) {
    case RateKey::Pass:
        return false;
    case RateKey::AsComma:
        // Goes in at the cursor and replaces a selection, as typing would: "12" with the cursor at
        // its end becomes "12,". The true below keeps the original key from being typed as well.
        Edit_Stundenlohn->insert(QStringLiteral(","));
        return true;
    case RateKey::Refuse:
        break;
    }
    // Reached for refused keys only; the message explains the refusal and the key is dropped.
    platform().messageDlg(RateKeyMessage(), mtInformation, mbOK);
    return true;
}
