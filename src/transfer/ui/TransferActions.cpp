/*
 * Runs each menu command from start to finish: ask for a path, do the work, report the result. An
 * empty path means that the user backed out, and the command ends without a message. Work on the
 * database runs inside RunGuarded, while errors in the file being imported are caught and shown
 * here.
 */
#include "transfer/ui/TransferActions.h"

#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "platform/Platform.h"
#include "transfer/CalendarExport.h"
#include "transfer/FullExport.h"
#include "transfer/ImportFile.h"
#include "transfer/ui/CalendarPeriodDialog.h"
#include "transfer/ui/ImportPreviewDialog.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {

// Writes the whole file or, on failure, leaves no half file behind.
bool writeFile(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If opening,
    // writing or committing fails, an existing file of that name keeps its old content.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    platform().messageDlg(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(path), mtError, mbOK);
    return false;
}

} // namespace

namespace TransferActions {

bool importData(QWidget *owner)
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Datei für den Import wählen");
    request.filter = QStringLiteral("Alle Dateien (*)");
    const QString path = platform().openFileName(request);
    if (path.isEmpty())
        return false;
    // Optional, because the value is made inside the try block but used after it.
    std::optional<ImportData> data;
    try {
        // Lives only inside the try block, so the busy cursor is gone before an error message
        // appears.
        TBusyCursor busy;
        data = ReadImportFile(path);
    } catch (const ImportError &error) {
        platform().messageDlg(error.Message(), mtError, mbOK);
        return false;
    }
    bool imported = false;
    RunGuarded([&] {
        // The dialog takes over the read data; data must not be used after this.
        ImportPreviewDialog dialog(owner, MainConnection(), std::move(*data));
        // An accepted import that added no entries counts as false, so the caller learns of new
        // entries only.
        imported = platform().execDialog(dialog) == QDialog::Accepted && dialog.outcome().entriesAdded > 0;
    });
    return imported;
}

void exportAllData(QWidget *)
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Alle Daten exportieren");
    request.fileName = QStringLiteral("Tempulin-Daten.json");
    request.filter = QStringLiteral("JSON-Dateien (*.json)");
    request.defaultSuffix = QStringLiteral("json");
    const QString path = platform().saveFileName(request);
    if (path.isEmpty())
        return;
    RunGuarded([&] {
        TBusyCursor busy;
        if (writeFile(path, ExportAllData(MainConnection())))
            platform().messageDlg(QStringLiteral("Alle Daten wurden exportiert."), mtInformation, mbOK);
    });
}

void exportCalendar(QWidget *owner)
{
    // The period is asked for before the file name. The dialog object stays alive to the end of
    // the function, because its dates are read only when the file is written.
    CalendarPeriodDialog period(owner, platform().now().date());
    if (platform().execDialog(period) != QDialog::Accepted)
        return;
    FileDialogRequest request;
    request.caption = QStringLiteral("Als Kalender exportieren");
    request.fileName = QStringLiteral("Tempulin-Kalender.ics");
    request.filter = QStringLiteral("iCalendar-Dateien (*.ics)");
    request.defaultSuffix = QStringLiteral("ics");
    const QString path = platform().saveFileName(request);
    if (path.isEmpty())
        return;
    RunGuarded([&] {
        TBusyCursor busy;
        if (writeFile(path, ExportCalendar(MainConnection(), period.from(), period.to())))
            platform().messageDlg(QStringLiteral("Die Einträge wurden als Kalender exportiert."), mtInformation, mbOK);
    });
}

} // namespace TransferActions
