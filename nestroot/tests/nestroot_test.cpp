/*
 * Runs the program at PROGRAM_PATH with a given standard input and checks what it writes, its
 * error report and its exit code. run() builds the expected output from the two prompts, one trace
 * line per root and the result line. Each root is printed in a fixed field with 15 significant
 * digits and a four-digit exponent. The tests cover ordinary results, line-by-line reading,
 * refused input and the recursion bound of a million roots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/console_programs.h"

namespace {

using rtl::testing::expect_runs;

const std::string kProgram = PROGRAM_PATH;

struct Root {
    const char* radicand;
    const char* root;
};

// The two prompts, one trace line per root, and the result line for the count as read.
std::string run(const std::vector<Root>& trace, const char* n, const char* result) {
    // Prompts end no line, and both numbers are read before the first root, so "x=n=" comes first.
    std::string text = "x=n=";
    // Lines end in "\r\n", as ConsoleWriter::end_line writes them.
    for (const Root& r : trace) text += std::string("x=") + r.radicand + "  a=" + r.root + "\r\n";
    return text + "Kor iz sum " + n + " kornei->" + result + "\r\n";
}

// x = 2, n = 3: the root of 2 is 1.41421…, the next radicand is 2 + 1.41421… = 3.41421…, and so
// on. Several tests reuse this output.
const std::string kTwoThree = run({{" 2.00000000000000E+0000", " 1.41421356237310E+0000"},
                                   {" 3.41421356237309E+0000", " 1.84775906502257E+0000"},
                                   {" 3.84775906502257E+0000", " 1.96157056080646E+0000"}},
                                  "3", " 1.96157056080646E+0000");

std::string report(const char* class_name, const char* message) {
    // The expected report pairs the exception class and its message with the program's file name.
    return rtl::testing::expected_report(class_name, rtl::testing::program_file_name("nestroot"), message);
}

TEST(Nestroot, TracesEveryRootAndPrintsTheLast) {
    const char* zero = " 0.00000000000000E+0000";
    const char* negative_zero = "-0.00000000000000E+0000";
    expect_runs(
        kProgram,
        {
            {"2\n3\n\n", kTwoThree},
            {"1\n1\n\n",
             run({{" 1.00000000000000E+0000", " 1.00000000000000E+0000"}}, "1",
                 " 1.00000000000000E+0000")},
            {"0.25\n2\n\n",
             run({{" 2.50000000000000E-0001", " 5.00000000000000E-0001"},
                  {" 7.50000000000000E-0001", " 8.66025403784439E-0001"}},
                 "2", " 8.66025403784439E-0001")},
            {"100\n2\n\n",
             run({{" 1.00000000000000E+0002", " 1.00000000000000E+0001"},
                  {" 1.10000000000000E+0002", " 1.04880884817015E+0001"}},
                 "2", " 1.04880884817015E+0001")},
            {"6\n4\n\n",
             run({{" 6.00000000000000E+0000", " 2.44948974278318E+0000"},
                  {" 8.44948974278318E+0000", " 2.90680060251528E+0000"},
                  {" 8.90680060251528E+0000", " 2.98442634395880E+0000"},
                  {" 8.98442634395880E+0000", " 2.99740326682260E+0000"}},
                 "4", " 2.99740326682260E+0000")},
            {"0\n2\n\n", run({{zero, zero}, {zero, zero}}, "2", zero)},
            // The root of a negative zero is a negative zero, and so is their sum.
            {"-0\n2\n\n",
             run({{negative_zero, negative_zero}, {negative_zero, negative_zero}}, "2",
                 negative_zero)},
        });
}

// read_run skips blanks and line ends before a number and drops the rest of its line. In the
// fourth input this leaves 2 and 3 and discards " and more" and "ignored". "$3", "x3" and "0x3"
// all read as 3.
TEST(Nestroot, ReadsEachNumberFromItsOwnLine) {
    expect_runs(kProgram, {
                              {"2\n$3\n\n", kTwoThree},
                              {"2\nx3\n\n", kTwoThree},
                              {"2\n0x3\n\n", kTwoThree},
                              {"\n  2 and more\n\n\t3 and more\nignored\n", kTwoThree},
                              {"2\n3", kTwoThree},
                              // At the console, the program ends on the Enter after its result.
                              {"2\n3\n", kTwoThree, {}, true},
                          });
}

// A failed read stops the program before the next prompt, so the output shows only the prompts
// written so far.
TEST(Nestroot, ReportsWhatItCannotReadOrCompute) {
    // ',' is not the console's decimal separator, "3.0" is not an integer, and 2147483648 exceeds
    // Integer, so each of these gives this report.
    const std::string bad_input = report("EInOutError", "Invalid numeric input.");
    // Empty input reads both numbers as 0, so n = 0 gives this report as well.
    const std::string too_deep = report("EStackOverflow", "Stack overflow.");
    expect_runs(
        kProgram,
        {
            {"2,5\n3\n\n", "x=", bad_input},
            {"1e400\n3\n\n", "x=", report("EOverflow", "Floating point overflow.")},
            {"2\n3.0\n\n", "x=n=", bad_input},
            {"2\n2147483648\n\n", "x=n=", bad_input},
            // The root is taken before the count is looked at.
            {"-1\n3\n\n", "x=n=", report("EInvalidOp", "Invalid floating point operation.")},
            {"-1\n0\n\n", "x=n=", report("EInvalidOp", "Invalid floating point operation.")},
            // A count below 1 never reaches the last root: refused before any trace line.
            {"2\n0\n\n", "x=n=", too_deep},
            {"2\n-5\n\n", "x=n=", too_deep},
            {"", "x=n=", too_deep},
        });
}

TEST(Nestroot, TakesAMillionRootsAndNoMore) {
    // Prompts end no line, so each newline is one trace line or the result line.
    const auto lines = [](const std::string& out) {
        return std::count(out.begin(), out.end(), '\n');
    };
    const auto deepest = rtl::testing::run_console_program(kProgram, "2\n1000000\n\n");
    EXPECT_EQ(deepest.exit_code, 0);
    // One million trace lines plus the result line. With x = 2 every root tends to 2, so the last
    // radicand is 4.
    EXPECT_EQ(lines(deepest.out), 1'000'001);
    EXPECT_TRUE(deepest.out.ends_with(
        "x= 4.00000000000000E+0000  a= 2.00000000000000E+0000\r\n"
        "Kor iz sum 1000000 kornei-> 2.00000000000000E+0000\r\n"));

    const auto deeper = rtl::testing::run_console_program(kProgram, "2\n1000001\n\n");
    EXPECT_EQ(deeper.exit_code, 1);
    // The level after a million is refused before its trace line, leaving exactly a million lines
    // and no result line.
    EXPECT_EQ(lines(deeper.out), 1'000'000);
    EXPECT_EQ(rtl::testing::masked_report(deeper.err), report("EStackOverflow", "Stack overflow."));
}

}  // namespace
