#include "rtl/console.h"

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <pthread.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>

#include "rtl/convert.h"
#include "rtl/digits.h"
#include "rtl/error_report.h"
#include "rtl/exceptions.h"
#include "rtl/floating.h"
#include "rtl/own_terminal.h"

namespace rtl {

// ---- The real field ---------------------------------------------------------------------

RealField real_field(Real value) {
    RealField field;
    if (!std::isfinite(value)) {
        const std::string_view word = std::isnan(value) ? "Nan" : value < 0 ? "-Inf" : "+Inf";
        field.chars.fill(' ');
        std::copy(word.begin(), word.end(), field.chars.end() - word.size());
        return field;
    }
    const SignificantDigits d = significant_digits(value);
    char* p = field.chars.data();
    *p++ = d.negative ? '-' : ' ';
    *p++ = d.digits[0];
    *p++ = '.';
    p = std::copy(d.digits.begin() + 1, d.digits.end(), p);
    *p++ = 'E';
    *p++ = d.exponent < 0 ? '-' : '+';
    for (int i = 3, e = std::abs(d.exponent); i >= 0; --i, e /= 10) p[i] = char('0' + e % 10);
    return field;
}

// ---- Input ------------------------------------------------------------------------------

namespace {

constexpr int kEnd = -1;
constexpr int kEndOfFileCharacter = 26;
constexpr std::size_t kLongestInteger = 32;
constexpr std::size_t kLongestReal = 64;

}  // namespace

int ConsoleReader::peek() {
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
    if (run.empty()) return 0;
    // The run holds no blank, so the form programs' conversion sees exactly the console
    // syntax.
    try {
        return text_to_integer(run);
    } catch (const EConvertError&) {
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
    return store(*value);
}

// ---- Output -----------------------------------------------------------------------------

void ConsoleWriter::write(std::string_view text) {
    sink_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

void ConsoleWriter::write(Integer value) {
    char digits[16];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void ConsoleWriter::write(Real value) { write(real_field(value).view()); }

void ConsoleWriter::end_line() {
    write("\r\n");
    if (flush_each_line_) flush();
}

void ConsoleWriter::flush() { sink_->pubsync(); }

namespace {

void write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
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
    ~DescriptorOutput() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        sync();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        write_all(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

private:
    int fd_;
    char buffer_[1 << 16];
};

ConsoleReader& standard_input() {
    static DescriptorInput buffer(STDIN_FILENO);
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

ConsoleReader* redirected_input = nullptr;
ConsoleWriter* redirected_output = nullptr;

}  // namespace

ConsoleReader& console_input() {
    return redirected_input ? *redirected_input : standard_input();
}

ConsoleWriter& console_output() {
    return redirected_output ? *redirected_output : standard_output();
}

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
    console_output().flush();
}

Integer read_integer() {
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

// ---- Ending a program -------------------------------------------------------------------

Text console_error_report(std::string_view class_name, std::string_view module,
                          std::uint32_t address, std::string_view message) {
    char hex[9];
    for (int i = 7; i >= 0; --i, address >>= 4) hex[i] = "0123456789ABCDEF"[address & 0xF];
    hex[8] = '\0';
    Text report = "Exception ";
    report.append(class_name).append(" in module ").append(module);
    report.append(" at ").append(hex).append(".\r\n").append(message);
    if (!message.empty() && !message.ends_with('.')) report += '.';
    report += "\r\n\r\n";
    return report;
}

namespace {

// The program that run_console runs, as its error report names it.
struct RunningProgram {
    Text module;
    std::uint32_t address;
};
std::optional<RunningProgram> running_program;

// Hands on the pending output, then reports the error on standard error.
void report_uncaught(std::string_view class_name, std::string_view message) {
    console_output().flush();
    const Text report = console_error_report(class_name, running_program->module,
                                             running_program->address, message);
    write_all(STDERR_FILENO, report.data(), report.size());
}

// A terminal opened for this program alone would close with it, before its last lines could
// be read.
void hold_own_terminal() {
    if (!has_own_terminal()) return;
    ConsoleWriter& out = console_output();
    out.end_line();
    out.write(kEndedNotice);
    out.flush();
    wait_for_key();
    out.end_line();
    out.flush();
}

}  // namespace

int run_console(void (*main_block)()) {
#ifdef _WIN32
    // Text mode would turn every CR LF the program writes into CR CR LF, and drop the CRs
    // it reads.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) _setmode(fd, _O_BINARY);
#endif
    const Text module = in_console_code_page(module_name(own_program_path()));
    // C++ keeps no address of the instruction that raised an exception; the report shows
    // the main block's, cut to the 32 bits the report has room for.
    running_program = RunningProgram{
        module, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(main_block))};

    try {
        run_on_deep_stack(main_block);
    } catch (...) {
        const Failure failure = current_failure();
        report_uncaught(failure.class_name, failure.message);
        hold_own_terminal();
        return 1;
    }
    console_output().flush();
    hold_own_terminal();
    return 0;
}

// ---- Recursion depth --------------------------------------------------------------------

namespace {

thread_local int recursion_depth = 0;

// Stack for kMaxRecursionDepth levels.  A level of the programs' recursions takes at most
// 150 bytes, and under 500 when built with the sanitizers; the rest is room for the main
// block and the writes at the deepest level.  Only the pages a recursion reaches are ever
// given memory.
constexpr std::size_t kBytesPerLevel = 1024;
constexpr std::size_t kDeepStackBytes =
    std::size_t{kMaxRecursionDepth} * kBytesPerLevel + (std::size_t{64} << 20);

// Ends a program that run_console runs when its recursion passes the bound.  Nothing in a
// console program catches, so the run ends right here, as the uncaught error would end it:
// unwinding a million levels would only cost time.  The compiler must not learn that the
// call never returns, nor let AddressSanitizer check it: that would clean up the stack
// before the exit, and AddressSanitizer cannot follow more than 64 MiB of it.
[[gnu::no_sanitize_address, gnu::noipa]] void end_at_depth_bound() {
    const EStackOverflow overflow;
    report_uncaught(overflow.class_name(), overflow.message());
    hold_own_terminal();
    std::_Exit(1);
}

}  // namespace

RecursionLevel::RecursionLevel() {
    if (recursion_depth == kMaxRecursionDepth) {
        if (running_program) end_at_depth_bound();
        throw EStackOverflow();
    }
    ++recursion_depth;
}

RecursionLevel::~RecursionLevel() { --recursion_depth; }

namespace {

struct DeepStackJob {
    const std::function<void()>* body;
    std::exception_ptr failure;
};

void run_job(DeepStackJob& job) {
    try {
        (*job.body)();
    } catch (...) {
        job.failure = std::current_exception();
    }
}

}  // namespace

void run_on_deep_stack(const std::function<void()>& body) {
    DeepStackJob job{&body, nullptr};
#ifdef _WIN32
    // Windows commits a thread's whole stack up front unless told that the size is only to
    // be reserved.
    const auto run = [](void* argument) -> DWORD {
        run_job(*static_cast<DeepStackJob*>(argument));
        return 0;
    };
    const HANDLE thread = CreateThread(nullptr, kDeepStackBytes, run, &job,
                                       STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) throw EOutOfMemory();
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    const auto run = [](void* argument) -> void* {
        run_job(*static_cast<DeepStackJob*>(argument));
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kDeepStackBytes);
    pthread_t thread;
    const int error = pthread_create(&thread, &attributes, run, &job);
    pthread_attr_destroy(&attributes);
    if (error != 0) throw EOutOfMemory();
    pthread_join(thread, nullptr);
#endif
    if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace rtl
