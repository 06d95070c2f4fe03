/*
 * Checks the readers for files of other time trackers, from the raw bytes to the finished list of
 * entries. A table of good files goes through DetectImportKind and ReadImportFile and is compared
 * by entry count, skip reasons and sample lines. Damaged or foreign content goes through
 * rejects(), which expects an ImportError with a fitting message. Two further tests alter a good
 * file first: one sets an older Hamster version, the other adds a negative correction to a
 * calendar.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "transfer/ImportFile.h"
#include "transfer/ImportWriter.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString file(const QString &name)
{
    return QStringLiteral(TRANSFER_FILES "/") + name;
}

// The date is written at both ends, so an entry past midnight shows both days. An empty
// taetigkeiten leaves a trailing space, which the expected texts therefore carry.
QString line(const ImportEntry &e)
{
    return e.projekt + "/" + e.aufgabe + " " + e.start.toString("yyyy-MM-dd HH:mm") + " - "
        + e.end.toString("yyyy-MM-dd HH:mm") + " " + e.taetigkeiten;
}

} // namespace

// One row per file of each kind: counts, skipped entries and a few exact
// entries, times local (the tests run under TZ=Europe/Berlin).
class TestImportReaders : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void readsFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QStringList>("someEntries");
        // The last entry spans the return to winter time: 01:30 to 03:30 looks like two hours but
        // lasts three, 23:30 to 02:30 UTC. The times on the clock are what must come out.
        QTest::newRow("timew") << "timew_export.json" << int(ImportKind::Timewarrior) << 5
                               << QStringList {SkipReason::Running}
                               << QStringList {"Entwurf/Website 2024-03-01 09:00 - 2024-03-01 12:30 ",
                                               "Ohne Projekt/Allgemein 2024-03-04 08:00 - 2024-03-04 08:45 ",
                                               // into summer time and back into winter time
                                               "Kunde-Nord/Nachtarbeit 2024-03-30 23:00 - 2024-03-31 06:00 "
                                               "Abstimmung mit Kunde",
                                               "Server/Wartung 2024-10-27 01:30 - 2024-10-27 03:30 "};
        QTest::newRow("hamster") << "hamster.db" << int(ImportKind::Hamster) << 4 << QStringList {SkipReason::Running}
                                 << QStringList {"Website/Entwurf 2024-03-01 09:00 - 2024-03-01 12:30 Startseite\n"
                                                 "design, kunde",
                                                 "Ohne Projekt/Ohne Kategorie 2024-03-04 08:00 - 2024-03-04 08:45 ",
                                                 "Server/Nachtarbeit 2024-03-30 23:00 - 2024-03-31 06:00 "};
        QTest::newRow("ktimetracker") << "ktimetracker.ics" << int(ImportKind::KTimeTracker) << 5 << QStringList()
                                      << QStringList {"Website/Entwurf 2024-03-01 12:00 - 2024-03-01 15:30 ",
                                                      "Website/Entwurf / Grafik 2024-03-31 12:00 - 2024-03-31 19:00 ",
                                                      "Website/Allgemein 2024-03-04 12:00 - 2024-03-04 12:45 ",
                                                      "Server/Allgemein 2024-10-27 12:00 - 2024-10-27 15:00 "};
        // The line break inside the second description keeps its \r\n, while Design is joined to
        // the first one with a plain \n.
        QTest::newRow("toggl, UTF-8 with BOM and commas")
            << "toggl_detailed.csv" << int(ImportKind::Toggl) << 3 << QStringList {SkipReason::Overlap}
            << QStringList {"Website/Entwurf 2024-03-01 09:00 - 2024-03-01 12:30 Startseite, erste Fassung\nDesign",
                            "Website/Besprechung 2024-03-01 13:00 - 2024-03-01 14:00 Abstimmung\r\nmit \"Kunde\"",
                            "Intern/Allgemein 2024-03-30 23:00 - 2024-03-31 04:00 Buchhaltung"};
        QTest::newRow("kimai, Windows-1252 and semicolons")
            << "kimai_export.csv" << int(ImportKind::Kimai) << 2
            << QStringList {SkipReason::NotPositive, SkipReason::Running, SkipReason::UnreadableTime}
            << QStringList {"Wartung/Server 2024-10-26 23:30 - 2024-10-27 01:30 Updates eingespielt;\nNeustart",
                            "Wartung/Überwachung 2024-10-28 08:00 - 2024-10-28 10:15 Prüfung\nnacht"};
    }
    void readsFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, entries);
        QFETCH(QStringList, skipped);
        QFETCH(QStringList, someEntries);
        QFile raw(file(name));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(int(DetectImportKind(raw.readAll())), kind);
        const ImportData data = ReadImportFile(file(name));
        QCOMPARE(int(data.entries.size()), entries);
        QStringList reasons;
        for (const SkippedEntry &entry : data.skipped)
            reasons << entry.reason;
        // Compared as lists, so the order in which entries are skipped counts too, not just the
        // reasons.
        QCOMPARE(reasons, skipped);
        QStringList lines;
        for (const ImportEntry &entry : data.entries)
            lines << line(entry);
        for (const QString &expected : someEntries)
            QVERIFY2(lines.contains(expected), qPrintable(expected + "\nnot in\n" + lines.join("\n")));
    }

    void rejectsBadFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const auto read = [](const char *name) {
            QFile raw(file(name));
            raw.open(QIODevice::ReadOnly);
            return raw.readAll();
        };
        const QByteArray timew = read("timew_export.json");
        const QByteArray toggl = read("toggl_detailed.csv");
        QTest::newRow("other kind") << QByteArray("Sehr geehrte Damen und Herren,\n") << "keine Exportdatei";
        // The length is given because the content holds zero bytes; without it the array would end
        // at the first one, after 8 of the 16 bytes.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "keine Exportdatei";
        QTest::newRow("truncated") << timew.left(timew.size() / 2) << "unvollständig";
        QTest::newRow("truncated in a quoted field") << toggl.left(toggl.indexOf("mit ")) << "unvollständig";
        QTest::newRow("truncated in a row") << toggl.left(toggl.indexOf("Buchhaltung")) << "unvollständig";
        // Expected to be known as a Hamster database and to fail there, rather than be turned away
        // as no export file.
        QTest::newRow("truncated database") << read("hamster.db").left(6000) << "Hamster-Datenbank";
        const QByteArray ktt = read("ktimetracker.ics");
        // Forty bytes are more than END:VCALENDAR and its line end, 15 in all, so the calendar is
        // left unclosed.
        QTest::newRow("truncated calendar") << ktt.left(ktt.size() - 40) << "unvollständig";
        // The start lacks the Z that marks the end as UTC, so it is open which moment it means.
        QTest::newRow("no zone") << QByteArray(R"([{"id":1,"start":"20240301T080000","end":"20240301T090000Z"}])")
                                 << "keine Zeitzone";
    }
    void rejectsBadFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        rejects(content, message);
    }

    void rejectsOlderHamsterVersion()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath("hamster.db");
        QVERIFY(QFile::copy(file("hamster.db"), copy));
        {
            // The inner block ends the life of db before removeDatabase is called below, since Qt
            // expects a connection to be out of use when it is removed. The update is made on a
            // copy, so the shared test file keeps its version.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "olderHamster");
            db.setDatabaseName(copy);
            QVERIFY(db.open());
            QSqlQuery(db).exec("UPDATE version SET version = 8");
            db.close();
        }
        QSqlDatabase::removeDatabase("olderHamster");
        QFile older(copy);
        QVERIFY(older.open(QIODevice::ReadOnly));
        rejects(older.readAll(), "ältere Version 8");
    }

    // Its corrections lower a task's time with a negative duration: they are
    // skipped, the rest is imported.
    void skipsKTimeTrackerCorrections()
    {
        QFile raw(file("ktimetracker.ics"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QByteArray content = raw.readAll();
        // Searches backwards from the summary of the task Server to the UID line before it, then
        // steps over the four characters of UID: to reach the value. The new event refers to its
        // task by this value.
        const qsizetype serverUid = content.lastIndexOf("UID:", content.indexOf("SUMMARY:Server")) + 4;
        const QByteArray task = "RELATED-TO:" + content.mid(serverUid, 36);
        // The replacement ends in END:VCALENDAR again, so the calendar stays complete. The
        // duration of -1800 seconds agrees with the times: 12:00 to 11:30 is minus half an hour.
        content.replace("END:VCALENDAR",
                        "BEGIN:VEVENT\r\nX-KDE-ktimetracker-duration:-1800\r\nUID:korrektur-1\r\n"
                        "SUMMARY:Server\r\n"
                            + task
                            + "\r\nDTSTART:20241028T120000\r\n"
                              "DTEND:20241028T113000\r\nEND:VEVENT\r\nEND:VCALENDAR");
        QTemporaryDir dir;
        QFile copy(dir.filePath("ktimetracker.ics"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(content);
        // Closed first, so that the content is written out when ReadImportFile opens it by name.
        copy.close();
        const ImportData data = ReadImportFile(copy.fileName());
        QCOMPARE(data.entries.size(), size_t(5));
        QCOMPARE(data.skipped.size(), size_t(1));
        QCOMPARE(data.skipped.front().sourceID, "korrektur-1");
        QCOMPARE(data.skipped.front().reason, SkipReason::NotPositive);
        QCOMPARE(WriteImport(MainConnection(), data).entriesAdded, 5);
    }

private:
    // The content is saved as export.json even when it is CSV, a calendar or a database, so it has
    // to be recognised by what it holds. A failed check in here returns from this helper only, so
    // the callers have it as their last step.
    void rejects(const QByteArray &content, const QString &message)
    {
        QTemporaryDir dir;
        QFile bad(dir.filePath("export.json"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(content);
        bad.close();
        try {
            ReadImportFile(bad.fileName());
            QFAIL("read a bad file");
        } catch (const ImportError &error) {
            QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
        }
        QCOMPARE(FDb->count("Erfassungen"), 0);
    }
};

TEMPULIN_TEST(TestImportReaders)
#include "tst_ImportReaders.moc"
