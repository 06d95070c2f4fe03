#pragma once

#include "GeneratorOptions.h"

#include <random>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// Fills a database file in the program's stored text forms: dates "yyyy-mm-dd",
// times and pauses "hh:mm:ss", rates with a decimal comma, empty texts for
// absent references, NULL for unset due and completion dates.
class DataGenerator final
{
public:
    explicit DataGenerator(const GeneratorOptions &options);
    ~DataGenerator();
    DataGenerator(const DataGenerator &) = delete;
    DataGenerator &operator=(const DataGenerator &) = delete;

    // Throws std::runtime_error with SQLite's message.
    void run();
    long long rowsWritten() const { return FRows; }

private:
    void exec(const char *sql);
    sqlite3_stmt *prepare(const char *sql);
    void bind(sqlite3_stmt *statement, int index, const std::string &text);
    void bindNull(sqlite3_stmt *statement, int index);
    void step(sqlite3_stmt *statement);

    void writePersons();
    void writeAreas();
    void writeProjects();
    void writeProject(sqlite3_stmt *statement, int project);
    void writeTask(sqlite3_stmt *statement, int project, int task);
    void writeEntry(sqlite3_stmt *statement, int task, int entry);
    std::string personKey(int kind); // "" now and then: no client or contractor

    int pick(int low, int high); // inclusive
    std::string dayText(int daysBeforeLast);

    const GeneratorOptions &FOptions;
    sqlite3 *FDb = nullptr;
    std::mt19937 FRandom;
    long long FRows = 0;
};
