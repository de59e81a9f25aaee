/*
 * Runs a built console program as a child process on given input and checks what it writes, for
 * GoogleTest. run_console_program writes the input to a temporary file, run_to_end starts the
 * program with three temporary files as its standard streams and waits for it to end, and the
 * output and error files are then read back whole. masked_report puts "%p" in place of the address
 * in an error report so that text built by expected_report can match it. expect_runs ties these
 * together for each case.
 */
#include "rtl/console_testing.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace rtl::testing {

namespace {

// Files rather than pipes: the program may write megabytes before it reads again.
class TemporaryFile {
public:
#ifdef _WIN32
    TemporaryFile() {
        char folder[MAX_PATH + 1], path[MAX_PATH + 1];
        if (GetTempPathA(sizeof folder, folder) == 0 ||
            GetTempFileNameA(folder, "run", 0, path) == 0)
            throw std::runtime_error("no temporary file");
        path_ = path;
    }
#else
    // mkstemp replaces the trailing XXXXXX in place, hence path_.data(); the file is created empty
    // and its descriptor closed at once so the child can open it by name.
    TemporaryFile() : path_(std::string(P_tmpdir) + "/console_run_XXXXXX") {
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) throw std::runtime_error("no temporary file");
        ::close(fd);
    }
#endif
    // A failure to remove is ignored, so a destructor never throws.
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }
    std::string contents() const {
        std::ifstream file(path_, std::ios::binary);
        // Binary mode keeps every CR LF byte for byte, as the expected texts spell them.
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string path_;
};

}  // namespace

#ifdef _WIN32

namespace {

// A handle the started program inherits as one of its standard streams.
class InheritedFile {
public:
    InheritedFile(const std::string& path, bool output) {
        // The TRUE member makes the handle inheritable, which the child needs as CreateProcessA is
        // called with handle inheritance on.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        // Output files are created anew or truncated; the input file must already exist.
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

// Starts the program with the given standard streams and returns its exit code.
int run_to_end(const std::string& path, const std::string& started_as, const TemporaryFile& in,
               const TemporaryFile& out, const TemporaryFile& err) {
    int exit_code = -1;
    {
        // The inner block closes the parent's copies of the three handles once the child has
        // ended, before the files are read back.
        const InheritedFile input(in.path(), false), output(out.path(), true),
            error(err.path(), true);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input.handle();
        startup.hStdOutput = output.handle();
        startup.hStdError = error.handle();
        // The quoted name becomes the child's own argv[0], which can differ from the file that is
        // run.
        std::string command_line = "\"" + started_as + "\"";
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                            nullptr, nullptr, &startup, &process))
            throw std::runtime_error("cannot start " + path);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        // exit_code stays -1 when the code cannot be read.
        if (GetExitCodeProcess(process.hProcess, &code)) exit_code = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return exit_code;
}

}  // namespace

#else

namespace {

// Starts the program with the given standard streams and returns its exit code.
int run_to_end(const std::string& path, const std::string& started_as, const TemporaryFile& in,
               const TemporaryFile& out, const TemporaryFile& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    // No O_CREAT is needed: mkstemp has already created each file.
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    // The program sees started_as as its argv[0], independent of the path that is run.
    char* argv[] = {const_cast<char*>(started_as.c_str()), nullptr};
    pid_t pid;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + path);

    int status = 0;
    // Retries only when a signal interrupts the wait.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

#endif

ConsoleRun run_console_program(const std::string& path, std::string_view input,
                               const std::string& started_as) {
    TemporaryFile in, out, err;
    std::ofstream(in.path(), std::ios::binary).write(input.data(),
                                                     static_cast<std::streamsize>(input.size()));
    // An empty started_as means the program is started under its own path.
    const int exit_code = run_to_end(path, started_as.empty() ? path : started_as, in, out, err);
    return {out.contents(), err.contents(), exit_code};
}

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
    // "%p" is the placeholder that masked_report writes over the real address.
    report.append(class_name).append(" in module ").append(module).append(" at %p.\r\n");
    return report.append(message_line).append("\r\n\r\n");
}

std::string masked_report(std::string report) {
    const std::size_t at = report.find(" at ");
    // Expects eight characters after " at " and a "." right after them, as in " at 0040A1B2."
    // which becomes " at %p."; only the first " at " is looked at, and lowercase hex or any other
    // width leaves the report unchanged.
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
        const ConsoleRun run = run_console_program(path, c.input);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(masked_report(run.err), c.err);
        // Exit code 1 is expected exactly when a report on standard error is expected.
        EXPECT_EQ(run.exit_code, c.err.empty() ? 0 : 1);
    }
}

}  // namespace rtl::testing
