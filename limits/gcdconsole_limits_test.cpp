// gcdconsole at its limits: the deepest recursion on remainders that two Integers give,
// and long typed lines.
#include <gtest/gtest.h>

#include <string>

#include "limits/limits.h"

namespace {

const std::string kProgram = PROGRAM_PATH;

struct Input {
    const char* key;  // the case's name among the tests
    const char* name;
    std::string text;
    int exit_code;
};

class Gcdconsole : public ::testing::TestWithParam<Input> {};

TEST_P(Gcdconsole, EndsInItsResultOrItsReport) {
    const Input& input = GetParam();
    const limits::ConsoleRun run = limits::run_console_program(kProgram, input.text);
    limits::report(std::string("gcdconsole ") + input.name, run);
    EXPECT_EQ(run.exit_code, input.exit_code);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Gcdconsole,
    ::testing::Values(
        // Two neighbouring Fibonacci numbers: each remainder is the one before.
        Input{"FibonacciNeighbours", "a = 1836311903, b = 1134903170",
              "1836311903\n1134903170\n\n", 0},
        Input{"SmallestIntegers", "a = -2147483648, b = -2147483648",
              "-2147483648\n-2147483648\n\n", 0},
        Input{"LongTypedLines",
              "a and b typed after 32 MB of empty lines, each followed by 32 MB of digits",
              limits::repeated("\r\n", 32 << 20) + "12" + limits::repeated("3", 32 << 20) +
                  "\n18" + limits::repeated("0", 32 << 20) + "\n\n",
              1}),
    [](const ::testing::TestParamInfo<Input>& info) {
        return std::string(info.param.key);
    });

}  // namespace
