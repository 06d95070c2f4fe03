/*
 * Edits the link between a project and a document file: a name and a path. The path lives in
 * FDatei, while the field on the form shows a short version of it, so checks and saves read the
 * member and not the field. The constructor loads an existing document or prepares an empty one,
 * depending on FDokumentID. Saving, by button or Ctrl+S, checks the input, writes the record and
 * accepts the dialog when the row was stored.
 */
#include "projects/ui/Unit_DLG_Dokument.h"

#include "controls/HouseLook.h"
#include "controls/KeyPreview.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"
#include "projects/DokumentList.h"
#include "projects/DokumentRecords.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// The file dialog's choices; a file of any name can be linked.
const QString AllFiles = QStringLiteral("Alle Dateien (*)");
// Ends with AllFiles, the same text that Button_DateiClick preselects, so the two cannot drift
// apart. AllFiles must stay defined above, because constants in a file are initialised in the
// order of their definition.
const QString FileFilter = QStringLiteral("PDF Dokument (*.pdf);;Office Dokument (*.doc *.docx *.xls *.xlsx);;"
                                          "Bild (*.bmp *.jpg *.jpeg *.png);;")
    + AllFiles;

} // namespace

TDLG_Dokument::TDLG_Dokument(QWidget *AOwner, const QString &aDokumentID, const QString &aProjektID)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FDokumentID(aDokumentID)
    , FProjektID(aProjektID)
{
    setObjectName(QStringLiteral("DLG_Dokument"));
    setWindowTitle(QStringLiteral("Dokument"));
    buildForm();
    connect(Button_Datei, &TVistaQuadButton::OnClick, this, &TDLG_Dokument::Button_DateiClick);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, &TDLG_Dokument::Button_HelpClick);
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Dokument::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Dokument::Button_CancelClick);
    FKeys = new KeyPreview(this, [this](int aKey, Qt::KeyboardModifiers aShift) { return FormKeyDown(aKey, aShift); });
    if (FDokumentID.isEmpty()) {
        Label_Titel->setText(QStringLiteral("Neues Dokument hinzufügen"));
        // Called without a path as well, since it also gives the field its colours.
        showDatei();
    } else {
        Label_Titel->setText(QStringLiteral("Dokument bearbeiten"));
        LadeDokument();
    }
}

void TDLG_Dokument::LadeDokument()
{
    std::optional<DokumentRecord> stored;
    RunGuarded([this, &stored] { stored = LoadDokumentRecord(FDokumentID); });
    // If nothing could be loaded, name and path are both empty.
    Edit_Bezeichnung->setText(stored ? stored->Bezeichnung : QString());
    FDatei = stored ? stored->Datei : QString();
    showDatei();
}

// Must be called after each change of FDatei; it brings text, tool tip, accessible description and
// colours in line with it.
void TDLG_Dokument::showDatei()
{
    // A path stored on Windows ("C:\\Ablage\\x.pdf") names no file here: it
    // shows its file name and, as in the document list, red as missing.
    Edit_Datei->setText(DokumentFileName(FDatei));
    Edit_Datei->setToolTip(FDatei);
    // An empty path is not a missing file: a new document starts in the normal text colour.
    const bool missing = !FDatei.isEmpty() && !DokumentFileExists(FDatei);
    // The red colour alone tells a screen reader nothing, so the missing file is also put into
    // words here.
    Edit_Datei->setAccessibleDescription(missing ? FDatei + QStringLiteral(" (Datei nicht gefunden)") : FDatei);
    Edit_Datei->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }")
                                  .arg(HouseLook::css(HouseLook::PathBack),
                                       HouseLook::css(missing ? HouseLook::MissingFile : HouseLook::Text)));
}

void TDLG_Dokument::Button_DateiClick()
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Dokument wählen");
    request.filter = FileFilter;
    request.selectedFilter = AllFiles;
    const QString chosen = platform().openFileName(request);
    // Cancelling the file dialog gives an empty path, and the earlier choice stays.
    if (chosen.isEmpty())
        return;
    FDatei = chosen;
    showDatei();
    // Choosing a file replaces the name, even one typed before. Just the last suffix is dropped:
    // "Plan.v2.pdf" becomes "Plan.v2".
    Edit_Bezeichnung->setText(QFileInfo(chosen).completeBaseName());
}

void TDLG_Dokument::Button_HelpClick()
{
    platform().showHelp(HelpFolder(), htDocument);
}

// CheckDokument returns the list of failures, and an empty list lets the save go on. It gets the
// document's and the project's key along with the input.
bool TDLG_Dokument::CheckInput()
{
    const QStringList failed = CheckDokument(FDokumentID, FProjektID, {Edit_Bezeichnung->text(), FDatei});
    if (failed.isEmpty())
        return true;
    platform().messageDlg(DokumentCheckMessage(failed), mtInformation, mbOK);
    return false;
}

// Stores name and path under the project and shows the message for a failed outcome itself, so
// Button_SaveClick adds none.
bool TDLG_Dokument::SaveDokument()
{
    const SaveResult result = SaveDokumentRecord(FDokumentID, FProjektID, {Edit_Bezeichnung->text(), FDatei});
    QString failure = SaveFailureText(result.outcome, QStringLiteral("Dokument_ID"));
    // Sets the general text for a row that was not found, whatever SaveFailureText gave for it.
    if (result.outcome == SaveOutcome::RowNotFound)
        failure = QStringLiteral("Die Daten konnten nicht gespeichert werden!");
    if (!failure.isEmpty())
        platform().messageDlg(failure, mtError, mbOK);
    // After a first save the document has a key, and FDokumentID takes it over; a failure leaves
    // it as it was.
    if (result.Saved())
        FDokumentID = result.ID;
    return result.Saved();
}

void TDLG_Dokument::Button_SaveClick()
{
    if (!CheckInput())
        return;
    bool saved = false;
    // A database error (a locked file) is shown with its own text; the input stays.
    if (RunGuarded([this, &saved] { saved = SaveDokument(); }) && saved)
        accept();
}

void TDLG_Dokument::Button_CancelClick()
{
    reject();
}

// Ctrl+S takes the same way as the save button, checks included. The modifiers must match exactly,
// so Ctrl+Shift+S is not taken.
bool TDLG_Dokument::FormKeyDown(int aKey, Qt::KeyboardModifiers aShift)
{
    if (aKey != Qt::Key_S || aShift != Qt::ControlModifier)
        return false;
    Button_SaveClick();
    return true;
}
