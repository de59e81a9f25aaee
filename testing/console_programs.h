#pragma once
// Runs a built console program the way a user or a script does: given standard input, it
// collects standard output, standard error and the exit code.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rtl::testing {

struct ConsoleRun {
    std::string out;
    std::string err;
    int exit_code = -1;    // -1 when it did not exit by itself
    bool waited = false;   // still running once its output was written
    // Measured where the system tells (Linux):
    int signal = 0;        // the signal that ended it, if one did
    bool stopped = false;  // its resident set passed the bound given, and it was killed
    double seconds = 0;
    std::int64_t peak_bytes = 0;  // its peak resident set
};

// The program is started by its path, or by started_as when given: the name a user may
// type, which the program then sees as its own name on the command line.  Given a bound,
// a program whose resident set passes it is killed there (Linux).
ConsoleRun run_console_program(const std::string& path, std::string_view input,
                               const std::string& started_as = {},
                               std::int64_t stop_past_bytes = 0);

// Runs the program with its input through a pipe held open, as a user at the console gives
// it.  Once the program has written output_size bytes and a moment has passed, notes whether
// it still runs; then gives it one line feed and waits for its end.
ConsoleRun run_until_final_line(const std::string& path, std::string_view input,
                                std::size_t output_size);

#ifndef _WIN32
// This process's peak resident set so far, in bytes.
std::int64_t own_peak_bytes();
// A figure of a running process's status entry (status_path as "/proc/<pid>/status",
// field as "VmRSS:" or "VmHWM:"), in bytes; 0 once the process is gone.
std::int64_t status_bytes(const std::string& status_path, std::string_view field);

// How a terminal window runs the program: as the one program it was opened for, the way a
// desktop's menu entry opens a terminal, or through the shell that runs in it.
enum class TerminalStart { kOwnTerminal, kFromShell };

struct TerminalRun {
    std::string screen;  // everything the terminal showed, the typed input echoed
    int exit_code = -1;
    bool held = false;   // showed the ended notice and still ran a moment later
};

// Runs the program in a pseudo-terminal, types the input and waits for the program's end.
// Should it show the ended notice, a key is pressed, again each second until it ends.
TerminalRun run_in_terminal(const std::string& path, std::string_view input,
                            TerminalStart start);
#endif

// The file name of a built program: "harmtail.exe" on Windows, "harmtail" elsewhere.
std::string program_file_name(std::string_view program);

// A run of a program: its input, its whole standard output, and its standard error, which
// is empty for a run that ends with exit code 0 and the error report (see expected_report)
// for one that ends with exit code 1.  A run that waits for the final line gets its input
// through a pipe held open (see run_until_final_line): it must wait once its output is
// written, and the line feed then given must end it.
struct ConsoleCase {
    std::string input;
    std::string out;
    std::string err = {};
    bool waits_for_final_line = false;
};

// Runs the program on each case's input and compares its output, error and exit code.
void expect_runs(const std::string& path, const std::vector<ConsoleCase>& cases);

// The error report a program ends with, "%p" standing for the address it shows.
std::string expected_report(std::string_view class_name, std::string_view module,
                            std::string_view message_line);

// The report with its address replaced by "%p" when the address is eight upper-case
// hexadecimal digits, so that it compares with expected_report.
std::string masked_report(std::string report);

}  // namespace rtl::testing
