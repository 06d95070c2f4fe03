/*
 * Writes a SQLite database of invented persons, areas, projects, documents, tasks and time
 * entries, sized by the options. The constructor opens the file, and run creates the tables,
 * inserts the rows in one transaction and adds the indexes last. Keys are computed from running
 * numbers and never read back, so the loops and the references to their rows must use the same
 * numbering. All random choices draw from one seeded generator, which makes the data depend on the
 * order of the draws. SQLite errors noticed on the way are thrown as std::runtime_error.
 */
#include "DataGenerator.h"

#include "data/SchemaStatements.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// 1,095 days; leap days are not counted, so the span can be a day short of three calendar years.
constexpr int DaysInThreeYears = 3 * 365;

const std::array<const char *, 8> firstNames = {"Anna", "Bernd", "Clara", "Dieter", "Elke", "Frank", "Gisela", "Hans"};
const std::array<const char *, 8> lastNames
    = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker"};
const std::array<const char *, 6> towns = {"Berlin", "Hamburg", "München", "Köln", "Frankfurt am Main", "Musterstadt"};
const std::array<const char *, 6> activities = {"Besprechung mit dem Auftraggeber",
                                                "Entwurf überarbeitet",
                                                "Fehlersuche; Protokoll \"Version 2\" geprüft",
                                                "Dokumentation geschrieben",
                                                "Telefonat\r\nRückfragen notiert",
                                                "Tests durchgeführt"};

std::string twoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Builds a record key: PN and 7 give PN000007. Six digits are a minimum, so numbers from 1,000,000
// on make longer keys that are still distinct.
std::string key(const char *prefix, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%06d", prefix, number);
    return text;
}

// Turns minutes since midnight into hh:mm:ss, 495 into 08:15:00. It does not wrap at 24 hours;
// writeEntry does that before the call.
std::string clockText(int minuteOfDay)
{
    return twoDigits(minuteOfDay / 60) + ':' + twoDigits(minuteOfDay % 60) + ":00";
}

// Owns a prepared statement and finalizes it at the end of the scope, also when an insert throws.
// This has to happen before the connection is closed, because sqlite3_close refuses while
// statements are open.
struct Statement {
    sqlite3_stmt *handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

} // namespace

