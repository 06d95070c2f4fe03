#include "ContactsFixture.h"
#include "OverviewFixture.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "controls/BRVPopupMenu.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "platform/MessageTypes.h"
#include "projects/ui/Unit_DLG_Aufgabe.h"
#include "projects/ui/Unit_DLG_Projekt.h"
#include "projects/ui/Unit_DLG_Suche.h"
#include "projects/ui/Unit_Frame_Aufgabe_Details.h"
#include "projects/ui/Unit_Frame_Projekt_Details.h"
#include "projects/ui/Unit_Frame_Projekte.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

QTreeWidget *tree(QWidget &frame)
{
    return frame.findChild<QTreeWidget *>(QStringLiteral("TreeView_Projekte"));
}

QString status(TFrame_Projekte &frame)
{
    return frame.findChild<TVistaGradPanel *>(QStringLiteral("VGradPanel_Projekte_Status"))->Caption();
}

QAction *action(TFrame_Projekte &frame, const char *name)
{
    return frame.findChild<QAction *>(QLatin1String(name));
}

// The popup menu's entries as it would set them when opening.
void openTreeMenu(TFrame_Projekte &frame)
{
    Q_EMIT frame.findChild<TBRVPopupMenu *>(QStringLiteral("PopupMenu_Tree"))->aboutToShow();
}

QStringList rows(TFrame_Projekte &frame)
{
    QStringList texts;
    for (int p = 0; p < tree(frame)->topLevelItemCount(); ++p) {
        const QTreeWidgetItem *projekt = tree(frame)->topLevelItem(p);
        texts << projekt->text(0);
        for (int t = 0; t < projekt->childCount(); ++t)
            texts << QStringLiteral("  ") + projekt->child(t)->text(0);
    }
    return texts;
}

