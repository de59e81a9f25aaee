#include "rtl/console_program.h"

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <pthread.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>

#include "rtl/console.h"
#include "rtl/error_report.h"
#include "rtl/exceptions.h"
#include "rtl/own_terminal.h"

namespace rtl {

// ---- Ending a program -------------------------------------------------------------------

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
    ConsoleWriter& err = error_output();
    err.write(report);
    err.flush();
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
