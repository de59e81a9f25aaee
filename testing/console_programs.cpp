#include "testing/console_programs.h"

#include "rtl/console.h"
#include "rtl/console_program.h"
#include "testing/temporary_file.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace rtl::testing {

#ifdef _WIN32

namespace {

// A handle the started program inherits as one of its standard streams.
class InheritedFile {
public:
    InheritedFile(const std::string& path, bool output) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        handle_ = CreateFileA(path.c_str(), output ? GENERIC_WRITE : GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              output ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
    }
    ~InheritedFile() { CloseHandle(handle_); }
    InheritedFile(const InheritedFile&) = delete;
    InheritedFile& operator=(const InheritedFile&) = delete;
    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_;
};

// Standard input that stays open until the end is given: the program waits on it as on a
// console.
class InputPipe {
public:
    InputPipe() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (!CreatePipe(&read_, &write_, &inherit, 0)) throw std::runtime_error("no pipe");
        // Only the program's end is inherited, or the input would never end.
        SetHandleInformation(write_, HANDLE_FLAG_INHERIT, 0);
    }
    ~InputPipe() {
        close_reading();
        close_writing();
    }
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;
    HANDLE reading() const { return read_; }
    void close_reading() {
        if (read_) CloseHandle(std::exchange(read_, nullptr));
    }
    // Writes all of the bytes, unless the reader has gone.
    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
            if (!WriteFile(write_, bytes.data(), chunk, &written, nullptr) || written == 0)
                return;
            bytes.remove_prefix(written);
        }
    }
    void close_writing() {
        if (write_) CloseHandle(std::exchange(write_, nullptr));
    }

private:
    HANDLE read_ = nullptr, write_ = nullptr;
};

// The program, started with the given standard streams.
class StartedProgram {
public:
    StartedProgram(const std::string& path, const std::string& started_as, HANDLE input,
                   const TemporaryFile& out, const TemporaryFile& err) {
        const InheritedFile output(out.path(), true), error(err.path(), true);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = output.handle();
        startup.hStdError = error.handle();
        std::string command_line = "\"" + started_as + "\"";
        PROCESS_INFORMATION process{};
        // Wine, on a loaded machine, now and then fails to start a program that it starts
        // the next time; a program that did not start has done nothing, so it is tried again.
        for (int tries = 1;; ++tries) {
            if (CreateProcessA(path.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                               nullptr, nullptr, &startup, &process))
                break;
            if (tries == 3)
                throw std::runtime_error("cannot start " + path + " (error " +
                                         std::to_string(GetLastError()) + ", three tries)");
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        CloseHandle(process.hThread);
        process_ = process.hProcess;
    }
    ~StartedProgram() { CloseHandle(process_); }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool ends_within(std::chrono::milliseconds time) {
        return WaitForSingleObject(process_, static_cast<DWORD>(time.count())) == WAIT_OBJECT_0;
    }
    // Waits for the end and tells the exit code into the run.
    void wait_for_end(ConsoleRun& run) {
        WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        run.exit_code = GetExitCodeProcess(process_, &code) ? static_cast<int>(code) : -1;
    }

private:
    HANDLE process_;
};

ConsoleRun run_from_file(const std::string& path, const std::string& started_as,
                         const TemporaryFile& in, const TemporaryFile& out,
                         const TemporaryFile& err, std::int64_t) {
    const InheritedFile input(in.path(), false);
    StartedProgram program(path, started_as, input.handle(), out, err);
    ConsoleRun run;
    program.wait_for_end(run);
    return run;
}

}  // namespace

#else

