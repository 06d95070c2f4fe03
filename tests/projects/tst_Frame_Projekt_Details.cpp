#include "DetailsFixture.h"
#include "TestRegistry.h"
#include "controls/accessible/BRVAccessible.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/BRVDsgListView.h"
#include "projects/ui/Unit_DLG_Dokument.h"
#include "projects/ui/Unit_Frame_Projekt_Details.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

// The project details page: its labels and sums, and the document list it
// draws and works on.
class TestFrame_Projekt_Details : public QObject
{
    Q_OBJECT
    std::unique_ptr<DetailsFixture> f;
    std::unique_ptr<TFrame_Projekt_Details> frame;
    // Paths set anew by init(): present names a file that exists, gone one that is never created.
    QString present, gone;

    QLabel *label(const char *aName) const { return frame->findChild<QLabel *>(aName); }
    QString text(const char *aName) const { return label(aName)->text(); }
    TBRVDsgListView *list() const { return frame->findChild<TBRVDsgListView *>("ListView_Dokumente"); }
    BRVToolButton *button(const char *aName) const { return frame->findChild<BRVToolButton *>(aName); }
    void select(const QString &aDokumentID) { frame->SelectDokument(aDokumentID); }
    // Project first, then documents, as LadeDokumente() takes no ID. If the check fails, only
    // load() is left and the calling test runs on.
    void load(const QString &aProjektID)
    {
        QVERIFY(frame->LadeProjektDetails(aProjektID));
        frame->LadeDokumente();
    }
    // Returns a null image when the window does not appear in time, so a caller that reads pixels
    // has to check isNull() first.
    QImage shown()
    {
        frame->resize(651, 585);
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get()))
            return {};
        // A selected row is drawn differently with and without focus, so the focus is taken away
        // to make the picture predictable.
        list()->clearFocus();
        return frame->grab().toImage();
    }
    // The colour at the middle of a cell's text area, and whether any pixel of that cell is drawn in aColour.
    bool cellHas(const QImage &aImage, int aRow, int aColumn, const QColor &aColour) const
    {
        // visualRect() counts from the list's viewport while the image shows the whole frame, so
        // the corner is mapped before pixels are read. The image has to come from a grab of the
        // frame at its present size.
        const QRect cell = list()->visualRect(list()->model()->index(aRow, aColumn));
        const QPoint origin = list()->viewport()->mapTo(frame.get(), cell.topLeft());
        // Only an exact match counts; blended edge pixels of smoothed text do not, so one fully
        // coloured pixel is needed.
        for (int y = origin.y(); y < origin.y() + cell.height(); ++y)
            for (int x = origin.x(); x < origin.x() + cell.width(); ++x)
                if (aImage.pixelColor(x, y) == aColour)
                    return true;
        return false;
    }
    // Samples a point 2 pixels right and 3 down from the corner of column 1, near the cell's edge,
    // to hit the background and not the text.
    QColor cellBack(const QImage &aImage, int aRow) const
    {
        const QRect cell = list()->visualRect(list()->model()->index(aRow, 1));
        return aImage.pixelColor(list()->viewport()->mapTo(frame.get(), cell.topLeft() + QPoint(2, 3)));
    }

