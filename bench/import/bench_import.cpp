// Importing 100,000 Hamster facts, against the sqlite3 shell copying the same
// rows between two attached databases (INSERT ... SELECT) in the same run.
//
//   bench_import [--facts N]
// The Hamster file is the test fixture made by Hamster itself, grown with the
// sqlite3 shell to N facts over 40 activities, every tenth with a tag.
#include "data/MainConnection.h"
#include "data/SchemaStatements.h"
#include "platform/ScriptedPlatform.h"
#include "transfer/ImportFile.h"
#include "transfer/ImportWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Feeds the statements through standard input, whose end lets the shell exit. A shell that does
// not start and one that ends with an error code both give false.
bool sqlite(const QString &file, const QString &sql)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {file});
    shell.write(sql.toUtf8());
    shell.closeWriteChannel();
    return shell.waitForFinished(-1) && shell.exitCode() == 0;
}

// Returns the path of the grown file, or an empty string if the shell failed, which main takes as
// the signal to stop.
QString grownHamster(const QString &folder, int facts)
{
    const QString file = folder + QStringLiteral("/hamster.db");
    QFile::copy(QStringLiteral(HAMSTER_FILE), file);
    // The copy takes over the permissions of the fixture, which may be read-only, and the shell
    // has to write to it.
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Old facts go first, so the count is exact. Activity IDs run from 13 to 52: fact 1 gets 14,
    // fact 40 gets 13. Each fact starts an hour after the one before and lasts 45 minutes, so none
    // overlap: fact 1 runs from 09:00 to 09:45, fact 2 from 10:00. Of 100,000 facts 10,000 get the
    // tag.
    const QString sql
        = QStringLiteral(
              "DELETE FROM facts; DELETE FROM fact_tags;"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
              "INSERT INTO activities (name, category_id, search_name) SELECT 'Aufgabe ' || i, 3 + i % 2, 'aufgabe ' "
              "|| i FROM n;"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
              "INSERT INTO facts (id, activity_id, start_time, end_time, description) SELECT i, 13 + i % 40, "
              "datetime('2010-01-01 08:00:00', '+' || i || ' hours'), "
              "datetime('2010-01-01 08:45:00', '+' || i || ' hours'), 'Beschreibung ' || i FROM n;"
              "INSERT INTO fact_tags SELECT id, 1 FROM facts WHERE id % 10 = 0;")
              .arg(facts);
    return sqlite(file, sql) ? file : QString();
}

// Gives the shell's database the tables of the program's own schema, so both sides fill the same
// table layout.
QString schema()
{
    QString sql;
    for (const char *statement : SchemaStatements::CreateTables)
        sql += QString::fromLatin1(statement) + QStringLiteral(";\n");
    return sql;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--facts"));
    // The position must be above 0 because the first argument is the program itself; without a
    // value after --facts the default stays.
    const int facts = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 100000;
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    QTemporaryDir dir;
    const QString hamster = grownHamster(dir.path(), facts);
    if (hamster.isEmpty())
        return 1;

    // The floor: the rows moved by SQLite alone, with no reading, checking or mapping.
    const QString plain = dir.filePath(QStringLiteral("plain.db"));
    QElapsedTimer timer;
    timer.start();
    // The time includes starting the shell and creating the tables. The insert names no columns,
    // so the SELECT has to follow the column order of Erfassungen. Fact 7 becomes ZE000007, and
    // each timestamp is split into a date and a time.
    const bool copied = sqlite(plain,
                               schema()
                                   + QStringLiteral("ATTACH '%1' AS h; BEGIN;"
                                                    "INSERT INTO Erfassungen SELECT printf('ZE%06d', f.id), "
                                                    "printf('AG%06d', f.activity_id), date(f.start_time), "
                                                    "time(f.start_time), date(f.end_time), time(f.end_time), "
                                                    "'00:00:00', f.description FROM h.facts f; COMMIT;")
                                         .arg(hamster));
    const double shellSeconds = timer.nsecsElapsed() / 1e9;
    if (!copied)
        return 2;

    // Opened before the timer restarts, so setting up the target database is not part of the
    // import time.
    OpenMainConnection(dir.filePath(QStringLiteral("Tempulin.db")));
    timer.restart();
    // The timer runs on from here through the writing, so the import figure printed at the end
    // contains the reading time.
    const ImportData data = ReadImportFile(hamster);
    const double readSeconds = timer.nsecsElapsed() / 1e9;
    // The longest stretch between two progress calls: how long a window showing
    // the progress bar would go without handling its events.
    qint64 lastCall = timer.nsecsElapsed();
    // Counting starts when reading is done, so the wait for the first call is a gap too: calls 10,
    // 25 and 90 ms after that point give gaps of 10, 15 and 65 ms, and 65 is kept.
    qint64 longestGap = 0;
    const ImportOutcome outcome = WriteImport(MainConnection(), data, [&](qsizetype, qsizetype) {
        const qint64 now = timer.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastCall);
        lastCall = now;
        return true;
    });
    const double importSeconds = timer.nsecsElapsed() / 1e9;
    // The connection goes while its file still exists; the temporary folder is deleted only when
    // main returns.
    RemoveMainConnection();
    setPlatform(nullptr);

    std::printf("facts:                        %d (imported %d)\n", facts, outcome.entriesAdded);
    std::printf("sqlite3 INSERT ... SELECT:    %7.2f s (floor)\n", shellSeconds);
    std::printf("import (read %.2f s):         %7.2f s  = %5.1f x the shell\n", readSeconds, importSeconds,
                importSeconds / shellSeconds);
    std::printf("longest gap between progress calls while writing: %.1f ms\n", longestGap / 1e6);
    // Exit code 1 means the Hamster file could not be grown, 2 that the shell's copy failed, and 3
    // that the number of imported entries differs from the number asked for.
    return outcome.entriesAdded == facts ? 0 : 3;
}
