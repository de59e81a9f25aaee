/*
 * Runs the built harmtail program on typed input and checks its console output or error report.
 * The tests cover the four sums for a tolerance, how the tolerance is read, which inputs fail, and
 * how deep the recursion may go.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/console_programs.h"

namespace {

using rtl::testing::expect_runs;

const std::string kProgram = PROGRAM_PATH;

// The four result lines after the prompt, from the four fields for i = 1 to 4.
std::string results(const char* s1, const char* s2, const char* s3, const char* s4) {
    std::string text = "eps=";
    int i = 1;
    // Lines end in \r\n, and each sum field is passed in with its leading space.
    for (const char* s : {s1, s2, s3, s4}) text += "i=" + std::to_string(i++) + "  s=" + s + "\r\n";
    return text;
}

// With eps 0.1 the term 1/10 is not greater than eps and closes each sum; for i = 1 that gives 1 +
// 1/2 + ... + 1/10 = 2.92896825396825.
const std::string kTenth = results(" 2.92896825396825E+0000", " 1.92896825396825E+0000",
                                   " 1.42896825396825E+0000", " 1.09563492063492E+0000");
// A tolerance of 1 or more closes each sum on its first term, 1/i.
const std::string kFirstTermsAlone =
    results(" 1.00000000000000E+0000", " 5.00000000000000E-0001", " 3.33333333333333E-0001",
            " 2.50000000000000E-0001");

std::string report(const char* class_name, const char* message) {
    return rtl::testing::expected_report(class_name, rtl::testing::program_file_name("harmtail"), message);
}

TEST(Harmtail, PrintsFourTailSumsClosedByTheFirstTermNotAboveEps) {
    // With eps 0.5 only the first sum takes a second term: 1 is greater than 0.5 and 1/2 is not,
    // giving 1.5.
    expect_runs(kProgram,
                {
                    {"0.1\n\n", kTenth},
                    // 1/100 equals eps and closes every sum.
                    {"0.01\n\n", results(" 5.18737751763962E+0000", " 4.18737751763962E+0000",
                                         " 3.68737751763962E+0000", " 3.35404418430629E+0000")},
                    {"0.5\n\n", results(" 1.50000000000000E+0000", " 5.00000000000000E-0001",
                                        " 3.33333333333333E-0001", " 2.50000000000000E-0001")},
                    {"1\n\n", kFirstTermsAlone},
                    {"1e300\n\n", kFirstTermsAlone},
                });
}

// Blank lines before the number are skipped. Text after a space and any later lines are ignored,
// and input without a final newline is still read.
TEST(Harmtail, ReadsTheToleranceFromItsOwnLine) {
    expect_runs(kProgram, {
                              {".1\n\n", kTenth},
                              {"1e-1\n\n", kTenth},
                              {"+0.1\n\n", kTenth},
                              {"1E-1\n\n", kTenth},
                              {"\n\n  0.1\n\n", kTenth},
                              {"0.1 whatever follows\n\n", kTenth},
                              {"0.1\ntyped before Enter\nnever read\n", kTenth},
                              {"0.1", kTenth},
                              // At the console, the program ends on the Enter after its result.
                              {"0.1\n", kTenth, {}, true},
                          });
}

// Text glued to the number, a comma as separator or an exponent out of range fails the read, while
// 1e400 is reported as a floating overflow.
TEST(Harmtail, ReportsAToleranceItCannotRead) {
    const std::string bad_input = report("EInOutError", "Invalid numeric input.");
    expect_runs(kProgram, {
                              {"0,1\n\n", "eps=", bad_input},
                              {"abc\n\n", "eps=", bad_input},
                              {"0.1abc\n\n", "eps=", bad_input},
                              {"1e5000\n\n", "eps=", bad_input},
                              {"1e400\n\n", "eps=", report("EOverflow", "Floating point overflow.")},
                          });
}

// The report names the program's own file whatever name started it, and the exit code is 1.
TEST(Harmtail, NamesItsOwnFileInTheReportWhateverNameStartedIt) {
    for (const char* typed : {"HARMTAIL", "harmtail.exe", "another-name"}) {
        SCOPED_TRACE(typed);
        const rtl::testing::ConsoleRun run =
            rtl::testing::run_console_program(kProgram, "abc\n", typed);
        EXPECT_EQ(rtl::testing::masked_report(run.err),
                  report("EInOutError", "Invalid numeric input."));
        EXPECT_EQ(run.exit_code, 1);
    }
}

// A million nested calls still succeeds, but 9.9e-7 needs more than a million terms and is
// reported as a stack overflow.
TEST(Harmtail, RecursesAMillionLevelsDeepAndReportsAnythingDeeper) {
    const std::string too_deep = report("EStackOverflow", "Stack overflow.");
    expect_runs(kProgram,
                {
                    // 1/1000000 equals eps: the first sum takes exactly a million calls.
                    {"1e-6\n\n", results(" 1.43927267228658E+0001", " 1.33927267228658E+0001",
                                         " 1.28927267228658E+0001", " 1.25593933895324E+0001")},
                    {"9.9e-7\n\n", "eps=", too_deep},
                    // Every term is greater than a tolerance of zero or less.
                    {"0\n\n", "eps=", too_deep},
                    {"-1\n\n", "eps=", too_deep},
                    {"", "eps=", too_deep},
                });
}

}  // namespace
