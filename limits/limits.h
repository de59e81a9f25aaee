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
// dies; one that passes kStopLimit is stopped there, to spare the machine it shares (a
// console case by running its program with that bound).
#include <cstdint>
#include <string>
#include <string_view>

#include "testing/console_programs.h"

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

// Prints the line of a console case from its run and fails the test if the program
// crashed or its peak passed kPeakLimit.  The outcome names the run's end unless given.
void report(std::string_view name, const rtl::testing::ConsoleRun& run,
            std::string_view outcome = {});

// A text of `bytes` characters: `pattern` repeated, the last copy cut short.
std::string repeated(std::string_view pattern, std::size_t bytes);

}  // namespace limits
