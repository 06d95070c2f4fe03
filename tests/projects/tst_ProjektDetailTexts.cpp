/*
 * Pins the German texts that the project details page shows for a stored project: header lines,
 * work and wage sums, the document list and the handling of document paths. A new DetailsFixture
 * supplies the database and a folder for real files; the tests add rows and files through it and
 * then call the load functions with a project key. Header data passes through LoadProjektDetails
 * and then BuildProjektDetailTexts, while the path helpers are called directly on strings. Whole
 * strings are compared, so a changed blank or comma fails as well.
 */
#include "DetailsFixture.h"
#include "TestRegistry.h"
#include "common/ColorText.h"
#include "common/Unit_Var.h"
#include "projects/DokumentList.h"
#include "projects/ProjektDetailTexts.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include <memory>

// The texts, sums and documents of the project details page, without a window.
class TestProjektDetailTexts : public QObject
{
    Q_OBJECT
    std::unique_ptr<DetailsFixture> f;

    // Puts the seven texts in one fixed order so that a single compare covers them; the expected
    // lists below must keep that order.
    static QStringList lines(const ProjektDetailTexts &t)
    {
        return {t.Title, t.Bereich, t.Auftraggeber, t.Auftragnehmer, t.Nummer, t.Stundenlohn, t.Beschreibung.Text};
    }

private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row as well, so the entries written for one
    // row of sums() are gone before the next.
    void init() { f = std::make_unique<DetailsFixture>(); }
    void cleanup() { f.reset(); }

    void headerLines()
    {
        const ProjektDetailTexts full = BuildProjektDetailTexts(LoadProjektDetails("PR000001"), "€");
        QCOMPARE(lines(full),
                 (QStringList {"Website", "Bereich: Kunden", "Auftraggeber: Muster GmbH, Anna Muster",
                               "Auftragnehmer: Jan Lenz, Büro Lenz", "Projekt-Nummer: P-17", "Stundenlohn: 45,50 €",
                               "Neuer Auftritt"}));
        QCOMPARE(full.titleColour, QColor(Qt::red));
        QVERIFY(!full.Beschreibung.Placeholder);

        // A project without details keeps its labels and separators: the empty rate is still
        // followed by a blank and the currency, and the empty firm and name still stand around
        // their comma.
        const ProjektDetailTexts bare = BuildProjektDetailTexts(LoadProjektDetails("PR000002"), "CHF");
        QCOMPARE(lines(bare),
                 (QStringList {"Leer", "Bereich: ", "Auftraggeber: , ", "Auftragnehmer: , ",
                               "Projekt-Nummer: ", "Stundenlohn:  CHF", "Keine Beschreibung vorhanden"}));
        QCOMPARE(bare.titleColour, ToQColor(DefaultProjektFarbe));
        QVERIFY(bare.Beschreibung.Placeholder);

        // An unknown key differs from an empty project: no comma, no currency, no placeholder
        // text, and the title colour stays unset instead of falling back to the default.
        const ProjektDetailTexts none = BuildProjektDetailTexts(LoadProjektDetails("PR000099"), "€");
        QCOMPARE(lines(none),
                 (QStringList {"Projekt Details", "Bereich: ", "Auftraggeber: ", "Auftragnehmer: ", "Projekt-Nummer: ",
                               "Stundenlohn: ", ""}));
        QVERIFY(!none.titleColour);
    }