// Only a reference to the options is kept, so they must outlive the generator.
DataGenerator::DataGenerator(const GeneratorOptions &options)
    : FOptions(options)
    , FRandom(options.seed)
{
    if (sqlite3_open_v2(FOptions.file.c_str(), &FDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and null only when memory ran
        // out. The message belongs to the handle and is copied before closing. The destructor does
        // not run after a throwing constructor, so the handle is closed here.
        const std::string message = FDb ? sqlite3_errmsg(FDb) : "out of memory";
        sqlite3_close(FDb);
        FDb = nullptr;
        throw std::runtime_error(message);
    }
}

DataGenerator::~DataGenerator()
{
    sqlite3_close(FDb);
}

// Meant to be called once on a fresh file. If a write throws, COMMIT is not reached and closing
// the connection rolls the rows back, while the tables created before BEGIN remain.
void DataGenerator::run()
{
    for (const char *statement : SchemaStatements::CreateTables)
        exec(statement);
    exec("BEGIN");
    writePersons();
    writeAreas();
    writeProjects();
    exec("COMMIT");
    // After the rows: building an index once is faster than keeping it up to date.
    for (const char *statement : SchemaStatements::CreateIndexes)
        exec(statement);
}

void DataGenerator::exec(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(FDb, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The error text is allocated by SQLite, so it is copied and then released with
        // sqlite3_free before the throw.
        const std::string message = error ? error : sqlite3_errmsg(FDb);
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// The caller owns the returned statement; the write methods put it straight into a Statement.
sqlite3_stmt *DataGenerator::prepare(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(FDb, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(FDb));
    return statement;
}

void DataGenerator::bind(sqlite3_stmt *statement, int index, const std::string &text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text. Most callers pass temporaries that are gone
    // before step runs.
    if (sqlite3_bind_text(statement, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(FDb));
}

void DataGenerator::bindNull(sqlite3_stmt *statement, int index)
{
    sqlite3_bind_null(statement, index);
}

// Runs one insert and readies the statement for the next row. A reset keeps the bound values, so
// every row must bind each parameter again, NULL included, or it inherits the value of the row
// before.
void DataGenerator::step(sqlite3_stmt *statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(FDb));
    sqlite3_reset(statement);
    ++FRows;
}

// Each call advances the shared generator: adding, removing or moving one changes the data that
// follows for the same seed. low must not exceed high.
int DataGenerator::pick(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(FRandom);
}

// Counts backwards from the last day, so a negative argument gives a later date. With 2026-03-01
// as last day, 1 gives 2026-02-28 and -1 gives 2026-03-02.
std::string DataGenerator::dayText(int daysBeforeLast)
{
    const std::chrono::year_month_day day {FOptions.lastDay - std::chrono::days(daysBeforeLast)};
    return std::to_string(int(day.year())) + '-' + twoDigits(int(unsigned(day.month()))) + '-'
        + twoDigits(int(unsigned(day.day())));
}

// Persons use no random numbers; their fields follow from i alone.
void DataGenerator::writePersons()
{
    Statement s {prepare("INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Anrede, Titel, Vorname,"
                         " Nachname, Strasse, Plz, Ort, Zusatz, Land, Telefon1, Telefon2, Mail, Internet,"
                         " Bemerkung) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14,"
                         " ?15, ?16, ?17, ?18)")};
    for (int i = 1; i <= FOptions.persons; ++i) {
        const std::string n = std::to_string(i);
        sqlite3_bind_int(s.handle, 2, i);
        sqlite3_bind_int(s.handle, 3, i % 3); // 0 general, 1 contractor, 2 client
        bind(s.handle, 1, key("PN", i));
        bind(s.handle, 4, i % 4 == 0 ? std::string() : "Firma " + n + " GmbH & Co. KG");
        bind(s.handle, 5, i % 2 ? "Herr" : "Frau");
        bind(s.handle, 6, i % 5 == 0 ? "Dr." : "");
        bind(s.handle, 7, firstNames[i % firstNames.size()]);
        // Dividing by 3 moves the last name on only with every third person, so the two name lists
        // do not run in step.
        bind(s.handle, 8, lastNames[(i / 3) % lastNames.size()]);
        bind(s.handle, 9, "Hauptstraße " + n);
        // Person 1 gets 10037, person 2 gets 10074.
        bind(s.handle, 10, std::to_string(10000 + i * 37 % 89999));
        bind(s.handle, 11, towns[i % towns.size()]);
        bind(s.handle, 12, "");
        bind(s.handle, 13, "Deutschland");
        bind(s.handle, 14, "0" + std::to_string(301234000 + i));
        bind(s.handle, 15, "");
        bind(s.handle, 16, "kontakt" + n + "@example.com");
        bind(s.handle, 17, "https://www.example.com/" + n);
        bind(s.handle, 18, "Erste Zeile\r\nZweite Zeile");
        step(s.handle);
    }
}

void DataGenerator::writeAreas()
{
    Statement s {prepare("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung, Beschreibung)"
                         " VALUES (?1, ?2, ?3, ?4)")};
    for (int i = 1; i <= FOptions.areas; ++i) {
        bind(s.handle, 1, key("BR", i));
        sqlite3_bind_int(s.handle, 2, i);
        bind(s.handle, 3, "Bereich " + std::to_string(i));
        bind(s.handle, 4, "Beschreibung des Bereichs\r\nmit zwei Zeilen");
        step(s.handle);
    }
}

// Picks a random person of the given kind, or an empty text in one of ten cases and when there is
// none. With 30 persons and kind 2 the count is 10, so the keys run from PN000002 to PN000029.
std::string DataGenerator::personKey(int kind)
{
    // Person i has kind i % 3: contractors are 1, 4, 7, ..., clients 2, 5, 8, ...
    const int count = FOptions.persons >= kind ? (FOptions.persons - kind) / 3 + 1 : 0;
    if (count <= 0 || pick(0, 9) == 0)
        return std::string();
    return key("PN", kind + 3 * pick(0, count - 1));
}

// Prepares each insert once and reuses it for all rows. Every project is written before its
// document and tasks, and every task before its entries.
void DataGenerator::writeProjects()
{
    Statement project {prepare("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID,"
                               " Auftragnehmer_ID, PositionNr, Nummer, Farbe, Bezeichnung, Stundenlohn,"
                               " Beschreibung) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")};
    Statement document {prepare("INSERT INTO Dokumente (Dokument_ID, Projekt_ID, Bezeichnung, Datei)"
                                " VALUES (?1, ?2, ?3, ?4)")};
    Statement task {prepare("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung,"
                            " Beschreibung, Termin, Fertig) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")};
    Statement entry {prepare("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID, VonDatum, VonZeit,"
                             " BisDatum, BisZeit, Pause, Taetigkeiten) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")};
    for (int p = 1; p <= FOptions.projects; ++p) {
        const std::string n = std::to_string(p);
        writeProject(project.handle, p);
        bind(document.handle, 1, key("DM", p));
        bind(document.handle, 2, key("PR", p));
        bind(document.handle, 3, "Angebot " + n);
        bind(document.handle, 4, "/home/benutzer/Dokumente/Angebot_" + n + ".pdf");
        step(document.handle);
        for (int t = 1; t <= FOptions.tasksPerProject; ++t) {
            // Task and entry numbers run on across projects to keep the keys unique. With 5 tasks
            // and 20 entries each, the first task of project 2 is number 6 and its entries are 101
            // to 120.
            const int taskNumber = (p - 1) * FOptions.tasksPerProject + t;
            writeTask(task.handle, p, taskNumber);
            for (int e = 1; e <= FOptions.entriesPerTask; ++e)
                writeEntry(entry.handle, taskNumber, (taskNumber - 1) * FOptions.entriesPerTask + e);
        }
    }
}

void DataGenerator::writeProject(sqlite3_stmt *statement, int project)
{
    const std::string n = std::to_string(project);
    char colour[16];
    // The mask keeps 24 random bits, so the number fills exactly six hex digits after the fixed
    // $00.
    std::snprintf(colour, sizeof colour, "$00%06X", unsigned(FRandom()) & 0xFFFFFFu);
    bind(statement, 1, key("PR", project));
    // The test for areas comes first because pick(1, 0) would be an invalid range. One project in
    // ten gets no area.
    bind(statement, 2, FOptions.areas > 0 && pick(0, 9) > 0 ? key("BR", pick(1, FOptions.areas)) : "");
    bind(statement, 3, personKey(2));
    bind(statement, 4, personKey(1));
    sqlite3_bind_int(statement, 5, project);
    bind(statement, 6, "P-" + std::to_string(1000 + project));
    bind(statement, 7, colour);
    bind(statement, 8, "Projekt " + n);
    // The decimals are 00, 25, 50 or 75, so rates run from 30,00 to 120,75.
    bind(statement, 9, std::to_string(pick(30, 120)) + ',' + twoDigits(pick(0, 3) * 25 % 100));
    bind(statement, 10, "Beschreibung von Projekt " + n + "\r\nZweite Zeile");
    step(statement);
}

void DataGenerator::writeTask(sqlite3_stmt *statement, int project, int task)
{
    bind(statement, 1, key("AG", task));
    bind(statement, 2, key("PR", project));
    sqlite3_bind_int(statement, 3, task);
    bind(statement, 4, "Aufgabe " + std::to_string(task));
    bind(statement, 5, "Was zu tun ist;\r\n'Zitat' und \"Anführung\"");
    // A third of the tasks have no due date; the others are due between three years before and 60
    // days after the last day.
    if (pick(0, 2) == 0)
        bindNull(statement, 6);
    else
        bind(statement, 6, dayText(pick(-60, DaysInThreeYears)));
    if (pick(0, 2) > 0) // two thirds are open
        bindNull(statement, 7);
    else
        bind(statement, 7, dayText(pick(0, DaysInThreeYears)));
    step(statement);
}

void DataGenerator::writeEntry(sqlite3_stmt *statement, int task, int entry)
{
    // About one entry in thirty runs over midnight.
    const bool overMidnight = pick(0, 29) == 0;
    // An entry over midnight ends on the next day, which must not lie after the last day.
    const int day = pick(overMidnight ? 1 : 0, DaysInThreeYears - 1);
    // Minutes since midnight: night entries start from 20:00 to 23:30, the others from 07:00 to
    // 17:00.
    const int start = overMidnight ? pick(20 * 60, 23 * 60 + 30) : pick(7 * 60, 17 * 60);
    // A night entry lasts until midnight plus 15 to 180 minutes, so one from 23:00 takes 75 to 240
    // minutes. A day entry takes at most nine hours and stops by 23:59: from 17:00 at most 419
    // minutes are left.
    const int length = overMidnight ? pick(24 * 60 - start + 15, 24 * 60 - start + 180)
                                    : pick(15, std::min(9 * 60, 23 * 60 + 59 - start));
    // Only entries of more than two hours can have a pause, and a third of those get one of 15 to
    // 60 minutes, always shorter than the entry.
    const int pause = length > 120 && pick(0, 2) == 0 ? 15 * pick(1, 4) : 0;
    const int end = start + length;
    bind(statement, 1, key("ZE", entry));
    bind(statement, 2, key("AG", task));
    bind(statement, 3, dayText(day));
    bind(statement, 4, clockText(start));
    // Days count backwards, so day - 1 is the following date. A start at 23:00 (1380) and 120
    // minutes give an end of 1500, stored as 01:00 on that next day.
    bind(statement, 5, dayText(end >= 24 * 60 ? day - 1 : day));
    bind(statement, 6, clockText(end % (24 * 60)));
    bind(statement, 7, clockText(pause));
    bind(statement, 8, activities[unsigned(entry) % activities.size()]);
    step(statement);
}
