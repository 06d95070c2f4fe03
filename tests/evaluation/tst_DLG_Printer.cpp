/*
 * Drives the printer dialog through its named child widgets and checks what it leaves in the
 * global PrinterIndex. A new ScriptedPlatform stands in for the real one in every test: it
 * supplies the printer names and records message boxes and setup calls. Printer list and
 * PrinterIndex have to be set before the dialog is constructed, because the combo box is expected
 * to be filled and preselected by then. Print writes the current entry to PrinterIndex, while
 * Cancel and Escape leave the old value.
 */
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "controls/buttons/VistaQuadButton.h"
#include "evaluation/PrinterChoice.h"
#include "evaluation/ui/Unit_DLG_Printer.h"
#include "platform/ScriptedPlatform.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

const QStringList ThreePrinters {"Büro", "Etage 2", "Empfang"};

// The dialog's parts as the user meets them.
struct PrinterForm {
    // The pointers are borrowed from the dialog, which owns the widgets, so a form must not be
    // used after its dialog is gone. The lookup goes by object name; findChild gives null for a
    // name that does not exist.
    explicit PrinterForm(TDLG_Printer &dialog)
        : list(dialog.findChild<QComboBox *>("ComboBox_Printer"))
        , setup(dialog.findChild<TVistaQuadButton *>("Button_Setup"))
        , print(dialog.findChild<TVistaQuadButton *>("Button_Print"))
        , cancel(dialog.findChild<TVistaQuadButton *>("Button_Cancel"))
    { }
    QComboBox *list;
    TVistaQuadButton *setup;
    TVistaQuadButton *print;
    TVistaQuadButton *cancel;
};

} // namespace

class TestDLG_Printer : public QObject
{
    Q_OBJECT

    ScriptedPlatform *FScripted = nullptr;

private Q_SLOTS:
    void init()
    {
        ResetProgramState();
        FScripted = new ScriptedPlatform;
        setPlatform(FScripted);
    }
    void cleanup()
    {
        // Detach first, delete second; the other way round the program would hold a pointer to a
        // freed platform for a moment. QtTest runs this after a failed test too.
        setPlatform(nullptr);
        delete FScripted;
        FScripted = nullptr;
        ResetProgramState();
    }

    void formAsDrawn()
    {
        FScripted->printers = ThreePrinters;
        TDLG_Printer dialog;
        const PrinterForm form(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Drucken"));
        QCOMPARE(dialog.size(), QSize(345, 145));
        QCOMPARE(dialog.findChild<QLabel *>("Label_Info")->text(), QStringLiteral("Drucker wählen:"));
        QCOMPARE(form.list->geometry(), QRect(16, 39, 313, 23));
        QCOMPARE(form.list->maxVisibleItems(), 12);
        QCOMPARE(form.setup->geometry(), QRect(16, 97, 114, 24));
        QCOMPARE(form.print->geometry(), QRect(136, 97, 90, 24));
        QCOMPARE(form.cancel->geometry(), QRect(232, 97, 97, 24));
        QCOMPARE(form.setup->Caption(), QStringLiteral("Einstellungen"));
        QCOMPARE(form.print->Caption(), QStringLiteral("Drucken"));
        QCOMPARE(form.cancel->Caption(), QStringLiteral("Abbrechen"));
        QVERIFY(form.cancel->Cancel());
    }

    void preselection_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("entry");
        // With three printers the valid indexes are 0 to 2, so 2 is kept and 5, -1 and 256 fall
        // back to entry 0. A byte would turn 256 into 0, which the entry alone could not reveal;
        // the last comparison, PrinterIndex against 256, does.
        QTest::newRow("remembered third") << 2 << 2;
        QTest::newRow("out of range") << 5 << 0;
        QTest::newRow("none chosen") << -1 << 0;
        QTest::newRow("above 255") << 256 << 0;
    }
    void preselection()
    {
        QFETCH(int, index);
        QFETCH(int, entry);
        FScripted->printers = ThreePrinters;
        PrinterIndex = index;
        TDLG_Printer dialog;
        const PrinterForm form(dialog);
        QCOMPARE(form.list->count(), 3);
        QCOMPARE(form.list->currentIndex(), entry);
        QVERIFY(form.setup->isEnabled());
        QVERIFY(FScripted->messages().isEmpty());
        // Looking is not choosing.
        QCOMPARE(PrinterIndex, index);
    }

    void printTakesTheChosenEntry()
    {
        FScripted->printers = ThreePrinters;
        PrinterIndex = 0;
        TDLG_Printer dialog;
        const PrinterForm form(dialog);
        // The chosen entry differs from the stored index 0, so the 1 found afterwards must come
        // from the click on Print.
        form.list->setCurrentIndex(1);
        QTest::mouseClick(form.print, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(PrinterIndex, 1);
    }

    void settingsOfTheChosenPrinterThenCancel()
    {
        FScripted->printers = ThreePrinters;
        PrinterIndex = 0;
        TDLG_Printer dialog;
        const PrinterForm form(dialog);
        form.list->setCurrentIndex(2);
        QTest::mouseClick(form.setup, Qt::LeftButton);
        QCOMPARE(FScripted->count("printerSetup"), 1);
        // The setup call gets the name of the entry now selected, "Empfang" at 2, and not "Büro",
        // which PrinterIndex still points to. The count before it makes sure that last() has a
        // call to return.
        QCOMPARE(FScripted->calls.last().text, QStringLiteral("Empfang"));
        QTest::mouseClick(form.cancel, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(PrinterIndex, 0);
    }

    void escapeCancels()
    {
        FScripted->printers = ThreePrinters;
        PrinterIndex = 2;
        TDLG_Printer dialog;
        dialog.show();
        // The key press needs a window that is really up. It also gives the later check of
        // isVisible() a meaning, since a dialog that was not shown would pass it as well.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PrinterForm(dialog).list->setCurrentIndex(0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(PrinterIndex, 2);
    }

    void withoutPrinters()
    {
        PrinterIndex = 3;
        TDLG_Printer dialog;
        const PrinterForm form(dialog);
        const QList<RecordedCall> shown = FScripted->messages();
        // The message comes from the constructor, as nothing else has run yet. Checking the size
        // first keeps shown[0] within the list.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, QStringLiteral("messageDlg"));
        QCOMPARE(shown[0].text, PrinterChoice::noPrinterText(PrinterChoice::NoPrinterForm::Dialog));
        QVERIFY(shown[0].text.contains("\r\n\r\n"));
        QCOMPARE(shown[0].type, int(mtInformation));
        QCOMPARE(shown[0].buttons, unsigned(mbOK));
        QCOMPARE(form.list->count(), 0);
        QVERIFY(!form.setup->isEnabled());
        // A disabled button ignores the click, so no setup call may be recorded.
        QTest::mouseClick(form.setup, Qt::LeftButton);
        QCOMPARE(FScripted->count("printerSetup"), 0);
        QTest::mouseClick(form.print, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Print still accepts without printers, and the stale 3 is replaced by -1, which is also
        // the current index of an empty combo box.
        QCOMPARE(PrinterIndex, -1);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included here, after
// the class definition.
TEMPULIN_TEST(TestDLG_Printer)
#include "tst_DLG_Printer.moc"
