/*
 * Shows a small form for one area, its name and description, and stores it on request. The
 * constructor builds the controls, connects the buttons and then loads the area for FBereichID,
 * where an empty key stands for a new one. A click on save passes through the name check and the
 * guarded write, and the dialog is accepted once the row is stored. FBereichID then holds the
 * stored key for the caller.
 */
#include "projects/ui/Unit_DLG_Bereich.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"
#include "projects/BereichRecords.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TDLG_Bereich::TDLG_Bereich(QWidget *AOwner, const QString &aBereichID)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FBereichID(aBereichID)
{
    setObjectName(QStringLiteral("DLG_Bereich"));
    // The key is looked at before any save, so the title tells new from existing.
    setWindowTitle(aBereichID.isEmpty() ? QStringLiteral("Neuer Bereich") : QStringLiteral("Bereich bearbeiten"));
    // Must come before the connects and the load, which use the controls it creates.
    buildForm();
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Bereich::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Bereich::Button_CancelClick);
    LadeBereich();
}

void TDLG_Bereich::buildForm()
{
    setFixedSize(369, 281);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);

    Edit_Bezeichnung = new QLineEdit(this);
    Edit_Bezeichnung->setObjectName(QStringLiteral("Edit_Bezeichnung"));
    Edit_Bezeichnung->setGeometry(16, 48, 337, 23);
    FormParts::buddyLabel(this, QStringLiteral("Label_Bezeichnung"), QStringLiteral("Bezeichnung:"), QPoint(16, 28),
                          Edit_Bezeichnung, 15);

    Memo_Beschreibung = new QPlainTextEdit(this);
    Memo_Beschreibung->setObjectName(QStringLiteral("Memo_Beschreibung"));
    Memo_Beschreibung->setGeometry(16, 112, 337, 97);
    // Tab leaves the description instead of typing a tab into it.
    Memo_Beschreibung->setTabChangesFocus(true);
    Label_Beschreibung = FormParts::buddyLabel(this, QStringLiteral("Label_Beschreibung"),
                                               QStringLiteral("Beschreibung:"), QPoint(16, 90), Memo_Beschreibung, 15);

    Button_Save = FormParts::quadButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                        QRect(147, 237, 100, 24));
    Button_Cancel = FormParts::quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                          QRect(253, 237, 100, 24));
    Button_Cancel->setCancel(true);
}

void TDLG_Bereich::LadeBereich()
{
    // A failed load leaves this empty, and both fields then start blank, as for a new area.
    std::optional<BereichRecord> stored;
    RunGuarded([this, &stored] { stored = LoadBereichRecord(FBereichID); });
    Edit_Bezeichnung->setText(stored ? stored->Bezeichnung : QString());
    Memo_Beschreibung->setPlainText(stored ? stored->Beschreibung : QString());
}

// The name is the one required field; the description may stay empty. Returns false after telling
// the user, and the dialog stays open.
bool TDLG_Bereich::CheckInput()
{
    // Blanks count as a name: it is taken as typed.
    if (!Edit_Bezeichnung->text().isEmpty())
        return true;
    platform().messageDlg(QStringLiteral("Bitte geben Sie eine Bezeichnung an!"), mtInformation, mbOK);
    return false;
}

// Writes the two fields and returns whether the row was stored. A database error is not caught
// here and reaches the RunGuarded of Button_SaveClick.
bool TDLG_Bereich::SaveBereich()
{
    const SaveResult result
        = SaveBereichRecord(FBereichID, {Edit_Bezeichnung->text(), Memo_Beschreibung->toPlainText()});
    // Empty for outcomes without a text of their own; those are left to the general message of the
    // caller.
    const QString specific = SaveFailureText(result.outcome, QStringLiteral("Bereich_ID"));
    if (!specific.isEmpty())
        platform().messageDlg(specific, mtError, mbOK);
    // A new area receives its key here. After a failure the old value stays, so another try works
    // on the same area.
    if (result.Saved())
        FBereichID = result.ID;
    return result.Saved();
}

void TDLG_Bereich::Button_SaveClick()
{
    if (!CheckInput())
        return;
    // Set by the save itself, because RunGuarded's result tells about errors and not about whether
    // a row was stored.
    bool saved = false;
    // A database error (a locked file) is shown with its own text; the input stays.
    if (!RunGuarded([this, &saved] { saved = SaveBereich(); }))
        return;
    if (!saved) {
        platform().messageDlg(QStringLiteral("Die Daten konnten nicht gespeichert werden!"), mtError, mbOK);
        return;
    }
    accept();
}

void TDLG_Bereich::Button_CancelClick()
{
    reject();
}
