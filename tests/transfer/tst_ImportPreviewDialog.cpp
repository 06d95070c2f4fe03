/*
 * Drives the import preview dialog through its named widgets, with the Timewarrior test file as
 * input. The dialog gets data that is already read, lists what is new or skipped, and is expected
 * to write nothing before Button_Import is clicked. The tests compare its texts and its result
 * with the row counts in the database, for a full import, a cancelled one and a file already
 * imported.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/MainConnection.h"
#include "transfer/ImportFile.h"
#include "transfer/ui/ImportPreviewDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTreeWidget>

namespace {

ImportData timewFile()
{
    return ReadImportFile(QStringLiteral(TRANSFER_FILES "/timew_export.json"));
}

// The lookup goes by object name, so a button renamed in the dialog must be renamed in these tests
// too.
TVistaQuadButton *quad(QWidget &dialog, const char *name)
{
    return dialog.findChild<TVistaQuadButton *>(QLatin1String(name));
}

} // namespace

class TestImportPreviewDialog : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void showsThePreviewAndImports()
    {
        ImportPreviewDialog dialog(nullptr, MainConnection(), timewFile());
        const QTreeWidget *list = dialog.findChild<QTreeWidget *>("List_Preview");
        QCOMPARE(list->accessibleName(), "Vorschau");
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            rows << item->text(0) + " " + item->text(1) + " " + item->text(2);
        }
        QVERIFY(rows.contains("Neu Projekt Kunde-Nord"));
        QVERIFY(rows.contains("Neu Aufgabe Ohne Projekt / Allgemein"));
        QCOMPARE(rows.last(), "Übersprungen Eintrag " + SkipReason::Running + ": 18.12.2026 09:00 – ?, Laufend");
        QCOMPARE(dialog.findChild<QLabel *>("Label_Summary")->text(),
                 "5 neue Einträge vom 01.03.2024 bis 27.10.2024; 0 bereits importiert, 1 übersprungen.");
        // Building the preview has written nothing yet; the same count is 5 after the click.
        QCOMPARE(FDb->count("Erfassungen"), 0);

        quad(dialog, "Button_Import")->Click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(FDb->count("Erfassungen"), 5);
        QCOMPARE(scripted().lastMessage().text, "5 Einträge wurden importiert.");
        QCOMPARE(dialog.findChild<QProgressBar *>("ProgressBar_Import")->value(), 5);
    }

    // "Abbrechen" while the rows are written: the progress call hands the
    // click to the window, and the import stops with nothing written.
    void cancelDuringTheImportWritesNothing()
    {
        ImportPreviewDialog dialog(nullptr, MainConnection(), timewFile());
        TVistaQuadButton *cancel = quad(dialog, "Button_Cancel");
        // Queued, the click waits until events are processed, which is during the import started
        // below. A direct call would press Abbrechen before the import has begun.
        QMetaObject::invokeMethod(
            cancel, [cancel] { cancel->Click(); }, Qt::QueuedConnection);
        quad(dialog, "Button_Import")->Click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.outcome().cancelled);
        QCOMPARE(FDb->count("Erfassungen") + FDb->count("Projekte"), 0);
        QCOMPARE(scripted().lastMessage().text, "Der Import wurde abgebrochen. Es wurde nichts geändert.");
    }

    void nothingNewLeavesImportDisabled()
    {
        // Imported past the dialog first, so the five entries of the same file are already known
        // when the preview is built.
        WriteImport(MainConnection(), timewFile());
        ImportPreviewDialog dialog(nullptr, MainConnection(), timewFile());
        QVERIFY(!quad(dialog, "Button_Import")->isEnabled());
        QVERIFY(dialog.findChild<QLabel *>("Label_Summary")->text().contains("5 bereits importiert"));
    }
};

TEMPULIN_TEST(TestImportPreviewDialog)
#include "tst_ImportPreviewDialog.moc"
