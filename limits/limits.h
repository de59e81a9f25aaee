#pragma once
// The programs at their limits: each case gives a program the inputs that make it hold the
// most and measures what the case costs.  Every case runs in a process of its own, so that
// the process's peak resident set is the case's peak; a console case starts the built
// program and takes that child's peak.
//
// Each case prints one line, found by its prefix in the test output:
//
//     limits | flatmatrix 8000 x 8000 from "5 6": Ввод, Расчет | Out of memory. | 31.2 s | 2412 MB
//
// and fails when its peak passes kPeakLimit.  A case that crashes prints its line before it
// dies; one that passes kStopLimit is stopped there, to spare the machine it shares.
#include <cstdint>
#include <string>
#include <string_view>

namespace limits {

inline constexpr std::int64_t kPeakLimit = 2'500'000'000;  // bytes resident, at most
inline constexpr std::int64_t kStopLimit = 6'000'000'000;

// Times the case from its construction and watches this process: a crash or a resident set
// past kStopLimit prints the case's line ("crashed (signal 11)", "stopped past 6000 MB")
// and ends the process.  One case at a time.
class Case {
public:
    explicit Case(std::string name);
    ~Case();
    Case(const Case&) = delete;
    Case& operator=(const Case&) = delete;

    // Prints the line with this process's peak and fails the test if the peak passes
    // kPeakLimit.
    void finish(std::string_view outcome);
};

// A run of a built console program on the given standard input.
struct ConsoleRun {
    std::string out;
    std::string err;
    int exit_code = -1;        // -1 when it did not exit by itself
    int signal = 0;            // the signal that ended it, if one did
    bool stopped = false;      // past kStopLimit, and killed
    double seconds = 0;
    std::int64_t peak_bytes = 0;
};

ConsoleRun run_console_program(const std::string& path, std::string_view input);

// Prints the line of a console case from its run and fails the test if the program
// crashed or its peak passed kPeakLimit.  The outcome names the run's end unless given.
void report(std::string_view name, const ConsoleRun& run, std::string_view outcome = {});

// A text of `bytes` characters: `pattern` repeated, the last copy cut short.
std::string repeated(std::string_view pattern, std::size_t bytes);

}  // namespace limits
