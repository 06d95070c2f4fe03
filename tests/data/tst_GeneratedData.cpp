/*
 * Runs the data generator as a separate process and reads the file it wrote through the program's
 * own connection, query and conversion functions. The generator runs anew before each test, with
 * the same arguments, and init also proves by a hash that opening the result does not alter it.
 * The tests then check row counts and references, and that the entries' dates and times have the
 * stored form and give a positive duration.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "common/Unit_Func.h"
#include "data/MainConnection.h"
#include "data/TQuery.h"
#include "tracking/Durations.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// The benchmark databases must be what the program itself writes: its tables,
// its stored text forms, readable by its own date and duration functions.
class TestGeneratedData : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // A file that cannot be opened gives an empty array instead of an error.
    static QByteArray fileHash(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }

private Q_SLOTS:
    void init()
    {
        db = std::make_unique<TestDatabase>();
        // Closes the program's connection first, so the generator does not replace a file that is
        // still held open here.
        RemoveMainConnection();
        QProcess generator;
        // MAKE_DATA_PATH has to expand to a string literal. The numbers passed here fix what the
        // tests expect, so change both together.
        generator.start(QStringLiteral(MAKE_DATA_PATH),
                        {"--out", db->file(), "--replace", "--projects", "3", "--tasks", "2", "--entries", "40",
                         "--persons", "7", "--areas", "2", "--seed", "7", "--last-day", "2026-12-15"});
        // False after 60 seconds or if the process did not start; the exit code only means
        // something once it has finished.
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
        const QByteArray before = fileHash(db->file());
        db->reopen();
        // The connection is closed again before hashing, so the hash covers what opening left in
        // the file.
        RemoveMainConnection();
        QCOMPARE(fileHash(db->file()), before); // all six tables were there already
        db->reopen();
    }
    void cleanup() { db.reset(); }

    void countsAndReferences()
    {
        QCOMPARE(db->count(QStringLiteral("Personen")), 7);
        QCOMPARE(db->count(QStringLiteral("Bereiche")), 2);
        QCOMPARE(db->count(QStringLiteral("Projekte")), 3);
        QCOMPARE(db->count(QStringLiteral("Aufgaben")), 6);
        // 3 projects with 2 tasks give 6 tasks, and 40 entries for each of them give 240.
        QCOMPARE(db->count(QStringLiteral("Erfassungen")), 240);
        QCOMPARE(db->value(QStringLiteral("SELECT COUNT(*) FROM Projekte WHERE Bereich_ID IS NULL "
                                          "OR Auftraggeber_ID IS NULL OR Auftragnehmer_ID IS NULL")),
                 QStringLiteral("0"));
        // The left join keeps entries whose task does not exist, with a null task key, so this
        // counts dangling references.
        QCOMPARE(db->value(QStringLiteral("SELECT COUNT(*) FROM Erfassungen e LEFT JOIN Aufgaben a "
                                          "ON a.Aufgabe_ID = e.Aufgabe_ID WHERE a.Aufgabe_ID IS NULL")),
                 QStringLiteral("0"));
    }

    void entriesAreInTheStoredFormsAndReadable()
    {
        const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        const QRegularExpression time(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"));
        int overMidnight = 0, withPause = 0;
        TQuery query(QStringLiteral("SELECT * FROM Erfassungen"));
        query.Exec();
        while (query.Next()) {
            const QString von = query.AsText(QStringLiteral("VonDatum")),
                          bis = query.AsText(QStringLiteral("BisDatum"));
            // Dates in year-month-day form sort as text in calendar order, so plain string
            // comparison checks the range: three years ending on the last day given to the
            // generator.
            for (const QString &d : {von, bis})
                QVERIFY2(date.match(d).hasMatch() && d >= QStringLiteral("2023-12-16")
                             && d <= QStringLiteral("2026-12-15"),
                         qPrintable(d));
            for (const char *column : {"VonZeit", "BisZeit", "Pause"})
                QVERIFY(time.match(query.AsText(QString::fromLatin1(column))).hasMatch());
            const QString duration = EntryDuration(
                DateTextToDisplay(von) + QLatin1Char(' ') + TimeTextToDisplay(query.AsText(QStringLiteral("VonZeit"))),
                DateTextToDisplay(bis) + QLatin1Char(' ') + TimeTextToDisplay(query.AsText(QStringLiteral("BisZeit"))),
                TimeTextToDisplay(query.AsText(QStringLiteral("Pause"))), 0);
            // Rejects an entry whose end equals its start, lies before it or is used up by the
            // pause.
            QVERIFY2(duration != QStringLiteral("00:00") && !duration.startsWith(QLatin1Char('-')),
                     qPrintable(duration));
            // A comparison adds 1 or 0. An end date later than the start date marks an entry that
            // runs past midnight.
            overMidnight += bis > von;
            withPause += query.AsText(QStringLiteral("Pause")) != QStringLiteral("00:00:00");
        }
        // Both kinds must occur in the sample, or the duration check above would not have covered
        // them.
        QVERIFY(overMidnight > 0);
        QVERIFY(withPause > 0);
    }
};

TEMPULIN_TEST(TestGeneratedData)
#include "tst_GeneratedData.moc"
