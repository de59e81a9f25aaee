#pragma once
// The console as the console programs see it: prompts, lines ending in CR LF, one number
// read per input line, the 23-character real field.  Running a program on it, and ending
// one, is console_program.h's part.
#include <array>
#include <cstdint>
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

// Standard error, written through at once: where the error report goes.
ConsoleWriter& error_output();

}  // namespace rtl
