/*
 * Turns the command line of the generator into a GeneratorOptions. parseOptions walks through the
 * arguments in pairs of name and value, and the two readers check counts and dates before they
 * store them. Options that are not given keep the defaults of the struct, except the last day,
 * which becomes today. Any mistake prints the usage and ends the parsing.
 */
#include "GeneratorOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: make_data --out FILE [--projects N] [--tasks T] [--entries E]\n"
                 "                 [--persons P] [--areas A] [--seed S] [--last-day YYYY-MM-DD]\n"
                 "                 [--replace]\n"
                 "  N projects (20), T tasks per project (5), E time entries per task (20),\n"
                 "  P persons (30), A areas (6); entries spread over the three years up to\n"
                 "  the last day (today); --replace overwrites an existing FILE.\n");
}

// Accepts 0 to 100,000,000 and nothing after the digits, so 12x is refused. On failure value stays
// as it was.
bool readCount(const char *text, int &value)
{
    char *end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || n < 0 || n > 100000000)
        return false;
    value = int(n);
    return true;
}

bool readDay(const char *text, std::chrono::sys_days &day)
{
    int y = 0;
    unsigned m = 0, d = 0;
    if (std::sscanf(text, "%d-%u-%u", &y, &m, &d) != 3)
        return false;
    const std::chrono::year_month_day date {std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    // Refuses dates that fit the pattern but not the calendar, such as 2026-02-30.
    if (!date.ok())
        return false;
    day = std::chrono::sys_days(date);
    return true;
}

} // namespace

bool parseOptions(int argc, char **argv, GeneratorOptions &options)
{
    // Today by UTC, set before the loop so that --last-day can replace it.
    options.lastDay = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = value != nullptr;
        // The only option without a value: continue passes over the extra step at the end of the
        // loop, which skips the value of the others.
        if (name == "--replace") {
            options.replace = true;
            continue;
        }
        if (name == "--out" && ok)
            options.file = value;
        else if (name == "--projects" && ok)
            ok = readCount(value, options.projects);
        else if (name == "--tasks" && ok)
            ok = readCount(value, options.tasksPerProject);
        else if (name == "--entries" && ok)
            ok = readCount(value, options.entriesPerTask);
        else if (name == "--persons" && ok)
            ok = readCount(value, options.persons);
        else if (name == "--areas" && ok)
            ok = readCount(value, options.areas);
        else if (name == "--seed" && ok)
            options.seed = unsigned(std::strtoul(value, nullptr, 10));
        else if (name == "--last-day" && ok)
            ok = readDay(value, options.lastDay);
        else
            ok = false;
        if (!ok) {
            usage();
            return false;
        }
        ++i;
    }
    if (options.file.empty()) {
        usage();
        return false;
    }
    return true;
}
