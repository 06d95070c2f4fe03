// The main window: its start and end, its pages, keys and tile menu.
#include "AppFixture.h"
#include "MainWindowFixtures.h"
#include "TestRegistry.h"
#include "app/FrameKeys.h"
#include "app/TileMenuEntries.h"
#include "app/Unit_Tempulin.h"
#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuItem.h"
#include "data/MainConnection.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

using namespace MainWindowFixtures;

// Apart from the key table, the cases build an AppFixture first and the window after it; C++
// destroys locals in reverse order, so the window's own shutdown still finds the fixture's files
// and platform. The window takes a function that builds its pages. makeFake supplies pages that
// record what reaches them, and a window built without an argument uses the program's own.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void createSetsUpWindowTimerAndState()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Tempulin (64-bit) ")));
        QCOMPARE(w.minimumSize(), QSize(800, 700));
        QVERIFY(TrackingTimer && TrackingTimer->isActive());
        QCOMPARE(TrackingTimer->interval(), 1000);
        QCOMPARE(TrackingState, tsStopped);
        QVERIFY(MainConnection().isOpen());
        // The chart period starts as the current year, so in 2024 Date_Vom is 1 January 2024.
        QCOMPARE(RestoreChartView.Date_Vom.date(), QDate(QDate::currentDate().year(), 1, 1));
        QCOMPARE(RestoreChartView.PeriodMode, fpmCurrentYear);

        w.show();
        // QTRY_VERIFY keeps the event loop turning until the first page exists; show() need not
        // have built it by the time it returns.
        QTRY_VERIFY(w.activeFrame());
        QCOMPARE(activeFake(w)->builtFor, fcTracking);
        QCOMPARE(w.topBarText(), QStringLiteral("Tempulin"));
    }

    // The inner block ends the window's life while the fixture goes on, so the checks after it see
    // what the destructor left behind.
    void shutdownWritesSettingsFreesTimerAndClosesTheDatabase()
    {
        AppFixture f;
        f.writeIni("[SPLITTER]\nProjekte=333\n");
        {
            TForm_Tempulin w(nullptr, makeFake);
            QVERIFY(w.FormCreate());
            // Changed after FormCreate, so the 1 found in the file below can only come from the
            // write at shutdown.
            RoundTime = 1;
        }
        QVERIFY(!TrackingTimer);
        QVERIFY(!MainConnection().isOpen());
        const IniFile ini(f.iniPath());
        QCOMPARE(ini.readInteger(QStringLiteral("SETTINGS"), QStringLiteral("RoundTime"), -1), 1);
        // The fallback is the opposite of the expected value: a missing key would read as true and
        // fail here.
        QCOMPARE(ini.readBool(QStringLiteral("WINDOW"), QStringLiteral("Maximized"), true), false);
        QCOMPARE(ini.readInteger(QStringLiteral("SPLITTER"), QStringLiteral("Projekte"), 0), 333);
    }

    void showFrameKeepsTheSamePageAndReportsFailures()
    {
        AppFixture f;
        bool fail = false;
        // The flag is captured by reference because the window keeps this function; setting fail
        // later makes the next page it builds throw.
        TForm_Tempulin w(nullptr, [&fail](FrameClass c, QWidget *o) -> FrameBase * {
            if (fail)
                throw std::runtime_error("broken");
            return makeFake(c, o);
        });
        QVERIFY(w.FormCreate());
        w.ShowFrame(fcTracking);
        FrameBase *first = w.activeFrame();
        // Asking for the page that is already shown must hand back the same object, otherwise its
        // state would be lost.
        w.ShowFrame(fcTracking);
        QCOMPARE(w.activeFrame(), first);
        w.ShowFrame(fcPersonen);
        QCOMPARE(w.topBarText(), QStringLiteral("Beteiligte Personen"));
        fail = true;
        w.ShowFrame(fcProjekte);
        // A page that throws leaves no active page at all: the persons page is not kept, and the
        // user gets a message.
        QVERIFY(!w.activeFrame());
        QCOMPARE(f.platform.lastMessage().text, QStringLiteral("Seite konnte nicht geladen werden!"));
        QCOMPARE(f.platform.lastMessage().kind, QStringLiteral("showMessage"));
    }

    // A null result from the page function means "no such page" and is no failure. Unlike an
    // exception, it leaves the old page and its title in place and shows no message.
    void aPageThisVersionLacksLeavesTheCurrentOne()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, [](FrameClass c, QWidget *o) -> FrameBase * {
            return c == fcProjekte ? nullptr : makeFake(c, o);
        });
        QVERIFY(w.FormCreate());
        w.ShowFrame(fcPersonen);
        FrameBase *persons = w.activeFrame();
        w.ShowFrame(fcProjekte);
        QCOMPARE(w.activeFrame(), persons);
        QCOMPARE(w.topBarText(), QStringLiteral("Beteiligte Personen"));
        QVERIFY(f.platform.messages().isEmpty());
    }

    // QTest runs keyTable once per row added here and finds this function by its _data suffix, so
    // the two names must change together.
    void keyTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("command");
        const QList<std::pair<int, TFrameKeyTyp>> ctrlKeys = {
            {Qt::Key_N, fkNew},  {Qt::Key_H, fkAdd},  {Qt::Key_B, fkEdit},  {Qt::Key_C, fkCopy}, {Qt::Key_U, fkRename},
            {Qt::Key_S, fkSave}, {Qt::Key_O, fkOpen}, {Qt::Key_D, fkPrint}, {Qt::Key_A, fkView}};
        // The columns are declared as int, and QTest checks the type of the streamed values, so
        // the command is converted before it is added.
        for (const auto &[key, command] : ctrlKeys)
            QTest::addRow("ctrl+%s", qPrintable(QKeySequence(key).toString())) << key << true << int(command);
        // From here on come the limits of the table: a letter needs Ctrl, while Enter, Delete and
        // Escape count only without it. Qt has separate codes for the main and the keypad Enter,
        // hence two rows.
        QTest::newRow("N without ctrl") << int(Qt::Key_N) << false << int(fkNone);
        QTest::newRow("enter") << int(Qt::Key_Return) << false << int(fkEnter);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << false << int(fkEnter);
        QTest::newRow("delete") << int(Qt::Key_Delete) << false << int(fkDelete);
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << int(fkEscape);
        QTest::newRow("ctrl+enter") << int(Qt::Key_Return) << true << int(fkNone);
        QTest::newRow("ctrl+delete") << int(Qt::Key_Delete) << true << int(fkNone);
        QTest::newRow("ctrl+escape") << int(Qt::Key_Escape) << true << int(fkNone);
        QTest::newRow("ctrl+X") << int(Qt::Key_X) << true << int(fkNone);
    }
    void keyTable()
    {
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(int, command);
        QCOMPARE(int(FrameKeys::commandOf(key, ctrl ? Qt::ControlModifier : Qt::NoModifier)), command);
    }

    void keysReachThePageButNotTheEvaluation()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.activeFrame());
        // Keyboard focus goes to a widget of the active window, so the window is made active
        // before the page asks for focus.
        QApplication::setActiveWindow(&w);
        w.ShowFrame(fcPersonen);
        w.activeFrame()->setFocusPolicy(Qt::StrongFocus);
        w.activeFrame()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.activeFrame());
        QTest::keyClick(w.activeFrame(), Qt::Key_N, Qt::ControlModifier);
        // Ctrl+Q stands for no page command; the list must still hold the single fkNew from
        // Ctrl+N.
        QTest::keyClick(w.activeFrame(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(activeFake(w)->keys, QList<TFrameKeyTyp> {fkNew});
        w.ShowFrame(fcAuswertung);
        w.activeFrame()->setFocusPolicy(Qt::StrongFocus);
        w.activeFrame()->setFocus();
        QTest::keyClick(w.activeFrame(), Qt::Key_N, Qt::ControlModifier);
        // ShowFrame built a new page with an empty list, so the entry from the persons page is
        // gone and a Ctrl+N that got through would show up here.
        QVERIFY(activeFake(w)->keys.isEmpty());
    }

    void tileMenuOpensClosesAndNavigates()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.activeFrame());
        QVERIFY(!w.tileMenu()->isVisible()); // hidden at the first activation
        // The global and the window's accessor must name the same object, since the menu is opened
        // through the global and checked through the window.
        QCOMPARE(MainTileMenu, w.tileMenu());
        QCOMPARE(w.tileMenu()->itemCount(), 20);

        auto *topBar = w.findChild<QWidget *>(QStringLiteral("VGradPanel_Home"));
        QVERIFY(w.tileMenu()->Images().isEmpty()); // the start leaves the pictures to the first opening
        MainTileMenu->ShowMenu();
        QTRY_VERIFY(w.tileMenu()->isVisible());
        QCOMPARE(w.tileMenu()->Images().size(), 16);
        QVERIFY(!topBar->isVisible());
        // Beside the menu, the home page as a picture in its scrolling box.
        const auto *box = w.findChild<QScrollArea *>(QStringLiteral("ScrollBox_BlendInfo"));
        // The picture may arrive after the menu is visible, so this polls, and the first operand
        // guards the cast while the box is still empty.
        QTRY_VERIFY(box->widget() && !qobject_cast<QLabel *>(box->widget())->pixmap().isNull());
        QVERIFY(box->widget()->isVisible());

        QApplication::setActiveWindow(&w);
        w.activeFrame()->setFocusPolicy(Qt::StrongFocus);
        w.activeFrame()->setFocus();
        // The same key does two things in turn: the first Escape is used up by the open menu, the
        // second reaches the page as fkEscape.
        QTest::keyClick(w.activeFrame(), Qt::Key_Escape);
        QTRY_VERIFY(!w.tileMenu()->isVisible());
        QVERIFY(topBar->isVisible());
        QVERIFY(activeFake(w)->keys.isEmpty()); // Esc only closed the menu
        QTest::keyClick(w.activeFrame(), Qt::Key_Escape);
        QCOMPARE(activeFake(w)->keys, QList<TFrameKeyTyp> {fkEscape});

        // Emitting the signal runs the window's handler without a mouse; the argument is the
        // entry's own number, not a position on the screen.
        Q_EMIT w.tileMenu()->OnItemClick(1);
        QCOMPARE(activeFake(w)->builtFor, fcPersonen);
        Q_EMIT w.tileMenu()->OnItemClick(tmeAnleitung);
        QCOMPARE(f.platform.count(QStringLiteral("showHelp")), 1);
        QCOMPARE(f.platform.calls.last().type, 1000);
        // The page beneath may filter by an area the areas dialog changed.
        Q_EMIT w.tileMenu()->OnItemClick(tmeBereiche);
        QCOMPARE(activeFake(w)->bereicheReloads, 1);
    }

    // The entries of invoices and of import and export: the dialogs, and the
    // popup menu with its three entries, an import rebuilding the page beneath.
    void invoiceAndTransferEntriesOpenTheirWindows()
    {
        AppFixture f;
        TForm_Tempulin w(nullptr, makeFake);
        QVERIFY(w.FormCreate());
        w.show();
        QTRY_VERIFY(w.activeFrame());
        QStringList titles;
        // Takes the place of a user in front of a dialog: it notes the title, presses Import where
        // that button exists and otherwise returns the dialog's result as it stands.
        f.platform.dialogHandler = [&](QDialog &dialog) {
            titles << dialog.windowTitle();
            if (auto *import = dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Import")))
                import->Click();
            return dialog.result();
        };
        Q_EMIT w.tileMenu()->OnItemClick(tmeRechnungen);
        Q_EMIT w.tileMenu()->OnItemClick(tmeEigeneAngaben);
        QCOMPARE(titles, QStringList({"Rechnungen", "Eigene Angaben"}));
        // The entry is found from the end: with 20 entries this is position 13. Its position and
        // its ItemIndex are separate numbers, so both are checked.
        QCOMPARE(w.tileMenu()->Item(w.tileMenu()->itemCount() - 7)->Caption(), QStringLiteral("Import und Export"));
        QCOMPARE(w.tileMenu()->Item(w.tileMenu()->itemCount() - 7)->ItemIndex, int(tmeImportExport));

        Q_EMIT w.tileMenu()->OnItemClick(tmeImportExport);
        auto *popup = w.findChild<TBRVPopupMenu *>(QStringLiteral("PopupMenu_ImportExport"));
        QTRY_VERIFY(popup && popup->isVisible());
        QStringList entries;
        // QAction keeps the mnemonic marker in its text, so it is removed before the comparison.
        for (const QAction *action : popup->actions())
            entries << action->text().remove(QLatin1Char('&'));
        QCOMPARE(entries, QStringList({"Daten importieren…", "Alle Daten exportieren", "Als Kalender exportieren"}));
        QCOMPARE(popup->activeAction(), popup->actions().first()); // ready for the keyboard
        popup->hide();

        // A QPointer turns null when its object is destroyed. That proves the rebuild, which
        // comparing addresses could not, as a new page may get the old address.
        const QPointer<QWidget> before = w.activeFrame();
        // The file has to be queued before the trigger, because the import dialog runs to its end
        // inside that call.
        f.platform.answerNextFileDialog(QStringLiteral(TRANSFER_FILES "/timew_export.json"));
        popup->findChild<QAction *>(QStringLiteral("MenuItem_Import"), Qt::FindDirectChildrenOnly)->trigger();
        QCOMPARE(titles.last(), QStringLiteral("Daten importieren"));
        QVERIFY2(!before && w.activeFrame(), "the page beneath is built again");
        QCOMPARE(activeFake(w)->builtFor, fcTracking);
        // The same file again adds nothing: the page stays.
        const QPointer<QWidget> after = w.activeFrame();
        f.platform.answerNextFileDialog(QStringLiteral(TRANSFER_FILES "/timew_export.json"));
        popup->findChild<QAction *>(QStringLiteral("MenuItem_Import"), Qt::FindDirectChildrenOnly)->trigger();
        QVERIFY(after);
    }

    // ShowWelcome is still true while the window lives, yet the file must end with Start=false.
    // The value therefore has to change during the teardown and before the settings are written;
    // in the reverse order true would be stored.
    void shutdownFreesThePageBeforeWritingTheSettings()
    {
        AppFixture f;
        {
            TForm_Tempulin w; // the program's own pages
            QVERIFY(w.FormCreate());
            w.show();
            QTRY_VERIFY(w.activeFrame());
            QVERIFY(ShowWelcome);
        }
        QCOMPARE(IniFile(f.iniPath()).readBool(QStringLiteral("PROGRAM"), QStringLiteral("Start"), true), false);
    }

    void aStartThatEndsEarlyLeavesTheSettingsFileAlone()
    {
        AppFixture f;
        QDir().mkpath(f.path(QStringLiteral("other")));
        QFile notADatabase(f.path(QStringLiteral("other/Tempulin.db")));
        QVERIFY(notADatabase.open(QIODevice::WriteOnly));
        // The bytes matter: SQLite takes an empty file as a new database, whereas 4096 times "x"
        // is no database header and makes the start fail.
        notADatabase.write(QByteArray(4096, 'x'));
        notADatabase.close();
        // Maximized=1 acts as a witness, since a window that wrote its settings at the end would
        // replace it with its own state.
        const QByteArray settings = "[WINDOW]\r\nMaximized=1\r\n[DBPATH]\r\nDefault=0\r\nOther="
            + f.path(QStringLiteral("other")).toUtf8() + "\r\n";
        f.writeIni(settings);
        {
            TForm_Tempulin w(nullptr, makeFake);
            QVERIFY(!w.FormCreate());
        }
        QFile file(f.iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte by byte, so even a rewrite with the same values in another order or with
        // other line ends would show.
        QCOMPARE(file.readAll(), settings);
    }
};

// A Q_OBJECT class declared in a .cpp file needs its .moc file included after it, or its
// meta-object is missing at link time.
TEMPULIN_TEST(TestMainWindow)
#include "tst_MainWindow.moc"
