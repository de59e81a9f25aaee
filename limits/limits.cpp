/*
 * Prints one line per limit case and holds each case to the peak limits. A Case keeps its name and
 * start time in file-scope globals, arms a handler for fatal signals on a stack of its own, and
 * starts a thread that polls VmRSS every 20 ms; either path prints the line from those globals and
 * ends the process. finish prints the line with the peak and checks kPeakLimit, and the destructor
 * stops the thread. report does the same for a console run, naming its end from the stop flag,
 * signal, error report or last output line.
 */
#include "limits/limits.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace limits {

using rtl::testing::own_peak_bytes;
using rtl::testing::status_bytes;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The one line of a case.  Built in a fixed buffer, so that a crashing case can print it;
// an outcome naming a long typed text is cut short, never the figures after it.
void print_line(const char* name, const char* outcome, double seconds, std::int64_t peak) {
    char line[1024];
    // The name is cut to 300 bytes and the outcome to 400, with "..." after a cut outcome, so the
    // seconds and megabytes still fit in the 1024-byte buffer.
    const int length =
        std::snprintf(line, sizeof line, "limits | %.300s | %.400s%s | %.1f s | %lld MB\n", name,
                      outcome, std::strlen(outcome) > 400 ? "..." : "", seconds,
                      static_cast<long long>(peak / 1'000'000));
    // Written with write straight to stdout, past stdio's buffer, so the line is out even when the
    // process then ends with _exit.
    if (length > 0)
        (void)!write(STDOUT_FILENO, line, std::min<std::size_t>(length, sizeof line - 1));
}

// The case under way, for the crash handler and the watch.
char current_name[512];
Clock::time_point current_start;
std::atomic<bool> watching{false};
std::thread watch;

// After printing, the default action is restored and the signal raised again, so the process dies
// of the same signal; _exit(128 + signal) is reached only if raising returns.
[[noreturn]] void crashed(int signal_number) {
    char outcome[64];
    std::snprintf(outcome, sizeof outcome, "crashed (signal %d)", signal_number);
    print_line(current_name, outcome, seconds_since(current_start), own_peak_bytes());
    ::signal(signal_number, SIG_DFL);
    raise(signal_number);
    _exit(128 + signal_number);
}

void arm_crash_report() {
    // A stack of its own: the crash may be a stack overflow.
    static char stack[1 << 16];
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = crashed;
    // SA_RESETHAND puts the default action back on first delivery, so a second fault inside the
    // handler ends the process instead of re-entering it.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int s : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) sigaction(s, &action, nullptr);
}

void stop_message(char* outcome, std::size_t size) {
    std::snprintf(outcome, size, "stopped past %lld MB",
                  static_cast<long long>(kStopLimit / 1'000'000));
}

}  // namespace

Case::Case(std::string name) {
    std::snprintf(current_name, sizeof current_name, "%s", name.c_str());
    current_start = Clock::now();
    arm_crash_report();
    watching = true;
    // The thread reads only the globals set above; a resident set past kStopLimit prints "stopped
    // past 6000 MB" and exits with code 3.
    watch = std::thread([] {
        while (watching) {
            if (status_bytes("/proc/self/status", "VmRSS:") > kStopLimit) {
                char outcome[64];
                stop_message(outcome, sizeof outcome);
                print_line(current_name, outcome, seconds_since(current_start),
                           own_peak_bytes());
                _exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

// Clearing the flag lets the thread leave its loop within one 20 ms sleep; joining before the next
// Case keeps one watch at a time.
Case::~Case() {
    watching = false;
    if (watch.joinable()) watch.join();
}

void Case::finish(std::string_view outcome) {
    const double seconds = seconds_since(current_start);
    const std::int64_t peak = own_peak_bytes();
    print_line(current_name, std::string(outcome).c_str(), seconds, peak);
    EXPECT_LE(peak, kPeakLimit) << "peak resident set past the limit";
}

namespace {

// The last line of a text without its line end, "" for an empty text.
std::string last_line(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    // For "a\nb\r\n", end drops to 3 and rfind from index 2 finds the '\n' at 1, giving "b"; a
    // text with no '\n' yields everything before its line ends.
    const std::size_t begin = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(begin == std::string::npos || end == 0 ? 0 : begin + 1,
                       end - (begin == std::string::npos || end == 0 ? 0 : begin + 1));
}

std::string run_outcome(const rtl::testing::ConsoleRun& run) {
    char text[64];
    if (run.stopped) {
        stop_message(text, sizeof text);
        return text;
    }
    if (run.signal != 0) {
        std::snprintf(text, sizeof text, "crashed (signal %d)", run.signal);
        return text;
    }
    // The report's second line is the message.
    if (run.exit_code != 0) {
        // With no "\r\n" the whole report is the message; with no second one, find gives npos and
        // substr takes the rest.
        const std::size_t first_end = run.err.find("\r\n");
        const std::string message =
            first_end == std::string::npos
                ? run.err
                : run.err.substr(first_end + 2, run.err.find("\r\n", first_end + 2) -
                                                    (first_end + 2));
        return "exit " + std::to_string(run.exit_code) + ", " + message;
    }
    return "exit 0, " + last_line(run.out);
}

}  // namespace

void report(std::string_view name, const rtl::testing::ConsoleRun& run,
            std::string_view outcome) {
    const std::string told = outcome.empty() ? run_outcome(run) : std::string(outcome);
    print_line(std::string(name).c_str(), told.c_str(), run.seconds, run.peak_bytes);
    EXPECT_FALSE(run.stopped) << "stopped past " << kStopLimit << " bytes";
    EXPECT_EQ(run.signal, 0) << "crashed";
    EXPECT_LE(run.peak_bytes, kPeakLimit) << "peak resident set past the limit";
}

std::string repeated(std::string_view pattern, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + pattern.size() <= bytes) text += pattern;
    text.append(pattern.substr(0, bytes - text.size()));
    return text;
}

}  // namespace limits
