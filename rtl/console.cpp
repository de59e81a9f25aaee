/*
 * Console input and output for the console programs. ConsoleReader reads each number as one
 * blank-delimited run from its own line. ConsoleWriter writes text, integers, and reals in a fixed
 * field. Both sit on stream buffers over raw file descriptors. console_input and console_output
 * return the standard ones unless a ConsoleRedirect has installed others. The free read functions
 * flush pending output before every read, so prompts reach the reader before the program waits.
 */
#include "rtl/console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "rtl/convert.h"
#include "rtl/digits.h"
#include "rtl/exceptions.h"
#include "rtl/floating.h"

namespace rtl {

// ---- The real field ---------------------------------------------------------------------

RealField real_field(Real value) {
    RealField field;
    // A value that is not finite fills the field with blanks, and its word is right-aligned at the
    // end.
    if (!std::isfinite(value)) {
        const std::string_view word = std::isnan(value) ? "Nan" : value < 0 ? "-Inf" : "+Inf";
        field.chars.fill(' ');
        std::copy(word.begin(), word.end(), field.chars.end() - word.size());
        return field;
    }
    // One digit goes before the point and the rest after it. For example, 2 becomes "
    // 2.00000000000000E+0000".
    const SignificantDigits d = significant_digits(value);
    char* p = field.chars.data();
    *p++ = d.negative ? '-' : ' ';
    *p++ = d.digits[0];
    *p++ = '.';
    p = std::copy(d.digits.begin() + 1, d.digits.end(), p);
    *p++ = 'E';
    *p++ = d.exponent < 0 ? '-' : '+';
    // The exponent's four digits are written from the last one backward. For example, -1 gives
    // "-0001".
    for (int i = 3, e = std::abs(d.exponent); i >= 0; --i, e /= 10) p[i] = char('0' + e % 10);
    return field;
}

// ---- Input ------------------------------------------------------------------------------

namespace {

constexpr int kEnd = -1;
// Character 26 ends input just as the end of the stream does.
constexpr int kEndOfFileCharacter = 26;
// Runs keep at most this many characters; the rest are consumed and dropped.
constexpr std::size_t kLongestInteger = 32;
constexpr std::size_t kLongestReal = 64;

}  // namespace

int ConsoleReader::peek() {
    // Once the end is seen, the buffer is not read again, so text after a character 26 is never
    // read.
    if (ended_) return kEnd;
    const auto c = source_->sgetc();
    if (c == std::streambuf::traits_type::eof() || c == kEndOfFileCharacter) {
        ended_ = true;
        return kEnd;
    }
    return c;
}

Text ConsoleReader::read_run(std::size_t longest) {
    int c;
    while ((c = peek()) != kEnd && c <= ' ') source_->sbumpc();
    Text run;
    for (; (c = peek()) != kEnd && c > ' '; source_->sbumpc())
        if (run.size() < longest) run += static_cast<char>(c);
    // Discards the rest of the line, so the next number is read from the next line.
    read_line();
    return run;
}

void ConsoleReader::read_line() {
    for (int c; (c = peek()) != kEnd;) {
        source_->sbumpc();
        if (c == '\n') break;
    }
}

Integer ConsoleReader::read_integer() {
    const Text run = read_run(kLongestInteger);
    // A run is empty only when input ended first, and it then reads as 0.
    if (run.empty()) return 0;
    // The run holds no blank, so the form programs' conversion sees exactly the console
    // syntax.
    try {
        return text_to_integer(run);
    } catch (const EConvertError&) {
        // A failed conversion is reported as invalid numeric input.
        throw EInOutError();
    }
}

Real ConsoleReader::read_real() {
    const Text run = read_run(kLongestReal);
    if (run.empty()) return 0;
    // Unlike the form programs' text, the separator is always "." and an exponent needs a
    // digit.
    const std::optional<Extended> value = decimal_to_extended(run, ".", false);
    if (!value) throw EInOutError();
    // store converts the Extended value to Real.
    return store(*value);
}

// ---- Output -----------------------------------------------------------------------------

void ConsoleWriter::write(std::string_view text) {
    sink_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

void ConsoleWriter::write(Integer value) {
    // The longest Integer text, "-2147483648", takes 11 characters.
    char digits[16];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void ConsoleWriter::write(Real value) { write(real_field(value).view()); }

void ConsoleWriter::end_line() {
    write("\r\n");
    // Only writers built with per-line flushing hand each line on at once.
    if (flush_each_line_) flush();
}

void ConsoleWriter::flush() { sink_->pubsync(); }

namespace {

void write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        // A write interrupted by a signal is retried.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // nobody is left to read it
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Standard input and output as buffers on their file descriptors, with nothing of the C
// library's stdio or the C++ streams in between.
class DescriptorInput : public std::streambuf {
public:
    explicit DescriptorInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override {
        ssize_t got;
        // Fills the whole 64 KiB buffer in one read and retries when interrupted. An error reads
        // the same as the end of the stream.
        do got = ::read(fd_, buffer_, sizeof buffer_);
        while (got < 0 && errno == EINTR);
        if (got <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    int fd_;
    char buffer_[1 << 16];
};

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    // Writes whatever is still buffered when the static object is destroyed at program exit.
    ~DescriptorOutput() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        // Empties the full buffer to the descriptor first, so that the pending character starts
        // the fresh buffer.
        sync();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        write_all(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
        // The buffer is reset even if write_all gave up, so the text it did not write is dropped.
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

private:
    int fd_;
    char buffer_[1 << 16];
};

ConsoleReader& standard_input() {
    static DescriptorInput buffer(STDIN_FILENO);
    // Function-local statics are built on first use.
    static ConsoleReader reader(buffer);
    return reader;
}

// On a terminal every line shows as it ends.  Into a pipe or a file, lines gather in the
// buffer (a million trace lines would otherwise cost a million writes); every read hands
// them on first, so the other side never waits for text written before the program waits.
ConsoleWriter& standard_output() {
    static DescriptorOutput buffer(STDOUT_FILENO);
    static ConsoleWriter writer(buffer, isatty(STDOUT_FILENO) == 1);
    return writer;
}

// Null means no redirect is in force.
ConsoleReader* redirected_input = nullptr;
ConsoleWriter* redirected_output = nullptr;

}  // namespace

ConsoleReader& console_input() {
    return redirected_input ? *redirected_input : standard_input();
}

ConsoleWriter& console_output() {
    return redirected_output ? *redirected_output : standard_output();
}

ConsoleWriter& error_output() {
    static DescriptorOutput buffer(STDERR_FILENO);
    // Error output flushes every line, so a report appears at once.
    static ConsoleWriter writer(buffer, true);
    return writer;
}

// Saves the pair in force, so that ending this redirect restores it and redirects nest.
ConsoleRedirect::ConsoleRedirect(ConsoleReader& input, ConsoleWriter& output)
    : saved_input_(redirected_input), saved_output_(redirected_output) {
    redirected_input = &input;
    redirected_output = &output;
}

ConsoleRedirect::~ConsoleRedirect() {
    redirected_input = saved_input_;
    redirected_output = saved_output_;
}

void write_prompt(std::string_view prompt) {
    console_output().write(prompt);
    // A prompt ends no line, so it would otherwise wait in the buffer.
    console_output().flush();
}

Integer read_integer() {
    // Flushes before reading, so every line written so far reaches the other side before the
    // program waits for input.
    console_output().flush();
    return console_input().read_integer();
}

Real read_real() {
    console_output().flush();
    return console_input().read_real();
}

void read_line() {
    console_output().flush();
    console_input().read_line();
}

}  // namespace rtl
