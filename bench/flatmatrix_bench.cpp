// "Ввод " plus "Расчет" on a 1000 x 1000 matrix typed as one line, through the real form on
// the offscreen platform; and the word walk against asking the word picker for each word.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "NthWord.h"
#include "Unit1.h"
#include "UnitPP.h"

namespace {

// The numbers are joined by single blanks with none before the first, because the word picker
// would read a leading blank as an empty first field.
Text line_of_numbers(int count) {
    Text line;
    for (int k = 0; k < count; ++k) line += (k ? " " : "") + std::to_string(k * 7919 % 100000 - 50000);
    return line;
}

// The offscreen platform is set before the one static application is built on the first call.
// Later calls only set the variable again and return that same application.
forms::Application& application() {
    static int argc = 1;
    static char name[] = "flatmatrix_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static forms::Application app(argc, argv);
    return app;
}

// The sizes and the side*side numbers are typed once. Each iteration times Button1 then Button3,
// and Edit4 and Edit5 are emptied untimed so every iteration starts from the same boxes.
void EnterAndCompute(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    application().create_form(Form1);
    Form1->Edit1->set_text(std::to_string(side));
    Form1->Edit2->set_text(std::to_string(side));
    Form1->Edit3->set_text(line_of_numbers(side * side));
    for (auto _ : state) {
        Form1->Button1->click();
        Form1->Button3->click();
        state.PauseTiming();
        Form1->Edit4->clear_text();
        Form1->Edit5->clear_text();
        state.ResumeTiming();
    }
    // Side 1000 counts a million items per iteration.
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(EnterAndCompute)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A fresh walk in each iteration reads every word once, in order.
void WordWalkOverALine(benchmark::State& state) {
    const Text line = line_of_numbers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        WordWalk words(line);
        for (int k = 1; k <= state.range(0); ++k) benchmark::DoNotOptimize(words.next());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WordWalkOverALine)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// Each call copies the line and walks from its start, so word k costs about k words and the whole
// loop grows with the square of the count.
void NthWordForEachWord(benchmark::State& state) {
    const Text line = line_of_numbers(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int k = 1; k <= state.range(0); ++k) benchmark::DoNotOptimize(NthWord(line, k));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(NthWordForEachWord)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

// This main runs the benchmarks; the only application is the one application() builds on first
// use.
BENCHMARK_MAIN();
