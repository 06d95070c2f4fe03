// The projects page changing its tree: editing, deleting and moving rows.
#include "ContactsFixture.h"
#include "FrameProjekteFixtures.h"
#include "FreshDatabaseTest.h"
#include "OverviewFixture.h"
#include "TestRegistry.h"
#include "platform/MessageTypes.h"
#include "projects/ui/Unit_DLG_Aufgabe.h"
#include "projects/ui/Unit_DLG_Projekt.h"
#include "projects/ui/Unit_Frame_Aufgabe_Details.h"
#include "projects/ui/Unit_Frame_Projekt_Details.h"
#include "projects/ui/Unit_Frame_Projekte.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>

using namespace FrameProjekteFixtures;

// Drives a real TFrame_Projekte with key presses and menu actions, then compares the tree, the
// database and the scripted messages. Answers and dialog handlers are handed to scripted() before
// the key press that needs them, because the page asks while that key is still being handled.
class TestFrame_ProjekteEdits : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void keysEditExpandAndDelete()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        QString opened;
        // Records which dialog the page opened and for which keys, then rejects it, so the
        // database stays as it was filled.
        scripted().dialogHandler = [&opened](QDialog &aDialog) {
            if (auto *projekt = qobject_cast<TDLG_Projekt *>(&aDialog))
                opened = QStringLiteral("Projekt ") + projekt->GetProjektID();
            if (auto *aufgabe = qobject_cast<TDLG_Aufgabe *>(&aDialog))
                opened
                    = QStringLiteral("Aufgabe ") + aufgabe->GetProjektID() + QLatin1Char('/') + aufgabe->GetAufgabeID();
            return int(QDialog::Rejected);
        };
        frame.SelectProjekt(QStringLiteral("PR000001"));
        QVERIFY(qobject_cast<TFrame_Projekt_Details *>(frame.detailsFrame()));
        tree(frame)->setFocus();
        QTest::keyClick(tree(frame), Qt::Key_Space);
        // Row 2 is PR000001, the project selected above; Space toggles it open and shut.
        QVERIFY(tree(frame)->topLevelItem(2)->isExpanded());
        QTest::keyClick(tree(frame), Qt::Key_Space);
        QVERIFY(!tree(frame)->topLevelItem(2)->isExpanded());
        QTest::keyClick(tree(frame), Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("Projekt PR000001"));

        // The project is collapsed at this point, so selecting one of its tasks has to open it.
        // The details frame changes to the task's kind as well.
        frame.SelectAufgabe(QStringLiteral("AG000003"));
        QVERIFY(tree(frame)->topLevelItem(2)->isExpanded());
        QVERIFY(qobject_cast<TFrame_Aufgabe_Details *>(frame.detailsFrame()));
        QTest::keyClick(tree(frame), Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("Aufgabe PR000001/AG000003"));

        // "Nein" keeps the task, "Ja" removes it.
        QTest::keyClick(tree(frame), Qt::Key_Delete);
        // No answer was queued for this message, which counts as a refusal.
        QCOMPARE(FDb->count(QStringLiteral("Aufgaben")), 7);
        scripted().answerNextMessage(mrYes);
        QTest::keyClick(tree(frame), Qt::Key_Delete);
        QCOMPARE(FDb->count(QStringLiteral("Aufgaben")), 6);
        QCOMPARE(tree(frame)->topLevelItem(2)->childCount(), 2);
        QCOMPARE(scripted().lastMessage().text,
                 QStringLiteral("Soll die gewählte Aufgabe entfernt werden?\r\n\r\n"
                                "Alle Tempulinen zu dieser Aufgabe werden ebenfalls "
                                "gelöscht."));
    }

    void afterEditingTheTreeIsReloadedAndTheRowSelected()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.SelectAufgabe(QStringLiteral("AG000003"));
        // Collapsed so that the expanded check at the end depends on the row being selected anew
        // after the reload.
        tree(frame)->topLevelItem(2)->setExpanded(false);
        // Renamed behind the page's back: only a reload shows it.
        FDb->exec(QStringLiteral("UPDATE Aufgaben SET Bezeichnung = 'Tragwerk' WHERE Aufgabe_ID = 'AG000003'"));
        // Accepting without touching a field is enough: the page reloads because of the dialog's
        // result, not because a field was changed.
        scripted().dialogHandler = [](QDialog &) { return int(QDialog::Accepted); };
        QTest::keyClick(tree(frame), Qt::Key_Return);
        QCOMPARE(selectedText(frame), QStringLiteral("Tragwerk"));
        QVERIFY(tree(frame)->topLevelItem(2)->isExpanded());
        QCOMPARE(frame.GetParentProjektID(), QStringLiteral("PR000001"));
    }

    void deletingAProjectRecountsAndALockKeepsEverything()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.SelectProjekt(QStringLiteral("PR000001"));
        {
            // The lock lasts until the end of this block. The deletion is confirmed with Yes but
            // cannot be written, so projects and tasks must both keep their counts.
            FileLock lock(FDb->file());
            scripted().answerNextMessage(mrYes);
            QTest::keyClick(tree(frame), Qt::Key_Delete);
        }
        QCOMPARE(scripted().lastMessage().text, QStringLiteral("Fehler beim Löschen des Projekts!"));
        QCOMPARE(scripted().lastMessage().type, int(mtError));
        QCOMPARE(tree(frame)->topLevelItemCount(), 4);
        QCOMPARE(FDb->count(QStringLiteral("Projekte")), 4);
        QCOMPARE(FDb->count(QStringLiteral("Aufgaben")), 7);

        // The same key works once the lock is gone. The project takes its three tasks along, so 7
        // become 4, and the status line counts the 3 projects left.
        scripted().answerNextMessage(mrYes);
        QTest::keyClick(tree(frame), Qt::Key_Delete);
        QCOMPARE(rows(frame), QStringList({"Intern", "Website", "  Entwurf", "Dach"}));
        QCOMPARE(status(frame), QStringLiteral("3 Projekte vorhanden"));
        QCOMPARE(FDb->count(QStringLiteral("Aufgaben")), 4);
    }

    void movesAmongSiblings()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.SelectAufgabe(QStringLiteral("AG000002")); // first task of "Neubau Halle"
        // The menu is opened before the enabled states are read, here and again after the moves,
        // so that they are judged for the task's current place.
        openTreeMenu(frame);
        QVERIFY(!action(frame, "MenuItem_Tree_Up")->isEnabled());
        QVERIFY(action(frame, "MenuItem_Tree_Down")->isEnabled());
        // Two steps take the task past both siblings: from first place to Statik, Bauantrag
        // stellen, Rohbau and then to Statik, Rohbau, Bauantrag stellen.
        action(frame, "MenuItem_Tree_Down")->trigger();
        action(frame, "MenuItem_Tree_Down")->trigger();
        openTreeMenu(frame);
        QVERIFY(!action(frame, "MenuItem_Tree_Down")->isEnabled());
        QCOMPARE(selectedText(frame), QStringLiteral("Bauantrag stellen"));
        QCOMPARE(FDb->value(QStringLiteral("SELECT group_concat(Bezeichnung, '|') FROM (SELECT Bezeichnung FROM "
                                           "Aufgaben WHERE Projekt_ID = 'PR000001' ORDER BY PositionNr)")),
                 QStringLiteral("Statik|Rohbau|Bauantrag stellen"));

        // "Dach" has an unreadable position: moving it up still lasts.
        frame.SelectProjekt(QStringLiteral("PR000003"));
        // Dach starts in last place, passes two projects and ends at index 1, just behind Intern.
        action(frame, "MenuItem_Tree_Up")->trigger();
        action(frame, "MenuItem_Tree_Up")->trigger();
        const QStringList shown = rows(frame);
        // Loading again proves that the new order is in the file and not just in the tree.
        frame.LadeProjekte();
        QCOMPARE(rows(frame), shown);
        QCOMPARE(shown.first(), QStringLiteral("Intern"));
        QCOMPARE(shown.at(1), QStringLiteral("Dach"));

        // A locked file: the error shows, and neither tree nor file change.
        frame.SelectProjekt(QStringLiteral("PR000003"));
        // The raw positions are joined into one string, so a single half-written swap would
        // already show as a difference.
        const QString stored = FDb->value(QStringLiteral("SELECT group_concat(PositionNr) FROM Projekte"));
        {
            FileLock lock(FDb->file());
            action(frame, "MenuItem_Tree_Up")->trigger();
        }
        QCOMPARE(scripted().lastMessage().kind, QStringLiteral("showMessage"));
        QCOMPARE(rows(frame), shown);
        QCOMPARE(FDb->value(QStringLiteral("SELECT group_concat(PositionNr) FROM Projekte")), stored);
        // With the lock released the same action succeeds and takes Dach from index 1 to the top.
        action(frame, "MenuItem_Tree_Up")->trigger();
        QCOMPARE(tree(frame)->topLevelItem(0)->text(0), QStringLiteral("Dach"));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this source file;
// without it the test would not link.
TEMPULIN_TEST(TestFrame_ProjekteEdits)
#include "tst_Frame_ProjekteEdits.moc"