    void sums_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("withEntries");
        QTest::addColumn<QStringList>("sums");
        // 08:00 to 12:00 less a 15 minute break is 3 h 45 min, and the second entry adds 4 h. 7.75
        // h times 45.50 is 352.625, which is rounded to 352,63.
        QTest::newRow("7 h 45 min at 45,50")
            << "45,50" << true
            << QStringList {"Arbeitszeit: 07 h 45 min", "Stundenlohn: 45,50 €", "Arbeitslohn: 352,63 €"};
        // With no time recorded even the readable rate is shown as a dash.
        QTest::newRow("no entries") << "45,50" << false
                                    << QStringList {"Arbeitszeit: -", "Stundenlohn: -", "Arbeitslohn: -"};
        // The hours do not depend on the rate, so they stay while rate and wage turn into dashes.
        QTest::newRow("rate not a number")
            << "viel" << true << QStringList {"Arbeitszeit: 07 h 45 min", "Stundenlohn: -", "Arbeitslohn: -"};
    }
    void sums()
    {
        QFETCH(QString, rate);
        QFETCH(bool, withEntries);
        QFETCH(QStringList, sums);
        f->db().exec(QStringLiteral("UPDATE Projekte SET Stundenlohn = '%1' WHERE Projekt_ID = 'PR000001'").arg(rate));
        // The two entries belong to different tasks, so the total proves that the sum runs over
        // the project and not over one task.
        if (withEntries) {
            f->addEntry("ZE000001", "AG000001", "2024-03-05", "08:00:00", "2024-03-05", "12:00:00", "00:15:00");
            f->addEntry("ZE000002", "AG000002", "2024-03-06", "08:00:00", "2024-03-06", "12:00:00", "00:00:00");
        }
        const ProjektSummen s = LoadProjektSummen("PR000001", "€");
        QCOMPARE((QStringList {s.arbeitszeit, s.Stundenlohn, s.arbeitslohn}), sums);
    }

    void documentRows()
    {
        // 900 is below 1024 and stays in bytes, while 1536 / 1024 gives 1.50 KB. The size is
        // written with a point, unlike the money texts with their comma.
        const QString small = f->makeFile("a.txt", 900);
        const QString kb = f->makeFile("Ordner/b.pdf", 1536);
        const QString gone = QDir(f->db().folder()).filePath("weg.doc");
        f->addDocument("DM000003", "PR000001", "Angebot", small);
        f->addDocument("DM000001", "PR000001", "Plan", kb);
        f->addDocument("DM000002", "PR000001", "Verschoben", gone);
        f->addDocument("DM000004", "PR000001", "Fremdes Laufwerk", "X:\\Daten\\a.txt");
        // This path exists, but it is a folder, and a document has to be a file to count as
        // present.
        f->addDocument("DM000005", "PR000001", "Ordner statt Datei", QFileInfo(kb).path());
        // The same file linked from another project must not turn up in the list for PR000001.
        f->addDocument("DM000006", "PR000002", "Anderes Projekt", small);
        QStringList shown;
        for (const DokumentRow &row : LoadDokumentRows("PR000001"))
            shown << QStringList {row.DokumentID, row.groesse, row.vorhanden ? "da" : "fehlt"}.join('|');
        // In the order the table returns them, not by key.
        QCOMPARE(shown,
                 (QStringList {"DM000003|900 Byte|da", "DM000001|1.50 KB|da", "DM000002|-|fehlt", "DM000004|-|fehlt",
                               "DM000005|-|fehlt"}));
    }

    void unusablePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("blank") << "   " << true;
        QTest::newRow("relative") << "a.txt" << true;
        QTest::newRow("drive letter") << "C:\\a.txt" << true;
        // Its folder is there; the name is what no file can carry.
        QTest::newRow("NUL inside") << QDir::tempPath() + QStringLiteral("/a") + QChar(0) + QStringLiteral(".txt")
                                    << false;
    }
    void unusablePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, folderMissing);
        // A file of that name in the working folder must not count.
        f->makeFile("a.txt", 10);
        // The working folder belongs to the whole process. It is put back before the checks
        // because a failing QVERIFY returns at once and would leave later tests in the wrong
        // folder.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(f->db().folder());
        const bool file = DokumentFileExists(path);
        const bool folder = DokumentFolderExists(DokumentFolder(path));
        QDir::setCurrent(previous);
        QVERIFY(!file);
        QCOMPARE(folder, !folderMissing);
    }

    void folderAndFileParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        // The split comes after the last separator of either kind, and the folder keeps that
        // separator. Folder and file joined together therefore give the path again in each of
        // these rows.
        QTest::newRow("here") << "/home/anna/Angebot.pdf"
                              << "/home/anna/"
                              << "Angebot.pdf";
        QTest::newRow("drive letter") << "C:\\Daten\\Angebot.pdf"
                                      << "C:\\Daten\\"
                                      << "Angebot.pdf";
        QTest::newRow("network share") << "\\\\server\\Ablage\\x.pdf"
                                       << "\\\\server\\Ablage\\"
                                       << "x.pdf";
        QTest::newRow("mixed") << "C:\\Daten/2024\\x.pdf"
                               << "C:\\Daten/2024\\"
                               << "x.pdf";
        QTest::newRow("name only") << "Angebot.pdf"
                                   << ""
                                   << "Angebot.pdf";
        QTest::newRow("folder only") << "C:\\Daten\\"
                                     << "C:\\Daten\\"
                                     << "";
    }
    void folderAndFileParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QCOMPARE(DokumentFolder(path), folder);
        QCOMPARE(DokumentFileName(path), file);
    }

    void pathElision_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("widthInChars"); // of "x" in the test font
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "/home/anna/a.pdf" << 40 << "/home/anna/a.pdf";
        // The full path has 39 characters. Replacing "home" alone still leaves 38, so "anna" goes
        // too, and the result has exactly the 33 allowed. The next two rows also fit to the
        // character, with 16 and 26.
        QTest::newRow("front folders go first")
            << "/home/anna/Projekte/Website/Angebot.pdf" << 33 << "/.../Projekte/Website/Angebot.pdf";
        QTest::newRow("down to the file") << "/home/anna/Projekte/Website/Angebot.pdf" << 16 << "/.../Angebot.pdf";
        QTest::newRow("windows path") << "C:\\Daten\\Kunden\\Muster\\Vertrag.docx" << 26
                                      << "C:\\...\\Muster\\Vertrag.docx";
    }
    void pathElision()
    {
        QFETCH(QString, path);
        QFETCH(int, widthInChars);
        QFETCH(QString, shown);
        // In a monospaced font the width of n letters "x" is the width of any n characters, which
        // lets the rows above count characters instead of pixels.
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        QCOMPARE(ElidePathMiddle(path, metrics, metrics.horizontalAdvance(QString(widthInChars, 'x'))), shown);
    }

    void pathTooLongEvenShortened()
    {
        const QFontMetrics metrics(QFont(QStringLiteral("Roboto")));
        // Dropping folders is not enough for 60 pixels, so the file name has to be cut as well,
        // yet the start must still show that folders were left out.
        const QString shown = ElidePathMiddle("/a/b/Ein_sehr_langer_Dateiname_ohne_Ende.pdf", metrics, 60);
        QVERIFY(metrics.horizontalAdvance(shown) <= 60);
        QVERIFY2(shown.startsWith("/..."), qPrintable(shown));
    }

    void deleteLeavesTheFile()
    {
        const QString file = f->makeFile("a.txt", 10);
        f->addDocument("DM000001", "PR000001", "Angebot", file);
        QVERIFY(DeleteDokumentRecord("DM000001"));
        // The row is gone from the table, but the user's file on disk must survive.
        QCOMPARE(f->db().count("Dokumente"), 0);
        QVERIFY(QFile::exists(file));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
TEMPULIN_TEST(TestProjektDetailTexts)
#include "tst_ProjektDetailTexts.moc"
