/*
 * Runs the transfer actions against a test database, with scripted answers standing in for the
 * person at the dialogs. Each test queues a file path and, where a dialog is to open, a handler
 * that presses a button; only then does it call the action. Results are read back from the
 * database, the written file or the last recorded message.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "controls/buttons/VistaQuadButton.h"
#include "transfer/ui/TransferActions.h"

#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Presses a button of the dialog the action opens, as the person would.
std::function<int(QDialog &)> pressing(const char *button)
{
    // The lambda copies only the pointer, so the name must outlive it; the string literals passed
    // here do.
    return [button](QDialog &dialog) {
        dialog.findChild<TVistaQuadButton *>(QLatin1String(button))->Click();
        return dialog.result();
    };
}

} // namespace

// The three actions from the file dialog to the closing message.
class TestTransferActions : public FreshDatabaseTest
{
    Q_OBJECT

    QTemporaryDir FFiles;

    QByteArray written(const QString &path)
    {
        // A file that can't be opened yields an empty array, so a missing export fails the
        // caller's contains() check.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void importsThroughThePreview()
    {
        scripted().answerNextFileDialog(QStringLiteral(TRANSFER_FILES "/timew_export.json"));
        scripted().dialogHandler = pressing("Button_Import");
        QVERIFY(TransferActions::importData(nullptr));
        QCOMPARE(FDb->count("Erfassungen"), 5);
        QCOMPARE(scripted().lastMessage().text, "5 Einträge wurden importiert.");
    }

    void refusesAFileOfAnotherKind()
    {
        const QString path = FFiles.filePath("brief.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Sehr geehrte Damen und Herren,\n");
        // Closing flushes the buffered text to disk before the import reads the same path.
        file.close();
        scripted().answerNextFileDialog(path);
        QVERIFY(!TransferActions::importData(nullptr));
        // The refusal must come before any dialog is run, so no handler is set here.
        QCOMPARE(scripted().count("execDialog"), 0);
        QVERIFY(scripted().lastMessage().text.startsWith("Die Datei ist keine Exportdatei"));
        QCOMPARE(scripted().lastMessage().type, int(mtError));
    }

    void exportsEverythingAndACalendar()
    {
        // The rows link by key: entry ZE000001 belongs to task AG000001, which belongs to project
        // PR000001.
        FDb->exec("INSERT INTO Projekte VALUES ('PR000001','','','',1,'','','Website','','')");
        FDb->exec("INSERT INTO Aufgaben VALUES ('AG000001','PR000001',1,'Entwurf','',NULL,NULL)");
        FDb->exec("INSERT INTO Erfassungen VALUES ('ZE000001','AG000001','2024-03-05','09:00:00','2024-03-05',"
                  "'10:00:00','00:00:00','')");
        const QString all = FFiles.filePath("alles.json");
        scripted().answerNextFileDialog(all);
        TransferActions::exportAllData(nullptr);
        QVERIFY(written(all).contains("\"format\": \"tempulin-export\""));

        const QString calendar = FFiles.filePath("kalender.ics");
        scripted().answerNextFileDialog(calendar);
        // With the clock at 20 March 2024, the entry of 5 March falls within the exported range.
        scripted().setNow(QDateTime(QDate(2024, 3, 20), QTime(12, 0)));
        scripted().dialogHandler = pressing("Button_OK"); // this month up to today
        TransferActions::exportCalendar(nullptr);
        // The summary joins project and task name, and the line ends in CRLF as iCalendar
        // requires.
        QVERIFY(written(calendar).contains("SUMMARY:Website: Entwurf\r\n"));
        QCOMPARE(scripted().lastMessage().text, "Die Einträge wurden als Kalender exportiert.");
    }
};

TEMPULIN_TEST(TestTransferActions)
#include "tst_TransferActions.moc"
