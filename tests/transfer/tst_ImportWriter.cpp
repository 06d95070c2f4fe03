/*
 * Checks the path from raw entries to rows in the database. SettleEntries sorts out what cannot be
 * imported, BuildImportPreview says what an import would do, and WriteImport does it, matching
 * projects, tasks and clients by name and drawing new keys after the largest in use. Repeated
 * imports must add just what is new, and a cancelled one must leave nothing behind. Some tests
 * build their input with entry() and settled(), others read export files.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "transfer/ImportFile.h"
#include "transfer/ImportWriter.h"

#include <QTest>

namespace {

// An empty text or an impossible time such as 25:00 gives an invalid QDateTime, which is how the
// tests make running and unreadable entries.
ImportEntry entry(const QString &id, const QString &from, const QString &to, const QString &projekt = "Website",
                  const QString &aufgabe = "Entwurf")
{
    ImportEntry e;
    e.sourceID = id;
    e.projekt = projekt;
    e.aufgabe = aufgabe;
    e.start = QDateTime::fromString(from, "yyyy-MM-dd HH:mm");
    e.end = QDateTime::fromString(to, "yyyy-MM-dd HH:mm");
    return e;
}

// No file is read here, so SettleEntries is called by hand before the data goes to the preview or
// the import.
ImportData settled(std::vector<ImportEntry> entries)
{
    ImportData data;
    data.kind = ImportKind::Timewarrior;
    data.entries = std::move(entries);
    SettleEntries(data);
    return data;
}

QString file(const char *name)
{
    return QStringLiteral(TRANSFER_FILES "/") + QLatin1String(name);
}

} // namespace

class TestImportWriter : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void skipsWhatCannotBeImported()
    {
        // Its end is invalid like that of an unreadable entry; the problem set beforehand is what
        // makes the reason Running.
        ImportEntry running = entry("r", "2024-03-01 18:00", "");
        running.problem = SkipReason::Running;
        const ImportData data = settled({entry("a", "2024-03-01 09:00", "2024-03-01 10:00"),
                                         entry("zero", "2024-03-01 11:00", "2024-03-01 11:00"),
                                         entry("negative", "2024-03-01 13:00", "2024-03-01 12:00"),
                                         entry("inside", "2024-03-01 09:30", "2024-03-01 09:45"),
                                         entry("broken", "2024-03-01 25:00", "2024-03-01 26:00"), running,
                                         entry("b", "2024-03-01 10:00", "2024-03-01 10:30")});
        // a and b remain. b starts at 10:00, just when a ends, and touching is no overlap. inside,
        // 09:30 to 09:45, lies within a and is dropped.
        QCOMPARE(data.entries.size(), size_t(2));
        QMap<QString, QString> reasons;
        for (const SkippedEntry &skipped : data.skipped)
            reasons.insert(skipped.sourceID, skipped.reason);
        QCOMPARE(reasons.value("zero"), SkipReason::NotPositive);
        QCOMPARE(reasons.value("negative"), SkipReason::NotPositive);
        QCOMPARE(reasons.value("inside"), SkipReason::Overlap);
        QCOMPARE(reasons.value("broken"), SkipReason::UnreadableTime);
        QCOMPARE(reasons.value("r"), SkipReason::Running);
    }

    // Existing rows are matched by name; new keys and positions continue the
    // largest in use; the preview names exactly what the import then writes.
    void matchesByNameAndDrawsNewKeys()
    {
        FDb->exec("INSERT INTO Projekte VALUES ('PR000007','','','',4,'','','Website','','')");
        FDb->exec("INSERT INTO Aufgaben VALUES ('AG000003','PR000007',9,'Entwurf','',NULL,NULL)");
        FDb->exec("INSERT INTO Erfassungen VALUES ('ZE000041','AG000003','2020-01-01','08:00:00','2020-01-01',"
                  "'09:00:00','00:00:00','')");
        // The empty task name of c comes out as Allgemein in the preview below.
        const ImportData data = settled({entry("a", "2024-03-01 09:00", "2024-03-01 10:00"),
                                         entry("b", "2024-03-01 10:00", "2024-03-01 11:00", "Website", "Test"),
                                         entry("c", "2024-03-02 10:00", "2024-03-02 11:00", "Neu", "")});
        const ImportPreview preview = BuildImportPreview(MainConnection(), data);
        QStringList shown;
        for (const PreviewRecord &record : preview.records)
            shown << record.table + ":" + record.name + (record.created ? "+" : "=");
        // A project stands once, ahead of its tasks, and Website is not repeated for the second
        // entry. A plus marks a record to be created, an equals sign one already there.
        QCOMPARE(shown,
                 QStringList({"Projekt:Website=", "Aufgabe:Website / Entwurf=", "Aufgabe:Website / Test+",
                              "Projekt:Neu+", "Aufgabe:Neu / Allgemein+"}));
        QCOMPARE(preview.newEntries, 3);
        QCOMPARE(preview.first, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QCOMPARE(preview.last, QDateTime(QDate(2024, 3, 2), QTime(11, 0)));
        QCOMPARE(FDb->count("Erfassungen"), 1);

        const ImportOutcome outcome = WriteImport(MainConnection(), data);
        QCOMPARE(outcome.entriesAdded, 3);
        QCOMPARE(outcome.projekte, 1);
        QCOMPARE(outcome.aufgaben, 2);
        // Key and position run together in this text: PR000007 is followed by PR000008, and
        // position 4 by 5.
        QCOMPARE(FDb->value("SELECT Projekt_ID || PositionNr FROM Projekte WHERE Bezeichnung = 'Neu'"), "PR0000085");
        QCOMPARE(FDb->value("SELECT group_concat(Aufgabe_ID || ':' || PositionNr) FROM Aufgaben"),
                 "AG000003:9,AG000004:10,AG000005:11");
        QCOMPARE(FDb->value("SELECT group_concat(Erfassung_ID || ':' || Aufgabe_ID) FROM Erfassungen"),
                 "ZE000041:AG000003,ZE000042:AG000003,ZE000043:AG000004,ZE000044:AG000005");
        QCOMPARE(FDb->value("SELECT VonDatum||' '||VonZeit||' '||BisDatum||' '||BisZeit||' '||Pause FROM Erfassungen "
                            "WHERE Erfassung_ID = 'ZE000044'"),
                 "2024-03-02 10:00:00 2024-03-02 11:00:00 00:00:00");
    }

    void secondImportAddsNothingAndGrownFileOnlyTheNew()
    {
        QCOMPARE(WriteImport(MainConnection(), ReadImportFile(file("timew_export.json"))).entriesAdded, 5);
        const QString before = FDb->value("SELECT group_concat(Erfassung_ID||Aufgabe_ID||VonDatum||VonZeit) "
                                          "FROM Erfassungen");
        const ImportData again = ReadImportFile(file("timew_export.json"));
        QCOMPARE(BuildImportPreview(MainConnection(), again).knownEntries, 5);
        QCOMPARE(WriteImport(MainConnection(), again).entriesAdded, 0);
        QCOMPARE(FDb->value("SELECT group_concat(Erfassung_ID||Aufgabe_ID||VonDatum||VonZeit) FROM Erfassungen"),
                 before);
        const ImportOutcome grown = WriteImport(MainConnection(), ReadImportFile(file("timew_grown.json")));
        QCOMPARE(grown.entriesAdded, 1);
        QCOMPARE(grown.projekte + grown.aufgaben, 0);
        QCOMPARE(FDb->value("SELECT VonDatum||' '||VonZeit FROM Erfassungen WHERE Erfassung_ID = 'ZE000006'"),
                 "2024-03-06 09:00:00");
        // One row for each imported entry: 5 from the first import, none from its repeat, 1 from
        // the grown file.
        QCOMPARE(FDb->count("Importquellen"), 6);
    }

    // The client of a CSV row becomes the project's Auftraggeber: a person of
    // that Firma when there is one, else a new client person.
    void clientsBecomePersons()
    {
        FDb->exec("INSERT INTO Personen (Person_ID, PositionNr, Art, Firma) VALUES ('PN000004', 2, 2, 'Nord GmbH')");
        const ImportOutcome toggl = WriteImport(MainConnection(), ReadImportFile(file("toggl_detailed.csv")));
        QCOMPARE(toggl.personen, 0);
        const ImportOutcome kimai = WriteImport(MainConnection(), ReadImportFile(file("kimai_export.csv")));
        QCOMPARE(kimai.personen, 1);
        // The missing client of Intern has to be empty text, not NULL: in SQLite joining NULL
        // gives NULL, and group_concat would leave the project out.
        QCOMPARE(FDb->value("SELECT group_concat(Bezeichnung || ':' || Auftraggeber_ID) FROM Projekte"),
                 "Website:PN000004,Intern:,Wartung:PN000005");
        // Art 2, position 3 after the existing 2, then the Firma and an empty Nachname.
        QCOMPARE(FDb->value("SELECT Art || PositionNr || Firma || Nachname FROM Personen WHERE Person_ID = 'PN000005'"),
                 "23Müller & Söhne");
        // The reader hands this text over with a plain \n; the stored text has \r\n.
        QCOMPARE(FDb->value("SELECT Taetigkeiten FROM Erfassungen WHERE VonDatum = '2024-10-26'"),
                 "Updates eingespielt;\r\nNeustart");
    }

    void cancelledImportWritesNothing()
    {
        std::vector<ImportEntry> many;
        // Entry 0 runs from 00:00 to 00:30, entry 1 from 01:00 to 01:30 and so on up to 11
        // February, so nothing overlaps and no clock change falls in between: all 1000 stay in the
        // data.
        for (int i = 0; i < 1000; ++i)
            many.push_back(
                entry(QString::number(i),
                      QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(i * 3600).toString("yyyy-MM-dd HH:mm"),
                      QDateTime(QDate(2024, 1, 1), QTime(0, 30)).addSecs(i * 3600).toString("yyyy-MM-dd HH:mm")));
        const ImportData data = settled(std::move(many));
        qsizetype seen = 0;
        // The call gives true until 600 entries are done, so the stop comes in the middle of the
        // import, after part of the work.
        const ImportOutcome outcome = WriteImport(MainConnection(), data, [&](qsizetype done, qsizetype total) {
            seen = total;
            return done < 600;
        });
        QVERIFY(outcome.cancelled);
        QCOMPARE(seen, qsizetype(1000));
        QCOMPARE(FDb->count("Erfassungen") + FDb->count("Projekte") + FDb->count("Aufgaben"), 0);
        // The import brings this table with it, so a cancelled one must not leave even the empty
        // table behind.
        QCOMPARE(FDb->value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Importquellen'"), "0");
    }
};

TEMPULIN_TEST(TestImportWriter)
#include "tst_ImportWriter.moc"