QStringList bereiche(TFrame_Projekte &frame)
{
    const auto *box = frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"));
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QString selectedText(TFrame_Projekte &frame)
{
    const QList<QTreeWidgetItem *> selected = tree(frame)->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void chooseBereich(TFrame_Projekte &frame, int index)
{
    auto *box = frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

} // namespace

class TestFrame_Projekte : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> FDb;

    ScriptedPlatform &scripted() { return FDb->scripted(); }

private Q_SLOTS:
    void init()
    {
        ResetProgramState();
        FDb = std::make_unique<TestDatabase>();
    }
    void cleanup()
    {
        FDb.reset();
        ResetProgramState();
    }

    void anEmptyDatabase()
    {
        TFrame_Projekte frame(nullptr);
        QCOMPARE(tree(frame)->topLevelItemCount(), 0);
        QCOMPARE(status(frame), QStringLiteral("Keine Projekte vorhanden"));
        QVERIFY(!frame.detailsFrame());
        auto *box = frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"));
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("Alle Bereiche"));
        QCOMPARE(box->accessibleName(), QStringLiteral("Bereich"));
        // Edit, delete and print need a row.
        tree(frame)->setFocus();
        QTest::keyClick(tree(frame), Qt::Key_Return);
        QTest::keyClick(tree(frame), Qt::Key_Delete);
        openTreeMenu(frame);
        for (const char *name :
             {"MenuItem_Tree_Edit", "MenuItem_Tree_Up", "MenuItem_Tree_Down", "MenuItem_Tree_Delete"})
            QVERIFY2(!action(frame, name)->isEnabled(), name);
        QCOMPARE(scripted().messageTexts(),
                 QStringList({"Bitte wählen Sie ein Projekt oder eine Aufgabe!",
                              "Bitte wählen Sie ein Projekt oder eine Aufgabe!"}));
    }

    void showsProjectsWithTheirTasks()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.show();
        QCOMPARE(rows(frame),
                 QStringList({"Intern", "Website", "  Entwurf", "Neubau Halle", "  Bauantrag stellen", "  Statik",
                              "  Rohbau", "Dach"}));
        QCOMPARE(status(frame), QStringLiteral("4 Projekte vorhanden"));
        QVERIFY(!tree(frame)->topLevelItem(2)->isExpanded());
        QVERIFY(!frame.detailsFrame());
        tree(frame)->topLevelItem(2)->setExpanded(true);
        const QRect projekt = tree(frame)->visualItemRect(tree(frame)->topLevelItem(2));
        const QRect aufgabe = tree(frame)->visualItemRect(tree(frame)->topLevelItem(2)->child(0));
        QVERIFY(projekt.height() >= 30);
        QCOMPARE(projekt.height(), 2 * aufgabe.height());
    }

    void rowsAreDrawnInTheProjectColour()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.show();
        frame.SelectProjekt(QStringLiteral("PR000004")); // "Intern", stored "$00008000"
        frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"))->setFocus();
        const QRect row = tree(frame)->visualItemRect(tree(frame)->topLevelItem(0));
        const QImage image = tree(frame)->viewport()->grab(row).toImage();
        bool coloured = false;
        for (int y = 0; y < image.height() && !coloured; ++y) {
            for (int x = 0; x < image.width() / 2 && !coloured; ++x)
                coloured = image.pixelColor(x, y) == QColor(0, 128, 0);
        }
        QVERIFY(coloured);
        // Selected while the tree has no focus: grey.
        QCOMPARE(image.pixelColor(image.width() - 5, 2), QColor(0xDA, 0xDA, 0xDA));
        const QImage other
            = tree(frame)->viewport()->grab(tree(frame)->visualItemRect(tree(frame)->topLevelItem(1))).toImage();
        QCOMPARE(other.pixelColor(other.width() - 5, 2), QColor(Qt::white));
    }

    void keysEditExpandAndDelete()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        QString opened;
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
        QVERIFY(tree(frame)->topLevelItem(2)->isExpanded());
        QTest::keyClick(tree(frame), Qt::Key_Space);
        QVERIFY(!tree(frame)->topLevelItem(2)->isExpanded());
        QTest::keyClick(tree(frame), Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("Projekt PR000001"));

        frame.SelectAufgabe(QStringLiteral("AG000003"));
        QVERIFY(tree(frame)->topLevelItem(2)->isExpanded());
        QVERIFY(qobject_cast<TFrame_Aufgabe_Details *>(frame.detailsFrame()));
        QTest::keyClick(tree(frame), Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("Aufgabe PR000001/AG000003"));

        // "Nein" keeps the task, "Ja" removes it.
        QTest::keyClick(tree(frame), Qt::Key_Delete);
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
        tree(frame)->topLevelItem(2)->setExpanded(false);
        // Renamed behind the page's back: only a reload shows it.
        FDb->exec(QStringLiteral("UPDATE Aufgaben SET Bezeichnung = 'Tragwerk' WHERE Aufgabe_ID = 'AG000003'"));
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
            FileLock lock(FDb->file());
            scripted().answerNextMessage(mrYes);
            QTest::keyClick(tree(frame), Qt::Key_Delete);
        }
        QCOMPARE(scripted().lastMessage().text, QStringLiteral("Fehler beim Löschen des Projekts!"));
        QCOMPARE(scripted().lastMessage().type, int(mtError));
        QCOMPARE(tree(frame)->topLevelItemCount(), 4);
        QCOMPARE(FDb->count(QStringLiteral("Projekte")), 4);
        QCOMPARE(FDb->count(QStringLiteral("Aufgaben")), 7);

        scripted().answerNextMessage(mrYes);
        QTest::keyClick(tree(frame), Qt::Key_Delete);
        QCOMPARE(rows(frame), QStringList({"Intern", "Website", "  Entwurf", "Dach"}));
        QCOMPARE(status(frame), QStringLiteral("3 Projekte vorhanden"));
        QCOMPARE(FDb->count(QStringLiteral("Aufgaben")), 4);
    }

    void selectionAndFilterOutliveTheFrame()
    {
        fillOverview(*FDb);
        {
            TFrame_Projekte frame(nullptr);
            chooseBereich(frame, 1); // "Bau"
            QCOMPARE(rows(frame), QStringList({"Neubau Halle", "  Bauantrag stellen", "  Statik", "  Rohbau", "Dach"}));
            QCOMPARE(status(frame), QStringLiteral("2 Projekte vorhanden"));
            frame.SelectAufgabe(QStringLiteral("AG000003"));
        }
        QCOMPARE(LastAufgabeID, QStringLiteral("AG000003"));
        QCOMPARE(LastProjektID, QString());
        QCOMPARE(LastBereichID, QStringLiteral("BR000001"));
        {
            TFrame_Projekte frame(nullptr);
            QCOMPARE(frame.GetSelectedBereichID(), QStringLiteral("BR000001"));
            QCOMPARE(selectedText(frame), QStringLiteral("Statik"));
            QVERIFY(tree(frame)->topLevelItem(0)->isExpanded());
            QVERIFY(qobject_cast<TFrame_Aufgabe_Details *>(frame.detailsFrame()));
            // Another area: no selection, no details.
            chooseBereich(frame, 0);
            QCOMPARE(tree(frame)->topLevelItemCount(), 4);
            QCOMPARE(selectedText(frame), QString());
            QVERIFY(!frame.detailsFrame());
            frame.SelectProjekt(QStringLiteral("PR000002"));
        }
        QCOMPARE(LastProjektID, QStringLiteral("PR000002"));
        QCOMPARE(LastAufgabeID, QString());
        QCOMPARE(LastBereichID, QString());
    }

    // Areas are added in the project dialog (also when it is cancelled) and
    // renamed or deleted in the areas dialog while the page stays open.
    void areaFilterFollowsTheDialogs()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        chooseBereich(frame, 1); // "Bau"
        frame.SelectProjekt(QStringLiteral("PR000003"));
        scripted().dialogHandler = [this](QDialog &) {
            FDb->exec(QStringLiteral("INSERT INTO Bereiche VALUES ('BR000003', 3, 'Garten', '')"));
            return int(QDialog::Rejected);
        };
        frame.EditProjekt(QString());
        QCOMPARE(bereiche(frame), QStringList({"Alle Bereiche", "Bau", "Büro", "Garten"}));
        QCOMPARE(frame.GetSelectedBereichID(), QStringLiteral("BR000001"));
        QCOMPARE(selectedText(frame), QStringLiteral("Dach"));

        FDb->exec(QStringLiteral("UPDATE Bereiche SET Bezeichnung = 'Hochbau' WHERE Bereich_ID = 'BR000001'"));
        frame.reloadBereiche();
        QCOMPARE(bereiche(frame), QStringList({"Alle Bereiche", "Hochbau", "Büro", "Garten"}));
        QCOMPARE(frame.GetSelectedBereichID(), QStringLiteral("BR000001"));
        QCOMPARE(tree(frame)->topLevelItemCount(), 2);

        // The chosen area goes: all areas are shown, the selected project stays selected.
        FDb->exec(QStringLiteral("DELETE FROM Bereiche WHERE Bereich_ID = 'BR000001'"));
        FDb->exec(QStringLiteral("UPDATE Projekte SET Bereich_ID = '' WHERE Bereich_ID = 'BR000001'"));
        frame.reloadBereiche();
        QCOMPARE(bereiche(frame), QStringList({"Alle Bereiche", "Büro", "Garten"}));
        QCOMPARE(frame.GetSelectedBereichID(), QString());
        QCOMPARE(tree(frame)->topLevelItemCount(), 4);
        QCOMPARE(selectedText(frame), QStringLiteral("Dach"));
        QVERIFY(qobject_cast<TFrame_Projekt_Details *>(frame.detailsFrame()));
        QVERIFY(scripted().messageTexts().isEmpty());
    }

    void movesAmongSiblings()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.SelectAufgabe(QStringLiteral("AG000002")); // first task of "Neubau Halle"
        openTreeMenu(frame);
        QVERIFY(!action(frame, "MenuItem_Tree_Up")->isEnabled());
        QVERIFY(action(frame, "MenuItem_Tree_Down")->isEnabled());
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
        action(frame, "MenuItem_Tree_Up")->trigger();
        action(frame, "MenuItem_Tree_Up")->trigger();
        const QStringList shown = rows(frame);
        frame.LadeProjekte();
        QCOMPARE(rows(frame), shown);
        QCOMPARE(shown.first(), QStringLiteral("Intern"));
        QCOMPARE(shown.at(1), QStringLiteral("Dach"));

        // A locked file: the error shows, and neither tree nor file change.
        frame.SelectProjekt(QStringLiteral("PR000003"));
        const QString stored = FDb->value(QStringLiteral("SELECT group_concat(PositionNr) FROM Projekte"));
        {
            FileLock lock(FDb->file());
            action(frame, "MenuItem_Tree_Up")->trigger();
        }
        QCOMPARE(scripted().lastMessage().kind, QStringLiteral("showMessage"));
        QCOMPARE(rows(frame), shown);
        QCOMPARE(FDb->value(QStringLiteral("SELECT group_concat(PositionNr) FROM Projekte")), stored);
        action(frame, "MenuItem_Tree_Up")->trigger();
        QCOMPARE(tree(frame)->topLevelItem(0)->text(0), QStringLiteral("Dach"));
    }

    void searchGoesThroughCollapsedProjects()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        TDLG_Suche dialog(&frame, tree(frame));
        auto *find = dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Find"));
        auto *more = dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_FindMore"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("Edit_SuchText"));
        QVERIFY(!more->isEnabled());
        find->Click();
        QCOMPARE(scripted().lastMessage().text, QStringLiteral("Bitte geben Sie einen Suchbegriff ein!"));

        QTest::keyClicks(edit, QStringLiteral("bau"));
        find->Click();
        QCOMPARE(selectedText(frame), QStringLiteral("Neubau Halle"));
        QVERIFY(more->isEnabled());
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(selectedText(frame), QStringLiteral("Bauantrag stellen"));
        QVERIFY(tree(frame)->topLevelItem(2)->isExpanded());
        QVERIFY(qobject_cast<TFrame_Aufgabe_Details *>(frame.detailsFrame()));
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(selectedText(frame), QStringLiteral("Rohbau"));
        scripted().clearCalls();
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(scripted().messageTexts(), QStringList({"Keine weiteren Elemente gefunden."}));
        QCOMPARE(selectedText(frame), QStringLiteral("Rohbau"));
        QVERIFY(more->isEnabled());

        // Projects only, exact; Ctrl+S starts from the top and types nothing.
        dialog.findChild<TVistaQuadCheckBox *>(QStringLiteral("CheckBox_Projekt"))->Click();
        dialog.findChild<TVistaQuadCheckBox *>(QStringLiteral("CheckBox_Match"))->Click();
        edit->setText(QStringLiteral("DACH"));
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("DACH"));
        QCOMPARE(selectedText(frame), QStringLiteral("Dach"));
        edit->setText(QStringLiteral("Dac"));
        scripted().clearCalls();
        find->Click();
        QCOMPARE(scripted().messageTexts(), QStringList({"Keine passenden Elemente gefunden."}));
        QCOMPARE(dialog.lastIndex(), -1);
    }

    void reportAndEditNeedARow()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        auto *print = frame.findChild<QToolButton *>(QStringLiteral("TB_Projekt_Print"));
        print->click();
        QCOMPARE(scripted().lastMessage().text, QStringLiteral("Bitte wählen Sie ein Projekt!"));
        // A task row prints its project, in the preview.
        frame.SelectAufgabe(QStringLiteral("AG000001"));
        QString title;
        scripted().dialogHandler = [&title](QDialog &aDialog) {
            title = aDialog.objectName();
            return int(QDialog::Rejected);
        };
        print->click();
        QCOMPARE(title, QStringLiteral("DLG_Preview"));
    }
};

TEMPULIN_TEST(TestFrame_Projekte)
#include "tst_Frame_Projekte.moc"
