/*
 * Checks how projects, tasks and documents are saved, by calling the record functions directly and
 * reading the rows back with SQL or the matching load function. An empty key asks a save function
 * to insert and hand back the new key, while a given key updates that row. Expected refusals come
 * back as a SaveOutcome, whereas a failing database throws TDatabaseError. The second class needs
 * no database: it puts single key presses to JudgeRateKey, the rule behind the hourly rate field.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "data/TDatabaseError.h"
#include "projects/AufgabeRecords.h"
#include "projects/DokumentRecords.h"
#include "projects/ProjektRecords.h"
#include "projects/RateKeyFilter.h"

#include <QFile>
#include <QTest>

// The saving rules of projects, tasks and documents against a real file.
class TestProjectRecords : public FreshDatabaseTest
{
    Q_OBJECT

    QString row(const QString &aSQL) { return FDb->value(aSQL); }

private Q_SLOTS:
    // Covers inserting, editing and a missed update in one run, since the later steps build on the
    // two rows saved first.
    void projectsGetKeysPositionsAndEmptyReferences()
    {
        ProjektRecord first;
        // Neither the blank name nor the odd rate below is refused at this level: both are stored
        // as given.
        first.Bezeichnung = QStringLiteral("   ");
        first.Stundenlohn = QStringLiteral("1,2,3");
        first.Beschreibung = QStringLiteral("a\nb");
        QCOMPARE(SaveProjektRecord({}, first).ID, QStringLiteral("PR000001"));
        ProjektRecord second = first;
        second.BereichID = QStringLiteral("BR000001");
        // Red sits in the lowest byte of this number, so 0x0000FF is pure red and is written by
        // its name, clRed.
        second.Farbe = 0x0000FF;
        QCOMPARE(SaveProjektRecord({}, second).ID, QStringLiteral("PR000002"));
        // Each row reads as key, position, three quoted references, colour, name in brackets and
        // rate. The first project has three empty texts and the default colour $00FF8000. The
        // second is in another area but still gets position 2, so positions count across all
        // projects.
        QCOMPARE(row("SELECT group_concat(Projekt_ID || PositionNr || quote(Bereich_ID) || quote(Auftraggeber_ID) || "
                     "quote(Auftragnehmer_ID) || Farbe || '[' || Bezeichnung || ']' || Stundenlohn, '|') FROM "
                     "(SELECT * FROM Projekte ORDER BY Projekt_ID)"),
                 QStringLiteral("PR0000011''''''$00FF8000[   ]1,2,3|PR0000022'BR000001'''''clRed[   ]1,2,3"));
        // Line breaks are stored as CR LF and come back from loading as a plain LF, as the check
        // after the edit shows.
        QCOMPARE(row("SELECT Beschreibung FROM Projekte WHERE Projekt_ID = 'PR000001'"), QStringLiteral("a\r\nb"));

        // Editing keeps the position and rewrites every other column.
        FDb->exec("UPDATE Projekte SET PositionNr = 7 WHERE Projekt_ID = 'PR000001'");
        ProjektRecord edited = *LoadProjektRecord(QStringLiteral("PR000001"));
        QCOMPARE(edited.Beschreibung, QStringLiteral("a\nb"));
        // No such person exists in this test; the reference is written without looking it up.
        edited.auftragnehmerID = QStringLiteral("PE000003");
        edited.Nummer = QStringLiteral("2024-17");
        QVERIFY(SaveProjektRecord(QStringLiteral("PR000001"), edited).Saved());
        // The string is position 7, PE000003 and 2024-17 run together.
        QCOMPARE(row("SELECT PositionNr || Auftragnehmer_ID || Nummer FROM Projekte WHERE Projekt_ID = 'PR000001'"),
                 QStringLiteral("7PE0000032024-17"));

        // An update that finds no row saved nothing.
        const SaveResult gone = SaveProjektRecord(QStringLiteral("PR000009"), edited);
        QCOMPARE(gone.outcome, SaveOutcome::RowNotFound);
        QCOMPARE(FDb->count("Projekte"), 2);
    }

    // Pairs a colour text found in the database with the text that loading and saving the
    // untouched record leaves there.
    void storedColours_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("named") << "clRed"
                               << "clRed";
        QTest::newRow("hex") << "$00123456"
                             << "$00123456";
        // 255 is 0xFF, which is the red byte alone, so the plain number becomes clRed.
        QTest::newRow("decimal") << "255"
                                 << "clRed";
        // This row and the two after it cannot be read as a colour, and saving replaces them with
        // the default.
        QTest::newRow("blank") << "  "
                               << "$00FF8000";
        QTest::newRow("a word") << "blau"
                                << "$00FF8000";
        QTest::newRow("bad hex") << "$zz"
                                 << "$00FF8000";
    }
    void storedColours()
    {
        QFETCH(QString, stored);
        QFETCH(QString, rewritten);
        insertProject(*FDb, QStringLiteral("PR000001"), {}, {}, {});
        FDb->exec(QStringLiteral("UPDATE Projekte SET Farbe = '%1'").arg(stored));
        const ProjektRecord projekt = *LoadProjektRecord(QStringLiteral("PR000001"));
        // Nothing is changed between loading and saving, so any difference comes from reading and
        // writing the colour.
        QVERIFY(SaveProjektRecord(QStringLiteral("PR000001"), projekt).Saved());
        QCOMPARE(row("SELECT Farbe FROM Projekte"), rewritten);
    }

    // The firm is shown if there is one, otherwise the last name, a comma and the first name. A
    // firm made of blanks counts as none.
    void personsAreListedByFirmOrName()
    {
        insertPerson(*FDb, QStringLiteral("PE000001"), 1, QStringLiteral("2"), QStringLiteral("Muster GmbH"),
                     QStringLiteral("Max"), QStringLiteral("Muster"));
        insertPerson(*FDb, QStringLiteral("PE000002"), 2, QStringLiteral("2"), QStringLiteral("  "),
                     QStringLiteral("Erika"), QStringLiteral("Mustermann"));
        insertPerson(*FDb, QStringLiteral("PE000003"), 3, QStringLiteral("1"), QString(), QStringLiteral("Ann"),
                     QStringLiteral("Auftrag"));
        // In SQL, joining a text with NULL gives NULL, so the last name Mustermann is lost along
        // with the missing first name.
        FDb->exec("UPDATE Personen SET Vorname = NULL WHERE Person_ID = 'PE000002'");
        const QList<Choice> clients = LoadPersonChoices(QStringLiteral("2"));
        QCOMPARE(clients.size(), 2);
        QCOMPARE(clients[0].Text, QStringLiteral("Muster GmbH"));
        QCOMPARE(clients[1].Text, QString()); // a missing first name empties the whole name
        // value(0) yields a default entry if the list is empty, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(LoadPersonChoices(QStringLiteral("1")).value(0).Text, QStringLiteral("Auftrag, Ann"));
    }

    void areasAreListedInCreationOrderWithTheirPosition()
    {
        // The higher key and the later name are inserted first, so sorting by key or by name would
        // swap the two.
        FDb->exec("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung) VALUES ('BR000002', 2, 'Zwei')");
        // SQLite takes a word in the position column here, so the reading side has to cope with
        // it.
        FDb->exec("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung) VALUES ('BR000001', 'x', 'Eins')");
        const QList<BereichChoice> areas = LoadBereichChoices();
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas[0].Data.BereichID, QStringLiteral("BR000002"));
        QCOMPARE(areas[0].Data.PositionNr, 2);
        QCOMPARE(areas[0].Bezeichnung, QStringLiteral("Zwei"));
        QCOMPARE(areas[1].Data.PositionNr, 0); // no number: no position
    }

    void tasksKeepTheirPositionAndStoreNullForNoDate()
    {
        AufgabeRecord task;
        task.ProjektID = QStringLiteral("PR000001");
        task.Bezeichnung = QStringLiteral("Entwurf");
        task.Termin = QDate(2024, 3, 5);
        QCOMPARE(SaveAufgabeRecord({}, task).ID, QStringLiteral("AG000001"));
        // The second task goes to another project and still gets position 2: tasks are numbered
        // across all projects, not within each.
        task.ProjektID = QStringLiteral("PR000002");
        // An emptied date is stored as a real NULL. The comparison below would show '' if it were
        // an empty text.
        task.Termin.reset();
        task.Fertig = QDate(2024, 12, 31);
        QCOMPARE(SaveAufgabeRecord({}, task).ID, QStringLiteral("AG000002"));
        QCOMPARE(row("SELECT group_concat(Aufgabe_ID || ':' || PositionNr || ':' || quote(Termin) || ':' || "
                     "quote(Fertig), '|') FROM (SELECT * FROM Aufgaben ORDER BY Aufgabe_ID)"),
                 QStringLiteral("AG000001:1:'2024-03-05':NULL|AG000002:2:NULL:'2024-12-31'"));

        // Moving the first task to the other project keeps its position.
        AufgabeRecord moved = *LoadAufgabeRecord(QStringLiteral("AG000001"));
        // The date has come back from its stored form 2024-03-05 as a date, ready to be saved
        // again.
        QCOMPARE(moved.Termin, std::optional<QDate>(QDate(2024, 3, 5)));
        moved.ProjektID = QStringLiteral("PR000002");
        moved.Termin.reset();
        QVERIFY(SaveAufgabeRecord(QStringLiteral("AG000001"), moved).Saved());
        // Project PR000002, position 1 and the type null run together. The other task there has
        // position 2, so keeping the 1 causes no clash.
        QCOMPARE(row("SELECT Projekt_ID || PositionNr || typeof(Termin) FROM Aufgaben WHERE Aufgabe_ID = 'AG000001'"),
                 QStringLiteral("PR0000021null"));
        QCOMPARE(SaveAufgabeRecord(QStringLiteral("AG000009"), moved).outcome, SaveOutcome::RowNotFound);
    }

    // Dates are read in the stored form and in the form shown to the user. Anything else loads as
    // no date instead of failing.
    void storedTaskDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("read");
        QTest::newRow("iso") << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("shown") << "05.03.2024" << QDate(2024, 3, 5);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("word") << "morgen" << QDate();
    }
    void storedTaskDates()
    {
        QFETCH(QString, stored);
        QFETCH(QDate, read);
        FDb->exec(
            QStringLiteral("INSERT INTO Aufgaben VALUES ('AG000001', 'PR000001', 1, 'A', '', '%1', NULL)").arg(stored));
        const AufgabeRecord task = *LoadAufgabeRecord(QStringLiteral("AG000001"));
        // An unset date is replaced by an invalid QDate, which is how the rows above describe it.
        QCOMPARE(task.Termin.value_or(QDate()), read);
        QVERIFY(!task.Fertig);
    }

    // The project matters when inserting and is ignored when editing, where the row already has
    // one.
    void documentsNeedTheirProject()
    {
        const DokumentRecord dokument {QStringLiteral("Angebot"), QStringLiteral("/tmp/Angebot.pdf")};
        // Without a project the save is refused before anything is written, hence the count of 0.
        QCOMPARE(SaveDokumentRecord({}, {}, dokument).outcome, SaveOutcome::NoProject);
        QCOMPARE(FDb->count("Dokumente"), 0);
        // The project key just has to be given: PR000004 has no row in this test. The same name
        // and path may also be saved twice, under two keys.
        QCOMPARE(SaveDokumentRecord({}, QStringLiteral("PR000004"), dokument).ID, QStringLiteral("DM000001"));
        QCOMPARE(SaveDokumentRecord({}, QStringLiteral("PR000004"), dokument).ID, QStringLiteral("DM000002"));
        // Editing changes name and path only.
        QVERIFY(
            SaveDokumentRecord(QStringLiteral("DM000001"), {}, {QStringLiteral("Neu"), QStringLiteral("/x")}).Saved());
        // PR000004, Neu and /x run together: the empty project passed to the edit did not
        // overwrite the stored one.
        QCOMPARE(row("SELECT Projekt_ID || Bezeichnung || Datei FROM Dokumente WHERE Dokument_ID = 'DM000001'"),
                 QStringLiteral("PR000004Neu/x"));
        QCOMPARE(SaveDokumentRecord(QStringLiteral("DM000009"), {}, dokument).outcome, SaveOutcome::RowNotFound);
    }

    void documentChecks_data()
    {
        QTest::addColumn<QString>("dokumentID");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("message");
        // The message consists of this heading and one line for each fault, and each line ends in
        // CR LF.
        const QString head = QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\r\n\r\n");
        // Blanks around a name are accepted, while a name of nothing but blanks is not.
        QTest::newRow("complete") << ""
                                  << " Angebot " << true << "";
        QTest::newRow("blank name") << ""
                                    << "   " << true << head + "Es wurde keine Bezeichnung angegeben!\r\n";
        // A document that is already stored is checked like a new one: its key does not excuse a
        // missing file.
        QTest::newRow("file gone") << "DM000001"
                                   << "A" << false << head + "Die Datei wurde nicht gefunden!\r\n";
    }
    void documentChecks()
    {
        QFETCH(QString, dokumentID);
        QFETCH(QString, name);
        QFETCH(bool, fileExists);
        QFETCH(QString, message);
        // Blanks, #, % and quotes mean something in URLs or SQL, but the check has to take the
        // path literally. The rows share this path, so the one without a file relies on a folder
        // that holds none from an earlier row.
        const QString path = FDb->folder() + QStringLiteral("/Angebot 2024 #1 100% 'ä'.pdf");
        if (fileExists) {
            QFile file(path);
            // Opening for writing creates the file. It stays empty, which the check does not mind.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList failed = CheckDokument(dokumentID, QStringLiteral("PR000001"), {name, path});
        // The message is built when there is at least one fault; a complete document is expected
        // to give an empty list.
        QCOMPARE(failed.isEmpty() ? QString() : DokumentCheckMessage(failed), message);
    }

    void documentChecksListEveryFault()
    {
        // The faults come in a fixed order: project, name, file. An empty path has its own text,
        // different from the one for a file that is not found.
        QCOMPARE(CheckDokument({}, {}, {QString(), QString()}),
                 (QStringList {"Es wurde kein Projekt gewählt!", "Es wurde keine Bezeichnung angegeben!",
                               "Es wurde keine Datei gewählt!"}));
        // A folder is no file.
        QCOMPARE(CheckDokument({}, QStringLiteral("PR000001"), {QStringLiteral("A"), FDb->folder()}),
                 QStringList {"Die Datei wurde nicht gefunden!"});
    }

    // None of these texts has a line break, because those are changed on the way into the database
    // and would not compare equal.
    void awkwardTextsAreStoredVerbatim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QStringLiteral("\"Zitat\" und 'Apostroph'");
        // The quote and bracket would end the statement if the text were pasted into it.
        QTest::newRow("sql") << QStringLiteral("x'); DROP TABLE Projekte; --");
        QTest::newRow("long") << QString(10000, QLatin1Char('w'));
        QTest::newRow("euro") << QStringLiteral("12 € für Ärger; ok");
    }
    void awkwardTextsAreStoredVerbatim()
    {
        QFETCH(QString, text);
        ProjektRecord projekt;
        projekt.Bezeichnung = text;
        projekt.Beschreibung = text;
        projekt.Nummer = text;
        // This insert creates PR000001, the key that the task and the document below refer to.
        QVERIFY(SaveProjektRecord({}, projekt).Saved());
        AufgabeRecord task;
        task.ProjektID = QStringLiteral("PR000001");
        task.Bezeichnung = text;
        task.Beschreibung = text;
        QVERIFY(SaveAufgabeRecord({}, task).Saved());
        QVERIFY(SaveDokumentRecord({}, QStringLiteral("PR000001"), {text, QStringLiteral("/tmp/") + text}).Saved());
        QCOMPARE(LoadProjektRecord(QStringLiteral("PR000001"))->Bezeichnung, text);
        QCOMPARE(LoadProjektRecord(QStringLiteral("PR000001"))->Beschreibung, text);
        QCOMPARE(LoadAufgabeRecord(QStringLiteral("AG000001"))->Beschreibung, text);
        QCOMPARE(LoadDokumentRecord(QStringLiteral("DM000001"))->Bezeichnung, text);
        QCOMPARE(LoadDokumentRecord(QStringLiteral("DM000001"))->Datei, QStringLiteral("/tmp/") + text);
        // The table still exists and holds one row, so the DROP TABLE text was stored and not
        // executed.
        QCOMPARE(FDb->count("Projekte"), 1);
    }

    void aFailedInsertLeavesNoRowAndNoKey()
    {
        FDb->exec("CREATE TRIGGER refuse BEFORE INSERT ON Aufgaben BEGIN SELECT RAISE(ABORT, 'refused'); END");
        AufgabeRecord task;
        task.ProjektID = QStringLiteral("PR000001");
        task.Bezeichnung = QStringLiteral("A");
        // At this level a refused insert reaches the caller as an exception, not as a SaveOutcome.
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, SaveAufgabeRecord({}, task));
        FDb->exec("DROP TRIGGER refuse");
        // The first key is still free after the failure, so the retry receives it.
        QCOMPARE(SaveAufgabeRecord({}, task).ID, QStringLiteral("AG000001"));

        // A position that comes back 0 fails before anything is written.
        FDb->exec("UPDATE Aufgaben SET PositionNr = -1");
        // The single task now has position -1, so the next one works out as 0, which stands for
        // failure. This comes back as an outcome and does not throw.
        const SaveResult noPosition = SaveAufgabeRecord({}, task);
        QCOMPARE(noPosition.outcome, SaveOutcome::NoPositionNr);
        QVERIFY(noPosition.ID.isEmpty());
        QCOMPARE(FDb->count("Aufgaben"), 1);
    }

    void aLockedFileSavesNothing()
    {
        ProjektRecord projekt;
        projekt.Bezeichnung = QStringLiteral("P");
        {
            // The lock is held until the block ends, so the counts below are read from an unlocked
            // file.
            FileLock lock(FDb->file());
            QVERIFY_THROWS_EXCEPTION(TDatabaseError, SaveProjektRecord({}, projekt));
            QVERIFY_THROWS_EXCEPTION(TDatabaseError,
                                     SaveDokumentRecord({}, QStringLiteral("PR000001"), {QStringLiteral("D"), "/x"}));
        }
        QCOMPARE(FDb->count("Projekte"), 0);
        QCOMPARE(FDb->count("Dokumente"), 0);
        // After the lock the same record saves normally and still gets the first key.
        QCOMPARE(SaveProjektRecord({}, projekt).ID, QStringLiteral("PR000001"));
    }
};

// The hourly rate's key filter: which key presses the edit takes.
class TestRateKeyFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row holds key, modifiers and text as a key event would deliver them, and the expected
    // verdict.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verdict");
        // Converted to int so that the test table can hold the verdicts without the enum being
        // registered as a type.
        const int pass = int(RateKey::Pass);
        const int comma = int(RateKey::AsComma);
        const int refuse = int(RateKey::Refuse);
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << pass;
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << "," << pass;
        QTest::newRow("point") << int(Qt::Key_Period) << 0 << "." << comma;
        QTest::newRow("keypad point") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << "." << comma;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << pass;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "" << pass;
        // Some platforms send a control character along with Delete. The key has to decide here,
        // or the character would be refused like a letter.
        QTest::newRow("delete with X11 text") << int(Qt::Key_Delete) << 0 << "\x7f" << pass;
        QTest::newRow("ctrl delete with X11 text") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "\x7f" << pass;
        QTest::newRow("ctrl backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "\b" << pass;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << "" << pass;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << "" << pass;
        QTest::newRow("end") << int(Qt::Key_End) << 0 << "" << pass;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << pass;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << pass;
        // Ctrl alone is no reason to refuse: moving by words passes, while pasting further down
        // does not.
        QTest::newRow("ctrl left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << "" << pass;
        QTest::newRow("letter") << int(Qt::Key_X) << 0 << "x" << refuse;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << "-" << refuse;
        QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " " << refuse;
        // The key is an ordinary letter and Alt is held, but the character it produces is still
        // refused.
        QTest::newRow("euro") << int(Qt::Key_E) << int(Qt::AltModifier) << "€" << refuse;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r" << refuse;
        QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << refuse;
        // An empty text must not let a shortcut through, or pasting would bring in characters the
        // filter never saw.
        QTest::newRow("paste without text") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << refuse;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, verdict);
        // Both sides are compared as int, to match the column type.
        QCOMPARE(int(JudgeRateKey(key, Qt::KeyboardModifiers(modifiers), text)), verdict);
    }
};

// Each class is registered separately, while the single moc include below serves both.
TEMPULIN_TEST(TestProjectRecords)
TEMPULIN_TEST(TestRateKeyFilter)
#include "tst_ProjectRecords.moc"
