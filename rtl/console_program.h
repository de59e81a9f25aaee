#pragma once
// Running a console program: its main block on a deep stack, the bound on its recursion,
// and its end, normal or by an uncaught error.
#include <functional>
#include <string_view>

namespace rtl {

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
