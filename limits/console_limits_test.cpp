// The console programs at their limits: the deepest recursion each one's input allows, up to
// the bound on recursion depth, and long typed lines.  Each case runs the built program.
#include <gtest/gtest.h>

#include <string>

#include "limits/limits.h"
#include "testing/console_programs.h"

namespace {

struct Input {
    const char* program;
    const char* key;  // the case's name among the tests
    const char* name;
    std::string text;
    int exit_code;
    const char* report = "";  // what the error report names when the program fails
};

std::string path_of(const std::string& program) {
    if (program == "harmtail") return HARMTAIL_PATH;
    if (program == "nestroot") return NESTROOT_PATH;
    return GCDCONSOLE_PATH;
}

class Console : public ::testing::TestWithParam<Input> {};

TEST_P(Console, EndsInItsResultOrItsReport) {
    const Input& input = GetParam();
    const rtl::testing::ConsoleRun run = rtl::testing::run_console_program(
        path_of(input.program), input.text, {}, limits::kStopLimit);
    limits::report(std::string(input.program) + " " + input.name, run);
    EXPECT_EQ(run.exit_code, input.exit_code);
    EXPECT_NE(run.err.find(input.report), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Console,
    ::testing::Values(
        // The first sum alone recurses 500000 deep.
        Input{"harmtail", "HarmtailDeepRecursion", "eps = 0.000002", "0.000002\n\n", 0},
        // Every term is above 0: the recursion runs into the bound.
        Input{"harmtail", "HarmtailDepthBound", "eps = 0", "0\n\n", 1, "Stack overflow"},
        Input{"harmtail", "HarmtailLongTypedLines",
              "eps typed after 32 MB of empty lines, with 32 MB of zeros after it",
              limits::repeated("\n", 32 << 20) + "0.1" + limits::repeated("0", 32 << 20) +
                  "\n\n",
              0},
        Input{"nestroot", "NestrootDeepRecursion", "x = 2, n = 999999", "2\n999999\n\n", 0},
        Input{"nestroot", "NestrootDepthBound", "x = 2, n = 2147483647", "2\n2147483647\n\n",
              1, "Stack overflow"},
        Input{"nestroot", "NestrootLongTypedLines",
              "x and n typed after 32 MB of blanks, each followed by 32 MB of digits",
              limits::repeated(" ", 32 << 20) + "2" + limits::repeated("0", 32 << 20) +
                  "\n3" + limits::repeated("9", 32 << 20) + "\n\n",
              1, "Invalid numeric input"},
        // Two neighbouring Fibonacci numbers: each remainder is the one before.
        Input{"gcdconsole", "GcdconsoleFibonacciNeighbours", "a = 1836311903, b = 1134903170",
              "1836311903\n1134903170\n\n", 0},
        Input{"gcdconsole", "GcdconsoleSmallestIntegers", "a = -2147483648, b = -2147483648",
              "-2147483648\n-2147483648\n\n", 0},
        Input{"gcdconsole", "GcdconsoleLongTypedLines",
              "a and b typed after 32 MB of empty lines, each followed by 32 MB of digits",
              limits::repeated("\r\n", 32 << 20) + "12" + limits::repeated("3", 32 << 20) +
                  "\n18" + limits::repeated("0", 32 << 20) + "\n\n",
              1, "Invalid numeric input"}),
    [](const ::testing::TestParamInfo<Input>& info) { return std::string(info.param.key); });

}  // namespace
