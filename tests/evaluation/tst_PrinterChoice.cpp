/*
 * Checks how a remembered printer index becomes a preselected list entry and a status text, how a
 * chosen entry becomes an index again, and which messages appear when there is no printer. The
 * first tests call plain functions with numbers and names. The later ones install a
 * ScriptedPlatform that supplies the printers and records the messages, and they take it out again
 * through setPlatform before they examine the records.
 */
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "evaluation/PrinterChoice.h"
#include "platform/ScriptedPlatform.h"

#include <QTest>

using namespace PrinterChoice;

class TestPrinterChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rememberedIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("preselected");
        QTest::addColumn<QString>("status");
        QTest::newRow("third of three") << 2 << 3 << 2 << "Drucker C";
        QTest::newRow("first") << 0 << 3 << 0 << "Drucker A";
        // For an index outside the list the two functions part ways: the selection falls back to
        // the first entry, while the status text admits that the printer is unknown.
        QTest::newRow("past the list") << 5 << 3 << 0 << "[Unbekannt]";
        QTest::newRow("one past the end") << 3 << 3 << 0 << "[Unbekannt]";
        QTest::newRow("none chosen") << -1 << 3 << 0 << "[Unbekannt]";
        // With an empty list there is no first entry to fall back to, so the selection is -1.
        QTest::newRow("no printers") << 0 << 0 << -1 << "[Unbekannt]";
        // 255 is the last index accepted. The next row has an entry 256 in its list of 300 and is
        // still treated as unknown.
        QTest::newRow("at most 255") << 255 << 300 << 255 << "Drucker 255";
        QTest::newRow("above 255") << 256 << 300 << 0 << "[Unbekannt]";
    }
    void rememberedIndex()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, preselected);
        QFETCH(QString, status);
        QStringList names {"Drucker A", "Drucker B", "Drucker C"};
        // From the fourth name on, the number in the name is its index, so the expected status can
        // be read off the data row. The cut afterwards serves rows that want fewer than three
        // printers.
        for (int i = 3; i < count; ++i)
            names << QStringLiteral("Drucker %1").arg(i);
        names = names.mid(0, count);
        QCOMPARE(preselectedEntry(index, count), preselected);
        QCOMPARE(statusPrinterName(index, names), status);
        QCOMPARE(statusPrinterLabel(index, names), " Drucker: " + status + " ");
    }

    void chosenEntryBecomesTheIndex()
    {
        QCOMPARE(chosenPrinterIndex(1, 3), 1);
        QCOMPARE(chosenPrinterIndex(-1, 0), -1);
        // Entry 0 of an empty list does not exist, so nothing is remembered although the entry
        // itself is not negative.
        QCOMPARE(chosenPrinterIndex(0, 0), -1);
    }

    void noPrinterMessageInBothForms()
    {
        ScriptedPlatform scripted;
        setPlatform(&scripted);
        showNoPrinterMessage(NoPrinterForm::Dialog);
        showNoPrinterMessage(NoPrinterForm::MessageBox);
        // The platform is removed before the first comparison, because a failing QCOMPARE leaves
        // the method at once and would leave the pointer to a local object in place.
        setPlatform(nullptr);

        const QString first = "Es wurde kein Drucker gefunden! Ohne Drucker können Probleme während der "
                              "Programmausführung auftreten.";
        const QString second = "Bitte öffnen Sie die Druckereinstellungen Ihrer Arbeitsumgebung oder die CUPS-Webseite "
                               "\"http://localhost:631\" und legen Sie ein Gerät als Standarddrucker fest. Sind keine "
                               "Geräte vorhanden, können Sie einen kostenlosen PDF-Drucker wie z.B. \"CUPS-PDF\" "
                               "(Paket \"printer-driver-cups-pdf\") installieren und das Problem beheben.";
        const QList<RecordedCall> shown = scripted.messages();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].kind, QStringLiteral("messageDlg"));
        // Both forms carry the same two paragraphs and differ in the blank line between them:
        // carriage return and line feed in the dialog, plain line feeds in the message box.
        QCOMPARE(shown[0].text, first + "\r\n\r\n" + second);
        QCOMPARE(shown[0].type, int(mtInformation));
        QCOMPARE(shown[0].buttons, unsigned(mbOK));
        QCOMPARE(shown[1].kind, QStringLiteral("messageBox"));
        QCOMPARE(shown[1].text, first + "\n\n" + second);
        QCOMPARE(shown[1].caption, QStringLiteral("Information"));
    }

    void systemPrintersThroughThePlatform_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("messages");
        const QStringList three {"Büro", "Etage 2", "PDF"};
        // Asking for the status text and loading the list must together leave these two messages,
        // in this order.
        QTest::newRow("no printer") << QStringList() << -1 << " Drucker: [Unbekannt] " << -1 << "messageBox,messageDlg";
        QTest::newRow("remembered third") << three << 2 << " Drucker: PDF " << 2 << "";
        // A wrong index alone is no reason for a message as long as there are printers.
        QTest::newRow("out of range") << three << 5 << " Drucker: [Unbekannt] " << 0 << "";
    }
    void systemPrintersThroughThePlatform()
    {
        QFETCH(QStringList, printers);
        QFETCH(int, index);
        QFETCH(QString, status);
        QFETCH(int, selected);
        QFETCH(QString, messages);
        ResetProgramState();
        ScriptedPlatform scripted;
        scripted.printers = printers;
        setPlatform(&scripted);
        QCOMPARE(ShowPrinterName(index), status);
        const PrinterList list = loadPrinterList(index);
        setPlatform(nullptr);
        QCOMPARE(list.names, printers);
        QCOMPARE(list.selected, selected);
        QStringList kinds;
        for (const RecordedCall &call : scripted.messages())
            kinds << call.kind;
        // No recorded message joins to an empty string, which is what the rows with printers
        // expect.
        QCOMPARE(kinds.join(','), messages);
    }
};

TEMPULIN_TEST(TestPrinterChoice)
#include "tst_PrinterChoice.moc"
