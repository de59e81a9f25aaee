// nestroot at its limits: a trace line per root, as many roots as the count asks for, up
// to the bound on recursion depth; and long typed lines.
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

class Nestroot : public ::testing::TestWithParam<Input> {};

TEST_P(Nestroot, EndsInItsResultOrItsReport) {
    const Input& input = GetParam();
    const limits::ConsoleRun run = limits::run_console_program(kProgram, input.text);
    limits::report(std::string("nestroot ") + input.name, run);
    EXPECT_EQ(run.exit_code, input.exit_code);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Nestroot,
    ::testing::Values(
        Input{"DeepRecursion", "x = 2, n = 999999", "2\n999999\n\n", 0},
        Input{"DepthBound", "x = 2, n = 2147483647", "2\n2147483647\n\n", 1},
        Input{"LongTypedLines",
              "x and n typed after 32 MB of blanks, each followed by 32 MB of digits",
              limits::repeated(" ", 32 << 20) + "2" + limits::repeated("0", 32 << 20) +
                  "\n3" + limits::repeated("9", 32 << 20) + "\n\n",
              1}),
    [](const ::testing::TestParamInfo<Input>& info) {
        return std::string(info.param.key);
    });

}  // namespace
