/*
 * Lets test files register themselves and report failed comparisons. TEST_CASE creates a static
 * Registrar that puts the function into registry() before main starts, and runAll() later calls it
 * from there. The check macros report failures through reportFailure() and carry on, so one test
 * can report several.
 */
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// A small test runner: the library under test is Qt-free, so its tests are too.
namespace testing {

struct TestCase {
    const char *name;
    std::function<void()> body;
};

std::vector<TestCase> &registry();
void reportFailure(const char *file, int line, const std::string &message);
int runAll(int argc, char **argv);

// The constructor's side effect is its whole purpose: defining a static object adds the test.
struct Registrar {
    Registrar(const char *name, std::function<void()> body) { registry().push_back({name, std::move(body)}); }
};

// Both types need == with each other and stream output, as a mismatch prints both values.
template<typename A, typename B>
void checkEqual(const A &actual, const B &expected, const char *expression, const char *file, int line)
{
    if (actual == expected)
        return;
    std::ostringstream message;
    message << expression << ": got " << actual << ", expected " << expected;
    reportFailure(file, line, message.str());
}

} // namespace testing

// Declares the function so the registrar can refer to it, then ends in the definition's head, so
// the braces written after the macro become the test body.
#define TEST_CASE(name)                                                                                                \
    static void name();                                                                                                \
    static testing::Registrar registrar_##name(#name, name);                                                           \
    static void name()

// The do-while wrapper makes the macro a single statement, so it works in an if without braces
// before an else.
#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            testing::reportFailure(__FILE__, __LINE__, "CHECK(" #condition ") failed");                                \
    } while (false)

#define CHECK_EQ(actual, expected) testing::checkEqual((actual), (expected), #actual, __FILE__, __LINE__)

// Identifies the row of a data table in failure messages.
#define CHECK_EQ_ROW(row, actual, expected)                                                                            \
    testing::checkEqual((actual), (expected), (std::string(row) + ": " #actual).c_str(), __FILE__, __LINE__)
