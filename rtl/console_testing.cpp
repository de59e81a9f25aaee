#include "rtl/console_testing.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    TemporaryFile() : path_(std::string(P_tmpdir) + "/console_run_XXXXXX") {
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) throw std::runtime_error("no temporary file");
        ::close(fd);
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }
    std::string contents() const {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string path_;
};

}  // namespace

ConsoleRun run_console_program(const std::string& path, std::string_view input) {
    TemporaryFile in, out, err;
    std::ofstream(in.path(), std::ios::binary).write(input.data(),
                                                     static_cast<std::streamsize>(input.size()));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + path);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ConsoleRun run{out.contents(), err.contents(), -1};
    if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    return run;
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
        const ConsoleRun run = run_console_program(path, c.input);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(masked_report(run.err), c.err);
        EXPECT_EQ(run.exit_code, c.err.empty() ? 0 : 1);
    }
}

}  // namespace rtl::testing
