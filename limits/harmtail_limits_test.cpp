// harmtail at its limits: the smaller the tolerance, the deeper the recursion, up to the
// bound on recursion depth; and long typed lines.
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

class Harmtail : public ::testing::TestWithParam<Input> {};

TEST_P(Harmtail, EndsInItsResultOrItsReport) {
    const Input& input = GetParam();
    const limits::ConsoleRun run = limits::run_console_program(kProgram, input.text);
    limits::report(std::string("harmtail ") + input.name, run);
    EXPECT_EQ(run.exit_code, input.exit_code);
    if (input.exit_code == 1) {
        EXPECT_NE(run.err.find("Stack overflow"), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Harmtail,
    ::testing::Values(
        // The first sum alone recurses 500000 deep.
        Input{"DeepRecursion", "eps = 0.000002", "0.000002\n\n", 0},
        // Every term is above 0: the recursion runs into the bound.
        Input{"DepthBound", "eps = 0", "0\n\n", 1},
        Input{"LongTypedLines",
              "eps typed after 32 MB of empty lines, with 32 MB of zeros after it",
              limits::repeated("\n", 32 << 20) + "0.1" + limits::repeated("0", 32 << 20) +
                  "\n\n",
              0}),
    [](const ::testing::TestParamInfo<Input>& info) {
        return std::string(info.param.key);
    });

}  // namespace
