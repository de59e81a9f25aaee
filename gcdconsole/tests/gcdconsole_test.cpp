/*
 * Runs the built gcdconsole program on typed input and compares its screen and report with
 * expected text: results found on remainders, numbers read one per line, reports for bad input,
 * division by zero and endless recursion, and, off Windows, whether a terminal of its own stays
 * open.
 */
#include <gtest/gtest.h>

#include <string>

#include "rtl/console.h"
#include "rtl/console_program.h"
#include "testing/console_programs.h"

namespace {

using rtl::testing::expect_runs;

const std::string kProgram = PROGRAM_PATH;

// Typed input does not show on the captured screen, so both prompts run together before the
// result: "nod 12 i 18->6" gives "a=b=nod 12 i 18->6\r\n".
std::string result(const std::string& line) { return "a=b=" + line + "\r\n"; }

// An uncaught exception's report: its class name, the program's file name and the message, laid
// out by expected_report.
std::string report(const char* class_name, const char* message) {
    return rtl::testing::expected_report(class_name, rtl::testing::program_file_name("gcdconsole"), message);
}

// For 12 and 18: s=12, l=18, r=6, then Gcd(12, 6) gives r=0 and returns 6; for -2147483648 and 0,
// s is a and 0 rem s is 0, so a itself comes back.
TEST(Gcdconsole, PrintsTheDivisorFoundOnRemainders) {
    expect_runs(kProgram,
                {
                    {"12\n18\n\n", result("nod 12 i 18->6")},
                    {"18\n12\n\n", result("nod 18 i 12->6")},
                    {"7\n7\n\n", result("nod 7 i 7->7")},
                    {"17\n5\n\n", result("nod 17 i 5->1")},
                    // The deepest pair of positive numbers: 44 calls.
                    {"1836311903\n1134903170\n\n", result("nod 1836311903 i 1134903170->1")},
                    {"2147483647\n1\n\n", result("nod 2147483647 i 1->1")},
                    // A negative smaller number that divides the larger is the result.
                    {"-3\n6\n\n", result("nod -3 i 6->-3")},
                    {"0\n-5\n\n", result("nod 0 i -5->-5")},
                    {"-7\n-7\n\n", result("nod -7 i -7->-7")},
                    {"-1\n5\n\n", result("nod -1 i 5->-1")},
                    {"-2147483648\n0\n\n", result("nod -2147483648 i 0->-2147483648")},
                });
}

// "$10" and "0x18" read as hexadecimal 16 and 24; each read consumes its whole line, and blank
// lines are skipped.
TEST(Gcdconsole, ReadsEachNumberFromItsOwnLine) {
    expect_runs(kProgram, {
                              {"$10\n0x18\n\n", result("nod 16 i 24->8")},
                              {"$FFFFFFFF\nX5\n\n", result("nod -1 i 5->-1")},
                              // The 18 goes with the rest of the first line.
                              {"12 18\n20\n\n", result("nod 12 i 20->4")},
                              {"\n\n  12\n\t\n18\ntyped before Enter\n", result("nod 12 i 18->6")},
                              {"12\n18", result("nod 12 i 18->6")},
                              // At the console, the program ends on the Enter after its result.
                              {"12\n18\n", result("nod 12 i 18->6"), {}, true},
                          });
}

// A 0 among the pair is the smaller one and divides in integer_remainder; empty input reads both
// numbers as 0.
TEST(Gcdconsole, ReportsWhatItCannotReadOrCompute) {
    const std::string bad_input = report("EInOutError", "Invalid numeric input.");
    const std::string by_zero = report("EDivByZero", "Division by zero.");
    // For -4 and 6: r is 2, then Gcd(-4, 2) gives r=2 again, so the pair never changes.
    const std::string too_deep = report("EStackOverflow", "Stack overflow.");
    expect_runs(kProgram, {
                              {"12.5\n18\n\n", "a=", bad_input},
                              {"1e3\n18\n\n", "a=", bad_input},
                              {"12abc\n18\n\n", "a=", bad_input},
                              {"2147483648\n18\n\n", "a=", bad_input},
                              {"12\nabc\n\n", "a=b=", bad_input},
                              {"0\n5\n\n", "a=b=", by_zero},
                              {"5\n0\n\n", "a=b=", by_zero},
                              {"0\n0\n\n", "a=b=", by_zero},
                              {"", "a=b=", by_zero},
                              // The smaller is negative and no divisor: the same call again
                              // and again until the depth bound.
                              {"-4\n6\n\n", "a=b=", too_deep},
                              {"6\n-4\n\n", "a=b=", too_deep},
                              {"-6\n-4\n\n", "a=b=", too_deep},
                          });
}

#ifndef _WIN32
// Opened for the program alone, a terminal window would close with it; started from a shell,
// the program leaves its terminal as it found it.
TEST(Gcdconsole, HoldsATerminalOfItsOwnUntilAKeyIsPressed) {
    using rtl::testing::TerminalStart;
    // held says the terminal waited for a key after the program ended; an error report ends the
    // run with exit code 1.
    const struct {
        TerminalStart start;
        std::string input;
        std::string last_words;
        int exit_code;
        bool held;
    } cases[] = {
        {TerminalStart::kOwnTerminal, "12\n18\n\n", "nod 12 i 18->6", 0, true},
        {TerminalStart::kOwnTerminal, "abc\n", "Invalid numeric input.", 1, true},
        {TerminalStart::kOwnTerminal, "-4\n6\n", "Stack overflow.", 1, true},
        {TerminalStart::kFromShell, "12\n18\n\n", "nod 12 i 18->6", 0, false},
        {TerminalStart::kFromShell, "abc\n", "Invalid numeric input.", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto run = rtl::testing::run_in_terminal(kProgram, c.input, c.start);
        EXPECT_EQ(run.exit_code, c.exit_code) << run.screen;
        EXPECT_EQ(run.held, c.held) << run.screen;
        const auto last_words = run.screen.find(c.last_words);
        const auto notice = run.screen.find(rtl::kEndedNotice);
        EXPECT_NE(last_words, std::string::npos) << run.screen;
        // When held, the ended notice must follow the program's last words; from a shell it must
        // not appear at all.
        if (c.held) EXPECT_GT(notice, last_words) << run.screen;
        else EXPECT_EQ(notice, std::string::npos) << run.screen;
    }
}
#endif

}  // namespace
