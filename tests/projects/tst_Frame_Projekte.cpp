// The projects page showing its tree: the rows, the area filter, the search and the report.
#include "FrameProjekteFixtures.h"
#include "FreshDatabaseTest.h"
#include "OverviewFixture.h"
#include "TestRegistry.h"
#include "common/Unit_Var.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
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

using namespace FrameProjekteFixtures;

namespace {

// Keeps the order of the box, so "Alle Bereiche" at index 0 is part of the result.
QStringList bereiche(TFrame_Projekte &frame)
{
    const auto *box = frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"));
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Stands in for a choice by the user. Qt does not emit activated() when the index is set from
// code, so it is emitted by hand, and only after the index has changed, so that a slot reading the
// box sees the new area.
void chooseBereich(TFrame_Projekte &frame, int index)
{
    auto *box = frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

} // namespace

// The frame loads its tree while it is being built, so the tests fill the database before they
// create one. Changes made to the tables later reach the page only through a reload.
class TestFrame_Projekte : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptyDatabase()
    {
        TFrame_Projekte frame(nullptr);
        QCOMPARE(tree(frame)->topLevelItemCount(), 0);
        QCOMPARE(status(frame), QStringLiteral("Keine Projekte vorhanden"));
        QVERIFY(!frame.detailsFrame());
        auto *box = frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"));
        // Even without areas the box keeps its entry for all of them, at index 0. Real areas
        // therefore start at index 1.
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("Alle Bereiche"));
        QCOMPARE(box->accessibleName(), QStringLiteral("Bereich"));
        // Edit, delete and print need a row.
        tree(frame)->setFocus();
        QTest::keyClick(tree(frame), Qt::Key_Return);
        QTest::keyClick(tree(frame), Qt::Key_Delete);
        // Opened before the actions are checked, so that their state is the one a user would meet
        // in the menu.
        openTreeMenu(frame);
        for (const char *name :
             {"MenuItem_Tree_Edit", "MenuItem_Tree_Up", "MenuItem_Tree_Down", "MenuItem_Tree_Delete"})
            QVERIFY2(!action(frame, name)->isEnabled(), name);
        // One message comes from Enter and one from Delete; opening the menu adds none.
        QCOMPARE(scripted().messageTexts(),
                 QStringList({"Bitte wählen Sie ein Projekt oder eine Aufgabe!",
                              "Bitte wählen Sie ein Projekt oder eine Aufgabe!"}));
    }

