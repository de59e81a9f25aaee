// The console programs' deepest ordinary runs, with their output thrown away.
#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>

#include "harmtail/TailSum.h"
#include "nestroot/NestedRoot.h"
#include "rtl/console.h"
#include "rtl/console_program.h"

namespace {

class NullSink : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// The recursions run on a thread of their own, so the benchmarks measure wall-clock time.

// The console for a benchmark: nothing to read, and output to a null stream.
struct NullConsole {
    NullSink sink;
    rtl::ConsoleWriter writer{sink, false};
    std::stringbuf no_input;
    rtl::ConsoleReader reader{no_input};
    rtl::ConsoleRedirect redirect{reader, writer};
};

// harmtail's four lines at eps = 1e-6: the first sum is a million calls deep.
void HarmtailMillionth(benchmark::State& state) {
    const NullConsole console;
    for (auto _ : state) {
        rtl::run_on_deep_stack([] {
            for (rtl::Integer i = 1; i <= 4; ++i) {
                const rtl::Real s = TailSum(i, 1e-6);
                rtl::write_line("i=", i, "  s=", s);
            }
        });
    }
}
BENCHMARK(HarmtailMillionth)->Unit(benchmark::kMillisecond)->UseRealTime();

// nestroot with x = 2 and n = 1,000,000: a million trace lines of two fields each.
void NestrootMillion(benchmark::State& state) {
    const NullConsole console;
    for (auto _ : state) {
        rtl::run_on_deep_stack([] {
            const rtl::Real v = NestedRoot(1'000'000, 2, 2);
            rtl::write_line("Kor iz sum ", 1'000'000, " kornei->", v);
        });
    }
}
BENCHMARK(NestrootMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 23-character field, the bulk of nestroot's work.
void RealField(benchmark::State& state) {
    double value = 1.4142135623730951;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::real_field(value));
        value += 1e-9;
    }
}
BENCHMARK(RealField);

}  // namespace
