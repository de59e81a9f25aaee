// "Ввод массива" and "Вывод массива" for a million elements through the real forms on the
// offscreen platform, and the exchange sort, whose cost grows with the square of the count.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "Mas_PP.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

using rtl::Text;

Integer element(int k) { return static_cast<Integer>(std::int64_t{k} * 7919 % 2000003 - 1000000); }

Text line_of_numbers(int count) {
    Text line;
    for (int k = 0; k < count; ++k) {
        if (k > 0) line += ' ';
        line += std::to_string(element(k));
    }
    return line;
}

forms::Application& application() { return *forms::Application::instance(); }

void create_forms() {
    if (Form1) return;
    application().create_form(Form1);
    application().create_form(Form2);
    application().show_main_form();
    Form2->show_form();
    QCoreApplication::processEvents();
}

void EnterArray(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    create_forms();
    Form1->Edit1->set_text(std::to_string(count));
    Form1->Edit2->set_text(line_of_numbers(count));
    for (auto _ : state) {
        Form1->Button1->click();
        state.PauseTiming();
        mas.release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(EnterArray)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Until the shown list box has laid out its new rows.
void ListArray(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    create_forms();
    Form1->Edit1->set_text(std::to_string(count));
    Form1->Edit2->set_text(line_of_numbers(count));
    Form1->Button1->click();
    for (auto _ : state) {
        Form1->Button2->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        Form2->ListBox1->clear_items();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ListArray)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// "Вывод массива" for more elements than the memory budget lets a list box hold beside them,
// entered through "Ввод массива" as a user would: the time until the box says "Out of
// memory.".  Run it under /usr/bin/time -v to see the peak resident set.
void ListTooLongArray(benchmark::State& state) {
    create_forms();
    Form1->Edit1->set_text(std::to_string(state.range(0)));
    Form1->Edit2->set_text("1 2 3");
    Form1->Button1->click();
    std::vector<Text> boxes;
    forms::set_error_box([&](const Text&, const Text& text) { boxes.push_back(text); });
    for (auto _ : state) {
        Form1->Button2->click();
        QCoreApplication::processEvents();
    }
    forms::set_error_box({});
    if (boxes != std::vector<Text>(state.iterations(), "Out of memory."))
        state.SkipWithError("the listing was not refused");
    mas.release();
}
BENCHMARK(ListTooLongArray)->Arg(400'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void SortArray(benchmark::State& state) {
    const Integer count = static_cast<Integer>(state.range(0));
    arr unsorted;
    unsorted.set_length(count);
    for (Integer k = 0; k < count; ++k) unsorted[k] = element(k);
    for (auto _ : state) {
        state.PauseTiming();
        arr a = unsorted;
        state.ResumeTiming();
        ArrSort(count, a);
        benchmark::DoNotOptimize(a[0]);
    }
    state.SetComplexityN(count);
}
BENCHMARK(SortArray)->Arg(1'000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace
