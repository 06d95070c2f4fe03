#pragma once

#include <chrono>
#include <string>

// What make_data is asked to write.
struct GeneratorOptions {
    std::string file;
    int projects = 20;
    int tasksPerProject = 5;
    int entriesPerTask = 20;
    int persons = 30;
    int areas = 6;
    unsigned seed = 1;
    bool replace = false;
    std::chrono::sys_days lastDay {}; // entries fall into the three years up to this day
};

// Parses the command line; prints usage and returns false on a mistake.
bool parseOptions(int argc, char **argv, GeneratorOptions &options);
