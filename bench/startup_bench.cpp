// The CPU time (user and system) of starting each form program to its first shown window and
// quitting, next to that of a bare Qt Widgets window (bare_window.cpp), started the same way.
//
// Each program runs as it is built, in a process of its own.  The probe (startup_probe.cpp), a
// Qt generic plugin that Qt itself loads at the benchmark's request through QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS, ends it once its first window has been drawn; the benchmark takes
// the process's CPU time from the kernel when it ends.  The bare window starts once before
// each program, so that both see the same state of the machine, and
//
//     ratio   the program's CPU time over the bare window's, over all the starts
//     bare_ms the bare window's CPU time a start
//
// while the time column is the program's own CPU time a start (the CPU column is the
// benchmark's own, which only waits).  The platform is Qt's offscreen one unless
// QT_QPA_PLATFORM says otherwise (say xcb, with DISPLAY set); --benchmark_repetitions gives
// the spread of the ratio, --benchmark_filter=startup/gcdlcm one program alone.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/startup_probe.h"
#include "startup_programs.h"

extern char** environ;

namespace {

// A program that has not ended after this many seconds is taken for one the probe never
// reached (a program whose window never showed would otherwise wait for its user forever).
constexpr unsigned kStartTimeLimitSeconds = 60;

// The environment of every start: the caller's, with the probe loaded and the platform
// offscreen unless the caller named one.
class StartEnvironment {
public:
    StartEnvironment() {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        const char* plugin_path = std::getenv("QT_PLUGIN_PATH");
        for (char** entry = environ; *entry; ++entry)
            if (!starts_with(*entry, "QT_PLUGIN_PATH=") &&
                !starts_with(*entry, "QT_QPA_GENERIC_PLUGINS="))
                entries_.emplace_back(*entry);
        if (!platform) entries_.emplace_back("QT_QPA_PLATFORM=offscreen");
        std::string path = std::string("QT_PLUGIN_PATH=") + kStartupProbePluginPath;
        if (plugin_path && *plugin_path) path += std::string(":") + plugin_path;
        entries_.push_back(path);
        entries_.emplace_back("QT_QPA_GENERIC_PLUGINS=startupprobe");
        for (std::string& entry : entries_) pointers_.push_back(entry.data());
        pointers_.push_back(nullptr);
    }
    char** envp() { return pointers_.data(); }

private:
    static bool starts_with(const char* entry, const char* prefix) {
        return std::strncmp(entry, prefix, std::strlen(prefix)) == 0;
    }
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

struct Start {
    bool shown = false;  // ended by the probe after its first window
    double cpu_seconds = 0;
    std::string failure;
};

// Starts the program, waits for its end and takes its CPU time.
Start start(const char* path, StartEnvironment& environment) {
    Start result;
    const pid_t pid = fork();
    if (pid < 0) {
        result.failure = "fork failed";
        return result;
    }
    if (pid == 0) {
        if (int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        alarm(kStartTimeLimitSeconds);  // kept across exec
        char* argv[] = {const_cast<char*>(path), nullptr};
        execve(path, argv, environment.envp());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        result.failure = std::string("waiting for ") + path + " failed";
        return result;
    }
    result.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kStartupProbeShownStatus) {
        result.shown = true;
    } else if (WIFEXITED(status)) {
        result.failure = std::string(path) + " ended with status " +
                         std::to_string(WEXITSTATUS(status)) +
                         " before its first window was shown (is the probe loaded?)";
    } else {
        result.failure = std::string(path) + " was ended by signal " +
                         std::to_string(WTERMSIG(status)) +
                         (WTERMSIG(status) == SIGALRM ? " (no window shown in time)" : "");
    }
    return result;
}

void Startup(benchmark::State& state, const char* path) {
    StartEnvironment environment;
    // A start of each outside the measurement, which brings the files into memory.
    for (const char* warm_up : {kBareWindowPath, path}) {
        if (Start first = start(warm_up, environment); !first.shown) {
            state.SkipWithError(first.failure.c_str());
            return;
        }
    }
    double program_seconds = 0, bare_seconds = 0;
    for (auto _ : state) {
        const Start bare = start(kBareWindowPath, environment);
        const Start program = start(path, environment);
        if (const Start* failed = !bare.shown ? &bare : !program.shown ? &program : nullptr) {
            state.SkipWithError(failed->failure.c_str());
            break;
        }
        state.SetIterationTime(program.cpu_seconds);
        program_seconds += program.cpu_seconds;
        bare_seconds += bare.cpu_seconds;
    }
    if (bare_seconds <= 0) return;
    state.counters["ratio"] = program_seconds / bare_seconds;
    state.counters["bare_ms"] = 1000 * bare_seconds / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    // Two seconds of a program's starts unless --benchmark_min_time says otherwise (a later
    // flag wins): some thirty starts, enough to see through the noise of a busy machine.
    std::vector<char*> arguments(argv, argv + argc);
    std::string min_time = "--benchmark_min_time=2";
    arguments.insert(arguments.begin() + 1, min_time.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    for (const StartupProgram& program : kStartupPrograms)
        benchmark::RegisterBenchmark((std::string("startup/") + program.name).c_str(), Startup,
                                     program.path)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