namespace {

// Writes all of the bytes, unless the reader has gone.
void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Standard input that stays open until the end is given: the program waits on it as on a
// terminal.
class InputPipe {
public:
    InputPipe() {
        // Only the program's copy of the reading end survives its start.
        if (::pipe2(fds_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        // A program that ended too early must fail the test, not end it.
        std::signal(SIGPIPE, SIG_IGN);
    }
    ~InputPipe() {
        close_reading();
        close_writing();
    }
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;
    int reading() const { return fds_[0]; }
    void close_reading() {
        if (fds_[0] >= 0) ::close(std::exchange(fds_[0], -1));
    }
    void write(std::string_view bytes) { write_all(fds_[1], bytes); }
    void close_writing() {
        if (fds_[1] >= 0) ::close(std::exchange(fds_[1], -1));
    }

private:
    int fds_[2] = {-1, -1};
};

// The program, started with the given standard streams, watched until it ends: its time, its
// peak resident set and, when a bound is given, its end should its resident set pass it.
class StartedProgram {
public:
    StartedProgram(const std::string& path, const std::string& started_as, int input,
                   const TemporaryFile& out, const TemporaryFile& err,
                   std::int64_t stop_past_bytes = 0)
        : stop_past_bytes_(stop_past_bytes), parent_peak_(own_peak_bytes()) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
        posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
        char* argv[] = {const_cast<char*>(started_as.c_str()), nullptr};
        start_ = std::chrono::steady_clock::now();
        const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error("cannot start " + path);
        status_path_ = "/proc/" + std::to_string(pid_) + "/status";
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool ends_within(std::chrono::milliseconds time) {
        const auto deadline = std::chrono::steady_clock::now() + time;
        do {
            if (has_ended()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // Waits for the end and tells how the program ended into the run.
    void wait_for_end(ConsoleRun& run) {
        while (!has_ended()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        run.exit_code = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
        run.signal = WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
        run.stopped = stopped_;
        run.seconds = seconds_;
        // The child's peak as the system counts it starts from this process's own peak,
        // which the program image replaced; below that, the high-water mark seen while it
        // ran tells.
        const std::int64_t counted = std::int64_t{usage_.ru_maxrss} * 1024;
        run.peak_bytes = counted > parent_peak_ ? counted : high_water_;
    }

private:
    bool has_ended() {
        if (ended_) return true;
        const pid_t waited = ::wait4(pid_, &status_, WNOHANG, &usage_);
        if (waited == pid_ || (waited < 0 && errno != EINTR)) {
            seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_)
                           .count();
            return ended_ = true;
        }
        high_water_ = std::max(high_water_, status_bytes(status_path_, "VmHWM:"));
        if (stop_past_bytes_ > 0 && !stopped_ &&
            status_bytes(status_path_, "VmRSS:") > stop_past_bytes_) {
            stopped_ = true;
            ::kill(pid_, SIGKILL);
        }
        return false;
    }

    std::int64_t stop_past_bytes_;
    std::int64_t parent_peak_;
    pid_t pid_ = -1;
    std::string status_path_;
    std::chrono::steady_clock::time_point start_;
    int status_ = 0;
    rusage usage_{};
    bool ended_ = false;
    bool stopped_ = false;
    double seconds_ = 0;
    std::int64_t high_water_ = 0;
};

ConsoleRun run_from_file(const std::string& path, const std::string& started_as,
                         const TemporaryFile& in, const TemporaryFile& out,
                         const TemporaryFile& err, std::int64_t stop_past_bytes) {
    const int input = ::open(in.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) throw std::runtime_error("cannot open " + in.path());
    StartedProgram program(path, started_as, input, out, err, stop_past_bytes);
    ::close(input);
    ConsoleRun run;
    program.wait_for_end(run);
    return run;
}

}  // namespace

std::int64_t own_peak_bytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

std::int64_t status_bytes(const std::string& status_path, std::string_view field) {
    std::ifstream status(status_path);
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + field.size()) * 1024;
    return 0;
}

#endif

ConsoleRun run_console_program(const std::string& path, std::string_view input,
                               const std::string& started_as, std::int64_t stop_past_bytes) {
    TemporaryFile in, out, err;
    std::ofstream(in.path(), std::ios::binary).write(input.data(),
                                                     static_cast<std::streamsize>(input.size()));
    ConsoleRun run = run_from_file(path, started_as.empty() ? path : started_as, in, out, err,
                                   stop_past_bytes);
    run.out = out.contents();
    run.err = err.contents();
    return run;
}

ConsoleRun run_until_final_line(const std::string& path, std::string_view input,
                                std::size_t output_size) {
    TemporaryFile out, err;
    InputPipe pipe;
    StartedProgram program(path, path, pipe.reading(), out, err);
    pipe.close_reading();
    pipe.write(input);

    ConsoleRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (out.contents().size() < output_size && std::chrono::steady_clock::now() < deadline &&
           !program.ends_within(std::chrono::milliseconds(10))) {
    }
    // A program that does not wait ends right after its last line; one that waits is still
    // there a moment later.
    run.waited = !program.ends_within(std::chrono::milliseconds(300));
    pipe.write("\n");
    pipe.close_writing();
    program.wait_for_end(run);
    run.out = out.contents();
    run.err = err.contents();
    return run;
}

#ifndef _WIN32
TerminalRun run_in_terminal(const std::string& path, std::string_view input,
                            TerminalStart start) {
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) throw std::runtime_error("no pseudo-terminal");
    if (pid == 0) {
        // forkpty makes the child the leader of the terminal's session, as a terminal window
        // does with the program it was opened for; a shell in between leads it instead.
        if (start == TerminalStart::kOwnTerminal)
            ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        else
            ::execl("/bin/sh", "sh", "-c", "\"$0\"; exit $?", path.c_str(),
                    static_cast<char*>(nullptr));
        ::_exit(127);
    }
    TerminalRun run;
    const auto read_screen = [&](int timeout_ms) {
        pollfd ready{terminal, POLLIN, 0};
        char chunk[4096];
        if (::poll(&ready, 1, timeout_ms) > 0) {
            const ssize_t n = ::read(terminal, chunk, sizeof chunk);
            if (n > 0) run.screen.append(chunk, static_cast<std::size_t>(n));
        }
    };
    write_all(terminal, input);
    int status = 0;
    bool over = false;
    const auto end_seen = [&] { return over = over || ::waitpid(pid, &status, WNOHANG) == pid; };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto next_key = deadline;
    bool noticed = false;
    while (!end_seen() && std::chrono::steady_clock::now() < deadline) {
        read_screen(50);
        if (!noticed && run.screen.find(kEndedNotice) != std::string::npos) {
            noticed = true;
            // A program that does not hold the terminal ends right after the notice.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            run.held = !end_seen();
            next_key = std::chrono::steady_clock::now();
        }
        if (run.held && std::chrono::steady_clock::now() >= next_key) {
            write_all(terminal, "x");
            next_key = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        }
    }
    if (!over) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    std::size_t shown;
    do {
        shown = run.screen.size();
        read_screen(0);
    } while (run.screen.size() != shown);
    ::close(terminal);
    run.exit_code = over && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
#endif

std::string program_file_name(std::string_view program) {
#ifdef _WIN32
    return std::string(program) + ".exe";
#else
    return std::string(program);
#endif
}

std::string expected_report(std::string_view class_name, std::string_view module,
                            std::string_view message_line) {
    std::string report = "Exception ";
    report.append(class_name).append(" in module ").append(module).append(" at %p.\r\n");
    return report.append(message_line).append("\r\n\r\n");
}

std::string masked_report(std::string report) {
    const std::size_t at = report.find(" at ");
    if (at == std::string::npos || report.size() < at + 13 || report[at + 12] != '.')
        return report;
    for (std::size_t i = at + 4; i < at + 12; ++i) {
        const char c = report[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return report;
    }
    return report.replace(at + 4, 8, "%p");
}

void expect_runs(const std::string& path, const std::vector<ConsoleCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE("input \"" + c.input + "\"");
        const ConsoleRun run = c.waits_for_final_line
                                   ? run_until_final_line(path, c.input, c.out.size())
                                   : run_console_program(path, c.input);
        if (c.waits_for_final_line) {
            EXPECT_TRUE(run.waited) << "ended before the final line";
        }
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(masked_report(run.err), c.err);
        EXPECT_EQ(run.exit_code, c.err.empty() ? 0 : 1);
    }
}

}  // namespace rtl::testing