private Q_SLOTS:
    // Runs once before the first test, so the accessible interfaces that buttonsAndNames() asks
    // for are already in place.
    void initTestCase() { BRVAccessible::install(); }
    void init()
    {
        f = std::make_unique<DetailsFixture>();
        frame = std::make_unique<TFrame_Projekt_Details>(nullptr);
        // The 2048 bytes give the "2.00 KB" expected in documentListAsDrawn(). DM000001 and
        // DM000003 share this file.
        present = f->makeFile("Ordner/Angebot.pdf", 2048);
        gone = QDir(f->db().folder()).filePath("Ordner/Verschoben.pdf");
        f->addDocument("DM000001", "PR000001", "Angebot", present);
        f->addDocument("DM000002", "PR000001", "Verschoben", gone);
        f->addDocument("DM000003", "PR000001", "Plan", present);
    }
    void cleanup()
    {
        frame.reset();
        f.reset();
    }

    void showsProjectAndSums()
    {
        // The entries belong to two different tasks, and the project adds them up: 4:00 less 0:15
        // is 3:45, plus 4:00 makes 7:45. That is 7.75 hours at 45.50, or 352.625, shown rounded as
        // 352,63.
        f->addEntry("ZE000001", "AG000001", "2024-03-05", "08:00:00", "2024-03-05", "12:00:00", "00:15:00");
        f->addEntry("ZE000002", "AG000002", "2024-03-06", "08:00:00", "2024-03-06", "12:00:00", "00:00:00");
        load("PR000001");
        QCOMPARE(text("Label_Details_Title"), "Website");
        QCOMPARE(label("Label_Details_Title")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(text("Label_Auftraggeber"), "Auftraggeber: Muster GmbH, Anna Muster");
        QCOMPARE(text("Label_Auftragnehmer"), "Auftragnehmer: Jan Lenz, Büro Lenz");
        QCOMPARE(text("Label_Stundenlohn"), "Stundenlohn: 45,50 €");
        QCOMPARE(text("Label_Calc_AZ"), "Arbeitszeit: 07 h 45 min");
        QCOMPARE(text("Label_Calc_SL"), "Stundenlohn: 45,50 €");
        QCOMPARE(text("Label_Calc_AL"), "Arbeitslohn: 352,63 €");
        QVERIFY(!label("Label_Beschreibung")->font().italic());

        // Uses the same frame again, so the upright font checked just before has to change to
        // italic.
        load("PR000002");
        QCOMPARE(text("Label_Beschreibung"), "Keine Beschreibung vorhanden");
        QVERIFY(label("Label_Beschreibung")->font().italic());
        QCOMPARE(label("Label_Beschreibung")->palette().color(QPalette::WindowText), QColor(0xA0, 0xA0, 0xA0));
        QCOMPARE(text("Label_Calc_AZ"), "Arbeitszeit: -");
        QCOMPARE(text("Label_Dokumente_Titel"), " Dokumente (0)");
    }

    void documentListAsDrawn()
    {
        load("PR000001");
        QCOMPARE(text("Label_Dokumente_Titel"), " Dokumente (3)");
        QCOMPARE(list()->topLevelItem(0)->text(3), "2.00 KB");
        // No size can be read for the missing file, so a dash stands in its place.
        QCOMPARE(list()->topLevelItem(1)->text(3), "-");
        const QImage image = shown();
        QVERIFY(!image.isNull());
        DetailsFixture::keepScreenshot(image, QStringLiteral("Projekt_Details"));
        // The bands: white on the accent colour; the page on the window colour.
        QCOMPARE(image.pixelColor(2, 2), QColor(0x10, 0x6E, 0xBE));
        QCOMPARE(image.pixelColor(2, 40), QColor(0xF0, 0xF0, 0xF0));
        // Red marks the missing file, and only in the path column: row 1 has it in column 2 but
        // not in column 1, and row 0, whose file exists, has none there.
        const QColor red(0xCA, 0x00, 0x00);
        QVERIFY(!cellHas(image, 0, 2, red));
        QVERIFY(cellHas(image, 1, 2, red));
        QVERIFY(!cellHas(image, 1, 1, red));
        QCOMPARE(cellBack(image, 0), QColor(Qt::white));
        // Rows alternate between white and a light blue.
        QCOMPARE(cellBack(image, 1), QColor(0xEC, 0xF5, 0xFC));
        frame->SelectDokument("DM000003");
        // Grabbed afresh, because image was taken before the selection. Row 2 is then neither
        // white nor blue, as the selection colour takes precedence over the alternating ones.
        QCOMPARE(cellBack(frame->grab().toImage(), 2), QColor(0xDA, 0xDA, 0xDA)); // selected, list without focus
    }

    void openAndExplore()
    {
        load("PR000001");
        select("DM000001");
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(f->scripted().calls.last().kind, "openFile");
        QCOMPARE(f->scripted().calls.last().text, present);
        QCOMPARE(button("TB_Dokument_Explore")->toolTip(), QStringLiteral("Verzeichnis im Dateimanager öffnen"));
        QTest::mouseClick(button("TB_Dokument_Explore"), Qt::LeftButton);
        QCOMPARE(f->scripted().calls.last().kind, "exploreFolder");
        // The folder is passed with a slash at its end, which QFileInfo::path() leaves out.
        QCOMPARE(f->scripted().calls.last().text, QFileInfo(present).path() + "/");

        select("DM000002");
        QTest::mouseClick(button("TB_Dokument_Open"), Qt::LeftButton);
        QCOMPARE(f->scripted().lastMessage().text,
                 "Die Datei wurde nicht gefunden!\r\n\r\nStellen Sie sicher, dass sich die Datei im angegebenen "
                 "Verzeichnis befindet.");
        // Still the one call from DM000001: for the missing file the page shows the message and
        // does not try to open it.
        QCOMPARE(f->scripted().count("openFile"), 1);
    }

    void deleteKeepsTheFile()
    {
        load("PR000001");
        frame->SelectDokument("DM000001");
        f->scripted().answerNextMessage(mrYes);
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(f->scripted().lastMessage().text,
                 "Sind Sie sicher, dass das gewählte Dokument entfernt werden soll?\r\n\r\nDie verknüpfte Datei wird "
                 "nicht gelöscht.");
        QCOMPARE(text("Label_Dokumente_Titel"), " Dokumente (2)");
        QCOMPARE(frame->IndexOfDokument("DM000001"), -1);
        // The selection went with the deleted row, so there is nothing to delete until another
        // document is chosen.
        QVERIFY(!button("TB_Dokument_Delete")->isEnabled());
        QVERIFY(QFile::exists(present));
    }

    void editReselectsTheDocument()
    {
        load("PR000001");
        select("DM000003");
        QString asked;
        // Notes which document the dialog was opened for, or "?" for a dialog of another type. It
        // accepts without changing anything, so what is checked is the ID passed in and the
        // selection afterwards.
        f->scripted().dialogHandler = [&asked](QDialog &aDialog) {
            auto *dialog = qobject_cast<TDLG_Dokument *>(&aDialog);
            asked = dialog ? dialog->GetDokumentID() : QStringLiteral("?");
            return int(QDialog::Accepted);
        };
        QTest::mouseClick(button("TB_Dokument_Edit"), Qt::LeftButton);
        QCOMPARE(asked, "DM000003");
        QCOMPARE(frame->GetSelectedDokumentID(), "DM000003");
    }

    void newDocumentIsSelected()
    {
        load("PR000001");
        const QString added = f->makeFile("Neu/Skizze.png", 100);
        // Calls the dialog's slots by name, in the order a user would: the file button takes the
        // queued path, then saving closes the dialog. If saving is refused, result() stays at
        // Rejected.
        f->scripted().dialogHandler = [this, &added](QDialog &aDialog) {
            aDialog.findChild<QLineEdit *>("Edit_Bezeichnung")->setText("Skizze");
            f->scripted().answerNextFileDialog(added);
            QMetaObject::invokeMethod(&aDialog, "Button_DateiClick");
            QMetaObject::invokeMethod(&aDialog, "Button_SaveClick");
            return aDialog.result();
        };
        QTest::mouseClick(button("TB_Dokument_New"), Qt::LeftButton);
        QCOMPARE(text("Label_Dokumente_Titel"), " Dokumente (4)");
        // The new ID follows the highest one in use, DM000003.
        QCOMPARE(frame->GetSelectedDokumentID(), "DM000004");
        QCOMPARE(list()->currentItem()->text(2), added);
    }

    void buttonsAndNames()
    {
        load("PR000002");
        QVERIFY(button("TB_Dokument_New")->isEnabled());
        for (const char *name : {"TB_Dokument_Edit", "TB_Dokument_Delete", "TB_Dokument_Open", "TB_Dokument_Explore"})
            QVERIFY2(!button(name)->isEnabled(), name);

        // Called only to bring the page on screen; the image is not used.
        shown();
        QAccessibleInterface *listAccess = QAccessible::queryAccessibleInterface(list());
        QVERIFY(listAccess);
        QCOMPARE(listAccess->text(QAccessible::Name), "Dokumente");
        QAccessibleInterface *open = QAccessible::queryAccessibleInterface(button("TB_Dokument_Open"));
        QCOMPARE(open->role(), QAccessible::PushButton);
        QCOMPARE(open->text(QAccessible::Name), "Öffnen");
    }
};

TEMPULIN_TEST(TestFrame_Projekt_Details)
#include "tst_Frame_Projekt_Details.moc"
