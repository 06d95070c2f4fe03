/*
 * Runs the registered tests in order and turns the outcome into the exit code. Failed checks and
 * escaped standard exceptions both go through reportFailure(), which raises one shared counter; a
 * test passes if its body leaves that counter unchanged.
 */
#include "TestHarness.h"

#include <cstdio>
#include <cstring>

namespace testing {

namespace {
int failures = 0;
const char *currentTest = "";
} // namespace

// A function-local static exists from the first call, so registrars in other source files can use
// it during static initialisation.
std::vector<TestCase> &registry()
{
    static std::vector<TestCase> cases;
    return cases;
}

void reportFailure(const char *file, int line, const std::string &message)
{
    ++failures;
    std::fprintf(stderr, "FAIL %s (%s:%d): %s\n", currentTest, file, line, message.c_str());
}

int runAll(int argc, char **argv)
{
    int run = 0;
    for (const TestCase &test : registry()) {
        if (argc > 1 && std::strstr(test.name, argv[1]) == nullptr)
            continue;
        currentTest = test.name;
        const int before = failures;
        try {
            test.body();
        } catch (const std::exception &error) {
            reportFailure(__FILE__, __LINE__, std::string("exception: ") + error.what());
        }
        std::fprintf(stdout, "%s %s\n", failures == before ? "PASS" : "FAIL", test.name);
        ++run;
    }
    std::fprintf(stdout, "%d tests, %d failures\n", run, failures);
    // A filter that matches no test also gives exit code 1.
    return failures == 0 && run > 0 ? 0 : 1;
}

} // namespace testing

int main(int argc, char **argv)
{
    return testing::runAll(argc, argv);
}
