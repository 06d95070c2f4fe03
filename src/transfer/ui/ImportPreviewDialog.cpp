/*
 * Shows what an import would do and then runs it on the same data and connection. The constructor
 * builds the widgets and fills them from the preview; the import button starts the writer, which
 * calls back into importProgress. That callback lets the window handle events, so a click on
 * cancel can arrive in the middle of the import. Two flags tie this together: FImporting turns
 * closing into a cancel request, and FCancelRequested carries the request back to the writer.
 */
#include "transfer/ui/ImportPreviewDialog.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

using namespace FormParts;

ImportPreviewDialog::ImportPreviewDialog(QWidget *parent, QSqlDatabase connection, ImportData data)
    : QDialog(parent)
    , FConnection(connection)
    , FData(std::move(data))
{
    setUpFixedDialog(*this, QStringLiteral("DLG_Import"), QStringLiteral("Daten importieren"), QSize(600, 470));
    // The widgets must exist before the buttons are connected and before showPreview writes into
    // them.
    buildForm();
    connect(Button_Import, &TVistaQuadButton::OnClick, this, &ImportPreviewDialog::Button_ImportClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &ImportPreviewDialog::Button_CancelClick);
    RunGuarded([this] { showPreview(BuildImportPreview(FConnection, FData)); });
}

void ImportPreviewDialog::buildForm()
{
    headerBand(
        this, QStringLiteral("Panel_Top"), 73, 48, QStringLiteral("document-save"), QStringLiteral("Daten importieren"),
        QStringLiteral("Vorschau: ") + ImportKindName(FData.kind) + QStringLiteral(" – noch ist nichts geändert"));
    Label_Mapping = label(this, QStringLiteral("Label_Mapping"), QString(), QRect(16, 85, 568, 36), true);
    Label_Summary = label(this, QStringLiteral("Label_Summary"), QString(), QRect(16, 125, 568, 36), true);
    List_Preview = new QTreeWidget(this);
    List_Preview->setObjectName(QStringLiteral("List_Preview"));
    List_Preview->setAccessibleName(QStringLiteral("Vorschau"));
    List_Preview->setRootIsDecorated(false);
    List_Preview->setHeaderLabels({QStringLiteral("Aktion"), QStringLiteral("Art"), QStringLiteral("Name")});
    List_Preview->header()->resizeSection(0, 110);
    List_Preview->header()->resizeSection(1, 110);
    List_Preview->setGeometry(16, 165, 568, 220);
    ProgressBar_Import = new QProgressBar(this);
    ProgressBar_Import->setObjectName(QStringLiteral("ProgressBar_Import"));
    ProgressBar_Import->setAccessibleName(QStringLiteral("Fortschritt"));
    ProgressBar_Import->setGeometry(16, 395, 568, 20);
    ProgressBar_Import->hide();
    Button_Import = quadButton(this, QStringLiteral("Button_Import"), QStringLiteral("Importieren"),
                               QRect(390, 430, 100, 24), QStringLiteral("Die Vorschau übernehmen"));
    Button_Import->setDefault(true);
    Button_Cancel
        = quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"), QRect(500, 430, 84, 24));
    Button_Cancel->setCancel(true);
}

// A typical summary reads "12 neue Einträge vom 01.03.2024 bis 05.03.2024; 3 bereits importiert, 1
// übersprungen."
void ImportPreviewDialog::showPreview(const ImportPreview &preview)
{
    Label_Mapping->setText(preview.mapping);
    QString summary = QStringLiteral("%1 neue Einträge").arg(preview.newEntries);
    // Without a valid first date there is no period to name, so that part of the sentence is left
    // out.
    if (preview.first.isValid())
        summary += QStringLiteral(" vom %1 bis %2")
                       .arg(preview.first.toString(QStringLiteral("dd.MM.yyyy")),
                            preview.last.toString(QStringLiteral("dd.MM.yyyy")));
    summary += QStringLiteral("; %1 bereits importiert, %2 übersprungen.")
                   .arg(preview.knownEntries)
                   .arg(preview.skipped.size());
    Label_Summary->setText(summary);
    // The items are created with the list as their parent, which adds them to it and makes it
    // their owner.
    for (const PreviewRecord &record : preview.records)
        new QTreeWidgetItem(
            List_Preview,
            {record.created ? QStringLiteral("Neu") : QStringLiteral("Vorhanden"), record.table, record.name});
    for (const SkippedEntry &skipped : preview.skipped)
        new QTreeWidgetItem(List_Preview,
                            {QStringLiteral("Übersprungen"), QStringLiteral("Eintrag"),
                             skipped.reason + QStringLiteral(": ") + skipped.description});
    // With no new entries there is nothing to confirm, and cancelling is the only way out.
    Button_Import->setEnabled(preview.newEntries > 0);
}

// Runs inside WriteImport, on the same thread. The return value is the writer's signal to go on or
// to roll back.
bool ImportPreviewDialog::importProgress(qsizetype done, qsizetype total)
{
    ProgressBar_Import->setMaximum(int(total));
    ProgressBar_Import->setValue(int(done));
    // The window stays answerable, "Abbrechen" included, while the rows are written.
    QCoreApplication::processEvents();
    // Read after the events were handled, so a click on cancel that was waiting already counts for
    // this call.
    return !FCancelRequested;
}

void ImportPreviewDialog::Button_ImportClick()
{
    // Events are handled during the import, so this guard keeps a second import from starting
    // inside the first.
    if (FImporting)
        return;
    FImporting = true;
    Button_Import->setEnabled(false);
    ProgressBar_Import->show();
    // FOutcome is assigned only when WriteImport returns. After a failure it still holds its
    // defaults, with cancelled false, which is why ran is tested as well.
    const bool ran = RunGuarded([this] {
        FOutcome = WriteImport(FConnection, FData,
                               [this](qsizetype done, qsizetype total) { return importProgress(done, total); });
    });
    // Cleared before the dialog closes, since from here on reject() must close the window again.
    FImporting = false;
    // Both a failure and a cancel end the dialog as rejected, but only the cancel is reported
    // here.
    if (!ran || FOutcome.cancelled) {
        if (ran)
            platform().messageDlg(QStringLiteral("Der Import wurde abgebrochen. Es wurde nichts geändert."),
                                  mtInformation, mbOK);
        QDialog::reject();
        return;
    }
    platform().messageDlg(QStringLiteral("%1 Einträge wurden importiert.").arg(FOutcome.entriesAdded), mtInformation,
                          mbOK);
    accept();
}

void ImportPreviewDialog::Button_CancelClick()
{
    reject();
}

// The cancel button, the Escape key and the window's close button all arrive here. During an
// import the dialog must stay open, because WriteImport is still running below and uses its
// members; Button_ImportClick closes it once the writer has returned.
void ImportPreviewDialog::reject()
{
    if (FImporting)
        FCancelRequested = true;
    else
        QDialog::reject();
}
