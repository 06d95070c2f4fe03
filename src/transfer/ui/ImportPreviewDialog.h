#pragma once

#include "transfer/ImportModel.h"
#include "transfer/ImportWriter.h"

#include <QDialog>
#include <QSqlDatabase>

class QLabel;
class QProgressBar;
class QTreeWidget;
class TVistaQuadButton;

// "Daten importieren": what an import of a read file would create, match and
// skip, then the import itself with a progress bar. "Abbrechen" during the
// import cancels it, and nothing is written. Accepted when the import ran.
class ImportPreviewDialog final : public QDialog
{
    Q_OBJECT

public:
    ImportPreviewDialog(QWidget *parent, QSqlDatabase connection, ImportData data);
    Q_DISABLE_COPY_MOVE(ImportPreviewDialog)

    const ImportOutcome &outcome() const { return FOutcome; }
    // While the import runs, closing the window cancels it instead.
    void reject() override;

private:
    void buildForm();
    void showPreview(const ImportPreview &preview);
    void Button_ImportClick();
    void Button_CancelClick();
    bool importProgress(qsizetype done, qsizetype total);

    QSqlDatabase FConnection;
    ImportData FData;
    ImportOutcome FOutcome;
    bool FImporting = false;
    bool FCancelRequested = false;

    QLabel *Label_Mapping = nullptr;
    QLabel *Label_Summary = nullptr;
    QTreeWidget *List_Preview = nullptr;
    QProgressBar *ProgressBar_Import = nullptr;
    TVistaQuadButton *Button_Import = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
