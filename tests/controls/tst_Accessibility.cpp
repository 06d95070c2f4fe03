/*
 * Looks at the controls through Qt's accessibility interfaces, the way a screen reader does, and
 * compares role, name, description, state and actions with what the control shows. Presses made
 * through that layer are followed by a wait, since the click comes after the call has returned;
 * keys sent to a control take effect at once. The install call in initTestCase has to come first,
 * because the interfaces are looked up through what it registers. Menu tests share one prepared
 * window, while the other tests build their own.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/accessible/BRVAccessible.h"
#include "controls/buttons/BRVLinkLabel.h"
#include "controls/buttons/BRVMailLabel.h"
#include "controls/buttons/BRVTileMenuButton.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "controls/lists/BRVDsgListView.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuItem.h"
#include "controls/panels/VistaGradPanel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// What a screen reader learns of the own controls, and what pressing them
// through the accessibility layer does.
class TestAccessibility : public QObject
{
    Q_OBJECT

    static QAccessibleInterface *face(QObject *aObject)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(aObject);
        if (!iface)
            qFatal("no accessible interface");
        return iface;
    }
    static QString name(QObject *aObject) { return face(aObject)->text(QAccessible::Name); }
    static QStringList actions(QObject *aObject) { return face(aObject)->actionInterface()->actionNames(); }
    // Performs the press by its action name, without first asking whether it is offered. Tests use
    // this to show that a press on a disabled or hidden control has no effect.
    static void press(QObject *aObject)
    {
        face(aObject)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // A shown window with an open menu of four lines, the third a separator made from "-". The
    // menu is a child of the window and is destroyed with it, so the pointer holds as long as the
    // struct does.
    struct MenuWindow {
        QWidget window;
        TBRVTileMenu *menu;
        MenuWindow()
            : menu(new TBRVTileMenu(&window))
        {
            window.resize(600, 400);
            menu->setGeometry(0, 0, 300, 400);
            menu->setPushTime(10);
            menu->setCaption(QStringLiteral("Tempulin"));
            menu->setMenuItems({"Tempulin", "Beteiligte Personen", "-", "Beenden"});
            window.show();
            menu->ShowMenu();
        }
    };

private Q_SLOTS:
    // Qt Test runs this once before the other tests. The second call repeats the first, so the
    // tests below run with the installation done twice.
    void initTestCase()
    {
        BRVAccessible::install();
        BRVAccessible::install();
    }

    void tileMenuIsAMenuOfItemsSeparatorsAndACloseButton()
    {
        MenuWindow f;
        QAccessibleInterface *menu = face(f.menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Tempulin"));
        // Five children: the close button first, then the four lines. Line n of the menu is
        // therefore child n + 1.
        QCOMPARE(menu->childCount(), 5);
        QAccessibleInterface *close = menu->child(0);
        QCOMPARE(close->object(), f.menu->closeButton());
        QCOMPARE(close->role(), QAccessible::Button);
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Menü schließen"));
        const QList<QAccessible::Role> roles {QAccessible::MenuItem, QAccessible::MenuItem, QAccessible::Separator,
                                              QAccessible::MenuItem};
        const QStringList names {"Tempulin", "Beteiligte Personen", "", "Beenden"};
        for (int line = 0; line < 4; ++line) {
            QAccessibleInterface *entry = menu->child(line + 1);
            QCOMPARE(entry->object(), f.menu->Item(line));
            QCOMPARE(entry->role(), roles[line]);
            QCOMPARE(entry->text(QAccessible::Name), names[line]);
            QCOMPARE(entry->parent()->object(), f.menu);
            // Checks both directions: entries must offer the press, and the separator must not.
            QCOMPARE(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     roles[line] == QAccessible::MenuItem);
        }
    }

    void pressingAnEntryDoesWhatAClickDoes()
    {
        MenuWindow f;
        QSignalSpy clicked(f.menu, &TBRVTileMenu::OnItemClick);
        // Item(3) is "Beenden", yet the click reports 2. Item counts the separator as a line,
        // while the reported index leaves it out.
        press(f.menu->Item(3));
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 2);
        QVERIFY(f.menu->isHidden());
        // A hidden menu's entries cannot be clicked, nor pressed.
        QVERIFY(!actions(f.menu->Item(1)).contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(face(f.menu->Item(1))->state().invisible);
        press(f.menu->Item(1));
        // Gives a delayed click the time to arrive before the count is compared. An immediate
        // check would pass even if one were still on its way.
        QTest::qWait(20);
        QCOMPARE(clicked.count(), 1);
    }

    void pressingTheCloseButtonHidesTheMenu()
    {
        MenuWindow f;
        QSignalSpy hidden(f.menu, &TBRVTileMenu::OnHideMenu);
        press(f.menu->closeButton());
        QTRY_COMPARE(hidden.count(), 1);
        QVERIFY(f.menu->isHidden());
    }

    void arrowsEnterAndEscapeWorkTheMenu()
    {
        MenuWindow f;
        QSignalSpy clicked(f.menu, &TBRVTileMenu::OnItemClick);
        // The first Down goes to the menu itself and moves the focus to the first entry. From then
        // on the test sends the keys to the entry that has the focus.
        QTest::keyClick(f.menu, Qt::Key_Down);
        QVERIFY(f.menu->Item(0)->hasFocus());
        QVERIFY(f.menu->Item(0)->highlighted());
        QTest::keyClick(f.menu->Item(0), Qt::Key_Down);
        QTest::keyClick(f.menu->Item(1), Qt::Key_Down);
        QVERIFY2(f.menu->Item(3)->hasFocus(), "the separator is passed over");
        QTest::keyClick(f.menu->Item(3), Qt::Key_Down);
        QVERIFY2(f.menu->Item(0)->hasFocus(), "the last entry wraps to the first");
        QTest::keyClick(f.menu->Item(0), Qt::Key_Up);
        QVERIFY(f.menu->Item(3)->hasFocus());
        // Home returns to the first entry, and one Down leads to the second, which Space then
        // triggers as index 1.
        QTest::keyClick(f.menu->Item(3), Qt::Key_Home);
        QTest::keyClick(f.menu->Item(0), Qt::Key_Down);
        QTest::keyClick(f.menu->Item(1), Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        QVERIFY(f.menu->isHidden());

        f.menu->ShowMenu();
        // Created after the menu is open again, so the earlier hiding is not counted.
        QSignalSpy hidden(f.menu, &TBRVTileMenu::OnHideMenu);
        QTest::keyClick(f.menu, Qt::Key_Escape);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(f.menu->isHidden());
        // The menu is already hidden, so a second Escape must not report another hiding.
        QTest::keyClick(f.menu, Qt::Key_Escape);
        QCOMPARE(hidden.count(), 1);
    }

    // The toolkit leaves popup windows out of the program's windows; an open
    // own popup menu is listed there, with its entries as menu items.
    void popupMenuIsAWindowOfMenuItemsWhileOpen()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        TBRVPopupMenu menu(&window);
        QAction *projekt = menu.addAction(QStringLiteral("Neues &Projekt erstellen"));
        QAction *aufgabe = menu.addAction(QStringLiteral("Neue &Aufgabe hinzufügen"));
        menu.addSeparator();
        QAction *hinweis = menu.addAction(QStringLiteral("&Löschen"));
        hinweis->setStatusTip(QStringLiteral("Entfernt die Zeile"));
        aufgabe->setEnabled(false);
        QAccessibleInterface *app = face(qApp);
        // Other windows may be listed as well, so their number is taken before opening. The popup
        // is then expected behind them, at exactly this index.
        const int windows = app->childCount();

        menu.popup(window.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(app->childCount(), windows + 1);
        QAccessibleInterface *popup = app->child(windows);
        QCOMPARE(popup->object(), &menu);
        QCOMPARE(popup->role(), QAccessible::PopupMenu);
        QCOMPARE(app->indexOfChild(popup), windows);
        QCOMPARE(popup->parent()->object(), qApp);
        QCOMPARE(popup->childCount(), 4);
        const QList<QAccessible::Role> roles {QAccessible::MenuItem, QAccessible::MenuItem, QAccessible::Separator,
                                              QAccessible::MenuItem};
        const QStringList names {"Neues Projekt erstellen", "Neue Aufgabe hinzufügen", "", "Löschen"};
        // The second entry is disabled and the third is the separator, so two of the four can be
        // pressed.
        const QList<bool> pressable {true, false, false, true};
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *entry = popup->child(i);
            // Asking twice must give the same object. A client that compares or stores entries
            // would otherwise see a new one at each request.
            QCOMPARE(entry, popup->child(i));
            QCOMPARE(entry->parent(), popup);
            QCOMPARE(popup->indexOfChild(entry), i);
            QCOMPARE(entry->role(), roles[i]);
            // The ampersand that marks the shortcut letter in the action's text is not part of the
            // spoken name.
            QCOMPARE(entry->text(QAccessible::Name), names[i]);
            QVERIFY(!entry->state().invisible);
            QCOMPARE(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     pressable[i]);
            if (roles[i] == QAccessible::MenuItem) {
                QCOMPARE(entry->state().disabled, !pressable[i]);
                // Both sides use screen coordinates. The centre of an entry's own rectangle must
                // lead back to that entry, which ties rect and childAt together.
                QVERIFY(popup->childAt(entry->rect().center().x(), entry->rect().center().y()) == entry);
            }
        }
        QCOMPARE(popup->child(3)->text(QAccessible::Description), QStringLiteral("Entfernt die Zeile"));

        // A disabled entry does nothing; pressing one closes the menu, then runs it.
        QSignalSpy projektRuns(projekt, &QAction::triggered);
        QSignalSpy aufgabeRuns(aufgabe, &QAction::triggered);
        // The disabled entry is pressed while the menu is still open, so its missing run is not
        // due to a closed menu.
        popup->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        popup->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Still empty right after the call, because the action is run later. An action that opened
        // a dialog directly would hold up the caller until the dialog closed.
        QVERIFY2(projektRuns.isEmpty(), "the press waits for the caller to have its answer");
        QTRY_COMPARE(projektRuns.count(), 1);
        QVERIFY(!menu.isVisible());
        QCOMPARE(aufgabeRuns.count(), 0);
        QCOMPARE(app->childCount(), windows);
        // The interface obtained while the menu was open can still be used after closing, and its
        // entries now report that they are not visible.
        QVERIFY(popup->child(0)->state().invisible);
    }

    void toolButtonsAreNamedByTheirCaptionWithoutBlanks()
    {
        QWidget window;
        auto *bar = new TBRVToolBar(&window);
        BRVToolButton *menu = bar->AddButton(QStringLiteral("  Menü  "), -1, QStringLiteral("Hauptmenü öffnen"));
        BRVToolButton *separator = bar->AddSeparator();
        BRVToolButton *start = bar->AddButton(QStringLiteral("   &Start   "));
        BRVToolButton *pause = bar->AddButton(QStringLiteral(" Pause "));
        // Without a caption the third argument becomes the name. The description is then left
        // empty, so the same text is not read out twice.
        BRVToolButton *zoom = bar->AddButton(QString(), -1, QStringLiteral("Ganze Seite"));
        start->setEnabled(false);
        pause->setCheckable(true);
        pause->setChecked(true);
        window.show();
        QCOMPARE(face(bar)->role(), QAccessible::ToolBar);
        QCOMPARE(face(menu)->role(), QAccessible::Button);
        QCOMPARE(name(menu), QStringLiteral("Menü"));
        QCOMPARE(face(menu)->text(QAccessible::Description), QStringLiteral("Hauptmenü öffnen"));
        QCOMPARE(face(separator)->role(), QAccessible::Separator);
        QVERIFY(actions(separator).isEmpty());
        // Both the blanks around the caption and the ampersand are removed from the name.
        QCOMPARE(name(start), QStringLiteral("Start"));
        QVERIFY(face(start)->state().disabled);
        QVERIFY(!actions(start).contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(face(pause)->state().checkable);
        QVERIFY(face(pause)->state().checked);
        QCOMPARE(name(zoom), QStringLiteral("Ganze Seite"));
        QCOMPARE(face(zoom)->text(QAccessible::Description), QString());

        QSignalSpy clicked(menu, &QToolButton::clicked);
        press(menu);
        QTRY_COMPARE(clicked.count(), 1);
        QSignalSpy notClicked(start, &QToolButton::clicked);
        press(start);
        // Waits before comparing with zero, so a delayed click on the disabled button would still
        // be noticed.
        QTest::qWait(20);
        QCOMPARE(notClicked.count(), 0);
        // Focus policies are bit sets, so the test masks out the Tab bit and leaves open whether a
        // click gives focus too. The separator must take no focus at all, or Tab would stop on it.
        QCOMPARE(menu->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QCOMPARE(separator->focusPolicy(), Qt::NoFocus);
    }

    void quadButtonAndCheckBoxes()
    {
        QWidget window;
        auto *ok = new TVistaQuadButton(&window);
        // The # in the caption is replaced by a blank in the accessible name.
        ok->setCaption(QStringLiteral("Speichern#und schließen"));
        ok->setDefault(true);
        auto *box = new TVistaQuadCheckBox(&window);
        box->setCaption(QStringLiteral("Erledigt"));
        auto *radio = new TVistaQuadCheckBox(&window);
        radio->setCaption(QStringLiteral("Alle Bereiche"));
        // This field turns the same class from a check box into a radio button for the
        // accessibility layer.
        radio->RadioCheck = true;
        window.show();
        QCOMPARE(face(ok)->role(), QAccessible::Button);
        QCOMPARE(name(ok), QStringLiteral("Speichern und schließen"));
        QVERIFY(face(ok)->state().defaultButton);
        QSignalSpy okClicked(ok, &TVistaQuadButton::OnClick);
        press(ok);
        QTRY_COMPARE(okClicked.count(), 1);
        ok->setFocus();
        // The key's click is counted without a wait, in contrast to the press above.
        QTest::keyClick(ok, Qt::Key_Space);
        QCOMPARE(okClicked.count(), 2);
        ok->setEnabled(false);
        QVERIFY(face(ok)->state().disabled);
        QVERIFY(!actions(ok).contains(QAccessibleActionInterface::pressAction()));

        QCOMPARE(face(box)->role(), QAccessible::CheckBox);
        QCOMPARE(name(box), QStringLiteral("Erledigt"));
        QVERIFY(!face(box)->state().checked);
        QSignalSpy changed(box, &TVistaQuadCheckBox::OnChangeCheck);
        press(box);
        QTRY_COMPARE(changed.count(), 1);
        // The press has to change the control's own state, and the accessible state has to follow
        // it.
        QVERIFY(box->Checked());
        QVERIFY(face(box)->state().checked);
        QCOMPARE(face(radio)->role(), QAccessible::RadioButton);
    }

    void linkLabelsLeadToTheirTarget()
    {
        QWidget window;
        auto *help = new TBRVLinkLabel(&window);
        help->setText(QStringLiteral("Hilfe aufrufen"));
        help->setToolTip(QStringLiteral("Öffnet die Anleitung"));
        auto *mail = new TBRVMailLabel(&window);
        window.show();
        QCOMPARE(face(help)->role(), QAccessible::Link);
        QCOMPARE(name(help), QStringLiteral("Hilfe aufrufen"));
        QCOMPARE(face(help)->text(QAccessible::Description), QStringLiteral("Öffnet die Anleitung"));
        // No tooltip was set on the mail label, so its description is the address it leads to.
        QCOMPARE(face(mail)->text(QAccessible::Description), mail->MailAdress);
        QSignalSpy clicked(help, &TBRVLinkLabel::OnClick);
        press(help);
        QTRY_COMPARE(clicked.count(), 1);
        help->setFocus();
        // Return on the focused label is a second way to the same signal, so the count goes from
        // one to two.
        QTest::keyClick(help, Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(help->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }

    // A bar can be pressed once its window reacts to clicks on it.
    void gradPanelIsALabelPressableWhenItsWindowListens()
    {
        QWidget window;
        auto *panel = new TVistaGradPanel(&window);
        panel->setCaption(QStringLiteral(" Tempulin"));
        window.show();
        QCOMPARE(face(panel)->role(), QAccessible::StaticText);
        QCOMPARE(name(panel), QStringLiteral("Tempulin"));
        // Nothing is connected to OnClick yet, so no press is offered. This has to be checked
        // before the connections below.
        QVERIFY(actions(panel).isEmpty());

        QSignalSpy clicked(panel, &TVistaGradPanel::OnClick);
        // The slot does nothing; what counts is that OnClick now has a receiver. The press must be
        // offered from here on, without the panel being told.
        connect(panel, &TVistaGradPanel::OnClick, this, [] {});
        QVERIFY(actions(panel).contains(QAccessibleActionInterface::pressAction()));
        press(panel);
        QTRY_COMPARE(clicked.count(), 1);
    }

    // The list paints its rows itself; its rows and cells are read from the items.
    void listViewRowsCellsAndSelectionAreReadable()
    {
        QWidget window;
        auto *list = new TBRVDsgListView(&window);
        list->setIndexDraw(true);
        list->AddColumn(QStringLiteral("Nr."), 40, Qt::AlignRight);
        list->AddColumn(QStringLiteral("Name"), 150);
        // The list takes ownership of the items. Their texts fill the columns from 0, so the name
        // is in column 1.
        list->addTopLevelItem(new QTreeWidgetItem(QStringList {"PN000001", "Berger"}));
        list->addTopLevelItem(new QTreeWidgetItem(QStringList {"PN000002", "Kramer"}));
        list->resize(300, 150);
        window.show();
        // Making the item current also selects its row, which the selection checks below rely on.
        list->setCurrentItem(list->topLevelItem(1));
        QAccessibleTableInterface *table = face(list)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        // The row index drawing is switched on above, yet the table reports just the two columns
        // that were added.
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->columnDescription(1), QStringLiteral("Name"));
        QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("Kramer"));
        QCOMPARE(table->selectedRows(), QList<int> {1});
        // The selection covers the row, so a cell in column 1 reports it too, while the same
        // column in row 0 does not.
        QVERIFY(table->cellAt(1, 1)->state().selected);
        QVERIFY(!table->cellAt(0, 1)->state().selected);
    }
};

TEMPULIN_TEST(TestAccessibility)
#include "tst_Accessibility.moc"
