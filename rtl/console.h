#pragma once
// The console as the console programs see it: prompts, lines ending in CR LF, one number
// read per input line, the 23-character real field, the bound on recursion depth, and the
// report that ends a program on an uncaught error.
#include <array>
#include <cstdint>
#include <functional>
#include <streambuf>
#include <string_view>

#include "rtl/types.h"

namespace rtl {

// ---- The real field ---------------------------------------------------------------------

inline constexpr int kRealFieldWidth = 23;

struct RealField {
    std::array<char, kRealFieldWidth> chars;
    std::string_view view() const { return {chars.data(), chars.size()}; }
};

// A sign position (a blank, or "-" when the sign bit is set, negative zero included), one
// digit, ".", fourteen digits, "E", the exponent's sign and four exponent digits: the
// fifteen significant digits of the exact value, rounded half up.  "+Inf", "-Inf" and "Nan"
// are right-aligned in the same width.
RealField real_field(Real value);

// ---- Input ------------------------------------------------------------------------------

// Reads numbers one per line.  Characters with codes up to 32 before a number are skipped,
// empty lines included; the number is the run of characters up to the next such character;
// the rest of its line, through the line feed, is then discarded, also when the number is
// bad.  Code 26 ends the input as the end of the source does.
class ConsoleReader {
public:
    explicit ConsoleReader(std::streambuf& source) : source_(&source) {}

    // A sign and decimal digits in the Integer range, or a hexadecimal pattern after "$",
    // "x", "X", "0x" or "0X"; a run longer than 32 characters is cut to 32.
    Integer read_integer();

    // An optional sign, digits with an optional "." and digits (a lone "." is zero), and an
    // optional exponent "E" or "e" with an optional sign and at least one digit; the run is
    // cut to 64 characters.  The value is converted in extended precision and then stored:
    // beyond the double's range it raises EOverflow; beyond the extended range it is not a
    // number at all.
    Real read_real();

    // Discards the rest of the current line through its line feed.
    void read_line();

    // Both reads give 0 when the input ends before a number, and raise EInOutError
    // "Invalid numeric input" for a run that is not a number.

private:
    Text read_run(std::size_t longest);
    int peek();

    std::streambuf* source_;
    bool ended_ = false;
};

// ---- Output -----------------------------------------------------------------------------

// Writes literal texts byte for byte, integers as plain decimals, reals in the 23-character
// field.  A line ends with CR LF on every platform.
class ConsoleWriter {
public:
    // With flush_each_line, every line is handed on as it ends; otherwise lines gather in
    // the sink's buffer until flush().
    ConsoleWriter(std::streambuf& sink, bool flush_each_line)
        : sink_(&sink), flush_each_line_(flush_each_line) {}

    void write(std::string_view text);
    void write(const char* text) { write(std::string_view(text)); }
    void write(Integer value);
    void write(Real value);
    void end_line();
    void flush();

private:
    std::streambuf* sink_;
    bool flush_each_line_;
};

// The program's console: standard input and output unless a ConsoleRedirect is in force.
ConsoleReader& console_input();
ConsoleWriter& console_output();

// Puts another reader and writer in place of the console for as long as it lives.
class ConsoleRedirect {
public:
    ConsoleRedirect(ConsoleReader& input, ConsoleWriter& output);
    ~ConsoleRedirect();
    ConsoleRedirect(const ConsoleRedirect&) = delete;
    ConsoleRedirect& operator=(const ConsoleRedirect&) = delete;

private:
    ConsoleReader* saved_input_;
    ConsoleWriter* saved_output_;
};

// What the programs call.  Each read first hands on all pending output, so whatever the
// program wrote is visible while it waits.
void write_prompt(std::string_view prompt);

template <class... Items>
void write_line(const Items&... items) {
    ConsoleWriter& out = console_output();
    (out.write(items), ...);
    out.end_line();
}

Integer read_integer();
Real read_real();
void read_line();

// ---- Recursion depth --------------------------------------------------------------------

// The deepest recursion a console program runs.  A recursive function opens one level per
// call.  The level beyond the bound is a stack overflow, decided by this count rather than
// left to the operating system: in a program that run_console runs, it ends the program at
// once with the report for EStackOverflow "Stack overflow" and exit code 1, as the uncaught
// error would; elsewhere it raises EStackOverflow.
inline constexpr int kMaxRecursionDepth = 1'000'000;

class RecursionLevel {
public:
    RecursionLevel();
    ~RecursionLevel();
    RecursionLevel(const RecursionLevel&) = delete;
    RecursionLevel& operator=(const RecursionLevel&) = delete;
};

// Runs the body on a thread whose stack holds kMaxRecursionDepth levels of any of the
// console programs' recursions, and rethrows whatever the body throws.
void run_on_deep_stack(const std::function<void()>& body);

// ---- Ending a program -------------------------------------------------------------------

// "Exception <class> in module <module> at <address>.", CR LF, the message with a full stop
// added unless it is empty or already ends in one, CR LF, and one more CR LF.  The address
// is written as eight upper-case hexadecimal digits.
Text console_error_report(std::string_view class_name, std::string_view module,
                          std::uint32_t address, std::string_view message);

// What a terminal opened for the program alone shows once the program has ended.
inline constexpr std::string_view kEndedNotice =
    "The program has ended. Press any key to close this window.";

// Runs a console program's main block on standard input and output with a deep stack.  A
// normal end returns exit code 0.  An uncaught exception hands on the pending output, writes
// the error report to standard error and returns exit code 1.  The report names the
// program's own file, not the name it was started by.  In a terminal of its own, the program
// then writes kEndedNotice on a line of its own and waits for a key before it ends, so that
// its last lines can be read.
int run_console(void (*main_block)());

}  // namespace rtl