    void showsProjectsWithTheirTasks()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.show();
        // The two leading spaces mark a task under its project. Tasks are listed here although
        // their projects are still collapsed, and the status text counts only the four projects.
        QCOMPARE(rows(frame),
                 QStringList({"Intern", "Website", "  Entwurf", "Neubau Halle", "  Bauantrag stellen", "  Statik",
                              "  Rohbau", "Dach"}));
        QCOMPARE(status(frame), QStringLiteral("4 Projekte vorhanden"));
        QVERIFY(!tree(frame)->topLevelItem(2)->isExpanded());
        QVERIFY(!frame.detailsFrame());
        // Expanded first, because a child of a collapsed item has no visible rectangle and the
        // height comparison would be meaningless.
        tree(frame)->topLevelItem(2)->setExpanded(true);
        const QRect projekt = tree(frame)->visualItemRect(tree(frame)->topLevelItem(2));
        const QRect aufgabe = tree(frame)->visualItemRect(tree(frame)->topLevelItem(2)->child(0));
        QVERIFY(projekt.height() >= 30);
        // A project row is twice as high as a task row, whatever height the font gives.
        QCOMPARE(projekt.height(), 2 * aufgabe.height());
    }

    void rowsAreDrawnInTheProjectColour()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        frame.show();
        frame.SelectProjekt(QStringLiteral("PR000004")); // "Intern", stored "$00008000"
        // Moves the focus off the tree, as the grey checked below is the colour of a selection
        // without focus.
        frame.findChild<QComboBox *>(QStringLiteral("ComboBox_Bereich"))->setFocus();
        const QRect row = tree(frame)->visualItemRect(tree(frame)->topLevelItem(0));
        const QImage image = tree(frame)->viewport()->grab(row).toImage();
        bool coloured = false;
        // Looks for one pixel in exactly the project's colour in the left half of the row and
        // stops at the first. Hex 80 is 128 and sits in the middle byte, so the stored value gives
        // QColor(0, 128, 0).
        for (int y = 0; y < image.height() && !coloured; ++y) {
            for (int x = 0; x < image.width() / 2 && !coloured; ++x)
                coloured = image.pixelColor(x, y) == QColor(0, 128, 0);
        }
        QVERIFY(coloured);
        // Selected while the tree has no focus: grey.
        QCOMPARE(image.pixelColor(image.width() - 5, 2), QColor(0xDA, 0xDA, 0xDA));
        // The row below is not selected and has to stay white, which shows that the grey belongs
        // to the selection alone.
        const QImage other
            = tree(frame)->viewport()->grab(tree(frame)->visualItemRect(tree(frame)->topLevelItem(1))).toImage();
        QCOMPARE(other.pixelColor(other.width() - 5, 2), QColor(Qt::white));
    }

    void selectionAndFilterOutliveTheFrame()
    {
        fillOverview(*FDb);
        {
            // The inner block destroys this frame before the Last... variables are read, so what
            // is checked is the state left behind by a page that is gone.
            TFrame_Projekte frame(nullptr);
            chooseBereich(frame, 1); // "Bau"
            QCOMPARE(rows(frame), QStringList({"Neubau Halle", "  Bauantrag stellen", "  Statik", "  Rohbau", "Dach"}));
            QCOMPARE(status(frame), QStringLiteral("2 Projekte vorhanden"));
            frame.SelectAufgabe(QStringLiteral("AG000003"));
        }
        // Only one of the two IDs is filled: choosing a task leaves the project ID empty, and
        // choosing a project further down empties the task ID.
        QCOMPARE(LastAufgabeID, QStringLiteral("AG000003"));
        QCOMPARE(LastProjektID, QString());
        QCOMPARE(LastBereichID, QStringLiteral("BR000001"));
        {
            TFrame_Projekte frame(nullptr);
            QCOMPARE(frame.GetSelectedBereichID(), QStringLiteral("BR000001"));
            // A new frame takes up the filter first and then the task. The task's project has to
            // be expanded, or the selected row would be hidden.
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
        // An empty area ID stands for all areas.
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
        // Adds an area straight to the table and then reports a cancelled dialog, so the box can
        // only show "Garten" if the page reloads its areas whatever the dialog returns.
        scripted().dialogHandler = [this](QDialog &) {
            FDb->exec(QStringLiteral("INSERT INTO Bereiche VALUES ('BR000003', 3, 'Garten', '')"));
            return int(QDialog::Rejected);
        };
        // An empty ID opens the dialog for a new project.
        frame.EditProjekt(QString());
        QCOMPARE(bereiche(frame), QStringList({"Alle Bereiche", "Bau", "Büro", "Garten"}));
        // The filter is kept by ID and not by position or name, which is why it also survives the
        // renaming below.
        QCOMPARE(frame.GetSelectedBereichID(), QStringLiteral("BR000001"));
        QCOMPARE(selectedText(frame), QStringLiteral("Dach"));

        FDb->exec(QStringLiteral("UPDATE Bereiche SET Bezeichnung = 'Hochbau' WHERE Bereich_ID = 'BR000001'"));
        // The table was changed behind the page's back, so the page has to be told to read it
        // again.
        frame.reloadBereiche();
        QCOMPARE(bereiche(frame), QStringList({"Alle Bereiche", "Hochbau", "Büro", "Garten"}));
        QCOMPARE(frame.GetSelectedBereichID(), QStringLiteral("BR000001"));
        QCOMPARE(tree(frame)->topLevelItemCount(), 2);

        // The chosen area goes: all areas are shown, the selected project stays selected.
        FDb->exec(QStringLiteral("DELETE FROM Bereiche WHERE Bereich_ID = 'BR000001'"));
        // Projects of the deleted area are left without one, so they turn up only under "Alle
        // Bereiche". The page has to fall back to that entry, or "Dach" would vanish from the
        // tree.
        FDb->exec(QStringLiteral("UPDATE Projekte SET Bereich_ID = '' WHERE Bereich_ID = 'BR000001'"));
        frame.reloadBereiche();
        QCOMPARE(bereiche(frame), QStringList({"Alle Bereiche", "Büro", "Garten"}));
        QCOMPARE(frame.GetSelectedBereichID(), QString());
        QCOMPARE(tree(frame)->topLevelItemCount(), 4);
        QCOMPARE(selectedText(frame), QStringLiteral("Dach"));
        QVERIFY(qobject_cast<TFrame_Projekt_Details *>(frame.detailsFrame()));
        QVERIFY(scripted().messageTexts().isEmpty());
    }

    void searchGoesThroughCollapsedProjects()
    {
        fillOverview(*FDb);
        TFrame_Projekte frame(nullptr);
        // Gets both the page and its tree, so hits show up as the page's own selection and open
        // its details.
        TDLG_Suche dialog(&frame, tree(frame));
        auto *find = dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_Find"));
        auto *more = dialog.findChild<TVistaQuadButton *>(QStringLiteral("Button_FindMore"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("Edit_SuchText"));
        QVERIFY(!more->isEnabled());
        find->Click();
        QCOMPARE(scripted().lastMessage().text, QStringLiteral("Bitte geben Sie einen Suchbegriff ein!"));

        // The search ignores case and matches inside words. In tree order "bau" is found in
        // "Neubau Halle", "Bauantrag stellen" and "Rohbau"; "Statik" in between is passed over.
        QTest::keyClicks(edit, QStringLiteral("bau"));
        find->Click();
        QCOMPARE(selectedText(frame), QStringLiteral("Neubau Halle"));
        QVERIFY(more->isEnabled());
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(selectedText(frame), QStringLiteral("Bauantrag stellen"));
        // Neubau Halle was collapsed, so finding its task has to open it.
        QVERIFY(tree(frame)->topLevelItem(2)->isExpanded());
        QVERIFY(qobject_cast<TFrame_Aufgabe_Details *>(frame.detailsFrame()));
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(selectedText(frame), QStringLiteral("Rohbau"));
        // Clears the earlier message about the empty search text, so that the list compared below
        // holds only what this last step adds.
        scripted().clearCalls();
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(scripted().messageTexts(), QStringList({"Keine weiteren Elemente gefunden."}));
        // Running out of hits leaves the last one selected.
        QCOMPARE(selectedText(frame), QStringLiteral("Rohbau"));
        QVERIFY(more->isEnabled());

        // Projects only, exact; Ctrl+S starts from the top and types nothing.
        dialog.findChild<TVistaQuadCheckBox *>(QStringLiteral("CheckBox_Projekt"))->Click();
        dialog.findChild<TVistaQuadCheckBox *>(QStringLiteral("CheckBox_Match"))->Click();
        edit->setText(QStringLiteral("DACH"));
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("DACH"));
        // With exact matching the whole name has to agree but case still does not count: "DACH"
        // finds "Dach", while "Dac" below finds nothing.
        QCOMPARE(selectedText(frame), QStringLiteral("Dach"));
        edit->setText(QStringLiteral("Dac"));
        scripted().clearCalls();
        find->Click();
        QCOMPARE(scripted().messageTexts(), QStringList({"Keine passenden Elemente gefunden."}));
        // A search from the top without a hit leaves -1 as the position.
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
        // Keeps the name of the dialog that opens. title stays empty if none does, so the
        // comparison fails in that case too.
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
