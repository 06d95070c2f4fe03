// make_data: fills a Tempulin database with generated projects, tasks and time
// entries for the benchmarks. See --help.
#include "DataGenerator.h"
#include "GeneratorOptions.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char **argv)
{
    GeneratorOptions options;
    // Mistakes on the command line end with 2, later failures with 1.
    if (!parseOptions(argc, argv, options))
        return 2;
    std::error_code error;
    // This form reports through the error code instead of throwing, which matters because the call
    // stands outside the try block.
    if (std::filesystem::exists(options.file, error)) {
        if (!options.replace) {
            std::fprintf(stderr, "make_data: %s exists (use --replace)\n", options.file.c_str());
            return 1;
        }
        // The old file goes first because the generator creates its tables and keys from scratch.
        std::filesystem::remove(options.file, error);
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        DataGenerator generator(options);
        generator.run();
        // The time covers opening, rows and indexes, but not the closing of the database.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("make_data: %lld rows in %.3f s (%.0f rows/s) -> %s\n", generator.rowsWritten(), seconds,
                    generator.rowsWritten() / (seconds > 0 ? seconds : 1e-9), options.file.c_str());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
